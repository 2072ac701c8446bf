#!/usr/bin/env bash
# Builds and runs the envelope benchmark in a Release build of its own, then prints the cost of
# one cell beside one analysis of the same job, and the speed-up of each thread count.
#   scripts/bench-envelope.sh [extra Google Benchmark options, e.g. --benchmark_repetitions=3]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCH=ON -DZAL_CORE_ONLY=ON \
    -DZAL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target zal_envelope_bench >/dev/null

results=$build/envelope-benchmark.json
"$build/bench/zal_envelope_bench" --benchmark_out="$results" --benchmark_out_format=json "$@"

python3 - "$results" <<'PY'
import json, sys
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
analysis, grid = None, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    ns = b["real_time"] * scale[b["time_unit"]]
    if b["name"].startswith("BM_RunAnalysis"):
        analysis = ns
    elif b["name"].startswith("BM_Envelope/"):
        threads = int(b["name"].split("/")[1])
        grid[threads] = (ns, b["cells"])
print()
print(f"one analysis: {analysis / 1e3:.1f} us")
one = grid.get(1)
print(f"{'threads':>8} {'grid (ms)':>10} {'per cell (us)':>14} {'cell/analysis':>14}"
      f" {'speed-up':>9} {'per thread':>11}")
for threads in sorted(grid):
    ns, cells = grid[threads]
    per_cell = ns / cells
    speedup = one[0] / ns if one else float("nan")
    print(f"{threads:>8} {ns / 1e6:>10.1f} {per_cell / 1e3:>14.2f}"
          f" {per_cell * threads / analysis:>14.2f} {speedup:>9.2f} {speedup / threads:>11.2f}")
PY
