#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one.
#   scripts/fuzz.sh --brief        each target a few seconds on its seeds and regressions
#   scripts/fuzz.sh SECONDS        all targets side by side, each SECONDS long (corpus kept in
#                                  build/fuzz/corpus, log in build/fuzz/<target>.log)
# Seeds come from the example jobs (built and as JSON), the shipped catalogue (built and as its
# source) and the shipped tables; inputs that once crashed are kept in
# fuzz/regressions/<target>/ and always run.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

seconds=${1:---brief}
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZAL_BUILD_FUZZ=ON -DZAL_CORE_ONLY=ON -DZAL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

seed() {  # target -> seed folder, filled from the shipped files
    local target=$1 dir=$build/seeds/$1
    rm -rf "$dir" && mkdir -p "$dir"
    case $target in
        jar_catalogue) cp install/Data/TK.zjar "$dir/" ;;
        item_table)
            # The first byte picks the table, in load order.
            local i=0
            for t in ds hw dc mdc stab rream tbream wipe shock mud budd bull bit user conn; do
                if [ -f "install/Data/$t.ztab" ]; then
                    { printf "\\x$(printf %02x $i)"; cat "install/Data/$t.ztab"; } >"$dir/$t"
                fi
                i=$((i + 1))
            done
            ;;
        assembly_file) cp "$build"/examples/*.da "$dir/" ;;
        job_json) cp examples/*.json "$dir/" ;;
        catalogue_csv) cp catalogue/jars.csv "$dir/" ;;
        survey_csv) cp tests/data/surveys/*.csv "$dir/" ;;
        witsml) cp tests/data/surveys/*.xml "$dir/" ;;
        well_file) cp tests/data/surveys/*.well.json "$dir/" ;;
        measured_weights) cp tests/data/measured/* "$dir/" ;;
    esac
    echo "$dir"
}

# The table target rewrites files on every run: a memory-backed folder keeps it fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

status=0
pids=()
targets=()
for exe in "$build"/fuzz/fuzz_*; do
    [ -x "$exe" ] || continue
    target=${exe##*/fuzz_}
    seeds=$(seed "$target")
    regressions=fuzz/regressions/$target
    if [ "$seconds" = "--brief" ]; then
        # Every seed and regression once, then a few seconds of mutation.
        inputs=$(find "$seeds" "$regressions" -type f 2>/dev/null || true)
        if [ -n "$inputs" ]; then
            # shellcheck disable=SC2086
            "$exe" $inputs >"$build/$target.log" 2>&1 || { cat "$build/$target.log"; status=1; }
        fi
        corpus=$build/corpus-brief/$target
        rm -rf "$corpus" && mkdir -p "$corpus"
        "$exe" -max_total_time=5 -rss_limit_mb=1024 -timeout=10 \
            -artifact_prefix="$build/$target-" "$corpus" "$seeds" \
            >"$build/$target.log" 2>&1 || { tail -40 "$build/$target.log"; status=1; }
        echo "fuzz_$target: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$build/$target.log" || echo 'failed')"
    else
        # The long runs go side by side; each keeps its corpus in build/fuzz/corpus.
        corpus=$build/corpus/$target
        mkdir -p "$corpus"
        "$exe" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$build/$target-" "$corpus" "$seeds" $(ls -d "$regressions" 2>/dev/null) \
            >"$build/$target.log" 2>&1 &
        pids+=("$!")
        targets+=("$target")
    fi
done
for i in "${!pids[@]}"; do
    target=${targets[$i]}
    if ! wait "${pids[$i]}"; then
        status=1
        grep -E 'ERROR|SUMMARY|Test unit written' "$build/$target.log" || tail -20 "$build/$target.log"
    fi
    log=$build/$target.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} runs in ${took:-?}s, peak RSS ${rss:-?} MB, corpus $(find "$build/corpus/$target" -type f | wc -l) files"
done
exit $status
