/*
 * Draws lines, filled rectangles, arcs and text through a QPainter. Pen, brush, font and position
 * live in the canvas and are applied as each shape is drawn, so no call relies on a pen or font
 * that an earlier one left in the painter. Clips and rotations are set between save and restore
 * for the same reason. Without a painter nothing is drawn, but the position still moves and text
 * can still be measured on a separate device.
 */
#include "platform/PainterCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/TextLines.h"

namespace {

constexpr int kHatchPeriodsPerInch = 12;
constexpr int kHatchLinesWidthPerInch = 96;
constexpr double kDegreesPerEscapementUnit = 0.1;
constexpr int kQtAngleUnitsPerDegree = 16;
constexpr double kFullTurnDegrees = 360.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// The hatch of a screen: one period every 8 pixels.
constexpr int kScreenHatchSpacing = 8;

QColor ToQColor(CanvasColor c) {
    return QColor(c.r, c.g, c.b);
}

QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A rectangle covering the pixels left ... right - 1 and top ... bottom - 1.
QRect ToQRect(const CanvasRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// With the centre at 0, 0, a point at 0, -10 lies above it and gives atan2(10, 0), which is 90
// degrees. Results run from -180 to 180, so a difference of two can be negative.
double AngleOf(double cx, double cy, CanvasPoint p) {
    // Degrees counter-clockwise from three o'clock as the page is seen (y grows downwards).
    return std::atan2(cy - p.y, p.x - cx) * kDegreesPerRadian;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter* painter, int dpiX, int dpiY, CanvasSize printableSize,
                             CanvasPoint printableOffset)
    : painter_(painter),
      dpiX_(dpiX),
      dpiY_(dpiY),
      printableSize_(printableSize),
      printableOffset_(printableOffset) {
    // Derives the Qt font from the initial description, so that text can be measured before a font
    // is set.
    SetFont(canvasFont_);
}

void PainterCanvas::SetFont(const CanvasFont& font) {
    canvasFont_ = font;
    font_ = QFont(QString::fromLatin1(font.face.c_str()));
    // Qt takes only pixel sizes above 0 and weights from 1 to 1000, so both are limited here.
    font_.setPixelSize(std::max(1, font.pixelHeight));
    font_.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    font_.setItalic(font.italic);
    font_.setUnderline(font.underline);
}

QPen PainterCanvas::MakePen() const {
    QPen pen(ToQColor(pen_.color));
    pen.setWidth(std::max(1, pen_.width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

int PainterCanvas::HatchSpacing() const {
    // At 600 dpi the period is 600 / 12 = 50 dots; at 96 dpi it is 8, the least allowed.
    return std::max(kScreenHatchSpacing, dpiX_ / kHatchPeriodsPerInch);
}

int PainterCanvas::HatchLineWidth() const {
    // At 600 dpi this is 600 / 96 = 6 dots; below 96 dpi the division gives 0 and the limit keeps
    // one dot.
    return std::max(1, dpiX_ / kHatchLinesWidthPerInch);
}

void PainterCanvas::LineTo(int x, int y) {
    if (painter_ != nullptr) {
        painter_->setPen(MakePen());
        painter_->drawLine(position_, QPoint(x, y));
    }
    // The position moves even without a painter, so the next line starts where this one would have
    // ended.
    position_ = QPoint(x, y);
}

void PainterCanvas::Rectangle(const CanvasRect& rect) {
    if (painter_ == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    if (brush_.style == BrushStyle::Solid) {
        painter_->fillRect(ToQRect(rect), ToQColor(brush_.color));
    } else {
        FillHatch(rect);
    }
    painter_->setPen(MakePen());
    painter_->setBrush(Qt::NoBrush);
    // A one-pixel outline from drawRect reaches one pixel further than the width and height it is
    // given, so each is cut by one. From left 10 to right 20, fill and border both cover pixels 10
    // to 19.
    painter_->drawRect(
        QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
}

void PainterCanvas::FillHatch(const CanvasRect& rect) {
    if (!transparent_) {
        painter_->fillRect(ToQRect(rect), Qt::white);
    }
    const int spacing = HatchSpacing();
    QPen pen(ToQColor(brush_.color));
    pen.setWidth(HatchLineWidth());
    painter_->save();
    // Each hatch line runs from the bottom edge to the top edge at whatever x that takes, so its
    // ends can stick out at the sides; the clip cuts them off.
    painter_->setClipRect(ToQRect(rect));
    painter_->setPen(pen);
    // Lines x + y = c on a grid shared by all fills, so that touching fills line up.
    const int first = (rect.left + rect.top) / spacing * spacing;
    // The start is the corner's sum rounded down to the grid: left 10 and top 15 with a spacing of
    // 8 give 25 / 8 * 8 = 24. The lower right corner has the largest sum, so the loop ends there.
    for (int c = first; c <= rect.right + rect.bottom; c += spacing) {
        painter_->drawLine(QPoint(c - rect.bottom, rect.bottom), QPoint(c - rect.top, rect.top));
    }
    painter_->restore();
}

void PainterCanvas::FillRect(const CanvasRect& rect, CanvasColor color) {
    if (painter_ != nullptr) {
        painter_->fillRect(ToQRect(rect), ToQColor(color));
    }
}

// Runs counter-clockwise from start to end. The two points only give directions from the centre
// and need not lie on the curve.
void PainterCanvas::Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) {
    if (painter_ == nullptr) {
        return;
    }
    const double cx = (bounds.left + bounds.right) / 2.0;
    const double cy = (bounds.top + bounds.bottom) / 2.0;
    const double from = AngleOf(cx, cy, start);
    double span = AngleOf(cx, cy, end) - from;
    // A start at 90 and an end at 0 degrees give -90, which becomes 270. Equal directions give a
    // full turn, not an empty arc.
    while (span <= 0.0) {
        span += kFullTurnDegrees;
    }
    painter_->setPen(MakePen());
    painter_->setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so 90 degrees are passed as 1440.
    painter_->drawArc(
        QRectF(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top),
        static_cast<int>(std::lround(from * kQtAngleUnitsPerDegree)),
        static_cast<int>(std::lround(span * kQtAngleUnitsPerDegree)));
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
    if (painter_ == nullptr) {
        return;
    }
    const QString s = ToQString(text);
    const QFontMetrics metrics(font_, painter_->device());
    painter_->save();
    // The origin moves first, so that the text turns about its own upper left corner.
    painter_->translate(x, y);
    // Escapement is in tenths of a degree counter-clockwise, while rotate turns clockwise, hence
    // the minus: 900 makes the text read upwards.
    painter_->rotate(-canvasFont_.escapement * kDegreesPerEscapementUnit);
    painter_->setFont(font_);
    if (!transparent_) {
        painter_->fillRect(QRect(0, 0, metrics.horizontalAdvance(s), metrics.height()), Qt::white);
    }
    painter_->setPen(ToQColor(textColor_));
    // Qt places text by its baseline; adding the ascent puts the top of the line at the given
    // point.
    painter_->drawText(QPoint(0, metrics.ascent()), s);
    painter_->restore();
}

// Answers the space the text takes from the box's upper left corner, whatever its alignment. Lines
// are not wrapped, so this can exceed the box.
CanvasRect PainterCanvas::DrawText(std::string_view text, const CanvasRect& box, unsigned modes) {
    const bool singleLine = (modes & (kTextSingleLine | kTextPathEllipsis)) != 0;
    std::vector<QString> lines;
    if (singleLine) {
        lines.push_back(ToQString(JoinToSingleLine(text)));
    } else {
        for (const std::string_view line : SplitTextLines(text)) {
            lines.push_back(ToQString(line));
        }
    }
    // Without a painter the metrics device serves for measuring; with neither, the answer is an
    // empty rectangle.
    QPaintDevice* device = painter_ != nullptr ? painter_->device() : metricsDevice_;
    if (device == nullptr) {
        return CanvasRect{box.left, box.top, box.left, box.top};
    }
    const QFontMetrics metrics(font_, device);
    const int lineHeight = metrics.height();
    // This mode implies a single line, so lines[0] is the whole text. Cutting the middle keeps
    // both ends of a path, and the width measured next is that of the shortened text.
    if ((modes & kTextPathEllipsis) != 0 && metrics.horizontalAdvance(lines[0]) > box.Width()) {
        lines[0] = metrics.elidedText(lines[0], Qt::ElideMiddle, box.Width());
    }
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const CanvasRect taken{box.left, box.top, box.left + widest,
                           box.top + lineHeight * static_cast<int>(lines.size())};
    if ((modes & kTextMeasureOnly) != 0 || painter_ == nullptr) {
        return taken;
    }

    int y = box.top;
    if (singleLine && (modes & kTextBottom) != 0) {
        y = box.bottom - lineHeight;
    } else if (singleLine && (modes & kTextVCenter) != 0) {
        y = box.top + (box.Height() - lineHeight) / 2;
    }
    painter_->save();
    if ((modes & kTextNoClip) == 0) {
        painter_->setClipRect(ToQRect(box));
    }
    painter_->setFont(font_);
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        int x = box.left;
        // Each line is aligned by its own width; one wider than the box sticks out on both sides
        // when centred, and the clip cuts it unless clipping is off.
        if ((modes & kTextCenter) != 0) {
            x = box.left + (box.Width() - width) / 2;
        } else if ((modes & kTextRight) != 0) {
            x = box.right - width;
        }
        if (!transparent_) {
            painter_->fillRect(QRect(x, y, width, lineHeight), Qt::white);
        }
        painter_->setPen(ToQColor(textColor_));
        painter_->drawText(QPoint(x, y + metrics.ascent()), line);
        y += lineHeight;
    }
    painter_->restore();
    return taken;
}
