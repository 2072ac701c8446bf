#!/usr/bin/env bash
# Follows the README on a fresh, minimal Debian 12: makes a bookworm root with debootstrap from
# this machine's apt sources, clones the checkout into it and runs the README's two commands
# there as a new user with sudo and no LANG set; then installs the package that the test
# command built into a second minimal root with --no-install-recommends, analyses an installed
# example, starts the wizard to its window and removes the package again. Prints the time and the packages of each step.
# Needs root and debootstrap. Run by hand, or by scripts/test.sh with ZAL_FRESH_DEBIAN=1; not
# part of CI (it takes as long as the test command itself, and more).
# Usage: scripts/test-fresh-debian.sh [WORK FOLDER]   (default: a new folder under /var/tmp)
# With ZAL_FRESH_DEB naming a package, only that package is tried on a minimal root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "test-fresh-debian: needs root" >&2; exit 2; }
command -v debootstrap >/dev/null ||
    { echo "test-fresh-debian: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }

work=${1:-$(mktemp -d /var/tmp/zal-fresh-debian.XXXXXX)}
mkdir -p "$work"
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
    rm -rf "$work/root" "$work/package-root" "$work/minbase.tar"
}
trap cleanup EXIT

# The mirror of this machine's first Debian source (deb822 or one-line form).
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
[ -n "$mirror" ] || { echo "test-fresh-debian: no apt source configured" >&2; exit 2; }

elapsed() { echo "$(($(date +%s) - $1)) s"; }
packages_in() { chroot "$1" dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed'; }

# make_root FOLDER: a minimal bookworm root with this machine's sources, its resolver, sudo,
# and /proc, /sys and /dev mounted.
make_root() {
    local root=$1
    mkdir -p "$root"
    tar -xf "$work/minbase.tar" -C "$root"
    rm -f "$root/etc/apt/sources.list"
    cp -r /etc/apt/sources.list.d "$root/etc/apt/"
    [ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
    mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")
}

echo "== A minimal bookworm root from $mirror"
start=$(date +%s)
debootstrap --variant=minbase bookworm "$work/bootstrap" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; exit 1; }
tar -cf "$work/minbase.tar" -C "$work/bootstrap" .
rm -rf "$work/bootstrap"
echo "debootstrap: $(elapsed "$start")"

if [ -n "${ZAL_FRESH_DEB:-}" ]; then
    deb=$(realpath "$ZAL_FRESH_DEB")
else
    echo "== The README's commands as a new user with sudo and no LANG"
    root=$work/root
    make_root "$root"
    chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        sudo ca-certificates >"$work/sudo.log" 2>&1
    chroot "$root" useradd --create-home --shell /bin/bash engineer
    echo 'engineer ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/engineer"
    chmod 440 "$root/etc/sudoers.d/engineer"
    git clone --quiet --no-hardlinks "$top" "$root/home/engineer/zal"
    chroot "$root" chown -R engineer:engineer /home/engineer/zal
    before=$(packages_in "$root")
    as_engineer() {
        chroot "$root" runuser -u engineer -- env -i HOME=/home/engineer USER=engineer \
            PATH=/usr/local/bin:/usr/bin:/bin bash -c "cd ~/zal && $1"
    }
    start=$(date +%s)
    as_engineer ./scripts/run.sh >"$work/run.log" 2>&1 || { tail -30 "$work/run.log" >&2; exit 1; }
    grep -q "should be placed in the" "$work/run.log"
    echo "run.sh: $(elapsed "$start"), $(($(packages_in "$root") - before)) packages installed"
    before=$(packages_in "$root")
    start=$(date +%s)
    as_engineer ./scripts/test.sh >"$work/test.log" 2>&1 || { tail -40 "$work/test.log" >&2; exit 1; }
    echo "test.sh: $(elapsed "$start"), $(($(packages_in "$root") - before)) more packages installed"
    grep -E '^== |tests passed|running it once more' "$work/test.log"
    deb=$(ls "$root"/home/engineer/zal/build/package/zal_*_amd64.deb)
    cp "$deb" "$work/"
fi

echo "== The package on a second minimal root, without recommended packages"
package_root=$work/package-root
make_root "$package_root"
cp "$deb" "$package_root/tmp/"
before=$(packages_in "$package_root")
start=$(date +%s)
chroot "$package_root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { tail -20 "$work/install.log" >&2; exit 1; }
echo "install: $(elapsed "$start"), $(($(packages_in "$package_root") - before)) packages installed"
chroot "$package_root" env -i PATH=/usr/bin:/bin HOME=/tmp \
    zal analyse /usr/share/zal/examples/vertical-compression.da | grep "should be placed in the"
# The wizard to its first window, with only an X server and xdotool added to see it by.
chroot "$package_root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends xvfb xauth xdotool >"$work/xvfb.log" 2>&1
chroot "$package_root" env -i PATH=/usr/bin:/bin HOME=/tmp XDG_RUNTIME_DIR=/tmp bash -c '
    Xvfb :7 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & server=$!
    sleep 2
    DISPLAY=:7 zal >/tmp/wizard.log 2>&1 & wizard=$!
    shown=
    for _ in $(seq 60); do
        DISPLAY=:7 xdotool search --name "^Z\.A\.L\.  Zal$" >/dev/null 2>&1 && { shown=yes; break; }
        sleep 0.5
    done
    kill $wizard $server 2>/dev/null
    [ -n "$shown" ] || { echo "the wizard showed no window:" >&2; cat /tmp/wizard.log >&2; exit 1; }
    echo "the wizard shows its window"'
chroot "$package_root" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q --autoremove \
    zal xvfb xauth xdotool >"$work/purge.log" 2>&1
[ "$(packages_in "$package_root")" -eq "$before" ] ||
    { echo "test-fresh-debian: the removal left packages behind" >&2; exit 1; }
echo "the package installs, analyses and is removed; logs in $work"
