#!/usr/bin/env bash
# Builds the program and starts it on the shipped installation folder.
# Arguments are passed to the program (for example: catalogue dump install/Data/TK.zjar).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"

# A new user starts with the "Program" setting pointing at the shipped installation.
settings=${ZAL_SETTINGS:-${XDG_CONFIG_HOME:-$HOME/.config}/Halcyn Tool Inc./ZAL.ini}
if [ ! -f "$settings" ] || ! grep -q '^Program=' "$settings"; then
    mkdir -p "$(dirname "$settings")"
    if [ ! -f "$settings" ] || ! grep -q '^\[General\]' "$settings"; then
        printf '[General]\n' >>"$settings"
    fi
    sed -i "/^\[General\]/a Program=\"$top/install\"" "$settings"
    echo "Settings: Program=$top/install ($settings)"
fi

if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # The wizard needs a display; without one, show what the program does on an example job.
    echo "No display for the wizard: analysing the example job vertical-compression instead."
    set -- analyse --install "$top/install" "$build/examples/vertical-compression.da"
fi
exec "$build/zal" "$@"
