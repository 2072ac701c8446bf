# shellcheck shell=bash
# Sourced by the real-event tests (wizard-real-events.sh, wizard-job-well.sh, wizard-blow.sh) after
# their own arguments are read. real_events_open TOOL...: exits 77 (skipped) when a tool is missing,
# else brings in the X session's helpers and sets $work (a fresh folder), pids=() and the EXIT trap
# that ends the processes and removes $work. Also defines the helpers they share.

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
