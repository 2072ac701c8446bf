// The trip along the bit depth: a 15,000 ft J-shaped well, a 14,000 ft string, every 100 ft
// and five friction factors (about 650 five-operation runs), on 1 to 8 threads. The speed-up
// of n threads is the time on one over the time on n; scripts/bench-trip.sh prints it.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"
#include "model/PipeItem.h"
#include "wellpath/Trip.h"

namespace {

void AddPipe(CDrillString& string, std::int32_t kind, std::int32_t quantity, double od,
             double weightPerFoot, const char* label) {
    CConnection connection;
    connection.SetConnection("NC 50", 6.375, 6.625);
    CPipeItem pipe;
    pipe.SetPipe(label, od, 0, weightPerFoot, kind);
    pipe.SetConnectionOD(6.5);
    string.AddSection(pipe, connection, quantity, kind, label);
}

struct TripJob {
    CDrillString string;
    CDrillingParams params;
    WellSetup setup;
};

std::unique_ptr<TripJob> MakeTripJob() {
    auto owned = std::make_unique<TripJob>();
    TripJob& job = *owned;
    AddPipe(job.string, DrillPipe, 430, 5.0, 19.5, "Drill Pipe");
    AddPipe(job.string, HeavyWeight, 30, 5.0, 49.3, "Heavy Weight");
    AddPipe(job.string, DrillCollar, 6, 6.5, 91.0, "Drill Collar");
    CConnection connection;
    connection.SetConnection("NC 46", 6.25, 6.75);
    CBitItem bit;
    bit.SetFromFields({"8 1/2\" Hole", "8.5", "12.5", "88"}, 6.5);
    job.string.AddSection(bit, connection, 1, DrillingBit, "Drilling Bit");
    job.params.SetDrillingProperties(0, 400000, 10, 0, 25000);
    for (int md = 0; md <= 15000; md += 100) {
        const double inc = md <= 2000 ? 0 : md >= 5000 ? 75 : 2.5 * (md - 2000) / 100;
        job.setup.stations.push_back({static_cast<double>(md), inc, 40, {}});
    }
    job.setup.shoeDepth = 4000;
    return owned;
}

void BM_Trip(benchmark::State& state) {
    const std::unique_ptr<TripJob> owned = MakeTripJob();
    const TripJob& job = *owned;
    TripSettings settings;
    settings.to = job.string.GetTotalLength();
    settings.threads = static_cast<unsigned>(state.range(0));
    std::size_t depths = 0;
    // The processor time of every thread of the process: when it stays the same per trip as the
    // threads grow, they share out the work without waiting on each other, and a speed-up short
    // of the thread count is the machine's (other work on the cores), not the trip's.
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        const TripResult trip = RunTrip(job.string, job.params, job.setup, false, settings);
        depths = trip.bitDepths.size();
        benchmark::DoNotOptimize(trip.runs.data());
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["depths"] = static_cast<double>(depths);
    state.counters["cpuMsPerTrip"] = 1000 * cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Trip)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
