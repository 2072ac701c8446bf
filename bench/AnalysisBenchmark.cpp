// The placement search on strings of many sections, with the placement near the top so that
// the search walks nearly the whole string, beside one plain pass over the same string's joint
// arrays. The search should cost a fixed multiple of that pass, whatever the length.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/PlacementEngine.h"
#include "analysis/PreparedString.h"
#include "data/JarCatalogue.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"
#include "model/PipeItem.h"

namespace {

struct Job {
    CDrillString string;
    CDrillingParams params;
    CJarCatalogue catalogue;
    CPlacementEngine engine;
    double lockUpLoad = 0;
    double lockDownLoad = 0;
    StringPosition rangeTop;
    StringPosition rangeBottom;

    bool Run() {
        const CPreparedString prepared(string, params, false);
        double up = lockUpLoad;
        double down = lockDownLoad;
        return engine.RunPlacement(prepared, params, catalogue, rangeTop, rangeBottom, JarType::Tk9,
                                   1, up, down);
    }
};

// Heavy weight and collar sections taking turns above the bit, all with 6.5 in connections.
std::unique_ptr<Job> MakeJob(std::int32_t joints, std::int32_t jointsPerSection) {
    auto job = std::make_unique<Job>();
    CConnection connection;
    connection.SetConnection("NC 46", 6.25, 6.75);
    CConnection bitConnection;
    bitConnection.SetConnection("4 1/2 REG", 4.5, 5.0);
    CPipeItem heavyWeight;
    heavyWeight.SetPipe("5.00", 5, 0, 49.3, HeavyWeight);
    CPipeItem collar;
    collar.SetPipe("6.50", 6.5, 0, 91.7, DrillCollar);
    CBitItem bit;
    bit.SetFromFields({"Bit 8 1/2", "8.5", "12", "250"}, 4.75);

    bool collars = false;
    for (std::int32_t remaining = joints - 1; remaining > 0; remaining -= jointsPerSection) {
        const std::int32_t quantity = std::min(jointsPerSection, remaining);
        if (collars) {
            job->string.AddSection(collar, connection, quantity, DrillCollar, "Drill Collar");
        } else {
            job->string.AddSection(heavyWeight, connection, quantity, HeavyWeight, "Heavy Weight");
        }
        collars = !collars;
    }
    job->string.AddSection(bit, bitConnection, 1, DrillingBit, "Drilling Bit");
    job->catalogue.AddTk9Record(
        {"TK9 6.50 in", "6.5", "30", "100000", "100000", "80000", "80000", "10", "0"});

    // A candidate passes when the weight below it lies between 97 and 99 % of the buoyed
    // weight plus drag: only near the top of the string.
    const double mudWeight = 10.0;
    const double holeDrag = 20000.0;
    job->params.SetDrillingProperties(holeDrag, 0, mudWeight, 0, 0);
    const double total = job->string.GetDryWeight() * job->params.BuoyancyFactor() + holeDrag;
    job->lockUpLoad = 0.99 * total;
    job->lockDownLoad = total;
    job->params.SetDrillingProperties(holeDrag, 1.02 * total, mudWeight, 0, 0.02 * total);
    CDrillingParams& params = job->params;
    params.holeType = Directional;
    params.SetInclination(20);
    return job;
}

void CheckPlacementNearTheTop(benchmark::State& state, Job& job) {
    if (!job.Run()) {
        state.SkipWithError("no placement found");
        return;
    }
    // The search must have walked at least nine tenths of the string.
    const int sections = job.string.GetSectionCount();
    if (job.rangeBottom.sectionIndex > sections / 10) {
        state.SkipWithError("placement not near the top");
    }
}

void BM_RunPlacement(benchmark::State& state) {
    const auto joints = static_cast<std::int32_t>(state.range(0));
    const std::unique_ptr<Job> job = MakeJob(joints, static_cast<std::int32_t>(state.range(1)));
    CheckPlacementNearTheTop(state, *job);
    for (auto _ : state) {
        benchmark::DoNotOptimize(job->Run());
    }
    state.SetItemsProcessed(state.iterations() * joints);
}

// One pass summing the three joint arrays of the same string.
void BM_SumJointArrays(benchmark::State& state) {
    const auto joints = static_cast<std::int32_t>(state.range(0));
    const std::unique_ptr<Job> job = MakeJob(joints, static_cast<std::int32_t>(state.range(1)));
    const CPreparedString prepared(job->string, job->params, false);
    const std::vector<double>& lengths = prepared.GetJointLengths();
    const std::vector<double>& angles = prepared.GetJointInclinations();
    const std::vector<double>& drags = prepared.GetJointDrags();
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            sum += lengths[i] + angles[i] + drags[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * joints);
}

}  // namespace

// Joints of the whole string, joints per section.
BENCHMARK(BM_RunPlacement)->ArgsProduct({{100, 1000, 10000, 100000}, {20, 200}});
BENCHMARK(BM_SumJointArrays)->ArgsProduct({{100, 1000, 10000, 100000}, {20, 200}});

BENCHMARK_MAIN();
