#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Plain types of the drawing interface. Coordinates are device units, y growing downwards.
struct CanvasPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct CanvasSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// A rectangle covers its left and top edge but not its right and bottom edge.
struct CanvasRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

struct CanvasColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const CanvasColor&, const CanvasColor&) = default;
};

inline constexpr CanvasColor kBlack{0, 0, 0};
inline constexpr CanvasColor kWhite{255, 255, 255};

struct CanvasPen {
    int width = 1;
    CanvasColor color = kBlack;
    friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

enum class BrushStyle {
    Solid,
    // Lines at 45 degrees rising from left to right, on the background colour.
    Hatch45,
};

struct CanvasBrush {
    BrushStyle style = BrushStyle::Solid;
    CanvasColor color = kWhite;
    friend bool operator==(const CanvasBrush&, const CanvasBrush&) = default;
};

struct CanvasFont {
    std::string face = "Arial";
    int pixelHeight = 16;  // character height without internal leading, device units
    int weight = 400;      // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    int escapement = 0;  // tenths of a degree, counter-clockwise; used by TextOut
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// Modes of DrawText. Horizontal: left (default), centre or right; vertical alignment applies
// to a single line only: top (default), centre or bottom. Without kTextSingleLine the text is
// broken into lines at "\r\n", "\r" and "\n" only (never at blanks). The text is clipped to
// the box unless kTextNoClip is given.
enum TextMode : unsigned {
    kTextLeft = 0,
    kTextCenter = 1u << 0,
    kTextRight = 1u << 1,
    kTextVCenter = 1u << 2,
    kTextBottom = 1u << 3,
    kTextSingleLine = 1u << 4,
    kTextMeasureOnly = 1u << 5,
    // One line shortened with an ellipsis in its middle when it is too wide for the box.
    kTextPathEllipsis = 1u << 6,
    kTextNoClip = 1u << 7,
};

// A device to draw on: a window's client area, a printer page or an image. The state (pen,
// brush, font, text colour, background mode, current position) stays selected until changed.
// Defaults: a 1-unit black pen, a solid white brush, black text on an opaque white background.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
    // The area that can be drawn on; for a window its client size.
    virtual CanvasSize PrintableSize() const = 0;
    // Offset of the printable area from the paper's top left corner; 0 for a window.
    virtual CanvasPoint PrintableOffset() const = 0;

    virtual void SetPen(const CanvasPen& pen) = 0;
    virtual void SetBrush(const CanvasBrush& brush) = 0;
    virtual void SetFont(const CanvasFont& font) = 0;
    virtual void SetTextColor(CanvasColor color) = 0;
    virtual void SetBackgroundTransparent(bool transparent) = 0;

    virtual void MoveTo(int x, int y) = 0;
    // A line from the current position to (x, y), which becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // Filled with the brush and outlined with the pen.
    virtual void Rectangle(const CanvasRect& rect) = 0;
    // Filled with the colour, no outline.
    virtual void FillRect(const CanvasRect& rect, CanvasColor color) = 0;
    // Part of the ellipse bounded by the box, counter-clockwise from where the line from its
    // centre to start crosses it, to where the line to end crosses it.
    virtual void Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) = 0;
    // The text with its cell's top left corner at (x, y), turned by the font's escapement
    // around that point.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Draws the text in the box in the given modes (TextMode), or with kTextMeasureOnly only
    // measures it. Answers the box the text takes: from the box's left and top, as wide as the
    // widest line and as high as all lines.
    virtual CanvasRect DrawText(std::string_view text, const CanvasRect& box, unsigned modes) = 0;

    // A print job. A window needs none of these and answers true. EndDocument answers whether
    // the whole document reached its device (for a file: written whole and in place).
    virtual bool StartDocument(std::string_view name) = 0;
    virtual bool StartPage() = 0;
    virtual void EndPage() = 0;
    virtual bool EndDocument() = 0;
};
