#!/usr/bin/env bash
# The Qt tests keep a home and configuration folder of their own: run with a read-only home of
# the caller's and no XDG_CONFIG_HOME, the file dialog tests (which make Qt record the folders
# it visited) and the wizard's tests pass, and the home is left as it was.
# Usage: gui-tests-leave-home-alone.sh ZAL_GUI_TESTS RUNTIME_FOLDER
set -euo pipefail
tests=$1
runtime=$2
home=$(mktemp -d)
trap 'chmod -R u+w "$home"; rm -rf "$home"' EXIT
mkdir "$home/.config"
echo kept >"$home/.config/marker"
chmod -R a-w "$home"
before=$(cd "$home" && find . -printf '%p %s %T@\n' | sort)

env -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    "$tests" --gtest_filter='QtUserPrompts.*:IntroPage*.*:WellPathDlg*.*' --gtest_brief=1

after=$(cd "$home" && find . -printf '%p %s %T@\n' | sort)
if [ "$before" != "$after" ]; then
    echo "FAILED: the Qt tests changed the caller's home:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
echo "the caller's home is unchanged"
