/*
 * Gathers the buckling states of a drag study's elements into depth intervals, one operation after
 * another. Each operation's elements are walked from the bit up, growing the latest run or
 * starting a new one, and the runs are then appended in reverse so that the uppermost comes first.
 * A study that did not run gives an empty list.
 */
#include "advice/BuckledIntervals.h"

#include <cstddef>

#include "wellpath/DragStudy.h"

std::vector<BuckledInterval> BuckledIntervals(const DragStudy& study) {
    std::vector<BuckledInterval> intervals;
    if (!study.IsOk()) {
        return intervals;
    }
    const CDragElements& elements = study.model->Geometry();
    for (Motion operation : kMotions) {
        const std::vector<ElementForces>& forces = study.Of(operation).forces;
        std::vector<BuckledInterval> run;  // this operation's, from the bit up
        for (std::size_t i = 0; i < elements.Size() && i < forces.size(); ++i) {
            const BucklingState state = forces[i].buckling;
            // The skipped element leaves a gap in depth, which keeps the runs on either side of it
            // apart even when their state is the same.
            if (state == BucklingState::None) {
                continue;
            }
            // Elements run from the bit up: the next one joins the run it touches.
            if (!run.empty() && run.back().state == state &&
                run.back().fromMd == elements[i].bottom.md) {
                run.back().fromMd = elements[i].top.md;
            } else {
                run.push_back({elements[i].top.md, elements[i].bottom.md, operation, state});
            }
        }
        intervals.insert(intervals.end(), run.rbegin(), run.rend());
    }
    return intervals;
}
