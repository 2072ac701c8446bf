#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test under CTest, then the whole
# program and every test again under AddressSanitizer and UndefinedBehaviorSanitizer with a
# monkey test of its wizard (scripts/monkey.sh), then the core tests built
# for Windows under Wine, then the Debian package (installed and removed again when run as
# root), then each fuzz target briefly on its seeds. With ZAL_FRESH_DEBIAN=1 (root and
# debootstrap needed) it ends with scripts/test-fresh-debian.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# The stages need a UTF-8 locale whatever the caller has set, or none (Wine converts the tests'
# file names with it); C.UTF-8 is on every Debian 12 system. One test runs the program with no
# locale at all.
export LC_ALL=C.UTF-8
unset LANGUAGE

scripts/install-deps.sh
jobs=$(nproc)

echo "== Build and test"
build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAL_WERROR=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

echo "== The whole program under the sanitizers"
# The wizard included: every test runs against this build, among them the command-line fault
# tests and the example analyses, which run its program; then a monkey drives its wizard. The
# checks that read the sources only (format, layers, function length, clang-tidy) ran above.
asan=build/sanitize
cmake -S . -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DZAL_WERROR=ON -DZAL_CORE_ONLY=OFF \
    -DZAL_SANITIZE=ON
cmake --build "$asan" -j "$jobs"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$asan" --output-on-failure -j "$jobs" -E 'sources_are_formatted|layers_|function|clang_tidy'
echo "== A monkey in the sanitized wizard"
scripts/monkey.sh "${MONKEY_SECONDS:-45}" "${MONKEY_SEED:-1}" "$asan/zal"

if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null &&
    [ -f /usr/src/googletest/CMakeLists.txt ]; then
    echo "== Core tests for Windows, under Wine"
    scripts/test-windows-core.sh build/windows "$build/zal"
else
    echo "== Core tests for Windows: skipped (MinGW-w64, Wine or GoogleTest's sources missing)"
fi

echo "== Debian package"
# The Release build of the package with warnings as errors, so that the README's first command
# never shows a warning either.
ZAL_WERROR=ON scripts/package.sh build/package
scripts/test-package-install.sh build/package/zal_*_amd64.deb

if [ -x scripts/fuzz.sh ]; then
    echo "== Fuzz targets, briefly on their seeds"
    scripts/fuzz.sh --brief
fi

if [ "${ZAL_FRESH_DEBIAN:-}" = 1 ]; then
    echo "== The README's commands on a fresh Debian 12"
    scripts/test-fresh-debian.sh
fi
