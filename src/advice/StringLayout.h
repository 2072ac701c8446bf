#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"

class CDrillString;

// Where every section of the string lies, in feet above the bit, from the exact lengths of its
// joints and pieces (30 ft a pipe joint, a piece's own length), not the whole feet of the
// analysis texts. A unit is one joint or piece.
class CStringLayout {
  public:
    struct Section {
        std::int32_t kind = 0;
        std::int32_t quantity = 0;  // never below 0
        double bottomFeet = 0;      // height of the section's lowest point above the bit
        double unitFeet = 0;        // length of one joint or piece
        double bodyOD = 0;          // in
        double connectionOD = 0;    // in
        std::string connectionName;
        std::string name;        // section name in imperial units, for the texts
        std::string metricName;  // and in metric units
        const std::string& Name(UnitSystem units) const {
            return units == Metric ? metricName : name;
        }
        double TopFeet() const { return bottomFeet + quantity * unitFeet; }
    };
    // One joint or piece: unit `index` (from the section's lowest, from 0) of a section.
    struct Unit {
        int section = -1;
        std::int32_t index = 0;
    };

    explicit CStringLayout(const CDrillString& string);

    int SectionCount() const { return static_cast<int>(sections_.size()); }
    const Section& At(int index) const { return sections_[static_cast<std::size_t>(index)]; }
    // The height of the top of joint jointsBelow of the section (a jar position).
    double HeightOf(int section, std::int32_t jointsBelow) const;

    // The unit just below a jar at that position, and the one just above it; none past the
    // ends of the string.
    std::optional<Unit> UnitBelow(int section, std::int32_t jointsBelow) const;
    std::optional<Unit> UnitAbove(int section, std::int32_t jointsBelow) const;
    // The next unit down or up the string from a unit.
    std::optional<Unit> Lower(const Unit& unit) const;
    std::optional<Unit> Higher(const Unit& unit) const;

  private:
    std::vector<Section> sections_;
};
