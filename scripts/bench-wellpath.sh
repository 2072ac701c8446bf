#!/usr/bin/env bash
# Builds the benchmarks in a Release build of their own, runs the well path's from 10^3 to 10^6
# joints (stations a tenth of the joints) and prints each beside one plain pass over the same
# string's joint arrays (the well path alone beside one pass over its stations), with the cost
# per item and how that cost grows from 10^4 to 10^6.
#   scripts/bench-wellpath.sh [extra Google Benchmark options, e.g. --benchmark_repetitions=5]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCH=ON -DZAL_CORE_ONLY=ON \
    -DZAL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 3 --target zal_bench >/dev/null

results=$build/wellpath-benchmark.json
"$build/bench/zal_bench" --benchmark_filter='BM_(FiveOperations|DragStudy|DragStudyFresh|OnePassOverJoints|WellPath|OnePassOverStations)/' \
    --benchmark_out="$results" --benchmark_out_format=json "$@" >/dev/null

python3 - "$results" <<'PY'
import json, sys
runs, medians = {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if "error_occurred" in b:
        print(b["name"], "failed:", b.get("error_message", ""))
        continue
    aggregate = b.get("aggregate_name")
    if b.get("run_type", "iteration") == "aggregate" and aggregate != "median":
        continue
    name, items = b["name"].split("/")[:2]
    items = int(items.split("_")[0])
    ns = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    (medians if aggregate else runs)[(name, items)] = ns
runs.update(medians)  # with --benchmark_repetitions the median of the repetitions
rows = [("BM_FiveOperations", "BM_OnePassOverJoints"), ("BM_DragStudy", "BM_OnePassOverJoints"),
        ("BM_DragStudyFresh", "BM_OnePassOverJoints"), ("BM_WellPath", "BM_OnePassOverStations")]
sizes = sorted({n for _, n in runs})
print(f"{'benchmark':<20} {'items':>8} {'time (us)':>11} {'one pass (us)':>14} {'ratio':>7}"
      f" {'ns/item':>8}")
for name, single in rows:
    for n in sizes:
        t, p = runs.get((name, n)), runs.get((single, n))
        if t is None or p is None:
            continue
        print(f"{name:<20} {n:>8} {t / 1e3:>11.1f} {p / 1e3:>14.2f} {t / p:>7.1f} {t / n:>8.1f}")
    if (name, 10**4) in runs and (name, 10**6) in runs:
        growth = (runs[(name, 10**6)] / 10**6) / (runs[(name, 10**4)] / 10**4)
        print(f"{name:<20} cost per item at 10^6 / at 10^4: {growth:.2f}")
PY
