/*
 * Paints a text box in colours of its own: SetBackColor changes the stored colour, CreateBackBrush
 * makes a brush of it, and ApplyColors puts both into the palette, so they must run in that order.
 */
#include "ui/EditEx.h"

#include <QPalette>

CEditEx::CEditEx(QWidget* parent)
    : QPlainTextEdit(parent),
      textColor_(palette().color(QPalette::Active, QPalette::Text)),
      backColor_(palette().color(QPalette::Active, QPalette::Base)) {
    CreateBackBrush();
    ApplyColors();
}

QColor CEditEx::SetBackColor(const QColor& color) {
    const QColor previous = backColor_;
    backColor_ = color;
    CreateBackBrush();
    ApplyColors();
    viewport()->update();
    update();
    return previous;
}

void CEditEx::CreateBackBrush() {
    backBrush_ = QBrush(backColor_, Qt::SolidPattern);
}

void CEditEx::ApplyColors() {
    QPalette colors = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Text, textColor_);
        colors.setBrush(group, QPalette::Base, backBrush_);
    }
    setPalette(colors);
    // With this off, the space below the last line is painted in Base too.
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(true);
}
