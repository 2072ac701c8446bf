/*
 * Shows help topics in a single text browser window and finds a place for it next to the program's
 * other windows. ShowTopic creates the window when there is none, and MakeWindow then places it
 * once; later topics reuse it where the user left it. The window deletes itself on closing, which
 * the guarded pointer window_ turns into null, so the next topic builds a new one.
 */
#include "platform/QtHelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "platform/Latin1Text.h"

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 560;

// The frames of the program's other visible windows.
QRect OtherWindowsArea(const QWidget* except) {
    // Starts as a null rectangle, which united ignores. With no other window it is returned empty,
    // and PlaceBeside then centres the help window.
    QRect area;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != except && widget->isVisible() && !widget->isMinimized() &&
            !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)) {
            area = area.united(widget->frameGeometry());
        }
    }
    return area;
}

}  // namespace

QtHelpViewer::~QtHelpViewer() {
    // The pointer is null if the window was closed or destroyed with its owner, and deleting null
    // does nothing.
    delete window_.data();
}

// On a 1920 by 1040 screen at 0, 0, an area with left 450 and width 1000 leaves 470 pixels at its
// right and 450 at its left. A wanted width of 640 fits neither side, but 470 reaches
// kMinimumWidth, so the window is narrowed to 470 and opens at x 1450.
QRect QtHelpViewer::PlaceBeside(const QRect& keepClear, const QSize& wanted, const QRect& screen) {
    QSize size = wanted.boundedTo(screen.size());
    const int rightRoom = screen.right() - keepClear.right();
    const int leftRoom = keepClear.left() - screen.left();
    // QRect::right is left plus width minus 1, hence the added 1 here and below. This value stands
    // when no branch applies.
    int x = screen.right() + 1 - size.width();
    if (keepClear.isEmpty()) {
        x = screen.left() + (screen.width() - size.width()) / 2;
    } else if (size.width() <= rightRoom) {
        x = keepClear.right() + 1;
    } else if (size.width() <= leftRoom) {
        x = keepClear.left() - size.width();
    } else if (std::max(rightRoom, leftRoom) >= kMinimumWidth) {
        size.setWidth(std::max(rightRoom, leftRoom));
        x = rightRoom >= leftRoom ? keepClear.right() + 1 : screen.left();
    }
    const int top = keepClear.isEmpty() ? screen.top() : keepClear.top();
    // The size was bounded to the screen above, so the upper limit cannot fall below the lower
    // one, as std::clamp requires.
    const int y = std::clamp(top, screen.top(), screen.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

void QtHelpViewer::MakeWindow() {
    // The modal window that asked for help owns the help window; without one it stands alone.
    QWidget* owner = QApplication::activeModalWidget();
    window_ = new QTextBrowser(owner);
    window_->setWindowFlags(Qt::Window);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setOpenExternalLinks(true);
    window_->resize(kWindowWidth, kWindowHeight);
    PlaceWindow();
}

void QtHelpViewer::PlaceWindow() {
    const QScreen* screen = window_->screen();
    if (screen == nullptr) {
        return;
    }
    // The frame the window manager puts around a window, as around the others.
    QSize frameExtra;
    if (const QWidget* other = QApplication::activeModalWidget()) {
        frameExtra = other->frameGeometry().size() - other->geometry().size();
    }
    const QRect frame = PlaceBeside(OtherWindowsArea(window_), window_->size() + frameExtra,
                                    screen->availableGeometry());
    // PlaceBeside works with the frame included, while resize takes the size without it, so the
    // extra is subtracted again.
    window_->resize(frame.size() - frameExtra);
    window_->move(frame.topLeft());
}

void QtHelpViewer::ShowTopic(const std::filesystem::path& installFolder, std::string_view topic) {
    if (window_.isNull()) {
        MakeWindow();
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
