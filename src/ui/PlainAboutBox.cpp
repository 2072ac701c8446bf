/*
 * Draws a one-line black strip as a top-level window, with its text swapped when the jokes start.
 */
#include "ui/PlainAboutBox.h"

#include "platform/ProgramResources.h"

namespace {

constexpr int kHeight = 50;  // 31 dialog units

}  // namespace

CPlainAboutBox::CPlainAboutBox(const QRect& ownerRect) : QLabel(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    setWindowTitle(QString());
    setText(QStringLiteral("Z.A.L. V1.3 V001 (Zal)"));
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: black; color: rgb(255, 255, 0); font-size: 16px;"));
    // QRect::bottom() is the last row inside: for top 0 and height 100 it is 99, so the box starts
    // at 100.
    setGeometry(ownerRect.left(), ownerRect.bottom() + 1, ownerRect.width(), kHeight);
}

void CPlainAboutBox::StartJokes() {
    jokeMode_ = true;
    setText(QStringLiteral("Joke Time"));
}
