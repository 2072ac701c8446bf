/*
 * Stands in for a real drawing device in tests: drawing code runs against it, and the test then
 * inspects what was drawn. The setters only store the current pen, brush, font and text state, and
 * the drawing and document methods append a record to one list, stamped with that state. Tests
 * read the list whole or filtered by kind or text, in drawing order. Nothing clears it, so a
 * canvas reused for a second drawing holds both.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/TextLines.h"

// A canvas that keeps every call with the state selected at that moment, for geometry checks.
// Text metrics are fixed so that the tests are deterministic: every character is half the
// font's pixel height wide, and a line is the pixel height plus a fifth of it high.
class RecordingCanvas : public Canvas {
  public:
    // State setters, MoveTo and measuring have no kind of their own, because they leave no record.
    enum class Kind {
        Line,
        Rectangle,
        FillRect,
        Arc,
        TextOut,
        DrawText,
        StartDocument,
        StartPage,
        EndPage,
        EndDocument,
    };

    // One flat record serves all kinds. A field that the kind does not use keeps its default, so a
    // test should read only the fields listed for that kind.
    struct Call {
        Kind kind;
        CanvasPoint from;   // Line: start; Arc: start point
        CanvasPoint to;     // Line: end; Arc: end point; TextOut: the point
        CanvasRect rect;    // Rectangle, FillRect, DrawText box, Arc bounds
        CanvasColor color;  // FillRect
        std::string text;
        unsigned modes = 0;
        CanvasPen pen;
        CanvasBrush brush;
        CanvasFont font;
        CanvasColor textColor;
        bool transparent = false;
    };

    // One resolution serves both axes, so differing horizontal and vertical scales cannot be
    // tested through this constructor.
    RecordingCanvas(int dpi, CanvasSize size, CanvasPoint offset = {})
        : dpiX_(dpi), dpiY_(dpi), size_(size), offset_(offset) {}

    // Integer division rounds down: a font 144 high gives characters 72 wide and lines of 144 + 28
    // = 172.
    static int CharWidth(const CanvasFont& font) { return font.pixelHeight / 2; }
    static int LineHeight(const CanvasFont& font) {
        return font.pixelHeight + font.pixelHeight / 5;
    }
    // Counts bytes, not characters, so a character encoded in several bytes is measured wider than
    // one.
    static int TextWidth(const CanvasFont& font, std::string_view line) {
        return CharWidth(font) * static_cast<int>(line.size());
    }

    int DotsPerInchX() const override { return dpiX_; }
    int DotsPerInchY() const override { return dpiY_; }
    CanvasSize PrintableSize() const override { return size_; }
    CanvasPoint PrintableOffset() const override { return offset_; }

    void SetPen(const CanvasPen& pen) override { pen_ = pen; }
    void SetBrush(const CanvasBrush& brush) override { brush_ = brush; }
    void SetFont(const CanvasFont& font) override { font_ = font; }
    void SetTextColor(CanvasColor color) override { textColor_ = color; }
    void SetBackgroundTransparent(bool transparent) override { transparent_ = transparent; }

    // Not recorded by itself; the position shows up as the start of the next line.
    void MoveTo(int x, int y) override { position_ = {x, y}; }
    // The end becomes the new position, so consecutive calls form a connected path and each record
    // still holds both of its ends.
    void LineTo(int x, int y) override {
        Call call = Make(Kind::Line);
        call.from = position_;
        call.to = {x, y};
        calls.push_back(call);
        position_ = {x, y};
    }
    void Rectangle(const CanvasRect& rect) override {
        Call call = Make(Kind::Rectangle);
        call.rect = rect;
        calls.push_back(call);
    }
    void FillRect(const CanvasRect& rect, CanvasColor color) override {
        Call call = Make(Kind::FillRect);
        call.rect = rect;
        call.color = color;
        calls.push_back(call);
    }
    void Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) override {
        Call call = Make(Kind::Arc);
        call.rect = bounds;
        call.from = start;
        call.to = end;
        calls.push_back(call);
    }
    void TextOut(int x, int y, std::string_view text) override {
        Call call = Make(Kind::TextOut);
        call.to = {x, y};
        call.text = std::string(text);
        calls.push_back(call);
    }
    // Works out the extent from the current font and records the call unless it only measures.
    // Lines are never wrapped at the box's width, and the returned rectangle starts at the box's
    // top left even for centred text. Two lines of 10 and 4 characters at height 144 take 720 by
    // 344.
    CanvasRect DrawText(std::string_view text, const CanvasRect& box, unsigned modes) override {
        std::vector<std::string> lines;
        // Either flag puts the text on one line for measuring. The record below still keeps the
        // text as it was passed, line breaks included.
        if ((modes & (kTextSingleLine | kTextPathEllipsis)) != 0) {
            lines.push_back(JoinToSingleLine(text));
        } else {
            for (const std::string_view line : SplitTextLines(text)) {
                lines.emplace_back(line);
            }
        }
        int widest = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, TextWidth(font_, line));
        }
        const CanvasRect taken{box.left, box.top, box.left + widest,
                               box.top + LineHeight(font_) * static_cast<int>(lines.size())};
        // Measuring must leave no record, or the tests would count texts that were never drawn.
        if ((modes & kTextMeasureOnly) == 0) {
            Call call = Make(Kind::DrawText);
            call.rect = box;
            call.text = std::string(text);
            call.modes = modes;
            calls.push_back(call);
        }
        return taken;
    }

    // The call is recorded even when the result is a failure, so a test can see that the attempt
    // was made.
    bool StartDocument(std::string_view name) override {
        Call call = Make(Kind::StartDocument);
        call.text = std::string(name);
        calls.push_back(call);
        return startDocumentResult;
    }
    bool StartPage() override {
        calls.push_back(Make(Kind::StartPage));
        return true;
    }
    void EndPage() override { calls.push_back(Make(Kind::EndPage)); }
    bool EndDocument() override {
        calls.push_back(Make(Kind::EndDocument));
        return true;
    }

    // Returns copies in drawing order, which lets tests address a shape by its index.
    std::vector<Call> Of(Kind kind) const {
        std::vector<Call> found;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                     [kind](const Call& c) { return c.kind == kind; });
        return found;
    }
    // The drawn texts (TextOut and DrawText) that contain the given piece.
    std::vector<Call> TextsContaining(std::string_view piece) const {
        std::vector<Call> found;
        for (const Call& c : calls) {
            if ((c.kind == Kind::DrawText || c.kind == Kind::TextOut) &&
                c.text.find(piece) != std::string::npos) {
                found.push_back(c);
            }
        }
        return found;
    }
    int Count(Kind kind) const { return static_cast<int>(Of(kind).size()); }

    std::vector<Call> calls;
    // Set this to false before drawing to exercise the path where the document cannot be started.
    bool startDocumentResult = true;

  private:
    // Copies the selected state into the record, so later setter calls do not alter what was
    // already recorded. A new recording method should start from here too.
    Call Make(Kind kind) const {
        Call call{};
        call.kind = kind;
        call.pen = pen_;
        call.brush = brush_;
        call.font = font_;
        call.textColor = textColor_;
        call.transparent = transparent_;
        return call;
    }

    int dpiX_;
    int dpiY_;
    CanvasSize size_;
    CanvasPoint offset_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
    CanvasColor textColor_ = kBlack;
    bool transparent_ = false;
    CanvasPoint position_;
};
