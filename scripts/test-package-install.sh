#!/usr/bin/env bash
# Installs the Debian package into this machine with apt-get, uses it as a new user would
# (zal analyse and zal report on a shipped example, the wizard under Xvfb to its first window)
# and removes it again, with every package its own installation brought along (as apt's history
# records that transaction, so a package another process installed meanwhile stays), whatever
# happens.
# Needs root, or a user whom sudo lets install without a password (then apt-get runs through
# sudo and the program as that user); skipped with the reason otherwise, or when zal is installed
# already.
# Usage: scripts/test-package-install.sh zal_VERSION_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
top=$(cd "$(dirname "$0")/.." && pwd)

# The commands that change the system's packages run as root: directly, or through sudo.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "test-package-install: skipped (it needs root, and sudo is not installed)"
        exit 0
    fi
    if ! sudo -n true 2>/dev/null; then
        echo "test-package-install: skipped (it needs root, and sudo asks for a password)"
        exit 0
    fi
    as_root=(sudo -n)
fi
# One run at a time on this machine, and never the removal of a zal installed by someone else.
# The lock may be another user's file: taking it needs only to open it.
lock=/tmp/zal-package-install.lock
if [ -e "$lock" ] && [ ! -w "$lock" ]; then
    exec 9<"$lock"
else
    exec 9>>"$lock"
fi
flock -w 900 9
if dpkg-query -W -f='${Status}' zal 2>/dev/null | grep -q 'install ok installed'; then
    echo "test-package-install: skipped (zal is installed already; it is not replaced)"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zal-install-test.XXXXXX")
history=/var/log/apt/history.log
history_start=$(stat -c %s "$history" 2>/dev/null || echo 0)
installing=
apt_options=(-y -q -o DPkg::Lock::Timeout=600)
xvfb_pid=
zal_pid=
cleanup() {
    [ -n "$zal_pid" ] && kill "$zal_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    # The package and whatever its own installation added, nothing else.
    added=()
    if [ -n "$installing" ]; then
        log=$history
        if [ ! -r "$history" ]; then
            log=$work/history.log
            "${as_root[@]}" cat "$history" >"$log"
        fi
        mapfile -t added < <(python3 "$top/scripts/apt-transaction-installs.py" "$log" \
            "$history_start" "$deb")
    fi
    if [ ${#added[@]} -gt 0 ]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge "${apt_options[@]}" \
            "${added[@]}" >/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== apt-get install $deb"
installing=yes
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install "${apt_options[@]}" \
    --no-install-recommends "$deb" >/dev/null

# A new user: no settings, a home and runtime folder of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
unset ZAL_SETTINGS DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
examples=/usr/share/zal/examples

echo "== zal analyse and zal report"
zal analyse "$examples/vertical-compression.da" >"$work/results.txt"
grep -q "should be placed in the" "$work/results.txt"
zal report "$examples/vertical-compression.da" --pdf "$work/report.pdf"
head -c 5 "$work/report.pdf" | grep -q '%PDF-'
man -l /usr/share/man/man1/zal.1.gz >/dev/null 2>&1 || zcat /usr/share/man/man1/zal.1.gz | grep -q '^.TH ZAL 1'

echo "== The wizard under Xvfb"
Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp 8>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
zal >"$work/wizard.log" 2>&1 &
zal_pid=$!
found=
for _ in $(seq 60); do
    if xdotool search --name '^Z\.A\.L\.  Zal$' >/dev/null 2>&1; then
        found=yes
        break
    fi
    sleep 0.5
done
[ -n "$found" ] || { echo "the wizard's window did not come" >&2; cat "$work/wizard.log" >&2; exit 1; }
# The wizard recorded the installation it found for this new user.
grep -q '^Program=/usr/share/zal' "$(zal settings-path)"

echo "the package installs, runs and is removed again"
