#include "platform/PlacementStudy.h"

#include <QPainter>
#include <QPrinter>
#include <utility>

#include "advice/CheckText.h"
#include "advice/GridAxis.h"
#include "advice/PlacementJob.h"
#include "analysis/PlacementEngine.h"
#include "app/JobChoices.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "drawing/AnalysisReport.h"
#include "drawing/ReportDate.h"
#include "drawing/StudyTextPages.h"
#include "drawing/TextLines.h"
#include "platform/DragStudyPages.h"
#include "platform/EnvelopeChart.h"
#include "platform/JobReportInput.h"

namespace {

class ReportPart : public StudyPart {
  public:
    explicit ReportPart(AnalysisReportInput input) : input_(std::move(input)) {}
    bool Print(CStudyPrinter& printer) override {
        const std::unique_ptr<Canvas> canvas = printer.PartCanvas(PageOrientation::Landscape);
        return DrawAnalysisReport(*canvas, input_);
    }

  private:
    AnalysisReportInput input_;
};

class TextPart : public StudyPart {
  public:
    TextPart(std::string title, std::vector<std::string> lines)
        : title_(std::move(title)), lines_(std::move(lines)) {}
    bool Print(CStudyPrinter& printer) override {
        const std::unique_ptr<Canvas> canvas = printer.PartCanvas(PageOrientation::Portrait);
        return DrawStudyTextPages(*canvas, title_, lines_);
    }

  private:
    std::string title_;
    std::vector<std::string> lines_;
};

class EnvelopePart : public StudyPart {
  public:
    explicit EnvelopePart(OperatingEnvelope envelope) : envelope_(std::move(envelope)) {}
    bool Print(CStudyPrinter& printer) override {
        QPainter* painter = printer.StartPainterPage(PageOrientation::Landscape);
        if (painter == nullptr) {
            return false;
        }
        // The chart lays itself out in screen pixels; the page is drawn at a tenth of the
        // printer's resolution and scaled up, so its fonts and lines keep their proportions.
        const QRectF page = printer.PageContent();
        constexpr double kScale = 10.0;
        painter->save();
        painter->translate(page.topLeft());
        painter->scale(kScale, kScale);
        CEnvelopeChart chart(envelope_);
        chart.Render(*painter, QRectF(QPointF(0, 0), page.size() / kScale));
        painter->restore();
        return true;
    }

  private:
    OperatingEnvelope envelope_;
};

std::vector<std::string> ResultsLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitTextLines(text)) {
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::unique_ptr<StudyPart>> MakeStudyParts(
    const CZalJob& job, UnitSystem unitSystem, bool placementFound,
    const std::string& stringListing, const std::string& dateText, const CheckResult& check,
    const OperatingEnvelope& envelope, const DragStudy* drag) {
    std::vector<std::unique_ptr<StudyPart>> parts;
    if (placementFound) {
        parts.push_back(std::make_unique<ReportPart>(
            MakeAnalysisReportInput(job, unitSystem, stringListing, dateText)));
    } else {
        const ResultsText results = ComposeResultsText(job, false, unitSystem);
        parts.push_back(
            std::make_unique<TextPart>("Analysis: no placement", ResultsLines(results.text)));
    }
    const UnitSystem units = unitSystem == Metric ? Metric : Imperial;
    parts.push_back(std::make_unique<TextPart>("Placement check",
                                               CheckTextLines(check, job.GetDrillString(), units)));
    parts.push_back(std::make_unique<EnvelopePart>(envelope));
    if (drag != nullptr) {
        std::optional<JarRange> jar;
        if (placementFound) {
            jar = JarRange{static_cast<double>(job.jarRangeBottom.feetFromBit),
                           static_cast<double>(job.jarRangeTop.feetFromBit)};
        }
        parts.push_back(MakeDragStudyPart(*drag, jar, ChartUnitsFor(units)));
    }
    return parts;
}

bool PrintStudy(CStudyPrinter& printer, const std::vector<std::unique_ptr<StudyPart>>& parts) {
    bool ok = true;
    for (const std::unique_ptr<StudyPart>& part : parts) {
        ok = part->Print(printer) && ok;
    }
    return printer.Finish() && ok;
}

StudyAdvice MakeStudyAdvice(const CZalJob& job, const WellSetup* well) {
    const CPlacementJob placement(job.GetDrillString(), job.GetDrillingParams(),
                                  job.GetJarCatalogue(), JobChoices(job));
    const PlacementOutcome outcome = placement.Run();
    CheckInput input(placement.PreparedString(), placement.Params(), outcome, job.jarType);
    input.units = job.units == Metric ? Metric : Imperial;
    StudyAdvice advice;
    if (well != nullptr) {
        advice.survey = std::make_unique<CDragRules>(placement.PreparedString(), placement.Params(),
                                                     *well, outcome);
        if (!advice.survey->Error().empty()) {
            advice.error = advice.survey->Error();
            return advice;
        }
        advice.survey->Apply(input);
    }
    advice.check = RunPlacementCheck(input, CheckSettings{});
    const EnvelopeGrid grid = DefaultEnvelopeGrid(job.GetDrillingParams().GetWeightOnBit(),
                                                  job.GetDrillingParams().GetMudWeight());
    advice.envelope = ComputeEnvelope(placement, grid.wob.Values(), grid.mud.Values());
    return advice;
}

bool WriteStudyPdf(const CZalJob& job, bool placementFound, const std::string& stringListing,
                   const std::filesystem::path& path, const WellSetup* well, std::string& error) {
    const StudyAdvice advice = MakeStudyAdvice(job, well);
    if (!advice.error.empty()) {
        error = advice.error;
        return false;
    }
    CStudyPrinter printer(CStudyPrinter::PdfPrinter(path));
    const auto parts = MakeStudyParts(job, job.units, placementFound, stringListing,
                                      CurrentReportDate(), advice.check, advice.envelope,
                                      advice.survey ? &advice.survey->Study() : nullptr);
    if (!PrintStudy(printer, parts)) {
        error = "cannot write \"" + path.string() + "\"";
        return false;
    }
    return true;
}
