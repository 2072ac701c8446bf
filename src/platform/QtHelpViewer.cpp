#include "platform/QtHelpViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "platform/Latin1Text.h"

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 560;

}  // namespace

QtHelpViewer::~QtHelpViewer() {
    delete window_.data();
}

void QtHelpViewer::ShowTopic(const std::filesystem::path& installFolder, std::string_view topic) {
    if (window_.isNull()) {
        window_ = new QTextBrowser();
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setOpenExternalLinks(true);
        window_->resize(kWindowWidth, kWindowHeight);
    }
    const QString path =
        QFile::decodeName(QByteArray::fromStdString(TopicPath(installFolder, topic).string()));
    window_->setWindowTitle(QStringLiteral("Z.A.L.  Help"));
    if (QFileInfo(path).isFile()) {
        window_->setSource(QUrl::fromLocalFile(path));
    } else {
        window_->setPlainText(QStringLiteral("The help page %1 cannot be found.").arg(path));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
