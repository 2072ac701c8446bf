#!/usr/bin/env bash
# The wizard under a real X server and window manager (Xvfb and openbox), driven with real
# mouse and key events (xdotool), as a user drives it:
#   - the about box opens from its button, stays one box when the button is pressed again and
#     closes with its close box, while the wizard runs modally;
#   - the help window opens wholly on the screen beside the wizard, scrolls with the mouse
#     wheel and closes with its close box;
#   - on the string page a second Delete finds nothing selected;
#   - Escape with unsaved changes asks the save question, whose Cancel keeps the wizard;
#   - Back clears the string and the diagram is drawn again without it;
#   - a job loaded through the introduction reaches the results page, whose Finish stands
#     where Next stood;
#   - the wizard's close box asks the save question, whose No ends the program.
#   wizard-real-events.sh ZAL SOURCE_DIR JOB.da
# Exit status 77 (skipped) when Xvfb, openbox, xdotool, xprop, xwd or xwininfo is missing.
set -euo pipefail
zal=$1 top=$2 job=$3

# shellcheck source=tests/scripts/real-events-opening.sh
source "$(dirname "$0")/real-events-opening.sh"
real_events_open Xvfb openbox xdotool xprop xwd xwininfo

# ---- The server, the window manager and the program ----

start_xvfb 1920x1080 || fail "the X server did not start"
start_openbox

zal_sandbox
# A help page longer than its window, so that there is something to scroll.
{
    echo '<html><body><h1>Z.A.L. Help</h1>'
    for i in $(seq 120); do echo "<p>Line $i of the help page.</p>"; done
    echo '</body></html>'
} >"$work/install/Help/zal.htm"

ZAL_SETTINGS="$work/ZAL.ini" XDG_RUNTIME_DIR="$work/runtime" "$zal" >"$work/zal.log" 2>&1 &
zal_pid=$!
pids+=("$zal_pid")

# ---- Helpers ----

# The program's visible windows that are none of those given.
other_windows() {
    local w known
    for w in $(xdotool search --onlyvisible --pid "$zal_pid" 2>/dev/null || true); do
        known=0
        for k in "$@"; do [ "$w" = "$k" ] && known=1; done
        [ $known -eq 0 ] && echo "$w"
    done
    return 0
}

# X Y WIDTH HEIGHT of a window's client area on the screen, and the frame's LEFT RIGHT TOP
# BOTTOM. (xdotool's own geometry counts the frame in twice under a window manager.)
geometry() {
    local info extents
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r LEFT RIGHT TOP BOTTOM <<<"${extents:-0,0,0,0}"
}

click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 0.5
}
# The close box at the right end of the window manager's title bar.
click_close_box() {
    geometry "$1"
    click_at $((X + WIDTH + RIGHT - TOP / 2 - 1)) $((Y - TOP / 2))
}
# A button of the wizard's button row: x from the left (positive) or right (negative) edge.
click_wizard_button() {
    geometry "$sheet"
    if [ "$1" -ge 0 ]; then
        click_at $((X + $1)) $((Y + HEIGHT - 23))
    else
        click_at $((X + WIDTH + $1)) $((Y + HEIGHT - 23))
    fi
}
# Whether a window shows the picture given (waited for: a busy machine draws late).
shows() { [ "$(picture "$1")" = "$2" ]; }
# The buttons' centres, from the wizard's left or right edge, in the pinned dialog font.
about_from_left=50 help_from_right=-50 next_from_right=-223 back_from_right=-309

# ---- The about box ----

wait_until has_window '^Z\.A\.L\.  Zal$' || fail "the wizard did not open: $(cat "$work/zal.log")"
sheet=$(windows_named '^Z\.A\.L\.  Zal$' | head -1)
diagram=$(windows_named '^Z\.A\.L\.  Drilling Assembly$' | head -1)
[ -n "$diagram" ] || fail "no diagram window beside the wizard"
sleep 1
empty_diagram=$(picture "$diagram")

click_wizard_button "$about_from_left"
about_windows() { other_windows "$sheet" "$diagram"; }
has_other_window() { [ -n "$(about_windows)" ]; }
no_other_window() { [ -z "$(about_windows)" ]; }
wait_until has_other_window || fail "the about button opened no window"
about=$(about_windows)
[ "$(wc -w <<<"$about")" -eq 1 ] || fail "more than one window after the about button: $about"
click_wizard_button "$about_from_left"
[ "$(about_windows)" = "$about" ] || fail "a second press of the about button gave $(about_windows)"
click_close_box "$about"
wait_until no_other_window || fail "the about box did not close from its close box"
echo "about box: opened, one box on a second press, closed by its close box"

# ---- The help window ----

