#!/usr/bin/env bash
# Cross-builds the Qt-free core, the command line and their GoogleTest tests for 64-bit
# Windows with MinGW-w64 and runs the tests under Wine. GoogleTest is built from Debian's
# source package; the JSON library is header-only and shared with the native build.
# Usage: scripts/test-windows-core.sh [build folder [native zal]]   (default build/windows)
# With the native program given, the Windows program's output and files are compared with
# its own, byte for byte.
set -euo pipefail
# Wine turns the tests' file names beyond ASCII into the Windows code page of the locale: a
# UTF-8 one is needed, whatever the caller has (C.UTF-8 is on every Debian 12 system).
export LC_ALL=C.UTF-8
unset LANGUAGE
cd "$(dirname "$0")/.."
top=$(pwd)
build=${1:-build/windows}
native=${2:-}
jobs=${ZAL_JOBS:-$(nproc)}

compiler=x86_64-w64-mingw32-g++-posix
gtest_source=/usr/src/googletest
json_config=/usr/share/cmake/nlohmann_json
for need in "$compiler" wine; do
    command -v "$need" >/dev/null || { echo "test-windows-core: $need is not installed" >&2; exit 2; }
done
for need in "$gtest_source/CMakeLists.txt" "$json_config"; do
    [ -e "$need" ] || { echo "test-windows-core: $need is missing" >&2; exit 2; }
done

# Wine keeps its Windows folder in a prefix of its own, made afresh for each run and removed
# afterwards; it runs without a display and without its debug chatter.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/zal-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
# One persistent server for the whole run, started before anything else uses the prefix:
# otherwise each test's wine starts a server of its own and races the exit of the one before,
# and now and then a test ends before its program has started, with no output at all.
wineserver -p
wineboot --init >/dev/null 2>&1 || true

toolchain=$top/cmake/mingw-w64.cmake
stage=$top/$build/stage

echo "== GoogleTest for Windows"
if [ ! -f "$stage/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S "$gtest_source" -B "$build/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" -Dgtest_disable_pthreads=OFF
    cmake --build "$build/googletest" -j "$jobs"
    cmake --install "$build/googletest" >/dev/null
fi
# The JSON headers and their CMake package, seen from the staging folder only, so that the
# build machine's /usr/include never enters the Windows build.
mkdir -p "$stage/include" "$stage/share/cmake"
ln -sfn /usr/include/nlohmann "$stage/include/nlohmann"
rm -rf "$stage/share/cmake/nlohmann_json"
cp -r "$json_config" "$stage/share/cmake/nlohmann_json"

echo "== Core and command line for Windows"
cmake -S . -B "$build/core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$stage" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAL_WERROR=ON -DZAL_CORE_ONLY=ON
cmake --build "$build/core" -j "$jobs"

echo "== Core tests under Wine"
# The shell checks of the tree and of the manual page are run by the native build.
excluded='sources_are_formatted|layers_|function|man_page_covers|without_a_locale'
report=$top/$build/core/wine-tests.xml
status=0
ctest --test-dir "$build/core" --output-on-failure -j "$jobs" -E "$excluded" \
    --output-junit "$report" || status=$?
if [ "$status" -ne 0 ]; then
    # A test that failed without printing anything never ran, and one that passed but whose
    # Wine loader failed at exit was not failed by the program: such a test is run once more,
    # saying so. A test that printed a failure fails the run.
    mapfile -t failed < <(python3 scripts/silent-failures.py "$report")
    [ ${#failed[@]} -gt 0 ] || exit "$status"
    for line in "${failed[@]}"; do
        IFS=$'\t' read -r kind name _ <<<"$line"
        [ "$kind" != printed ] || { echo "test-windows-core: $name failed" >&2; exit 1; }
    done
    for line in "${failed[@]}"; do
        IFS=$'\t' read -r kind name pattern <<<"$line"
        if [ "$kind" = silent ]; then
            why="ended with no output (Wine did not start it)"
        else
            why="passed, but Wine's loader failed as it ended"
        fi
        echo "test-windows-core: $name $why; running it once more"
        ctest --test-dir "$build/core" --output-on-failure --no-tests=error -R "$pattern"
    done
fi

if [ -n "$native" ]; then
    echo "== The same bytes as the native program"
    windows=$build/core/zal.exe
    out=$(mktemp -d "${TMPDIR:-/tmp}/zal-compare.XXXXXX")
    trap 'cleanup; rm -rf "$out"' EXIT
    compare() {  # name, then the arguments for both programs
        local name=$1 status
        shift
        status=0
        "$native" "$@" >"$out/$name.native" 2>"$out/$name.native-err" || status=$?
        echo "exit $status" >>"$out/$name.native"
        status=0
        wine "$windows" "$@" >"$out/$name.windows" 2>"$out/$name.wine-err" || status=$?
        echo "exit $status" >>"$out/$name.windows"
        # Wine's own notices (a prefix being set up) are no output of the program.
        grep -v '^wine: ' "$out/$name.wine-err" >"$out/$name.windows-err" || true
        for kind in "" -err; do
            cmp "$out/$name.native$kind" "$out/$name.windows$kind" ||
                { echo "test-windows-core: $name differs on Windows" >&2; exit 1; }
        done
    }
    for job in "$build"/core/examples/*.da; do
        name=$(basename "$job" .da)
        for units in imperial metric; do
            compare "$name-$units" analyse --install install --units "$units" "$job"
        done
        compare "$name-json" analyse --install install --json "$job"
        compare "$name-dump" dump "$job"
    done
    compare catalogue catalogue dump install/Data/TK.zjar
    "$native" catalogue build catalogue/jars.csv -o "$out/native.zjar"
    wine "$windows" catalogue build catalogue/jars.csv -o "$out/windows.zjar"
    cmp "$out/native.zjar" "$out/windows.zjar"
    echo "the Windows program gives the same bytes"
fi
