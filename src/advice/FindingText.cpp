/*
 * Formats feet, pounds and inches with their unit. Conversion happens only for Metric and before
 * rounding, so the printed figure is rounded just once.
 */
#include "advice/FindingText.h"

#include "base/TextFormat.h"

std::string LengthText(double feet, UnitSystem units) {
    return units == Metric ? zal::Format("%.2f m", feet * FT_TO_M) : zal::Format("%.1f ft", feet);
}

std::string ForceText(double pounds, UnitSystem units) {
    return units == Metric ? zal::Format("%.0f daN", pounds * LB_TO_DAN)
                           : zal::Format("%.0f lb", pounds);
}

std::string DiameterText(double inches, UnitSystem units) {
    return units == Metric ? zal::Format("%.1f mm", inches * IN_TO_MM)
                           : zal::Format("%.2f in", inches);
}
