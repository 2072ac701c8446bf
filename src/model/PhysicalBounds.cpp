/*
 * Holds the accepted range of each quantity and words ranges and values for messages. RangeOf is
 * the one access to the table: IsSane tests against its row, while RangeText and ValueText take
 * the unit from it and the digits from BoundsNumberText.
 */
#include "model/PhysicalBounds.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr double kMaxPieceLengthFt = 100;

// Rows are indexed by the value of Quantity, so they must stand in the enum's order. The assertion
// below checks only their number, not their order.
constexpr PhysicalRange kRanges[] = {
    {0, 60, "in"},                      // Diameter
    {0, 2'000, "lb/ft"},                // WeightPerFoot
    {0, kMaxPieceLengthFt, "ft"},       // PieceLength
    {0, kMaxPieceLengthFt * 12, "in"},  // PieceLengthInches
    {0, 200'000, "lb"},                 // PieceWeight
    {0, 5'000, ""},                     // JointsPerSection
    {0, 1'000, ""},                     // SectionCount
    {0, 25, "lb/gal"},                  // MudWeight
    {0, 90, "deg"},                     // Angle
    {0, 100, "deg/100 ft"},             // BuildRate
    {0, 60'000, "ft"},                  // Depth
    {0, 5'000'000, "lb"},               // Load
    {0, 30'000, "psi"},                 // Pressure
    {1, 3, ""},                         // HoleType
    {0, 1, ""},                         // DogLegFlag
};
static_assert(std::size(kRanges) == static_cast<std::size_t>(Quantity::DogLegFlag) + 1,
              "one range per quantity");

std::string WithUnit(std::string number, const char* unit) {
    if (*unit != '\0') {
        number += ' ';
        number += unit;
    }
    return number;
}

}  // namespace

std::string BoundsNumberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "infinity" : "minus infinity";
    }
    // Whole numbers of a readable size as they are (5000000, not 5e+06); others with six
    // significant digits. to_chars writes '.' whatever the locale.
    char text[32];
    // The limit keeps fixed notation to at most nine digits and a sign, well within the buffer.
    const bool whole = std::fabs(value) < 1e9 && value == std::floor(value);
    const auto end =
        whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0)
              : std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(text, end.ptr);
}

PhysicalRange RangeOf(Quantity quantity) {
    return kRanges[static_cast<std::size_t>(quantity)];
}

bool IsSane(Quantity quantity, double value) {
    const PhysicalRange range = RangeOf(quantity);
    // Both ends pass: a diameter of 60 is accepted, 60.1 is not.
    return std::isfinite(value) && value >= range.lowest && value <= range.highest;
}

std::string RangeText(Quantity quantity) {
    const PhysicalRange range = RangeOf(quantity);
    // The unit follows the upper end only; a hole type, having none, reads "1 to 3".
    return BoundsNumberText(range.lowest) + " to " +
           WithUnit(BoundsNumberText(range.highest), range.unit);
}

std::string ValueText(Quantity quantity, double value) {
    // A value that is not finite is written without a unit.
    return std::isfinite(value) ? WithUnit(BoundsNumberText(value), RangeOf(quantity).unit)
                                : BoundsNumberText(value);
}
