#!/usr/bin/env bash
# A monkey test of the wizard: random clicks, keys, text and wheel turns for a fixed time and
# seed under Xvfb and openbox, failing on any sanitizer report, crash or hang.
#   scripts/monkey.sh SECONDS [SEED] [ZAL]
# MONKEY_MODE=results opens an example job at each start (Load Existing String, then Next to the
# results page) before the random events, so that they meet the check, envelope, well path and
# study windows; the plain mode starts on the first page.
# ZAL defaults to build/sanitize/zal, the whole program built with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/test.sh builds it). The same seed gives the same events;
# what they meet may differ with timing.
#
# The program gets a copy of the installation, a settings file and a runtime folder of its own
# in a temporary folder. Its file dialogs answer from a script (ZAL_SCRIPTED_DIALOGS): example
# jobs and surveys to open (the test surveys, XML nested 100,000 levels deep and a survey of
# 50,000 stations among them), names in the temporary folder to save to, and Cancel, so that
# random typing never names a file elsewhere. Message boxes, the print dialog and every other window take the
# monkey's events like any window. A hang is a heartbeat file (ZAL_HEARTBEAT) left unchanged
# for $HANG_SECONDS (20 unless given): the user-interface thread stopped. So is a program that
# runs on with no window on screen for as long. When the program ends
# by itself (Finish, Cancel, a close box) with status 0, it is started again.
# MONKEY_SHOT=FILE.png keeps a picture of the screen at the end.
# Exit status: 0 nothing found, 1 a finding (its log is printed), 2 bad usage, 77 a tool is
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

