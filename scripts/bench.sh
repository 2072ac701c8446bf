#!/usr/bin/env bash
# Builds the benchmarks in a Release build of their own and runs them; then prints each
# placement search beside one plain pass over the same string's joint arrays.
#   scripts/bench.sh [extra Google Benchmark options, e.g. --benchmark_repetitions=5]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCH=ON -DZAL_CORE_ONLY=ON \
    -DZAL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target zal_bench >/dev/null

results=$build/analysis-benchmark.json
"$build/bench/zal_bench" --benchmark_out="$results" --benchmark_out_format=json "$@"

python3 - "$results" <<'PY'
import json, sys
runs, medians = {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if "error_occurred" in b:
        continue
    aggregate = b.get("aggregate_name")
    if b.get("run_type", "iteration") == "aggregate" and aggregate != "median":
        continue
    name, joints, per_section = b["name"].split("/")[:3]
    per_section = per_section.split("_")[0]
    key = (name, int(joints), int(per_section))
    ns = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    (medians if aggregate else runs)[key] = ns
runs.update(medians)  # with --benchmark_repetitions the median of the repetitions
print()
print(f"{'joints':>8} {'per section':>12} {'search (us)':>12} {'one pass (us)':>14}"
      f" {'ratio':>7} {'ns/joint':>9}")
for joints, per_section in sorted({(j, p) for _, j, p in runs}, key=lambda k: (k[1], k[0])):
    search = runs.get(("BM_RunPlacement", joints, per_section))
    single = runs.get(("BM_SumJointArrays", joints, per_section))
    if search is None or single is None:
        continue
    print(f"{joints:>8} {per_section:>12} {search / 1e3:>12.1f} {single / 1e3:>14.2f}"
          f" {search / single:>7.1f} {search / joints:>9.1f}")
PY
