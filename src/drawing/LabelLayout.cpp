#include "drawing/LabelLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A pool of adjacent labels that stand one on another.
struct Block {
    double sum = 0;  // weighted sum of the wanted positions
    double weight = 0;
    std::size_t count = 0;
    double Position() const { return sum / weight; }
};

// Tops of the labels first ... last - 1 between the edges, nearest their wanted tops in the
// least-squares sense: with q = top minus the heights above within the run, the order
// constraint becomes q non-decreasing, solved by pooling adjacent violators; clamping to the
// band is then optimal since the bounds are the same for every q.
void PlaceRun(const std::vector<LabelSlot>& labels, std::size_t first, std::size_t last, int lower,
              int upper, std::vector<int>& tops) {
    std::vector<double> offset(last - first);
    double above = 0;
    for (std::size_t i = first; i < last; ++i) {
        offset[i - first] = above;
        above += labels[i].height;
    }
    std::vector<Block> blocks;
    for (std::size_t i = first; i < last; ++i) {
        const double w = labels[i].weight;
        blocks.push_back(Block{w * (labels[i].top - offset[i - first]), w, 1});
        while (blocks.size() > 1 &&
               blocks[blocks.size() - 2].Position() > blocks.back().Position()) {
            const Block top = blocks.back();
            blocks.pop_back();
            blocks.back().sum += top.sum;
            blocks.back().weight += top.weight;
            blocks.back().count += top.count;
        }
    }
    const double qLow = lower;
    const double qHigh = std::max(qLow, upper - above);
    std::size_t i = first;
    for (const Block& block : blocks) {
        const double q = std::clamp(block.Position(), qLow, qHigh);
        for (std::size_t n = 0; n < block.count; ++n, ++i) {
            tops[i] = static_cast<int>(std::lround(q + offset[i - first]));
        }
    }
    // Rounding must not make neighbours touch over each other.
    for (std::size_t j = first + 1; j < last; ++j) {
        tops[j] = std::max(tops[j], tops[j - 1] + labels[j - 1].height);
    }
}

int RunHeight(const std::vector<LabelSlot>& labels, std::size_t first, std::size_t last) {
    int height = 0;
    for (std::size_t i = first; i < last; ++i) {
        height += labels[i].height;
    }
    return height;
}

}  // namespace

int TotalLabelHeight(const std::vector<LabelSlot>& labels) {
    return RunHeight(labels, 0, labels.size());
}

std::vector<int> LayOutLabels(const std::vector<LabelSlot>& labels, int areaTop, int areaBottom) {
    const std::size_t n = labels.size();
    std::vector<int> tops(n);
    std::vector<bool> fixed(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A fixed label outside the band cannot keep its place.
        fixed[i] = labels[i].fixed && labels[i].top >= areaTop &&
                   labels[i].top + labels[i].height <= areaBottom;
        tops[i] = labels[i].top;
    }
    // Runs of movable labels between fixed ones; a run that does not fit frees its neighbours.
    bool changed = true;
    while (changed) {
        changed = false;
        std::size_t i = 0;
        while (i < n) {
            if (fixed[i]) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < n && !fixed[end]) {
                ++end;
            }
            const int lower = i > 0 ? labels[i - 1].top + labels[i - 1].height : areaTop;
            const int upper = end < n ? labels[end].top : areaBottom;
            if (RunHeight(labels, i, end) > upper - lower && (i > 0 || end < n)) {
                if (i > 0) {
                    fixed[i - 1] = false;
                }
                if (end < n) {
                    fixed[end] = false;
                }
                changed = true;
                break;
            }
            PlaceRun(labels, i, end, lower, upper, tops);
            i = end;
        }
    }
    return tops;
}
