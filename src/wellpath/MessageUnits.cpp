#include "wellpath/MessageUnits.h"

#include <cmath>

#include "base/TextFormat.h"
#include "model/PhysicalBounds.h"

namespace {

// A converted limit such as 1e6 ft lb is no round number in N m: large ones are written to
// the whole unit rather than in exponent form.
constexpr double kWholeFrom = 1e5;

std::string WithUnit(double stored, double toMetric, UnitSystem units, const char* imperial,
                     const char* metric) {
    if (units != Metric) {
        return BoundsNumberText(stored).append(" ").append(imperial);
    }
    const double shown = stored * toMetric;
    std::string text = std::isfinite(shown) && std::fabs(shown) >= kWholeFrom
                           ? zal::Format("%.0f", shown)
                           : BoundsNumberText(shown);
    return text.append(" ").append(metric);
}

}  // namespace

std::string MessageDepth(double feet, UnitSystem units) {
    return WithUnit(feet, FT_TO_M, units, "ft", "m");
}

std::string MessageTorque(double footPounds, UnitSystem units) {
    return WithUnit(footPounds, FTLB_TO_NM, units, "ft lb", "N m");
}

std::string MessageDiameter(double inches, UnitSystem units) {
    return WithUnit(inches, IN_TO_MM, units, "in", "mm");
}
