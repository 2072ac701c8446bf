#!/usr/bin/env bash
# The function length check fails on a function of 80 lines (a signature over two lines, as
# clang-format breaks long ones) and passes one of 79 lines.
set -uo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# function FILE BODY_LINES: a definition whose signature, body and brace take BODY_LINES + 3.
function_of() {
    mkdir -p "$(dirname "$1")"
    {
        printf 'int Long(int a,\n         int b) {\n'
        for ((k = 0; k < $2; k++)); do printf '    a += b;\n'; done
        printf '}\n'
    } >"$1"
}

function_of "$work/long/src/a.cpp" 77
function_of "$work/short/src/a.cpp" 76
python3 "$checker" "$work/long" >/dev/null 2>&1 && { echo "an 80-line function passed" >&2; exit 1; }
python3 "$checker" "$work/short" >/dev/null 2>&1 || { echo "a 79-line function failed" >&2; exit 1; }
exit 0
