#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the sources of the Qt-free floors under
# src/ (the core, the drawing and the command line; the Qt headers would triple the time), in
# parallel, against the build's compile_commands.json. Skips (77) without clang-tidy.
# Usage: clang-tidy.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$runner" ] || [ -z "$tidy" ]; then
    echo "clang-tidy is not installed: skipped"
    exit 77
fi
if [ ! -f "$build_dir/compile_commands.json" ]; then
    echo "no compile_commands.json in $build_dir: skipped"
    exit 77
fi
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
output=$("$runner" -clang-tidy-binary "$tidy" -p "$build_dir" -j "$jobs" -quiet \
    "$source_dir/src/(base|model|data|persist|analysis|wellpath|advice|app|drawing|cli)/" 2>&1)
status=$?
findings=$(printf '%s\n' "$output" | sed 's/\x1b\[[0-9;]*m//g' | grep -E ': (error|warning): ' | sort -u)
if [ $status -ne 0 ] || [ -n "$findings" ]; then
    printf '%s\n' "${findings:-$output}" >&2
    exit 1
fi
echo "clang-tidy finds nothing in the Qt-free floors of src/"
