/*
 * Lays out the job's string with the jar added and converts heights above the bit in the job's
 * string into depths below the hook in the longer one. The constructor fixes the sections and the
 * total length, on which the depths, weights and friction view then rest. The friction table holds
 * heights of the job's string and knows nothing of the jar; the view carries the jar's bottom and
 * length beside it, so one table can serve many positions.
 */
#include "advice/BlowString.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/DrillString.h"
#include "wellpath/DragStudy.h"
#include "wellpath/Motion.h"

CBlowString::CBlowString(const CDrillString& string, const BlowPosition& position)
    : position_(position) {
    const double jarLength = position.jarTopFeet - position.jarBottomFeet;
    double top = string.GetTotalLength();  // height of the current section's top above the bit
    for (int n = 0; n < string.GetSectionCount(); ++n) {
        const double length = std::max(string.GetSectionLength(n), 0.0);
        const double weight = string.GetSectionWeightPerFoot(n);
        const double bottom = top - length;
        // The section that holds the jar is split at the jar's bottom. One from 300 to 900 ft with
        // a 30 ft jar at 500 ft gives 400 ft above, the 30 ft jar and 200 ft below, so the string
        // grows by the jar's length.
        if (n == position.sectionIndex) {
            const double above = top - position.jarBottomFeet;
            sections_.push_back({above, weight});
            sections_.push_back({jarLength, weight});
            sections_.push_back({position.jarBottomFeet - bottom, weight});
        } else {
            sections_.push_back({length, weight});
        }
        top = bottom;
    }
    // A jar at the very top or bottom of its section leaves a piece of no length, which is dropped
    // here before the lengths are summed.
    std::erase_if(sections_, [](const BlowSection& s) { return !(s.lengthFeet > 0); });
    for (const BlowSection& s : sections_) {
        length_ += s.lengthFeet;
    }
}

double CBlowString::JarMiddleFeet() const {
    return DepthOf(position_.jarBottomFeet) -
           0.5 * (position_.jarTopFeet - position_.jarBottomFeet);
}

double CBlowString::DepthOf(double height) const {
    const double jarLength = position_.jarTopFeet - position_.jarBottomFeet;
    // Points above the jar's bottom move up by the jar's length. In a 1,030 ft string with a 30 ft
    // jar at 500 ft, height 500 lies at 530 ft and height 600 at 400 ft. The strict comparison
    // leaves the jar's bottom itself unmoved, as JarMiddleFeet needs.
    return length_ - height - (height > position_.jarBottomFeet ? jarLength : 0.0);
}

double CBlowString::WeightBelow(double depth, double buoyancyFactor) const {
    double weight = 0;
    double top = 0;
    for (const BlowSection& s : sections_) {
        const double bottom = top + s.lengthFeet;
        // Only the part of a section below the depth counts: one from 400 to 430 ft adds 15 ft of
        // weight for a depth of 415 ft. A section wholly above gives a negative length, held at 0.
        weight += std::max(0.0, bottom - std::max(top, depth)) * s.weightPerFoot;
        top = bottom;
    }
    return weight * buoyancyFactor;
}

BlowFrictionView CBlowString::Friction(
    std::shared_ptr<const std::vector<BlowFriction>> heights) const {
    return {std::move(heights), length_, position_.jarBottomFeet,
            position_.jarTopFeet - position_.jarBottomFeet};
}

std::shared_ptr<const std::vector<BlowFriction>> SurveyFriction(const DragStudy& study,
                                                                BlowDirection direction) {
    if (!study.IsOk() || study.model == nullptr) {
        return nullptr;
    }
    const OperationResult& operation =
        study.Of(direction == BlowDirection::Up ? Motion::PickUp : Motion::SlackOff);
    const auto& elements = study.model->Geometry().Elements();
    const double bitDepth = study.model->BitDepth();
    // Elements and forces are paired by index, so the shorter list sets how far the table goes.
    const std::size_t count = std::min(elements.size(), operation.forces.size());
    auto friction = std::make_shared<std::vector<BlowFriction>>();
    friction->reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        friction->push_back({bitDepth - elements[i].top.md, bitDepth - elements[i].bottom.md,
                             elements[i].mu * std::abs(operation.forces[i].sideForce)});
    }
    return friction;
}
