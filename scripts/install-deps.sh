#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Safe to run again: it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
    build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-charts-dev libqt6opengl6-dev
    nlohmann-json3-dev
    libpugixml-dev fonts-liberation2
    clang libclang-rt-14-dev
    xvfb xauth xdotool imagemagick poppler-utils x11-apps x11-utils openbox
    g++-mingw-w64-x86-64-posix wine wine64 googletest
    dpkg-dev fakeroot file lintian appstream desktop-file-utils man-db python3 locales
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
# Given on apt-get's own command line, since sudo does not pass the caller's environment on.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
