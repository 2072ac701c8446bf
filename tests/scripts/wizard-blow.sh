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

start_job_desktop "$job"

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
