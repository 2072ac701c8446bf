#!/usr/bin/env bash
# Fails when a C++ file is not formatted with the pinned .clang-format.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
files=$(find src tests bench fuzz -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)
[ -z "$files" ] && exit 0
# shellcheck disable=SC2086
clang-format --dry-run -Werror $files
