/*
 * Runs the study command, which analyses a job file and writes the result as a PDF, and lends the
 * envelope command a PNG writer. The arguments, the job and its joint count are checked before the
 * analysis runs, and Qt is started after it, so bad input is refused before a chart is attempted.
 * Errors of the study go to err and turn into an exit status.
 */
#include "output/StudyCommand.h"

#include <QApplication>
#include <QtGlobal>
#include <memory>

#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "cli/AnalyseCommand.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CliSettingsStore.h"
#include "cli/EnvelopeCommand.h"
#include "cli/ExitStatus.h"
#include "model/DrillString.h"
#include "output/EnvelopeChart.h"
#include "output/PlacementStudy.h"

namespace {

constexpr std::string_view kCommandPrefix = "zal study: ";
constexpr std::string_view kUsage = " (usage: zal study [analyse options] FILE.da --pdf OUT.pdf)";
constexpr std::string_view kPdfOption = "--pdf";

// Qt's own warnings (fonts, the offscreen platform) are no concern of a command-line user.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The charts are graphics items, which need a widget application; without a display it runs
// offscreen.
std::unique_ptr<QApplication> MakeChartApplication() {
    // A process can hold one application object. Null means that one exists already and is used,
    // and the caller then owns nothing.
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Qt picks its platform when the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, which must outlive it, hence the statics.
    static int argc = 1;
    static char name[] = "zal";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

int RunStudyCommand(const std::vector<std::string>& args, std::ostream& /*out*/,
                    std::ostream& err) {
    std::vector<OptionRule> rules(AnalyseOptionRules().begin(), AnalyseOptionRules().end());
    rules.push_back(OptionRule{kPdfOption, true});
    ParsedArgs parsed;
    AnalyseOptions options;
    std::string error;
    if (!ParseArgs(args, rules, parsed, error) || !ReadAnalyseOptions(parsed, options, error)) {
        err << kCommandPrefix << error << kUsage << "\n";
        return kExitBadInput;
    }
    const std::string* pdf = parsed.Value(kPdfOption);
    // The shared analyse rules let --json through, so it is refused here.
    if (options.json || pdf == nullptr || pdf->empty()) {
        err << kCommandPrefix
            << (options.json ? "--json is not an option of study" : "--pdf needs an output file")
            << kUsage << "\n";
        return kExitBadInput;
    }
    CCliSettingsStore settings(CCliSettingsStore::DefaultPath());
    CCliPrompts prompts(err);
    CZalJob job(settings, prompts);
    if (!LoadJobForAnalysis(options, job, error)) {
        err << kCommandPrefix << error << "\n";
        return kExitBadInput;
    }
    if (!job.GetDrillString().HasAnalysableQuantities()) {
        err << kCommandPrefix << OneLine(std::string(kTooManyJointsText)) << "\n";
        return kExitBadInput;
    }
    const bool found = job.RunAnalysis();
    const ResultsText results = ComposeResultsText(job, found, job.units);

    // Installed before the application is made, so that start-up warnings are silenced too, and
    // put back before the result is looked at, so both outcomes restore it.
    const QtMessageHandler previous = qInstallMessageHandler(QuietMessages);
    const std::unique_ptr<QApplication> application = MakeChartApplication();
    const bool written = WriteStudyPdf(job, found, results.stringListing, *pdf, error);
    qInstallMessageHandler(previous);
    if (!written) {
        err << kCommandPrefix << error << "\n";
        return kExitBadInput;
    }
    // A study without a placement is still written; just the status differs.
    return found ? kExitSuccess : kExitNoPlacement;
}

int RunEnvelopeWithPictures(const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err) {
    // Declared outside the writer, so the application stays alive until the envelope command has
    // returned.
    std::unique_ptr<QApplication> application;
    QtMessageHandler previous = nullptr;
    const EnvelopeImageWriter writer = [&](const OperatingEnvelope& envelope,
                                           const std::filesystem::path& path, std::string& error) {
        previous = qInstallMessageHandler(QuietMessages);
        application = MakeChartApplication();
        const bool written = WriteEnvelopePng(envelope, path, error);
        qInstallMessageHandler(previous);
        return written;
    };
    return RunEnvelopeCommand(args, out, err, writer);
}
