/*
 * Turns the element forces of a drag study into lines of compression against height and reads them
 * by interpolation. WorseDragProfile holds one line for drilling and one for sliding and answers
 * from whichever is worse. The constructors copy the numbers they need, so later queries do not
 * touch the study.
 */
#include "advice/DragForceProfile.h"

#include <algorithm>

CDragForceLine::CDragForceLine(const DragStudy& study, Motion operation) {
    const OperationResult& result = study.Of(operation);
    const CDragElements& elements = study.model->Geometry();
    heights_.reserve(elements.Size() + 1);
    compression_.reserve(elements.Size() + 1);
    // The bit is an extra point at height 0, so there is one point more than elements. Heights
    // must rise from here, as ForceAt searches them by halves.
    heights_.push_back(0);
    compression_.push_back(study.weightOnBit);
    for (std::size_t i = 0; i < elements.Size(); ++i) {
        heights_.push_back(elements.HeightOf(elements[i].top.md));
        // The study counts tension as positive, this line compression.
        compression_.push_back(-result.forces[i].axialForce);
    }
}

double CDragForceLine::ForceAt(double heightFeet) const {
    // Heights outside the line take the value of its nearest end. Between 6000 at 0 ft and 5000 at
    // 30 ft, a height of 15 ft gives 5500.
    const auto above = std::upper_bound(heights_.begin(), heights_.end(), heightFeet);
    if (above == heights_.begin()) {
        return compression_.front();
    }
    if (above == heights_.end()) {
        return compression_.back();
    }
    const std::size_t i = static_cast<std::size_t>(above - heights_.begin());
    const double span = heights_[i] - heights_[i - 1];
    const double share = span > 0 ? (heightFeet - heights_[i - 1]) / span : 0;
    return compression_[i - 1] + share * (compression_[i] - compression_[i - 1]);
}

WorseDragProfile::WorseDragProfile(const DragStudy& study, bool tensionPlacement)
    : drilling_(study, Motion::Drilling),
      sliding_(study, Motion::Sliding),
      tensionPlacement_(tensionPlacement) {
    for (Motion operation : {Motion::Drilling, Motion::Sliding}) {
        const std::vector<double>& points = study.Of(operation).neutralPoints;
        if (!points.empty()) {
            const double highest = *std::max_element(points.begin(), points.end());
            neutral_ = neutral_ ? std::max(*neutral_, highest) : highest;
        }
    }
}

double WorseDragProfile::ForceAt(double heightFeet) const {
    const double drilling = drilling_.ForceAt(heightFeet);
    const double sliding = sliding_.ForceAt(heightFeet);
    // Tension is negative here, so the lesser tension is the larger number: of -4000 and -6000 it
    // is -4000.
    return tensionPlacement_ ? std::max(drilling, sliding) : std::min(drilling, sliding);
}

std::optional<double> WorseDragProfile::NeutralHeight() const {
    return neutral_;
}
