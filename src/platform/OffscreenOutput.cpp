/*
 * Sends the reports, the study and the pictures to files without showing a window. Every output
 * goes through Prepare first, which on its first call installs the message filter, starts an
 * application if there is none and fixes the report date. The two reports are then drawn on a PDF
 * canvas here, while the study and the pictures are handed to their own writers. The filter works
 * on file-wide variables that the constructor fills, so only one object should live at a time.
 */
#include "platform/OffscreenOutput.h"

#include <QApplication>
#include <QtGlobal>

#include "app/ZalJob.h"
#include "drawing/ActivityReport.h"
#include "drawing/AnalysisReport.h"
#include "drawing/ReportDate.h"
#include "platform/EnvelopeChart.h"
#include "platform/PdfPrinterSource.h"
#include "platform/PlacementStudy.h"
#include "platform/SafePdfFile.h"
#include "platform/TripCharts.h"
#include "study/JobReportInput.h"

namespace {

std::ostream* qtErrorStream = nullptr;
std::string qtMessagePrefix;
bool qtMessagesQuiet = false;
QtMessageHandler previousHandler = nullptr;

// Drops everything below critical; a critical or fatal message is written only while a stream is
// set and no QuietMessages lives.
void QtMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtErrorStream != nullptr &&
        !qtMessagesQuiet) {
        *qtErrorStream << qtMessagePrefix << message.toStdString() << "\n";
    }
}

// No Qt message at all while it lives.
class QuietMessages {
  public:
    QuietMessages() { qtMessagesQuiet = true; }
    ~QuietMessages() { qtMessagesQuiet = false; }
};

}  // namespace

OffscreenOutput::OffscreenOutput(std::ostream& err, std::string messagePrefix) {
    qtErrorStream = &err;
    qtMessagePrefix = std::move(messagePrefix);
}

// The earlier handler returns before the application ends, so messages from the shutdown go to it
// and not to the stream. If nothing was ever printed, no handler was installed and the current one
// must stay.
OffscreenOutput::~OffscreenOutput() {
    if (prepared_) {
        qInstallMessageHandler(previousHandler);
    }
    application_.reset();
    qtErrorStream = nullptr;
}

const std::string& OffscreenOutput::Prepare() {
    if (!prepared_) {
        prepared_ = true;
        previousHandler = qInstallMessageHandler(QtMessages);
        // The charts are graphics items, which need a widget application.
        if (QCoreApplication::instance() == nullptr) {
            // Qt chooses its platform while the application is constructed, so this has to be set
            // before.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Static because QApplication keeps references to argc and argv, which must stay valid
            // as long as it lives.
            static int argc = 1;
            static char name[] = "zal";
            static char* argv[] = {name, nullptr};
            application_ = std::make_unique<QApplication>(argc, argv);
        }
        // Read once, so reports printed before and after midnight carry the same date.
        date_ = CurrentReportDate();
    }
    return date_;
}

bool OffscreenOutput::PrintAnalysisReport(const CZalJob& job, const std::string& stringListing,
                                          const std::filesystem::path& pdf, std::string& error) {
    const std::string& date = Prepare();
    const std::unique_ptr<PrinterCanvas> canvas =
        PdfPrinterSource(pdf).MakeCanvas(PageOrientation::Landscape);
    if (DrawAnalysisReport(*canvas, MakeAnalysisReportInput(job, job.units, stringListing, date))) {
        return true;
    }
    error = canvas->Error();
    return false;
}

bool OffscreenOutput::PrintActivityReport(const CZalJob& job, const std::string& logText,
                                          const std::filesystem::path& pdf, std::string& error) {
    const std::string& date = Prepare();
    ActivityReportInput input = MakeActivityReportInput(job.GetDrillingParams(), logText);
    input.dateText = date;
    const std::unique_ptr<PrinterCanvas> canvas =
        PdfPrinterSource(pdf).MakeCanvas(PageOrientation::Portrait);
    if (DrawActivityReport(*canvas, input)) {
        return true;
    }
    error = canvas->Error();
    return false;
}

bool OffscreenOutput::PrintStudy(const CZalJob& job, bool placementFound,
                                 const std::string& stringListing, const std::filesystem::path& pdf,
                                 std::string& error, const StepProgress& progress) {
    // The date is not passed on: WriteStudyPdf reads the current one itself.
    Prepare();
    const QuietMessages quiet;
    return WriteStudyPdf(job, placementFound, stringListing, pdf, error, progress);
}

bool OffscreenOutput::WriteEnvelopePicture(const OperatingEnvelope& envelope,
                                           const std::filesystem::path& png, std::string& error) {
    Prepare();
    const QuietMessages quiet;
    return WriteEnvelopePng(envelope, png, error);
}

bool OffscreenOutput::WriteTripPicture(const TripStudy& study, UnitSystem units,
                                       const std::filesystem::path& png, std::string& error) {
    Prepare();
    const QuietMessages quiet;
    return WriteBroomstickPng(study, ChartUnitsFor(units), png, error);
}
