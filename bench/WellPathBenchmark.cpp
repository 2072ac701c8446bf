// The five operations of the soft-string model on a string of many joints along a survey of
// many stations, beside one plain pass over the same string's joint arrays. The model should
// cost a fixed multiple of that pass, growing with joints plus stations.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/PreparedString.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"
#include "model/PipeItem.h"
#include "wellpath/DragStudy.h"

namespace {

constexpr double kJointFeet = 30;

struct Well {
    CDrillString string;
    CDrillingParams params;
    WellSetup setup;
};

// Drill pipe over a bit, along a well that builds, turns and drops again and again.
std::unique_ptr<Well> MakeWell(std::int64_t joints, std::int64_t stations) {
    auto well = std::make_unique<Well>();
    CConnection connection;
    connection.SetConnection("NC 50", 6.5, 7.25);
    CPipeItem pipe;
    pipe.SetPipe("5.00", 5, 4.276, 19.5, DrillPipe);
    CBitItem bit;
    bit.SetFromFields({"Bit 8 1/2", "8.5", "12", "250"}, 4.75);
    well->string.AddSection(pipe, connection, static_cast<std::int32_t>(joints - 1), DrillPipe,
                            "Drill Pipe");
    well->string.AddSection(bit, connection, 1, DrillingBit, "Drilling Bit");
    well->params.SetDrillingProperties(0, 500000, 10, 0, 20000);

    const double depth = well->string.GetTotalLength() + 10;
    for (std::int64_t i = 0; i < stations; ++i) {
        const double md = depth * static_cast<double>(i) / static_cast<double>(stations - 1);
        const double phase = static_cast<double>(i) / 50.0;
        well->setup.stations.push_back(
            {md, 45 + 40 * std::sin(phase), std::fmod(360 + 90 * std::sin(phase / 3), 360), {}});
    }
    well->setup.shoeDepth = depth / 4;
    return well;
}

// The five operations on the string hung along the survey, prepared once as the wizard keeps it.
void BM_FiveOperations(benchmark::State& state) {
    const std::unique_ptr<Well> well = MakeWell(state.range(0), state.range(1));
    const DragStudy study = RunDragStudy(well->string, well->params, well->setup, false);
    if (!study.IsOk()) {
        state.SkipWithError(study.error.c_str());
        return;
    }
    for (auto _ : state) {
        const auto results = study.model->RunAll({20000, 0});
        benchmark::DoNotOptimize(results[0].hookload);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Everything from the survey stations: the well path, the string hung along it, the geometry
// and buckling limits of every element, then the five operations.
void BM_DragStudy(benchmark::State& state) {
    const std::unique_ptr<Well> well = MakeWell(state.range(0), state.range(1));
    for (auto _ : state) {
        const DragStudy study = RunDragStudy(well->string, well->params, well->setup, false);
        if (!study.IsOk()) {
            state.SkipWithError(study.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(study.operations[0].hookload);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One pass summing the three joint arrays the analysis builds for the same string.
void BM_OnePassOverJoints(benchmark::State& state) {
    const std::unique_ptr<Well> well = MakeWell(state.range(0), state.range(1));
    const CPreparedString prepared(well->string, well->params, false);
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
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Joints, stations: 10,000 joints along 1,000 stations, and each doubled and halved.
BENCHMARK(BM_FiveOperations)
    ->Args({10000, 1000})
    ->Args({5000, 1000})
    ->Args({20000, 1000})
    ->Args({10000, 500})
    ->Args({10000, 4000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStudy)
    ->Args({10000, 1000})
    ->Args({5000, 1000})
    ->Args({20000, 1000})
    ->Args({10000, 500})
    ->Args({10000, 4000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePassOverJoints)
    ->Args({10000, 1000})
    ->Args({5000, 1000})
    ->Args({20000, 1000})
    ->Args({10000, 500})
    ->Args({10000, 4000})
    ->Unit(benchmark::kMicrosecond);
