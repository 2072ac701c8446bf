// The charts against the survey's length, on the horizontal-dogleg example with its well drawn
// through 10^3 to 10^5 stations:
//  - the study's PDF beside the same study without its chart pages (the envelope, the drag
//    pages, the broomstick and the blow), computed and printed, and printed alone;
//  - the Well Path window's four charts (axial force, torque, vertical section, plan view)
//    made with their lines filled, and made and drawn at the window's size.
// Charts that grow linearly keep the time per station flat as the stations grow.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/NoSettings.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "cli/CliPrompts.h"
#include "cli/JobJson.h"
#include "drawing/ReportDate.h"
#include "platform/DragStudyPages.h"
#include "platform/PlacementStudy.h"
#include "platform/StudyPrinter.h"
#include "platform/WellPathCharts.h"
#include "study/StudyContents.h"
#include "wellpath/DragStudy.h"

namespace {

namespace fs = std::filesystem;

// The example's well: vertical to the kick-off at 5783.8 ft, a build of 8 degrees per 100 ft to
// horizontal, a lateral to 9959.04 ft, all at azimuth 45 degrees; `count` stations.
std::vector<SurveyStation> Survey(std::int64_t count) {
    constexpr double kKickOff = 5783.8;
    constexpr double kBuildPerFoot = 0.08;
    constexpr double kDepth = 9959.04;
    std::vector<SurveyStation> stations;
    stations.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const double md = kDepth * static_cast<double>(i) / static_cast<double>(count - 1);
        const double inc = std::clamp((md - kKickOff) * kBuildPerFoot, 0.0, 90.0);
        stations.push_back({md, inc, 45.0, {}});
    }
    return stations;
}

// The example job as `zal study --install install` loads it, with a survey of that many
// stations and its analysis run.
struct Example {
    NoSettings settings;
    std::ostringstream messages;
    CliPrompts prompts{messages};
    CZalJob job{settings, prompts};
    bool found = false;
    std::string listing;

    explicit Example(std::int64_t stations) {
        job.installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        job.Initialise();
        std::ifstream file(fs::path(ZAL_SOURCE_DIR) / "examples" / "horizontal-dogleg.json");
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        if (!JobFromJson(text, job, error)) {
            throw std::runtime_error(error);
        }
        WellSetup well;
        well.stations = Survey(stations);
        well.shoeDepth = 2500;
        job.SetWell(JobWell{well, CheckSettings{}});
        found = job.RunAnalysis();
        listing = ComposeResultsText(job, found, job.units).stringListing;
    }

    StudyContents Decide(bool charts) const {
        StudyRequest request;
        request.placementFound = found;
        request.stringListing = listing;
        request.dateText = CurrentReportDate();
        StudyContents contents = DecideStudyContents(job, request);
        if (!contents.error.empty()) {
            throw std::runtime_error(contents.error);
        }
        if (!charts) {
            std::erase_if(contents.parts, [](const StudyPart& part) {
                return part.kind == StudyPartKind::Envelope ||
                       part.kind == StudyPartKind::DragPages ||
                       part.kind == StudyPartKind::Broomstick || part.kind == StudyPartKind::Blow;
            });
        }
        return contents;
    }
};

const fs::path& PdfPath() {
    static const fs::path path = fs::temp_directory_path() / "zal-chart-benchmark.pdf";
    return path;
}

void Print(const StudyContents& contents) {
    CStudyPrinter printer(CStudyPrinter::PdfPrinter(PdfPath()));
    if (!PrintStudy(printer, contents)) {
        throw std::runtime_error("the study did not print");
    }
}

// The whole study, computed and printed; range(1) 1 with its chart pages, 0 without.
void BM_Study(benchmark::State& state) {
    const Example example(state.range(0));
    const bool charts = state.range(1) != 0;
    for (auto _ : state) {
        Print(example.Decide(charts));
    }
    state.counters["stations"] = static_cast<double>(state.range(0));
    state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(PdfPath()));
}
BENCHMARK(BM_Study)
    ->ArgsProduct({{100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The printing alone, the study computed once before.
void BM_StudyPrinting(benchmark::State& state) {
    const Example example(state.range(0));
    const StudyContents contents = example.Decide(state.range(1) != 0);
    for (auto _ : state) {
        Print(contents);
    }
    state.counters["stations"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StudyPrinting)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

DragStudy StudyOf(std::int64_t stations) {
    const Example example(stations);
    return RunDragStudy(example.job.GetDrillString(), example.job.GetDrillingParams(),
                        *example.job.Well().setup, example.job.PreparedWithPressure(), Imperial);
}

std::vector<std::unique_ptr<QChart>> WellPathCharts(const DragStudy& study) {
    std::vector<std::unique_ptr<QChart>> charts;
    charts.emplace_back(MakeAxialForceChart(study, JarRange{120, 150}));
    charts.emplace_back(MakeTorqueChart(study));
    charts.emplace_back(MakeVerticalSectionChart(study));
    charts.emplace_back(MakePlanViewChart(study));
    return charts;
}

// The window's four charts made, their lines filled.
void BM_FillWellPathCharts(benchmark::State& state) {
    const DragStudy study = StudyOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WellPathCharts(study));
    }
    state.counters["stations"] = static_cast<double>(state.range(0));
    state.counters["elements"] = static_cast<double>(study.model->Geometry().Size());
}
BENCHMARK(BM_FillWellPathCharts)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same charts made and drawn, each at the size the window gives it.
void BM_DrawWellPathCharts(benchmark::State& state) {
    const DragStudy study = StudyOf(state.range(0));
    QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (const std::unique_ptr<QChart>& chart : WellPathCharts(study)) {
            QPainter painter(&image);
            RenderChart(*chart, painter, QRectF(image.rect()));
        }
    }
    state.counters["stations"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DrawWellPathCharts)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove(PdfPath(), ignored);
    return 0;
}
