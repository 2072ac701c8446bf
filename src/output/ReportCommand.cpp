/*
 * Carries out the report command from its arguments to an exit status: it parses the options,
 * loads the job, runs the analysis and draws the reports into PDF files. Bad arguments and an
 * unreadable job return early, before the Qt message handler is replaced. After that there is a
 * single way to the end, where the handler is restored. The status starts from the analysis result
 * and is overridden when a PDF cannot be written.
 */
#include "output/ReportCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <memory>

#include "analysis/PlacementEngine.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "cli/AnalyseCommand.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CliSettingsStore.h"
#include "cli/ExitStatus.h"
#include "output/ActivityReport.h"
#include "output/AnalysisReport.h"
#include "output/PdfPrinterSource.h"
#include "output/ReportDate.h"

namespace {

constexpr std::string_view kCommandPrefix = "zal report: ";
constexpr std::string_view kUsage =
    " (usage: zal report [analyse options] FILE.da --pdf OUT.pdf [--activity-pdf OUT.pdf])";
constexpr std::string_view kPdfOption = "--pdf";
constexpr std::string_view kActivityPdfOption = "--activity-pdf";

std::vector<OptionRule> ReportOptionRules() {
    std::vector<OptionRule> rules(AnalyseOptionRules().begin(), AnalyseOptionRules().end());
    rules.push_back(OptionRule{kPdfOption, true});
    rules.push_back(OptionRule{kActivityPdfOption, true});
    return rules;
}

// Qt's own warnings (fonts, the offscreen platform) are no concern of a command-line user;
// only critical messages reach the error stream.
std::ostream* qtErrorStream = nullptr;

// Qt passes no user data to a message handler, so the stream reaches it through qtErrorStream; a
// null pointer silences it.
void QtMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtErrorStream != nullptr) {
        *qtErrorStream << kCommandPrefix << message.toStdString() << "\n";
    }
}

// An application for the printers and fonts when the command runs without one.
std::unique_ptr<QGuiApplication> MakeOffscreenApplication() {
    // Null means that an application already exists and stays with its owner. One made below
    // belongs to the caller and ends with the command.
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Qt reads this variable while the application is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv for its whole life, so they must outlive
    // this function.
    static int argc = 1;
    static char name[] = "zal";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& /*out*/,
                     std::ostream& err) {
    const std::vector<OptionRule> rules = ReportOptionRules();
    ParsedArgs parsed;
    AnalyseOptions options;
    std::string error;
    // The options are read only when parsing succeeded; whichever step fails fills the error.
    if (!ParseArgs(args, rules, parsed, error) || !ReadAnalyseOptions(parsed, options, error)) {
        err << kCommandPrefix << error << kUsage << "\n";
        return kExitBadInput;
    }
    const std::string* pdf = parsed.Value(kPdfOption);
    const std::string* activityPdf = parsed.Value(kActivityPdfOption);
    if (options.json) {
        err << kCommandPrefix << "--json is not an option of report" << kUsage << "\n";
        return kExitBadInput;
    }
    if (pdf == nullptr || pdf->empty() || (activityPdf != nullptr && activityPdf->empty())) {
        err << kCommandPrefix << "--pdf needs an output file" << kUsage << "\n";
        return kExitBadInput;
    }

    CCliSettingsStore settings(CCliSettingsStore::DefaultPath());
    CCliPrompts prompts(err);
    CZalJob job(settings, prompts);
    if (!LoadJobForAnalysis(options, job, error)) {
        err << kCommandPrefix << error << "\n";
        return kExitBadInput;
    }
    const bool found = job.RunAnalysis();

    qtErrorStream = &err;
    const QtMessageHandler previousHandler = qInstallMessageHandler(QtMessages);
    // Must exist before the first canvas is asked for and outlive the canvases, which are confined
    // to the inner blocks.
    const std::unique_ptr<QGuiApplication> application = MakeOffscreenApplication();
    int status = found ? kExitSuccess : kExitNoPlacement;
    // Taken once, so both reports bear the same date even when the run passes midnight.
    const std::string date = CurrentReportDate();

    if (found) {
        const ResultsText results = ComposeResultsText(job, true, job.units);
        PdfPrinterSource target(*pdf);
        const std::unique_ptr<Canvas> canvas = target.AskPrinter(PageOrientation::Landscape);
        if (!DrawAnalysisReport(
                *canvas, MakeAnalysisReportInput(job, job.units, results.stringListing, date))) {
            err << kCommandPrefix << "cannot write \"" << *pdf << "\"\n";
            status = kExitBadInput;
        }
    } else {
        err << kCommandPrefix << "No Placement Found! (no analysis report written)\n";
    }

    // Finding no placement does not stop the activity report; only an analysis PDF that failed to
    // write does.
    if (activityPdf != nullptr && status != kExitBadInput) {
        const CPlacementEngine& engine = job.GetPlacementEngine();
        ActivityReportInput input = MakeActivityReportInput(
            job, job.units == Metric ? engine.GetLogMetric() : engine.GetLogImperial());
        input.dateText = date;
        PdfPrinterSource target(*activityPdf);
        const std::unique_ptr<Canvas> canvas = target.AskPrinter(PageOrientation::Portrait);
        if (!DrawActivityReport(*canvas, input)) {
            err << kCommandPrefix << "cannot write \"" << *activityPdf << "\"\n";
            status = kExitBadInput;
        }
    }
    // The handler goes back before the pointer is cleared. The stream belongs to the caller, so
    // the pointer must not outlast this call.
    qInstallMessageHandler(previousHandler);
    qtErrorStream = nullptr;
    return status;
}
