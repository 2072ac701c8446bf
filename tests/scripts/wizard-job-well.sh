#!/usr/bin/env bash
# The job's well under a real X server and window manager (Xvfb and openbox), driven with real
# key events (xdotool) as a user drives it:
#   - a survey imported in the Well Path window of a loaded job is there again when the window
#     is closed and opened again, before anything is saved;
#   - Save String writes the job and, beside it (not in the working folder), its study file;
#   - the wizard started again in another folder and given the job has its survey: the study
#     it prints has the survey's firing rules and drag pages;
#   - the Placement Check window's findings, read from the window (the text it writes where
#     ZAL_SHOWN_TEXT says), are those of `zal advise` on the job, before and after a limit is
#     typed into its rules;
#   - a limit typed into the Placement Check window's rules is the limit the study prints.
#   wizard-job-well.sh ZAL SOURCE_DIR JOB.da SURVEY.csv
# Exit status 77 (skipped) when Xvfb, openbox, xdotool, xprop, xwd, xwininfo, pdftotext or
# python3 is missing.
set -euo pipefail
zal=$(realpath "$1") top=$2 job=$(realpath "$3") survey=$(realpath "$4")

# shellcheck source=tests/scripts/real-events-opening.sh
source "$(dirname "$0")/real-events-opening.sh"
real_events_open Xvfb openbox xdotool xprop xwd xwininfo pdftotext python3

start_job_desktop "$job"

# ---- First run: import, close, open again, save ----

start_with_job "$work/first" "$work/jobs/original.da"
key alt+d # Well Path and Drag...
wait_until has_window '^Z\.A\.L\. Well Path and Drag$' || fail "no Well Path window"
well=$(windows_named '^Z\.A\.L\. Well Path and Drag$' | head -1)
sleep 1
empty=$(picture "$well")
key alt+i # Import Survey...
answer_file_dialog "$survey" "$well"
wait_until has_window '^Import Survey - ' || fail "no survey preview"
key Return # OK
wait_until no_window '^Import Survey - ' || fail "the preview did not close"
wait_until differs "$well" "$empty" || fail "the imported survey drew nothing"
key Escape
wait_until no_window '^Z\.A\.L\. Well Path and Drag$' || fail "the Well Path window did not close"

key alt+d
wait_until has_window '^Z\.A\.L\. Well Path and Drag$' || fail "the Well Path window did not open again"
again=$(windows_named '^Z\.A\.L\. Well Path and Drag$' | head -1)
sleep 1
wait_until differs "$again" "$empty" || fail "opened again, the Well Path window has no survey"
key Escape
wait_until no_window '^Z\.A\.L\. Well Path and Drag$' || fail "the Well Path window did not close"
echo "well path window: the survey kept by the job when the window closes"

key alt+s # Save String
answer_file_dialog "$work/jobs/job.da"
wait_until test -f "$work/jobs/job.study.json" || fail "no study file beside the saved job"
[ -z "$(find "$work/first" -name '*.json')" ] || fail "a study file in the working folder"
end_program
echo "save: the job and its study file side by side, none in the working folder"

# ---- Second run, in another folder: the job has its survey ----

# What the check window shows, against zal advise on the job with the options given.
shown=$work/second/shown.json
export ZAL_SHOWN_TEXT=$shown
window_agrees_with_advise() { # name, advise options...
    local name=$1
    shift
    cp "$shown" "$work/$name-window.json"
    "$zal" advise "$work/jobs/job.da" --json "$@" >"$work/$name-advise.json" 2>&1 &&
        "$zal" advise "$work/jobs/job.da" "$@" >"$work/$name-advise.txt" 2>&1 &&
        python3 "$top/tests/scripts/check-window-agrees.py" "$work/$name-window.json" \
            "$work/$name-advise.json" "$work/$name-advise.txt"
}

start_with_job "$work/second" "$work/jobs/job.da"

# The bit-distance limit set in the Placement Check window, typed as a user types it: the rules
# table (alt+r), then Tab past the neutral-point rule's limit and box.
key alt+c # Placement Check...
# The window runs the check before it shows, and the blows of every candidate beside it: a
# sanitized build on a loaded machine takes a while.
WAIT_TENTHS=1200 wait_until has_window '^Z\.A\.L\. Placement Check$' || fail "no Placement Check window"
WAIT_TENTHS=1200 wait_until test -s "$shown" || fail "the Placement Check window wrote no text to ZAL_SHOWN_TEXT"
sleep 1
window_agrees_with_advise opened || fail "the check window's findings are not zal advise's"
grep -qF '"fire-up: ' "$work/opened-window.json" || fail "the check window lists no fire-up finding"
key alt+r Tab Tab Tab
xdotool type --delay 50 "1200"
key alt+a # Apply the rules
# The window writes its text again when the blows come, so the new limit's findings are waited
# for rather than any change.
WAIT_TENTHS=1200 wait_until grep -qF "closer than 1200.0 ft" "$shown" || fail "Apply changed nothing shown"
window_agrees_with_advise applied --check bit-distance=1200 ||
    fail "with the limit typed, the check window's findings are not zal advise's"
echo "check window: its findings and recommended range are zal advise's, before and after Apply"
key Escape
wait_until no_window '^Z\.A\.L\. Placement Check$' || fail "the Placement Check window did not close"

key alt+t # Placement Study...
answer_file_dialog "$work/second/study.pdf"
# The study is put in place only when whole; a sanitized build takes a while to print it.
for _ in $(seq 300); do
    [ -s "$work/second/study.pdf" ] && break
    sleep 1
done
[ -s "$work/second/study.pdf" ] || fail "the study was not written"
text=$(pdftotext "$work/second/study.pdf" -)
for expected in "fire-up" "fire-down" "Axial force (tension positive)"; do
    grep -qF "$expected" <<<"$text" || fail "the study of the job opened again has no \"$expected\""
done
grep -qF "closer than 1200.0 ft" <<<"$text" ||
    fail "the bit-distance limit set in the check window is not the study's"
end_program
echo "opened in another folder: the study has the job's survey and the check window's limit"
