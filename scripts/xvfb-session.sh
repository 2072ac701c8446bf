# Sourced by the scripts that drive the program under a real X server (the screenshots, the
# monkey and the real-events test). Needs $work, a folder of the caller's own, and the array
# pids=() to which every process started here is added; xvfb_session_cleanup ends them, last
# first, and removes $work (the callers set it as their EXIT trap).

xvfb_session_cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}

# start_xvfb WIDTHxHEIGHT: Xvfb on a free display (the server picks the number and writes it to
# the descriptor given), exported as DISPLAY. Answers 1, with the server's log on stderr, when
# it did not start.
start_xvfb() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -1 "$work/display")"
}

# start_openbox [OPENBOX ARGUMENTS...]: the window manager, waited for until it has taken the
# screen, so that it frames and focuses the program's windows from their start.
start_openbox() {
    openbox "$@" >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# zal_sandbox: a copy of the installation (so that nothing the program does touches the shipped
# files), a settings file naming it with imperial units, a runtime folder and a home of its own
# (Qt's file dialogs keep their history under the user's configuration folder), all in $work;
# exports ZAL_SETTINGS, XDG_RUNTIME_DIR, HOME and XDG_CONFIG_HOME.
zal_sandbox() {
    mkdir -m 700 "$work/runtime"
    mkdir -p "$work/home/.config"
    cp -r "$top/install" "$work/install"
    printf '[General]\nProgram="%s"\nUnits=1\n' "$work/install" >"$work/ZAL.ini"
    export ZAL_SETTINGS="$work/ZAL.ini" XDG_RUNTIME_DIR="$work/runtime"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
}
