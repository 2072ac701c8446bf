#!/usr/bin/env bash
# The Blow window under a real X server and window manager (Xvfb and openbox), driven with real
# key events (xdotool) as a user drives it:
#   - the results page's Blow... opens the window; a stroke typed into it and simulated is the
#     job's: Save String writes it into the study file beside the job;
#   - the wizard started again in another folder and given the job shows that stroke in the
#     window: simulated again with a trip load typed, the job saved once more holds both.
#   wizard-blow.sh ZAL SOURCE_DIR JOB.da
# Exit status 77 (skipped) when Xvfb, openbox, xdotool, xprop, xwd or xwininfo is missing.
set -euo pipefail
zal=$(realpath "$1") top=$2 job=$(realpath "$3")

# shellcheck source=tests/scripts/real-events-opening.sh
source "$(dirname "$0")/real-events-opening.sh"
real_events_open Xvfb openbox xdotool xprop xwd xwininfo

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
gone() { ! xdotool search --onlyvisible --pid "$zal_pid" 2>/dev/null | grep -qx "$1"; }

start_xvfb 1920x1080 || fail "the X server did not start"
start_openbox
zal_sandbox
mkdir -p "$work/jobs" "$work/first" "$work/second"
cp "$job" "$work/jobs/original.da"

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

# Opens the Blow window, types into the field of the given mnemonic, simulates and closes it.
blow_with() { # mnemonic key, text
    key alt+o # Blow...
    # On a loaded machine the results page may not have taken the key yet: wait longer, then
    # press it once more.
    if ! WAIT_TENTHS=300 wait_until has_window '^Z\.A\.L\. Blow$'; then
        key alt+o
        WAIT_TENTHS=300 wait_until has_window '^Z\.A\.L\. Blow$' || fail "no Blow window"
    fi
    sleep 1
    key "alt+$1"
    xdotool type --delay 50 "$2"
    key alt+m # Simulate
    sleep 2
    key Escape
    wait_until no_window '^Z\.A\.L\. Blow$' || fail "the Blow window did not close"
}

# ---- First run: a stroke typed and simulated, the job saved ----

start_with_job "$work/first" "$work/jobs/original.da"
blow_with s 6.5 # Free stroke
key alt+s # Save String
answer_file_dialog "$work/jobs/job.da"
wait_until test -f "$work/jobs/job.study.json" || fail "no study file beside the saved job"
grep -q '"strokeUp": 6.5' "$work/jobs/job.study.json" ||
    fail "the study file has not the stroke typed: $(cat "$work/jobs/job.study.json")"
end_program
echo "blow window: the stroke typed is the job's and is saved beside it"

# ---- Second run, in another folder: the window shows the saved stroke ----

# Simulate reads every field into the job: had the window opened without the saved stroke, its
# empty field would take the stroke out of the job saved again.
start_with_job "$work/second" "$work/jobs/job.da"
blow_with t 65000 # Trip load
key alt+s
answer_file_dialog "$work/jobs/again.da"
wait_until test -f "$work/jobs/again.study.json" || fail "no study file beside the job saved again"
grep -q '"strokeUp": 6.5' "$work/jobs/again.study.json" ||
    fail "opened again, the window lost the saved stroke: $(cat "$work/jobs/again.study.json")"
grep -q '"tripLoadUp": 65000' "$work/jobs/again.study.json" ||
    fail "the trip load typed is not the job's: $(cat "$work/jobs/again.study.json")"
end_program
echo "opened in another folder: the window has the saved stroke, and a trip load typed joins it"
