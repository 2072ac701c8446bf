#!/usr/bin/env bash
# Builds the program, installs it into build/release/prefix and starts it there.
# Arguments are passed to the program (for example: catalogue dump install/Data/TK.zjar).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
# Installed into a folder of the build as a package installs it: the program in bin/ finds its
# installation folder in share/zal beside it, so a new user needs no settings.
prefix=$top/$build/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # The wizard needs a display; without one, show what the program does on an example job.
    echo "No display for the wizard: analysing the example job vertical-compression instead."
    set -- analyse "$build/examples/vertical-compression.da"
fi
exec "$prefix/bin/zal" "$@"
