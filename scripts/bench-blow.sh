#!/usr/bin/env bash
# Builds and runs the blow benchmark in a Release build of its own, then prints one blow on a
# 10,000 ft string (without friction and with friction from a 10,000-station survey), the cost
# of one cell's update, and every candidate of the examples on 1 to 8 threads with the speed-up
# of each.
#   scripts/bench-blow.sh [extra Google Benchmark options, e.g. --benchmark_repetitions=3]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCH=ON -DZAL_CORE_ONLY=ON \
    -DZAL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 3 --target zal_blow_bench >/dev/null

results=$build/blow-benchmark.json
"$build/bench/zal_blow_bench" --benchmark_out="$results" --benchmark_out_format=json "$@"

python3 - "$results" <<'PY'
import json, sys
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
blow, rubbing, cell, grid = None, None, None, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    ns = b["real_time"] * scale[b["time_unit"]]
    if b["name"].startswith("BM_OneBlowWithSurveyFriction"):
        rubbing = ns
    elif b["name"].startswith("BM_OneBlow"):
        blow = (ns, b["cells"], b["steps"])
    elif b["name"].startswith("BM_CellUpdate"):
        cell = b["cell_updates"] * 1e9
    elif b["name"].startswith("BM_ExampleCandidates/"):
        threads = int(b["name"].split("/")[1])
        grid[threads] = (ns, b["blows"])
print()
ns, cells, steps = blow
print(f"one blow, 10,000 ft at 2 ft: {ns / 1e6:.1f} ms, {cells:.0f} cells x {steps:.0f} steps"
      f" = {ns / (cells * steps):.2f} ns per cell and step")
if rubbing is not None:
    print(f"the same with friction from a 10,000-station survey: {rubbing / 1e6:.1f} ms")
print(f"time steps alone: {cell:.2f} ns per cell update")
one = grid.get(1)
print(f"{'threads':>8} {'blows':>6} {'all (ms)':>9} {'per blow (ms)':>14} {'speed-up':>9}"
      f" {'per thread':>11}")
for threads in sorted(grid):
    ns, blows = grid[threads]
    speedup = one[0] / ns if one else float("nan")
    print(f"{threads:>8} {blows:>6.0f} {ns / 1e6:>9.1f} {ns / 1e6 / blows:>14.2f}"
          f" {speedup:>9.2f} {speedup / threads:>11.2f}")
PY