seconds=${1:-}
seed=${2:-1}
zal=${3:-build/sanitize/zal}
hang_seconds=${HANG_SECONDS:-20}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ! [[ "$seed" =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/monkey.sh SECONDS [SEED] [ZAL]" >&2
    exit 2
fi
if [ ! -x "$zal" ]; then
    echo "monkey: no program at $zal (build it, or give it as the third argument)" >&2
    exit 2
fi
zal=$(cd "$(dirname "$zal")" && pwd)/$(basename "$zal")
for tool in Xvfb openbox xdotool xprop; do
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

# ---- The server and the window manager ----

start_xvfb 1600x1000 || exit 1
# The window manager's own settings without the ways to hide a window that nothing could bring
# back: no iconify (title-bar button, show-desktop, action), no shade (the wheel on a title bar
# shades, which unmaps the program's window), no window menu (it sends windows to other
# desktops) and one desktop only (the wheel and keys switch desktops).
rc=/etc/xdg/openbox/rc.xml
if [ -f "$rc" ]; then
    sed -e 's|<titleLayout>[^<]*</titleLayout>|<titleLayout>NLC</titleLayout>|' \
        -e 's|<action name="Iconify"/>||; s|<action name="ToggleShowDesktop"/>||' \
        -e 's|<action name="Shade"/>||; s|<action name="ToggleShade"/>||' \
        -e 's|<action name="ShowMenu"><menu>client-menu</menu></action>||' \
        -e '/<desktops>/,/<\/desktops>/s|<number>[0-9]*</number>|<number>1</number>|' \
        "$rc" >"$work/openbox.xml"
else
    printf '<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$work/openbox.xml"
fi
start_openbox --config-file "$work/openbox.xml"

# ---- The program's own files ----

zal_sandbox
mkdir "$work/jobs" "$work/sanitizer"
examples=$(dirname "$zal")/examples
cp "$examples"/*.da "$work/jobs/" 2>/dev/null || true
mkdir "$work/surveys"
cp "$top"/tests/data/surveys/*.csv "$top"/tests/data/surveys/*.xml "$work/surveys/"
python3 - "$work/surveys" <<'PY'
import math, sys
folder = sys.argv[1]
n = 100000
open(folder + "/nested.xml", "w").write("<a>" * n + "</a>" * n)
with open(folder + "/long.csv", "w") as out:
    out.write("MD (ft),Inc (deg),Azi (deg)\n")
    for i in range(50000):
        out.write("%.3f,%.4f,%.4f\n" % (10000.0 * i / 49999, 30 + 20 * math.sin(i / 500), 45.0))
PY
mode=${MONKEY_MODE:-plain}
{
    for i in $(seq 20); do
        [ "$mode" = results ] && echo "$work/jobs/directional.da"
        for job in "$work"/jobs/*.da; do
            [ -f "$job" ] && echo "$job"
        done
        for survey in "$work"/surveys/*; do
            echo "$survey"
        done
        echo "$work/jobs/saved-$i.da"
        echo "cancel"
        echo "$work/jobs/saved-$i.txt"
    done
} >"$work/dialogs"

export ZAL_SCRIPTED_DIALOGS="$work/dialogs" ZAL_HEARTBEAT="$work/heartbeat"
# Leaks are not looked for: the program is ended by a signal, and the libraries of the
# display keep their caches to the end.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:handle_abort=1:log_path=$work/sanitizer/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$work/sanitizer/ubsan"

zal_pid=
runs=0
start_program() {
    rm -f "$work/heartbeat"
    "$zal" >>"$work/zal.log" 2>&1 &
    zal_pid=$!
    pids+=("$zal_pid")
    runs=$((runs + 1))
    window_seen=$SECONDS
    for _ in $(seq 300); do
        [ -f "$work/heartbeat" ] && xdotool search --onlyvisible --pid "$zal_pid" >/dev/null 2>&1 &&
            break
        sleep 0.1
    done
    if [ "$mode" = results ]; then
        # Load Existing String takes the first scripted answer, an example job; Next walks
        # its pages to the results.
        xdotool key alt+l 2>/dev/null || true
        for _ in $(seq 8); do
            sleep 0.5
            xdotool key alt+n 2>/dev/null || true
        done
    fi
}

finding() {
    echo "monkey: FINDING after $events events (seed $seed, run $runs): $*" >&2
    cat "$work"/sanitizer/* 2>/dev/null | head -80 >&2 || true
    tail -30 "$work/zal.log" >&2 || true
    exit 1
}

# ---- The events ----

RANDOM=$seed
keys=(Tab shift+Tab Return Escape space Up Down Left Right BackSpace Delete Home End
      alt+n alt+b alt+f alt+c alt+o alt+p alt+a alt+m alt+i F1 alt+F4 Page_Up Page_Down
      alt+w alt+e alt+t alt+s alt+r)
chars='0123456789.-e,  abcXYZ"'
events=0 clicks=0 presses=0 texts=0 wheels=0

# A random point inside a random window of the program, most often the active one.
pick_point() {
    local window active geometry
    mapfile -t windows < <(xdotool search --onlyvisible --pid "$zal_pid" 2>/dev/null || true)
    [ ${#windows[@]} -gt 0 ] || return 1
    window=${windows[$((RANDOM % ${#windows[@]}))]}
    active=$(xdotool getactivewindow 2>/dev/null || true)
    if [ -n "$active" ] && [ $((RANDOM % 10)) -lt 7 ] &&
        printf '%s\n' "${windows[@]}" | grep -qx "$active"; then
        window=$active
    fi
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return 1
    local X=0 Y=0 WIDTH=0 HEIGHT=0
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$' <<<"$geometry")"
    [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] || return 1
    point_x=$((X + RANDOM % WIDTH))
    point_y=$((Y + RANDOM % HEIGHT))
}

one_event() {
    local choice=$((RANDOM % 100))
    if [ "$choice" -lt 50 ]; then
        if pick_point; then
            local button=1
            [ $((RANDOM % 10)) -eq 0 ] && button=3
            xdotool mousemove "$point_x" "$point_y" click "$button" 2>/dev/null || true
            clicks=$((clicks + 1))
        else
            return 0  # no window to click in (the program starting or ending): no event
        fi
    elif [ "$choice" -lt 78 ]; then
        xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}" 2>/dev/null || true
        presses=$((presses + 1))
    elif [ "$choice" -lt 95 ]; then
        local text="" length=$((1 + RANDOM % 8))
        for ((i = 0; i < length; i++)); do
            text+=${chars:$((RANDOM % ${#chars})):1}
        done
        xdotool type --delay 5 -- "$text" 2>/dev/null || true
        texts=$((texts + 1))
    else
        if pick_point; then
            xdotool mousemove "$point_x" "$point_y" click $((4 + RANDOM % 2)) 2>/dev/null || true
            wheels=$((wheels + 1))
        else
            return 0
        fi
    fi
    events=$((events + 1))
}

start_program
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
    if ! kill -0 "$zal_pid" 2>/dev/null; then
        status=0
        wait "$zal_pid" || status=$?
        if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/sanitizer")" ]; then
            finding "the program ended with status $status"
        fi
        start_program
        continue
    fi
    if [ -n "$(ls -A "$work/sanitizer")" ]; then
        finding "a sanitizer report"
    fi
    if [ -f "$work/heartbeat" ] &&
        [ $(($(date +%s) - $(stat -c %Y "$work/heartbeat"))) -gt "$hang_seconds" ]; then
        kill -ABRT "$zal_pid" 2>/dev/null || true
        finding "no heartbeat for more than $hang_seconds s: the wizard hangs"
    fi
    # A program that runs on with none of its windows on screen has vanished for its user
    # while it keeps the single-copy lock.
    if [ "$SECONDS" -ne "${window_checked:-0}" ]; then
        window_checked=$SECONDS
        if xdotool search --onlyvisible --pid "$zal_pid" >/dev/null 2>&1; then
            window_seen=$SECONDS
        elif [ $((SECONDS - window_seen)) -gt "$hang_seconds" ] && kill -0 "$zal_pid" 2>/dev/null; then
            finding "the program runs with no window on screen for more than $hang_seconds s"
        fi
    fi
    one_event
    sleep 0.02
done

if [ -n "${MONKEY_SHOT:-}" ] && command -v import >/dev/null; then
    import -window root "$MONKEY_SHOT" 2>/dev/null || true  # the screen as the monkey left it
fi
kill "$zal_pid" 2>/dev/null || true
wait "$zal_pid" 2>/dev/null || true
if [ -n "$(ls -A "$work/sanitizer")" ]; then
    finding "a sanitizer report"
fi
saved=$(find "$work/jobs" -name 'saved-*' | wc -l)
echo "monkey: mode $mode, seed $seed, ${seconds}s, $events events ($clicks clicks, $presses keys," \
    "$texts texts, $wheels wheel turns), $runs program runs, $saved jobs saved, no findings"
