#!/usr/bin/env bash
# The floor check fails on each kind of fault, each in a small tree of its own, and passes a
# tree without one.
set -uo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME EXPECTED_STATUS FILE=CONTENT...
tree() {
    local name=$1 expected=$2
    shift 2
    local root=$work/$name
    mkdir -p "$root/src"
    printf '%s\n' "${cmake_text:-}" >"$root/src/CMakeLists.txt"
    for entry in "$@"; do
        local file=${entry%%=*} content=${entry#*=}
        mkdir -p "$(dirname "$root/src/$file")"
        printf '%b\n' "$content" >"$root/src/$file"
    done
    python3 "$checker" "$root" >/dev/null 2>"$work/$name.err"
    local status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "$name: status $status, expected $expected" >&2
        cat "$work/$name.err" >&2
        failures=$((failures + 1))
    fi
}

tree sound 0 'base/A.h=' 'model/B.h=#include "base/A.h"' 'ui/Sheet.cpp=#include "ui/Page.h"' \
    'ui/Sheet.h=' 'ui/Page.cpp=#include "ui/Sheet.h"' 'ui/Page.h=' 'platform/P.h=#include <QString>'
tree upwards 1 'base/A.h=#include "model/B.h"' 'model/B.h='
tree same_floor 1 'data/A.h=#include "persist/B.h"' 'persist/B.h='
tree qt_in_core 1 'analysis/A.cpp=#include <QVector>'
tree qt_in_drawing 1 'drawing/A.h=#include <QPainter>'
tree drawing_reads_job 1 'drawing/A.cpp=#include "app/Job.h"' 'app/Job.h='
tree persist_reads_job 1 'persist/A.cpp=#include "app/Job.h"' 'app/Job.h='
tree header_circle 1 'model/A.h=#include "model/B.h"' 'model/B.h=#include "model/A.h"'
tree unknown_folder 1 'output/A.h='
cmake_text='find_package(Qt6 REQUIRED)' tree qt_in_core_cmake 1 'base/A.h='
exit $((failures > 0))
