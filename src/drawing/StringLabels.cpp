#include "drawing/StringLabels.h"

#include <algorithm>

#include "drawing/FittedLine.h"
#include "drawing/LabelLayout.h"
#include "drawing/TextLines.h"

namespace {

constexpr double kNoteWeight = 4.0;
constexpr int kLeaderGapPerInch = 64;  // 1/64 in between a leader and what it joins

int LineHeight(Canvas& canvas) {
    return canvas.DrawText("X", CanvasRect{}, kTextMeasureOnly).Height();
}

int LineCount(const StringLabel& label) {
    if ((label.modes & kTextSingleLine) != 0) {
        return 1;
    }
    return std::max<int>(1, static_cast<int>(SplitTextLines(label.text).size()));
}

// Where the label's first line stands when drawn in its box, as the canvas places it.
int PlaceInBox(const StringLabel& label, int height) {
    if ((label.modes & kTextSingleLine) != 0 && (label.modes & kTextVCenter) != 0) {
        return label.box.top + (label.box.Height() - height) / 2;
    }
    return label.box.top;
}

bool Overlap(const LabelSlot& a, const LabelSlot& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// The slots of the labels in the font selected; asGiven when it is the labels' own font, so
// that a label fitting its box keeps it. A section's label fits when its box is a line high;
// the jar note, drawn unclipped, when it covers none of those labels.
std::vector<LabelSlot> MakeSlots(Canvas& canvas, const std::vector<StringLabel>& labels,
                                 bool asGiven) {
    const int lineHeight = LineHeight(canvas);
    std::vector<LabelSlot> slots;
    for (const StringLabel& label : labels) {
        LabelSlot slot;
        slot.height = lineHeight * LineCount(label);
        slot.fixed = asGiven && (label.note || label.box.Height() >= slot.height);
        slot.top = slot.fixed ? PlaceInBox(label, slot.height)
                              : (label.anchor.top + label.anchor.bottom - slot.height) / 2;
        slot.weight = label.note ? kNoteWeight : 1.0;
        slots.push_back(slot);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i].note || !slots[i].fixed) {
            continue;
        }
        for (std::size_t j = 0; j < labels.size(); ++j) {
            if (j != i && slots[j].fixed && Overlap(slots[i], slots[j])) {
                slots[i].fixed = false;
                slots[i].top =
                    (labels[i].anchor.top + labels[i].anchor.bottom - slots[i].height) / 2;
            }
        }
    }
    return slots;
}

// The label's text with every line that reaches past the width shortened at its end.
std::string WithinWidth(Canvas& canvas, const StringLabel& label, int width) {
    std::string text;
    const std::vector<std::string_view> lines = (label.modes & kTextSingleLine) != 0
                                                    ? std::vector<std::string_view>{label.text}
                                                    : SplitTextLines(label.text);
    bool shortened = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (canvas.DrawText(line, CanvasRect{}, kTextMeasureOnly).Width() > width) {
            text += ElideEnd(canvas, line, width);
            shortened = true;
        } else {
            text += line;
        }
        text += i + 1 < lines.size() ? "\r\n" : "";
    }
    return shortened ? text : label.text;
}

// A thin line from the middle of what the label names to the middle of its line, with a short
// level piece at each end where there is room, so that each leader plainly meets its label.
void DrawLeader(Canvas& canvas, const CanvasPen& pen, const StringLabel& label, int left, int top,
                int height) {
    const int gap = std::max(1, canvas.DotsPerInchX() / kLeaderGapPerInch);
    const int x0 = label.anchor.right + gap;
    const int x1 = left - gap;
    const int tick = (x1 - x0) >= 4 * 2 * gap ? 2 * gap : 0;
    const int y0 = label.anchor.top + label.anchor.Height() / 2;
    const int y1 = top + height / 2;
    canvas.SetPen(CanvasPen{std::max(1, pen.width / 2), pen.color});
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x0 + tick, y0);
    canvas.LineTo(x1 - tick, y1);
    canvas.LineTo(x1, y1);
    canvas.SetPen(pen);
}

}  // namespace

void DrawStringLabels(Canvas& canvas, const CanvasFont& font, const CanvasPen& pen,
                      const std::vector<StringLabel>& labels, const LabelArea& area) {
    const int room = area.bottom - area.top;
    CanvasFont chosen = font;
    std::vector<LabelSlot> slots;
    for (int step = 0; step < ShrinkStepCount(); ++step) {
        chosen = step == 0 ? font : ScaledFont(font, ShrinkShare(step));
        canvas.SetFont(chosen);
        slots = MakeSlots(canvas, labels, step == 0);
        if (TotalLabelHeight(slots) <= room) {
            break;
        }
    }
    if (const int total = TotalLabelHeight(slots); total > room) {
        chosen = ScaledFont(font, kSmallestTextShare * room / total);
        canvas.SetFont(chosen);
        slots = MakeSlots(canvas, labels, false);
    }
    const bool asGiven = chosen == font;
    const std::vector<int> tops = LayOutLabels(slots, area.top, area.bottom);
    // Drawn from the lowest up, as the string is.
    for (std::size_t i = labels.size(); i-- > 0;) {
        const StringLabel& label = labels[i];
        const std::string text = WithinWidth(canvas, label, area.right - area.left);
        const int height = slots[i].height;
        if (asGiven && slots[i].fixed && tops[i] == slots[i].top) {
            canvas.DrawText(text, label.box, label.modes);
            continue;
        }
        const CanvasRect box{area.left, tops[i], std::min(label.box.right, area.right),
                             tops[i] + height};
        canvas.DrawText(text, box, label.note ? kTextLeft : kTextSingleLine | kTextVCenter);
        const int anchorMiddle = label.anchor.top + label.anchor.Height() / 2;
        if (anchorMiddle < box.top || anchorMiddle > box.bottom) {
            DrawLeader(canvas, pen, label, area.left, tops[i], height);
        }
    }
}
