#!/usr/bin/env bash
# Builds the trip benchmark in a Release build of its own, runs it five times on 1, 2, 4 and 8
# threads, and prints the median time of each, its speed-up over one thread against 0.6 times
# the threads, the processor time of all threads per trip, and the load average before and after.
#   scripts/bench-trip.sh [extra Google Benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCH=ON -DZAL_CORE_ONLY=ON \
    -DZAL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 3 --target zal_bench >/dev/null

results=$build/trip-benchmark.json
before=$(cut -d' ' -f1 /proc/loadavg)
"$build/bench/zal_bench" --benchmark_filter=BM_Trip --benchmark_repetitions=5 \
    --benchmark_out="$results" --benchmark_out_format=json "$@" >/dev/null 2>&1
after=$(cut -d' ' -f1 /proc/loadavg)

python3 - "$results" "$before" "$after" "$(nproc)" <<'PY'
import json, sys
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}
median = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        threads = int(b["run_name"].split("/")[1])
        median[threads] = (b["real_time"] * scale[b["time_unit"]], b["cpuMsPerTrip"])
print(f"load average {sys.argv[2]} before, {sys.argv[3]} after, on {sys.argv[4]} cores")
print(f"{'threads':>7} {'time (ms)':>10} {'speed-up':>9} {'0.6 x n':>8} {'cpu ms/trip':>12}")
one = median[1][0]
for n, (ms, cpu) in sorted(median.items()):
    print(f"{n:>7} {ms:>10.1f} {one / ms:>8.2f}x {0.6 * n:>7.1f}x {cpu:>12.1f}")
PY
