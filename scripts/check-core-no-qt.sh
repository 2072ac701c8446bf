#!/usr/bin/env bash
# The core (app, model, data, analysis, persist, wellpath) links only the standard library:
# fail when any of its files includes a Qt header or its CMake code mentions Qt.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
core=(src/app src/model src/data src/analysis src/persist src/wellpath src/advice)
core+=(src/base)
if grep -rnE '#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt)' "${core[@]}"; then
    echo "core sources include Qt headers (listed above)" >&2
    exit 1
fi
# src/CMakeLists.txt builds the core and the command line only; Qt lives in src/gui.cmake.
if grep -nE 'Qt[0-9]?::|find_package\(Qt' src/CMakeLists.txt; then
    echo "src/CMakeLists.txt (the core) mentions Qt" >&2
    exit 1
fi
echo "core is free of Qt"
