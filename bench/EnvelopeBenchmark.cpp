// The operating envelope: a 100 x 100 grid of weight on bit and mud weight on a string of
// 1,000 joints, on 1 to 16 threads, beside one analysis of the same job as the job's analysis
// call runs it (the per-joint arrays prepared, then the placement search).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "advice/OperatingEnvelope.h"
#include "advice/PlacementJob.h"
#include "analysis/PlacementEngine.h"
#include "analysis/PreparedString.h"
#include "data/JarCatalogue.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/PipeItem.h"

namespace {

constexpr int kAxisPoints = 100;

struct Job {
    CDrillString string;
    CDrillingParams params;
    CJarCatalogue catalogue;
};

void AddPipe(CDrillString& string, std::int32_t kind, std::int32_t quantity, double od,
             double weightPerFoot, const char* label) {
    CConnection connection;
    connection.SetConnection("NC 46", 6.25, 6.75);
    CPipeItem pipe;
    pipe.SetPipe(label, od, 0, weightPerFoot, kind);
    pipe.SetConnectionOD(6.5);
    string.AddSection(pipe, connection, quantity, kind, label);
}

// Drill pipe, heavy weight, collars, a stabilizer, two collars and the bit: 1,000 joints and
// pieces in all, a vertical well.
std::unique_ptr<Job> MakeJob() {
    auto job = std::make_unique<Job>();
    AddPipe(job->string, DrillPipe, 700, 5.0, 19.5, "Drill Pipe");
    AddPipe(job->string, HeavyWeight, 90, 5.0, 49.3, "Heavy Weight");
    AddPipe(job->string, DrillCollar, 205, 6.5, 91.0, "Drill Collar");
    CConnection connection;
    connection.SetConnection("NC 46", 6.25, 6.75);
    CGaugeItem stabilizer(1);
    stabilizer.SetFromFields({"8 1/2\" Gauge", "8.5", "2.8125", "78", "850"}, 6.5);
    job->string.AddSection(stabilizer, connection, 1, Stabilizer, "Stabilizer");
    AddPipe(job->string, DrillCollar, 2, 6.5, 91.0, "Drill Collar");
    CBitItem bit;
    bit.SetFromFields({"8 1/2\" Hole", "8.5", "12.5", "88"}, 6.5);
    job->string.AddSection(bit, connection, 1, DrillingBit, "Drilling Bit");
    job->catalogue.AddTk9Record(
        {"TK9 6 1/2\"", "6.5", "31", "55000", "70000", "25000", "35000", "12.5", "160000"});
    job->params.SetDrillingProperties(20000, 2000000, 10, 500, 40000);
    job->params.holeType = Vertical;
    return job;
}

std::vector<double> Axis(double from, double step) {
    std::vector<double> values;
    for (int k = 0; k < kAxisPoints; ++k) {
        values.push_back(from + k * step);
    }
    return values;
}

// One analysis as the job runs it.
void BM_RunAnalysis(benchmark::State& state) {
    const auto job = MakeJob();
    for (auto _ : state) {
        const CPreparedString prepared(job->string, job->params, true);
        CPlacementEngine engine;
        StringPosition top;
        StringPosition bottom;
        double up = 0;
        double down = 0;
        benchmark::DoNotOptimize(engine.RunPlacement(prepared, job->params, job->catalogue, top,
                                                     bottom, JarType::Tk9, 0, up, down));
    }
}
BENCHMARK(BM_RunAnalysis)->Unit(benchmark::kMicrosecond);

// The whole 100 x 100 grid on the given number of threads; cells per second is the counter.
void BM_Envelope(benchmark::State& state) {
    const auto job = MakeJob();
    const CPlacementJob placement(job->string, job->params, job->catalogue, PlacementChoices{});
    const std::vector<double> wob = Axis(5000, 1000);
    const std::vector<double> mud = Axis(8.5, 0.1);
    const auto threads = static_cast<unsigned>(state.range(0));
    std::size_t found = 0;
    for (auto _ : state) {
        const OperatingEnvelope envelope = ComputeEnvelope(placement, wob, mud, Imperial, threads);
        found = 0;
        for (const EnvelopeCell& cell : envelope.cells) {
            found += cell.placementFound ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["cells"] = static_cast<double>(wob.size() * mud.size());
    state.counters["found"] = static_cast<double>(found);
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(wob.size() * mud.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Envelope)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
