/*
 * Shows the drill string as a drawing in a narrow window beside its owner. Each paint builds the
 * drawing's input afresh from the job, so no copy of the string can go stale; the window itself
 * keeps only whether the placement marks are shown. The job is held by reference and has to
 * outlive the window.
 */
#include "ui/AssemblyDiagramDlg.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

#include "app/ZalJob.h"
#include "drawing/AssemblyDiagram.h"
#include "platform/PainterCanvas.h"

namespace {

const char* const kCaption = "Z.A.L.  Drilling Assembly";
// The window's size in dialog units of its font, Arial 8 pt.
constexpr int kWidthUnits = 128;
constexpr int kHeightUnits = 209;
constexpr int kFontPoints = 8;
constexpr int kUnitsPerCharWidth = 4;
constexpr int kUnitsPerCharHeight = 8;

// Converts dialog units to pixels: a unit is a quarter of the average letter width and an eighth
// of the font height. With 312 pixels for the 52 letters, baseX is (312 / 26 + 1) / 2 = 6 and the
// width (128 * 6 + 2) / 4 = 192.
QSize DialogUnitsSize() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(kFontPoints);
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX =
        (metrics.horizontalAdvance(letters) / (static_cast<int>(letters.size()) / 2) + 1) / 2;
    const int baseY = metrics.height();
    return QSize((kWidthUnits * baseX + kUnitsPerCharWidth / 2) / kUnitsPerCharWidth,
                 (kHeightUnits * baseY + kUnitsPerCharHeight / 2) / kUnitsPerCharHeight);
}

}  // namespace

CAssemblyDiagramDlg::CAssemblyDiagramDlg(const CZalJob& job, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), job_(job) {
    setWindowTitle(QString::fromLatin1(kCaption));
    // Qt no longer erases the background before a paint, so the drawing has to cover the whole
    // window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DialogUnitsSize());
}

void CAssemblyDiagramDlg::Redraw(bool withMarks) {
    showPlacement_ = withMarks;
    repaint();
}

void CAssemblyDiagramDlg::PlaceBeside(const QRect& ownerFrame) {
    resize(width(), ownerFrame.height());
    // The frame's width counts, not the client area's, because move() places the frame.
    move(ownerFrame.left() - frameGeometry().width(), ownerFrame.top());
}

void CAssemblyDiagramDlg::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PainterCanvas canvas(&painter, logicalDpiX(), logicalDpiY(), CanvasSize{width(), height()},
                         CanvasPoint{});
    DrawAssemblyDiagram(canvas,
                        MakeDiagramInput(job_.GetDrillString(), job_.GetPlacementEngine(),
                                         job_.jarRangeTop, job_.jarRangeBottom),
                        showPlacement_);
}

void CAssemblyDiagramDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The drawing depends on the window's size, so a resize needs a full repaint, not just the
    // newly exposed strip.
    update();
}
