#include "ui/EmptyDiagramWindow.h"

namespace {

// 128 by 209 dialog units of an 8-point font; the sheet gives the window its height.
constexpr int kWindowWidth = 192;
constexpr int kWindowHeight = 314;

}  // namespace

CEmptyDiagramWindow::CEmptyDiagramWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Z.A.L.  Drilling Assembly"));
    setAutoFillBackground(true);
    resize(kWindowWidth, kWindowHeight);
}

void CEmptyDiagramWindow::Redraw(bool showPlacement) {
    showPlacement_ = showPlacement;
    ++redrawCount_;
    update();
}
