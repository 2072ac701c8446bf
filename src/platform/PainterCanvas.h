#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>

#include "drawing/Canvas.h"

class QPainter;
class QPaintDevice;

// The canvas on a QPainter that is active on a widget, a printer or an image. Texts are 8-bit
// bytes and are shown as Latin-1.
class PainterCanvas : public Canvas {
  public:
    // The painter may be attached later (a printer's painter begins with the document).
    PainterCanvas(QPainter* painter, int dpiX, int dpiY, CanvasSize printableSize,
                  CanvasPoint printableOffset);

    int DotsPerInchX() const override { return dpiX_; }
    int DotsPerInchY() const override { return dpiY_; }
    CanvasSize PrintableSize() const override { return printableSize_; }
    CanvasPoint PrintableOffset() const override { return printableOffset_; }

    void SetPen(const CanvasPen& pen) override { pen_ = pen; }
    void SetBrush(const CanvasBrush& brush) override { brush_ = brush; }
    void SetFont(const CanvasFont& font) override;
    void SetTextColor(CanvasColor color) override { textColor_ = color; }
    void SetBackgroundTransparent(bool transparent) override { transparent_ = transparent; }

    void MoveTo(int x, int y) override { position_ = QPoint(x, y); }
    void LineTo(int x, int y) override;
    void Rectangle(const CanvasRect& rect) override;
    void FillRect(const CanvasRect& rect, CanvasColor color) override;
    void Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) override;
    void TextOut(int x, int y, std::string_view text) override;
    CanvasRect DrawText(std::string_view text, const CanvasRect& box, unsigned modes) override;

    bool StartDocument(std::string_view) override { return true; }
    bool StartPage() override { return true; }
    void EndPage() override {}
    bool EndDocument() override { return true; }

    // Spacing and line width of the 45-degree hatch on this device: 1/12 in and 1/96 in, as
    // a hatch of 8 pixels looks on a screen, so that it stays visible at printer resolution.
    int HatchSpacing() const;
    int HatchLineWidth() const;

  protected:
    void AttachPainter(QPainter* painter) { painter_ = painter; }
    // Texts are measured on this device while no painter is attached.
    void SetMetricsDevice(QPaintDevice* device) { metricsDevice_ = device; }

  private:
    QPen MakePen() const;
    void FillHatch(const CanvasRect& rect);

    QPainter* painter_;
    QPaintDevice* metricsDevice_ = nullptr;
    int dpiX_;
    int dpiY_;
    CanvasSize printableSize_;
    CanvasPoint printableOffset_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont canvasFont_;
    QFont font_;
    CanvasColor textColor_ = kBlack;
    bool transparent_ = false;
    QPoint position_;
};
