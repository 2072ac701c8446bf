#!/usr/bin/env bash
# Screenshots of the wizard under Xvfb: the introduction page and the string page with a short
# string built through the keyboard, as a user would. Writes docs/wizard-intro.png and
# docs/wizard-string.png. Needs a built program: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
build=${1:-build/release}
zal="$top/$build/zal"
[ -x "$zal" ] || { echo "screenshots: no program at $zal (build it first)" >&2; exit 2; }
source scripts/wizard-under-xvfb.sh

STEPS='
    shot "$DOCS/wizard-intro.png"
    key Return                            # Next: Build New String
    sleep 1
    # Drill pipe, its second size, 150 joints; then heavy weight and drill collars; the bit.
    key Tab Down Tab Down Tab; xdotool type --delay 80 150; key alt+a
    key Down; key Tab Tab Down Tab; xdotool type --delay 80 20; key alt+a
    key Down; key Tab Down Down Down Tab Tab; xdotool type --delay 80 18; key alt+a
    for i in 1 2 3 4 5 6 7 8 9 10; do key Down; done
    key alt+a
    sleep 1
    shot "$DOCS/wizard-string.png"
'
run_wizard_under_xvfb
echo "screenshots: $top/docs/wizard-intro.png $top/docs/wizard-string.png"
