#!/usr/bin/env bash
# Builds and runs the chart benchmark in a Release build of its own (with Qt, on the offscreen
# platform), then prints the study with a 100,000-station survey beside the same study
# without its chart pages, and the Well Path window's charts per station at 10^3 to 10^5
# stations.
#   scripts/bench-charts.sh [extra Google Benchmark options, e.g. --benchmark_repetitions=3]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench-charts
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_BENCH=ON -DZAL_BUILD_TESTS=OFF \
    >/dev/null
cmake --build "$build" -j 3 --target zal_chart_bench >/dev/null

results=$build/chart-benchmark.json
QT_QPA_PLATFORM=offscreen "$build/bench/zal_chart_bench" --benchmark_out="$results" \
    --benchmark_out_format=json "$@"

python3 - "$results" <<'PY'
import json, sys
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    parts = b["name"].split("/")
    args = tuple(int(p) for p in parts[1:] if p.isdigit())
    runs[(parts[0], args)] = b["real_time"] * scale[b["time_unit"]]
print()
study = {c: runs.get(("BM_Study", (100000, c))) for c in (0, 1)}
if study[0] and study[1]:
    print(f"study, 100,000 stations: {study[1] / 1e9:.2f} s with charts, "
          f"{study[0] / 1e9:.2f} s without: {study[1] / study[0]:.2f} x (target at most 2 x)")
print(f"{'stations':>9} {'printing with charts (ms)':>26} {'without (ms)':>13} {'ratio':>6}")
for n in (1000, 10000, 100000):
    with_, without = runs.get(("BM_StudyPrinting", (n, 1))), runs.get(("BM_StudyPrinting", (n, 0)))
    if with_ and without:
        print(f"{n:>9} {with_ / 1e6:>26.1f} {without / 1e6:>13.1f} {with_ / without:>6.2f}")
print(f"{'stations':>9} {'fill (ms)':>10} {'us/station':>11} {'fill+draw (ms)':>15} {'us/station':>11}")
for n in (1000, 10000, 100000):
    fill, draw = runs.get(("BM_FillWellPathCharts", (n,))), runs.get(("BM_DrawWellPathCharts", (n,)))
    if fill and draw:
        print(f"{n:>9} {fill / 1e6:>10.2f} {fill / 1e3 / n:>11.3f} {draw / 1e6:>15.2f}"
              f" {draw / 1e3 / n:>11.3f}")
PY
