#!/usr/bin/env bash
# Builds the Debian package zal_<version>_amd64.deb with CPack and checks it with lintian,
# appstreamcli and desktop-file-validate. Usage: scripts/package.sh [build folder]
# (default build/package); the package is left in that folder and its path printed last.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}
jobs=${ZAL_JOBS:-$(nproc)}

scripts/install-deps.sh

# Debian's hardening flags (fortified functions, full RELRO with immediate binding), and
# warnings as errors when the caller asks for them (the test command does).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_TESTS=OFF \
    -DZAL_WERROR="${ZAL_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j "$jobs"
rm -f "$build"/zal_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zal_*_amd64.deb)

echo "== Checking $deb"
contents=$(mktemp -d "${TMPDIR:-/tmp}/zal-deb.XXXXXX")
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
# The description's continuation lines start with a blank, never with a stray separator.
if dpkg-deb -f "$deb" Description | grep -q '^ *;'; then
    echo "package.sh: a line of the package's description starts with ';'" >&2
    exit 1
fi
# Errors fail the package; warnings and the pedantic notes are shown. Running as root is no
# fault of the package.
status=0
report=$(lintian --pedantic --fail-on error "$deb" 2>&1) || status=$?
printf '%s\n' "$report" | grep -v 'running with root privileges is not recommended' || true
[ "$status" -eq 0 ] || { echo "package.sh: lintian found errors" >&2; exit 1; }

dpkg-deb --info "$deb"
echo "$deb"
