// Renders the printed output of example jobs for a person to look at: the analysis report and
// the activity report as PDF files, and the diagram window as a PNG image, all offscreen.
//   zal_output_render INSTALL_DIR JOB.da OUT_PREFIX [--metric] [--tk5]
// writes OUT_PREFIX-report.pdf, OUT_PREFIX-activity.pdf and OUT_PREFIX-diagram.png.
// The pictures in docs/ are these files of the example jobs (build/<dir>/examples/*.da), the
// PDF pages turned into PNG at 100 dpi with `pdftoppm -r 100 -png -singlefile`.
#include <QApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/ReadOnlySettings.h"
#include "app/ZalJob.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CommandContext.h"
#include "cli/CommandJob.h"
#include "cli/ReportCommand.h"
#include "data/JarCatalogue.h"
#include "platform/OffscreenOutput.h"
#include "platform/QtSettingsStore.h"
#include "ui/AssemblyDiagramDlg.h"

namespace {

constexpr int kDiagramWidth = 220;
constexpr int kDiagramHeight = 560;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: zal_output_render INSTALL_DIR JOB.da OUT_PREFIX [--metric] [--tk5]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string install = argv[1];
    const std::string job = argv[2];
    const std::string prefix = argv[3];
    const std::vector<std::string> flags(argv + 4, argv + argc);
    auto has = [&](const char* flag) {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    };
    const bool metric = has("--metric");
    const bool tk5 = has("--tk5");
    const std::string units = metric ? "metric" : "imperial";

    OffscreenOutput printer(std::cerr, "zal report: ");
    // The user's settings, read only, as the program's command line reads them.
    QtSettingsStore store;
    ReadOnlySettings settings(store);
    const int status = RunReportCommand(
        {"--install", install, "--units", units, "--jar", tk5 ? "TK5" : "TK9", job, "--pdf",
         prefix + "-report.pdf", "--activity-pdf", prefix + "-activity.pdf"},
        {settings, &printer}, std::cout, std::cerr);
    if (status == 2) {
        return status;
    }

    CliPrompts prompts(std::cerr);
    CZalJob zalJob(settings, prompts);
    AnalyseOptions options;
    options.installFolder = install;
    options.file = job;
    options.jarType = tk5 ? JarType::Tk5 : JarType::Tk9;
    std::string error;
    if (!LoadJobForAnalysis(options, zalJob, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    const bool found = zalJob.RunAnalysis();
    CAssemblyDiagramDlg diagram(zalJob);
    diagram.resize(kDiagramWidth, kDiagramHeight);
    diagram.show();
    diagram.Redraw(found);
    const QImage image = diagram.grab().toImage();
    if (!image.save(QString::fromStdString(prefix + "-diagram.png"))) {
        std::cerr << "cannot write " << prefix << "-diagram.png\n";
        return 2;
    }
    return status;
}
