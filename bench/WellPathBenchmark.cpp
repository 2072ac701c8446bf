// The well path engine beside one plain pass over the same string's joint arrays, from 10^3 to
// 10^6 joints (stations a tenth of the joints, the survey of a well with a station every
// 300 ft): the five operations of the soft-string model on a string already hung, and the
// whole drag study from the survey stations. Each should cost a fixed multiple of that pass,
// growing with joints plus stations. The well path alone is measured on 10^3 to 10^6 stations
// beside one pass over the stations.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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
#include "wellpath/MinimumCurvature.h"

namespace {

struct Well {
    CDrillString string;
    CDrillingParams params;
    WellSetup setup;
};

// Stations along a well that builds, turns and drops again and again, down to depth.
std::vector<SurveyStation> MakeStations(double depth, std::int64_t stations) {
    std::vector<SurveyStation> survey;
    survey.reserve(static_cast<std::size_t>(stations));
    for (std::int64_t i = 0; i < stations; ++i) {
        const double md = depth * static_cast<double>(i) / static_cast<double>(stations - 1);
        const double phase = static_cast<double>(i) / 50.0;
        survey.push_back(
            {md, 45 + 40 * std::sin(phase), std::fmod(360 + 90 * std::sin(phase / 3), 360), {}});
    }
    return survey;
}

// Drill pipe over a bit along that well.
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
    well->setup.stations = MakeStations(depth, stations);
    well->setup.shoeDepth = std::min(depth / 4, 20000.0);
    return well;
}

std::int64_t StationsFor(std::int64_t joints) {
    return joints / 10;
}

// The five operations on the string hung along the survey, prepared once as the wizard keeps it,
// into results run into again.
void BM_FiveOperations(benchmark::State& state) {
    const std::unique_ptr<Well> well = MakeWell(state.range(0), StationsFor(state.range(0)));
    const DragStudy study = RunDragStudy(well->string, well->params, well->setup, false, Imperial);
    if (!study.IsOk()) {
        state.SkipWithError(study.error.c_str());
        return;
    }
    std::array<OperationResult, kMotions.size()> results;
    study.model->RunAll({20000, 0}, results);
    for (auto _ : state) {
        study.model->RunAll({20000, 0}, results);
        benchmark::DoNotOptimize(results[0].hookload);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Everything from the survey stations: the well path, the string hung along it, the geometry
// and buckling limits of every element, then the five operations; into one study run into
// again, as the trip does on each thread.
void BM_DragStudy(benchmark::State& state) {
    const std::unique_ptr<Well> well = MakeWell(state.range(0), StationsFor(state.range(0)));
    DragStudy study;
    RunDragStudy(well->string, well->params, well->setup, false, Imperial,
                 study);  // grows the buffers
    for (auto _ : state) {
        RunDragStudy(well->string, well->params, well->setup, false, Imperial, study);
        if (!study.IsOk()) {
            state.SkipWithError(study.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(study.operations[0].hookload);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same, a fresh study each time: what one study costs on its own.
void BM_DragStudyFresh(benchmark::State& state) {
    const std::unique_ptr<Well> well = MakeWell(state.range(0), StationsFor(state.range(0)));
    for (auto _ : state) {
        const DragStudy study =
            RunDragStudy(well->string, well->params, well->setup, false, Imperial);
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
    const std::unique_ptr<Well> well = MakeWell(state.range(0), StationsFor(state.range(0)));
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

// The well path through the stations: positions and arcs of every station, rebuilt in place.
void BM_WellPath(benchmark::State& state) {
    const std::vector<SurveyStation> stations = MakeStations(30.0 * 1e6, state.range(0));
    CWellPath path(stations);
    for (auto _ : state) {
        path.Rebuild(stations);
        benchmark::DoNotOptimize(path.Stations().back().tvd);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One pass summing the stations' depth and angles.
void BM_OnePassOverStations(benchmark::State& state) {
    const std::vector<SurveyStation> stations = MakeStations(30.0 * 1e6, state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (const SurveyStation& station : stations) {
            sum += station.md + station.inc + station.azi;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FiveOperations)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStudy)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStudyFresh)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePassOverJoints)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WellPath)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePassOverStations)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMicrosecond);
