#!/usr/bin/env bash
# Builds the program and starts it on the shipped installation folder.
# Extra arguments are passed to the program (for example: catalogue dump FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"

if [ $# -eq 0 ]; then
    set -- catalogue dump "$top/install/Data/TK.zjar"
fi
exec "$build/src/zal" "$@"
