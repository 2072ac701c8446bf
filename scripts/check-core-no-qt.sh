#!/usr/bin/env bash
# The core (app, model, data, analysis, persist) links only the standard library:
# fail when any of its files includes a Qt header or its CMake code mentions Qt.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
core=(src/app src/model src/data src/analysis src/persist)
if grep -rnE '#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt)' "${core[@]}"; then
    echo "core sources include Qt headers (listed above)" >&2
    exit 1
fi
if grep -nE 'Qt[0-9]?::|find_package\(Qt' src/CMakeLists.txt | grep -iE 'zal_core'; then
    echo "zal_core links Qt" >&2
    exit 1
fi
echo "core is free of Qt"
