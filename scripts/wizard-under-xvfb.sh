# Sourced by the screenshot scripts. run_wizard_under_xvfb starts the program's wizard under
# Xvfb with a copy of the installation and a settings file of its own, waits for it, runs the
# steps in $STEPS, then ends the program. The steps have two helpers: shot FILE (the screen,
# trimmed) and key KEYS... (pressed, then a pause of $KEY_PAUSE seconds, 0.4 unless given).
# Needs $top (the source folder) and $zal (the program); pictures go to $DOCS, $top/docs.
run_wizard_under_xvfb() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/runtime"
    mkdir -p "$work/home/.config"
    # A copy of the installation, so that nothing the wizard does touches the shipped files.
    cp -r "$top/install" "$work/install"
    printf '[General]\nProgram="%s"\nUnits=1\n' "$work/install" >"$work/ZAL.ini"

    export ZAL_SETTINGS="$work/ZAL.ini" XDG_RUNTIME_DIR="$work/runtime" ZAL="$zal"
    # A home of its own: Qt's file dialogs keep their history in the configuration folder.
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
    export DOCS="$top/docs" KEY_PAUSE="${KEY_PAUSE:-0.4}" STEPS
    mkdir -p "$DOCS"
    xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
        set -euo pipefail
        "$ZAL" &
        pid=$!
        sleep 3
        shot() { import -window root "$1.full.png"; convert "$1.full.png" -trim +repage "$1"; rm "$1.full.png"; }
        key() { xdotool key --delay 120 "$@"; sleep "$KEY_PAUSE"; }
        eval "$STEPS"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    '
}
