/*
 * Lays the string's sections out by height above the bit and finds the neighbours of a position in
 * it. The constructor fills one entry per section; HeightOf turns a joint count into feet, while
 * UnitBelow and UnitAbove name the joints that meet there. Sections are numbered from the top, so
 * a higher number lies lower, whereas units within a section are numbered from its bottom. Lower
 * and Higher cross section borders and pass over empty sections.
 */
#include "advice/StringLayout.h"

#include <algorithm>

#include "base/Units.h"
#include "model/Connection.h"
#include "model/DrillString.h"

CStringLayout::CStringLayout(const CDrillString& string) {
    const int count = string.GetSectionCount();
    sections_.resize(static_cast<std::size_t>(std::max(count, 0)));
    double height = 0;
    // From the bit upwards, as the analysis sums its lengths.
    for (int n = count - 1; n >= 0; --n) {
        Section& s = sections_[static_cast<std::size_t>(n)];
        s.kind = string.GetSectionKind(n);
        // Negative counts become 0, so such a section is treated as empty by every lookup.
        s.quantity = std::max<std::int32_t>(string.GetSectionQuantity(n), 0);
        s.bottomFeet = height;
        const double length = string.GetSectionLength(n);
        // The section's length is shared evenly among its units: 270 ft over 9 joints gives 30 ft
        // each. The test avoids dividing by 0.
        s.unitFeet = s.quantity > 0 ? length / s.quantity : 0.0;
        s.bodyOD = string.GetSectionOD(n, DiameterChoice::Body);
        s.connectionOD = string.GetSectionOD(n, DiameterChoice::Connection);
        if (const CConnection* connection = string.GetSectionConnection(n)) {
            s.connectionName = connection->GetName();
        }
        s.name = string.GetSectionName(n, Imperial);
        s.metricName = string.GetSectionName(n, Metric);
        // An empty section adds no height, so the one above it starts at the same level.
        if (s.quantity > 0) {
            height += length;
        }
    }
}

// With the section's bottom at 600 ft and 30 ft units, 4 joints below gives 720 ft. An unknown
// section gives 0, the same as the bit; the joint count is not limited to the section's quantity.
double CStringLayout::HeightOf(int section, std::int32_t jointsBelow) const {
    if (section < 0 || section >= SectionCount()) {
        return 0.0;
    }
    const Section& s = At(section);
    return s.bottomFeet + jointsBelow * s.unitFeet;
}

// Position j lies between units j - 1 and j. In a section of 3 joints, 2 joints below means unit 1
// is underneath and unit 2 on top.
std::optional<CStringLayout::Unit> CStringLayout::UnitBelow(int section,
                                                            std::int32_t jointsBelow) const {
    if (section < 0 || section >= SectionCount()) {
        return std::nullopt;
    }
    if (jointsBelow >= 1 && jointsBelow <= At(section).quantity) {
        return Unit{section, jointsBelow - 1};
    }
    // At the section's bottom the neighbour is in a section further down; starting from unit 0
    // makes Lower leave this one at once.
    return Lower(Unit{section, 0});
}

std::optional<CStringLayout::Unit> CStringLayout::UnitAbove(int section,
                                                            std::int32_t jointsBelow) const {
    if (section < 0 || section >= SectionCount()) {
        return std::nullopt;
    }
    if (jointsBelow >= 0 && jointsBelow < At(section).quantity) {
        return Unit{section, jointsBelow};
    }
    // At the section's top the search starts from its last unit. In an empty section that index is
    // -1, and Higher still moves on, since 0 is not below a quantity of 0.
    return Higher(Unit{section, At(section).quantity - 1});
}

std::optional<CStringLayout::Unit> CStringLayout::Lower(const Unit& unit) const {
    if (unit.index > 0) {
        return Unit{unit.section, unit.index - 1};
    }
    // Downwards means rising section numbers, and the first unit met there is the top one,
    // quantity - 1. No result means the bit end is reached.
    for (int n = unit.section + 1; n < SectionCount(); ++n) {
        if (At(n).quantity > 0) {
            return Unit{n, At(n).quantity - 1};
        }
    }
    return std::nullopt;
}

std::optional<CStringLayout::Unit> CStringLayout::Higher(const Unit& unit) const {
    // The section test comes first so that At is not called with a negative index.
    if (unit.section >= 0 && unit.index + 1 < At(unit.section).quantity) {
        return Unit{unit.section, unit.index + 1};
    }
    // Upwards means falling section numbers, entering each at its lowest unit, 0. No result means
    // nothing lies above.
    for (int n = unit.section - 1; n >= 0; --n) {
        if (At(n).quantity > 0) {
            return Unit{n, 0};
        }
    }
    return std::nullopt;
}