click_wizard_button "$help_from_right"
wait_until has_window '^Z\.A\.L\.  Help$' || fail "the Help button opened no help window"
help=$(windows_named '^Z\.A\.L\.  Help$' | head -1)
sleep 1
geometry "$help"
hx0=$((X - LEFT)) hy0=$((Y - TOP)) hx1=$((X + WIDTH + RIGHT)) hy1=$((Y + HEIGHT + BOTTOM))
[ $hx0 -ge 0 ] && [ $hy0 -ge 0 ] && [ $hx1 -le 1920 ] && [ $hy1 -le 1080 ] ||
    fail "the help window is not wholly on the screen: $hx0,$hy0 to $hx1,$hy1"
geometry "$sheet"
sx0=$((X - LEFT)) sx1=$((X + WIDTH + RIGHT))
[ $hx0 -ge $sx1 ] || [ $hx1 -le $sx0 ] ||
    fail "the help window ($hx0 to $hx1) lies over the wizard ($sx0 to $sx1)"
geometry "$help"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
sleep 0.3
before=$(picture "$help")
xdotool click --repeat 6 --delay 100 5
sleep 0.8
wait_until differs "$help" "$before" || fail "the help window did not scroll with the wheel"
click_close_box "$help"
wait_until no_window '^Z\.A\.L\.  Help$' || fail "the help window did not close from its close box"
echo "help window: beside the wizard on the screen, scrolled, closed by its close box"

# ---- The string page: Delete, Escape, Back ----

geometry "$sheet"
click_at $((X + WIDTH / 2)) $((Y + 10)) # the wizard has the focus again
key alt+n                               # Next: Build New String
sleep 0.5
# Three joints of drill collars, twice; the focus comes back to the kind list after Add.
key Tab Down Down Tab Tab
xdotool type --delay 80 3
key alt+a
key Tab Tab Tab
xdotool type --delay 80 2
key alt+a
sleep 0.5
wait_until differs "$diagram" "$empty_diagram" || fail "the diagram does not show the string"

key shift+Tab Down # the string list: its first row
key alt+d
has_window '^ZAL Error$' && fail "the first Delete found nothing selected"
key alt+d
wait_until has_window '^ZAL Error$' || fail "a second Delete did not say that nothing is selected"
key Return
wait_until no_window '^ZAL Error$' || fail "the error box did not close"
echo "string page: a second Delete finds nothing selected"

key Escape
wait_until has_window '^ZAL Warning$' || fail "Escape with unsaved changes asked nothing"
key Escape # the question's Cancel: stay
wait_until no_window '^ZAL Warning$' || fail "the save question did not close"
sleep 0.5
has_window '^Z\.A\.L\.  Zal$' || fail "Cancel on the save question ended the wizard"
echo "Escape: asked to save; Cancel kept the wizard"

key alt+b
wait_until has_window '^ZAL Warning$' || fail "Back did not ask before clearing the string"
key y
wait_until no_window '^ZAL Warning$' || fail "the clear question did not close"
sleep 1
wait_until shows "$diagram" "$empty_diagram" ||
    fail "after Back cleared the string the diagram still shows it"
echo "Back: the string cleared, and the diagram with it"

# ---- The results page: Finish where Next was ----

key alt+l # Load Existing String
key alt+n # Next: the open dialog
wait_until has_other_window || fail "Load Existing opened no dialog"
sleep 1
xdotool type --delay 20 "$job"
key Return
wait_until no_other_window || fail "the open dialog did not close"
wait_until differs "$diagram" "$empty_diagram" || fail "the diagram does not show the loaded job"
sleep 1
no_marks=$(picture "$diagram")
for page in drilling jar hole company results; do key alt+n; done
wait_until differs "$diagram" "$no_marks" || fail "the results page shows no placement marks"
sleep 1
with_marks=$(picture "$diagram")
# The results page shows Back and Finish only: Back stands where the other pages have Back
# and Next side by side, so it is next to Finish. Back takes the placement marks off the
# diagram.
click_wizard_button "$back_from_right"
wait_until shows "$diagram" "$no_marks" || fail "no Back beside Finish on the results page"
key alt+n
wait_until shows "$diagram" "$with_marks" || fail "Next did not lead to the results again"
# Finish stands where Next stood on every other page. (The hole condition page remembered
# its hole type, which counts as a change.)
click_wizard_button "$next_from_right"
wait_until has_window '^ZAL Warning$' || fail "no Finish where Next was on the results page"
key Escape # Cancel: stay
wait_until no_window '^ZAL Warning$' || fail "the save question did not close"
has_window '^Z\.A\.L\.  Zal$' || fail "Cancel on the save question ended the wizard"
echo "results page: Back and Finish, Finish where Next was"

# ---- The wizard's close box ----

click_close_box "$sheet"
wait_until has_window '^ZAL Warning$' || fail "the close box with unsaved changes asked nothing"
key n # No: discard and end
for _ in $(seq 100); do
    kill -0 "$zal_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$zal_pid" 2>/dev/null && fail "No on the save question did not end the program"
wait "$zal_pid" || fail "the program ended with status $?"
echo "close box: asked to save; No ended the program"
