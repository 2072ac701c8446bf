// The jar's blow: one blow on a 10,000 ft string at the 2 ft grid the tests hold to half a per
// cent, without friction and with a survey's; the cost of one cell's update in a time step of
// that string; and every candidate position of the examples' placement checks, up and down, on
// 1 to 8 threads. The speed-up of n threads is the time on one over the time on n.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "advice/BlowStudy.h"
#include "advice/PlacementCheck.h"
#include "advice/PlacementJob.h"
#include "app/JobChoices.h"
#include "app/NoSettings.h"
#include "app/ZalJob.h"
#include "blow/BlowSetup.h"
#include "blow/BlowSimulation.h"
#include "blow/JarBlow.h"
#include "cli/CliPrompts.h"
#include "cli/JobJson.h"
#include "data/JarCatalogue.h"
#include "model/DrillingParams.h"

namespace {

namespace fs = std::filesystem;

// 9,000 ft of 5 in drill pipe, 600 ft of heavy weight and 400 ft of collars; the jar 200 ft
// above the bit, held there; the lock-up load of a typical 6 1/2 in jar and its stroke.
BlowSetup TenThousandFeet() {
    BlowSetup setup;
    setup.sections = {{9000, 19.5}, {600, 49.3}, {400, 91.0}};
    setup.jarFeet = 9800;
    setup.stuckFeet = 10000;
    setup.tripLoad = 60000;
    setup.strokeInches = 8;
    setup.cellFeet = 2.0;
    return setup;
}

void BM_OneBlow(benchmark::State& state) {
    const BlowSetup setup = TenThousandFeet();
    BlowResult result;
    for (auto _ : state) {
        result = SimulateBlow(setup);
        benchmark::DoNotOptimize(result);
    }
    const CBlowSimulation grid(setup);
    state.counters["cells"] = grid.CellCount();
    state.counters["steps"] = result.simulatedSeconds / grid.TimeStep();
    state.counters["blow"] = result.blow ? 1 : 0;
}
BENCHMARK(BM_OneBlow)->Unit(benchmark::kMillisecond);

// The same blow with friction in 10,000 pieces, one per drag element as a 10,000-station survey
// of the string gives: a Coulomb force rising from nothing at 4,000 ft to 6 lb/ft at the bit.
void BM_OneBlowWithSurveyFriction(benchmark::State& state) {
    constexpr int kPieces = 10000;
    BlowSetup setup = TenThousandFeet();
    const double length = StringLengthFeet(setup);
    for (int i = 0; i < kPieces; ++i) {
        const double top = length * i / kPieces;
        const double bottom = length * (i + 1) / kPieces;
        const double perFoot = 0.001 * std::max(0.0, 0.5 * (top + bottom) - 4000.0);
        setup.friction.push_back({top, bottom, perFoot});
    }
    BlowResult result;
    for (auto _ : state) {
        result = SimulateBlow(setup);
        benchmark::DoNotOptimize(result);
    }
    state.counters["pieces"] = kPieces;
    state.counters["blow"] = result.blow ? 1 : 0;
}
BENCHMARK(BM_OneBlowWithSurveyFriction)->Unit(benchmark::kMillisecond);

// The time steps alone, without what SimulateBlow watches: the cost of a cell's update.
void BM_CellUpdate(benchmark::State& state) {
    constexpr int kSteps = 1000;
    const BlowSetup setup = TenThousandFeet();
    for (auto _ : state) {
        CBlowSimulation simulation(setup);
        for (int s = 0; s < kSteps; ++s) {
            simulation.Step();
        }
        benchmark::DoNotOptimize(simulation.ForceAtStuckPoint());
    }
    const CBlowSimulation grid(setup);
    state.counters["cell_updates"] = benchmark::Counter(
        static_cast<double>(grid.CellCount()) * kSteps,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CellUpdate)->Unit(benchmark::kMillisecond);

// An example job as `zal advise --install install` loads it, and its check.
struct Example {
    NoSettings settings;
    std::ostringstream messages;
    CliPrompts prompts{messages};
    CZalJob job{settings, prompts};
    std::unique_ptr<CPlacementJob> placement;
    PlacementOutcome outcome;
    CheckResult check;

    explicit Example(const std::string& name) {
        job.installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        job.Initialise();
        std::ifstream file(fs::path(ZAL_SOURCE_DIR) / "examples" / (name + ".json"));
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        if (!JobFromJson(text, job, error)) {
            throw std::runtime_error(name + ": " + error);
        }
        placement = std::make_unique<CPlacementJob>(job.GetDrillString(), job.GetDrillingParams(),
                                                    job.GetJarCatalogue(), JobChoices(job));
        outcome = placement->Run();
        if (outcome.chosenJar == nullptr) {
            throw std::runtime_error(name + ": no jar of the catalogue " +
                                     (job.installFolder / "Data").string() + " fits");
        }
        check = RunPlacementCheck(Input(), CheckSettings{});
    }
    CheckInput Input() const {
        return CheckInput(placement->PreparedString(), placement->Params(), outcome, job.jarType);
    }
};

// Every candidate of every example with a placement, up and down, with the check's loads.
std::vector<BlowSetup> ExampleSetups() {
    std::vector<BlowSetup> setups;
    for (const char* name : {"vertical-compression", "directional", "horizontal-dogleg", "tension",
                             "tk5-specific-loads"}) {
        const Example example(name);
        const JarRecord* jar = example.outcome.chosenJar;
        for (const BlowDirection direction : {BlowDirection::Up, BlowDirection::Down}) {
            const bool up = direction == BlowDirection::Up;
            BlowStudyInput input(example.placement->PreparedString().String(), {});
            input.direction = direction;
            input.tripLoad = up ? example.outcome.lockUpLoad : example.outcome.lockDownLoad;
            input.strokeInches = up ? jar->freeStrokeUp : jar->freeStrokeDown;
            input.buoyancyFactor = example.placement->Params().BuoyancyFactor();
            for (const CheckCandidate& c : example.check.candidates) {
                BlowSetup setup;
                if (!MakeBlowSetup(input,
                                   {c.sectionIndex, c.jointsBelow, c.jarBottomFeet, c.jarTopFeet},
                                   setup)) {
                    setups.push_back(std::move(setup));
                }
            }
        }
    }
    return setups;
}

void BM_ExampleCandidates(benchmark::State& state) {
    static const std::vector<BlowSetup> setups = ExampleSetups();
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SimulateBlows(setups, threads));
    }
    state.counters["blows"] = static_cast<double>(setups.size());
}
BENCHMARK(BM_ExampleCandidates)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
