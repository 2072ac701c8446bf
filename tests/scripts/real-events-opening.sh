# shellcheck shell=bash
# Sourced by the real-event tests (wizard-real-events.sh, wizard-job-well.sh, wizard-blow.sh) after
# their own arguments are read. real_events_open TOOL...: exits 77 (skipped) when a tool is missing,
# else brings in the X session's helpers and sets $work (a fresh folder), pids=() and the EXIT trap
# that ends the processes and removes $work. Also defines the helpers they share, and those of the
# tests that start the wizard with a job file (start_job_desktop, start_with_job, end_program).

real_events_open() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
            exit 77
        fi
    done
    # shellcheck source=scripts/xvfb-session.sh
    source "$top/scripts/xvfb-session.sh"
    work=$(mktemp -d)
    pids=()
    trap xvfb_session_cleanup EXIT
}

fail() {
    echo "FAILED: $*" >&2
    if [ -n "${ZAL_REAL_EVENTS_SHOTS:-}" ] && command -v import >/dev/null; then
        import -window root "$ZAL_REAL_EVENTS_SHOTS/failure.png" 2>/dev/null || true
    fi
    exit 1
}

# The visible windows named exactly so (a regular expression), one id a line.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# Waits until the command succeeds, at most about 10 s (WAIT_TENTHS tenths of a second if set).
wait_until() {
    for _ in $(seq "${WAIT_TENTHS:-100}"); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
has_window() { [ -n "$(windows_named "$1")" ]; }
no_window() { [ -z "$(windows_named "$1")" ]; }
key() {
    xdotool key --delay 100 "$@"
    sleep 0.6
}
picture() { xwd -silent -id "$1" | md5sum; }
differs() { [ "$(picture "$1")" != "$2" ]; }

# ---- The wizard started with a job: $zal_pid, $sheet and $diagram are the running wizard's ----

# The program's visible windows other than the wizard, its diagram and the ones given.
dialogs() {
    local w known
    for w in $(xdotool search --onlyvisible --pid "$zal_pid" 2>/dev/null || true); do
        known=0
        for k in "$sheet" "$diagram" "$@"; do [ "$w" = "$k" ] && known=1; done
        [ $known -eq 0 ] && echo "$w"
    done
    return 0
}
has_dialog() { [ -n "$(dialogs "$@")" ]; }
no_dialog() { [ -z "$(dialogs "$@")" ]; }
gone() { ! xdotool search --onlyvisible --pid "$zal_pid" 2>/dev/null | grep -qx "$1"; }
# Types a path into the file dialog that the last key opened, and takes it.
answer_file_dialog() {
    local path=$1 dialog
    shift
    wait_until has_dialog "$@" || fail "no file dialog opened"
    dialog=$(dialogs "$@" | head -1)
    sleep 1
    xdotool type --delay 20 "$path"
    key Return
    wait_until gone "$dialog" || fail "the file dialog did not close"
}

# start_job_desktop JOB.da: the X server, the window manager and the program's sandbox, with
# the folders $work/jobs (holding the job as original.da), $work/first and $work/second.
start_job_desktop() {
    start_xvfb 1920x1080 || fail "the X server did not start"
    start_openbox
    zal_sandbox
    mkdir -p "$work/jobs" "$work/first" "$work/second"
    cp "$1" "$work/jobs/original.da"
}

# The wizard started in a folder, with the job loaded and its results page reached.
start_with_job() { # folder, job file
    (cd "$1" && exec "$zal" >"$1/zal.log" 2>&1) &
    zal_pid=$!
    pids+=("$zal_pid")
    wait_until has_window '^Z\.A\.L\.  Zal$' || fail "the wizard did not open: $(cat "$1/zal.log")"
    sheet=$(windows_named '^Z\.A\.L\.  Zal$' | head -1)
    diagram=$(windows_named '^Z\.A\.L\.  Drilling Assembly$' | head -1)
    sleep 1
    xdotool windowactivate --sync "$sheet" 2>/dev/null || true
    key alt+l # Load Existing String
    key alt+n
    answer_file_dialog "$2"
    sleep 1
    for _ in drilling jar hole company results; do key alt+n; done
    sleep 1
}

# Ends the program through the wizard's close box (at the right end of the window manager's
# title bar), answering No to a save question.
end_program() {
    local info extents right top
    info=$(xwininfo -id "$sheet")
    extents=$(xprop -id "$sheet" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r _ right top _ <<<"${extents:-0,0,0,0}"
    xdotool mousemove $(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") +
        $(sed -n 's/^ *Width: *//p' <<<"$info") + right - top / 2 - 1)) \
        $(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") - top / 2))
    sleep 0.2
    xdotool click 1
    sleep 1
    if has_window '^ZAL Warning$'; then key n; fi
    for _ in $(seq 100); do
        kill -0 "$zal_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$zal_pid" 2>/dev/null && fail "the program did not end"
    wait "$zal_pid" || true
}
