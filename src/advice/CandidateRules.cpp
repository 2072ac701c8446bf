// The rules of thumb of jar makers' placement guides and drilling practice, as the check
// applies them to one candidate jar position.

#include "advice/CandidateRules.h"

#include <algorithm>
#include <limits>
#include <string>

#include "advice/AxialForceProfile.h"
#include "advice/CheckSettings.h"
#include "advice/FindingText.h"
#include "advice/StringLayout.h"
#include "base/TextFormat.h"
#include "model/ItemKind.h"

namespace {

// Inch lengths pass through 1/12 on their way to feet, so a distance of exactly 90 ft on paper
// may come out a rounding step short; a millionth of a foot is far below any tool's tolerance.
constexpr double kLengthTolerance = 1e-6;
constexpr double kPercent = 100.0;

// With a limit of 90 ft, 89.9999995 ft passes and 89.9 ft is short. A distance equal to the limit
// passes.
bool IsShort(double distance, double limit) {
    return distance + kLengthTolerance < limit;
}

// The value and the limit are kept as the rule measured them, in pounds, feet, inches or joints;
// only the text follows the chosen units.
Finding Warn(std::string_view rule, double value, double limit, std::string text) {
    return Finding{std::string(rule), FindingSeverity::Warning, value, limit, std::move(text)};
}

// The gap between the jar and a section, ft: from its top when it lies below the jar, from its
// bottom when above; 0 when they overlap.
double GapToSection(const CandidateContext& c, const CStringLayout::Section& s) {
    // For a jar from 500 to 530 ft, a section with its top at 410 ft and one with its bottom at
    // 620 ft both give 90 ft. Ends that meet within the tolerance count as touching, so a gap may
    // come out a hair below 0.
    if (s.TopFeet() <= c.jarBottomFeet + kLengthTolerance) {
        return c.jarBottomFeet - s.TopFeet();
    }
    if (s.bottomFeet + kLengthTolerance >= c.jarTopFeet) {
        return s.bottomFeet - c.jarTopFeet;
    }
    return 0.0;
}

// The section of those chosen nearest to the jar, and its gap; none when there is none.
template <class Choose>
std::optional<std::pair<int, double>> Nearest(const CandidateContext& c, Choose choose) {
    std::optional<std::pair<int, double>> nearest;
    for (int n = 0; n < c.layout.SectionCount(); ++n) {
        const CStringLayout::Section& s = c.layout.At(n);
        // Sections with nothing in them are passed over, yet the index returned is still the
        // layout's own, ready for c.layout.At.
        if (s.quantity <= 0 || !choose(s)) {
            continue;
        }
        const double gap = GapToSection(c, s);
        // Of two sections equally near, the one with the lower index is kept.
        if (!nearest || gap < nearest->second) {
            nearest = std::pair{n, gap};
        }
    }
    return nearest;
}

// Compares the axial force at one end of the jar with a share of the weight on bit. A jar on the
// wrong side of the neutral point gives a negative value, which falls below any positive limit and
// is reported as well.
std::optional<Finding> NeutralPointMargin(const CandidateContext& c) {
    // The margin is a fraction: 0.1 of 30,000 lb asks for 3,000 lb, and the text shows it as 10 %.
    const double limit = c.settings.neutralPointMargin * c.weightOnBit;
    const std::string share =
        zal::Format("%.0f %% of the weight on bit (", c.settings.neutralPointMargin * kPercent) +
        ForceText(limit, c.units) + ")";
    if (c.tensionPlacement) {
        // The profile counts compression as positive, so the sign is turned to get a tension. The
        // string's tension falls towards the bit, which makes the jar's bottom the end to test.
        const double tension = -c.drilling.ForceAt(c.jarBottomFeet);
        if (tension >= limit) {
            return std::nullopt;
        }
        return Warn(kRuleNeutralPointMargin, tension, limit,
                    "The tension at the jar's bottom is " + ForceText(tension, c.units) +
                        ", less than " + share +
                        ": a change of weight on bit may move the neutral point onto the jar.");
    }
    // For a jar placed in compression the neutral point lies above it, so its top is the end with
    // the least to spare.
    const double compression = c.drilling.ForceAt(c.jarTopFeet);
    if (compression >= limit) {
        return std::nullopt;
    }
    return Warn(kRuleNeutralPointMargin, compression, limit,
                "The compression at the jar's top is " + ForceText(compression, c.units) +
                    ", less than " + share +
                    ": a change of weight on bit may move the neutral point onto the jar.");
}

std::optional<Finding> BitDistance(const CandidateContext& c) {
    const double limit = c.settings.bitDistanceFeet;
    if (!IsShort(c.jarBottomFeet, limit)) {
        return std::nullopt;
    }
    return Warn(kRuleBitDistance, c.jarBottomFeet, limit,
                "The jar's bottom is " + LengthText(c.jarBottomFeet, c.units) +
                    " above the bit, closer than " + LengthText(limit, c.units) + ".");
}

std::optional<Finding> StabilizerDistance(const CandidateContext& c) {
    const double limit = c.settings.stabilizerDistanceFeet;
    // A jar standing within such a section has a gap of 0 and so breaks any limit larger than the
    // tolerance. A string without a blade tool gives no finding.
    const auto nearest =
        Nearest(c, [](const CStringLayout::Section& s) { return KindTraitsOf(s.kind).bladeTool; });
    if (!nearest || !IsShort(nearest->second, limit)) {
        return std::nullopt;
    }
    return Warn(kRuleStabilizerDistance, nearest->second, limit,
                "The jar is " + LengthText(nearest->second, c.units) + " from the " +
                    c.layout.At(nearest->first).Name(c.units) + ", closer than " +
                    LengthText(limit, c.units) + ".");
}

// Works with a signed distance instead of Nearest, whose gap does not tell above from below. The
// smallest value wins, so a tool above the jar's bottom outranks one close below it: of 40 ft and
// -200 ft, -200 is reported.
std::optional<Finding> ShockToolDistance(const CandidateContext& c) {
    const double limit = c.settings.shockToolDistanceFeet;
    // The distance from a shock tool's top up to the jar's bottom; below 0 when the tool
    // stands above the jar's bottom.
    std::optional<std::pair<int, double>> nearest;
    for (int n = 0; n < c.layout.SectionCount(); ++n) {
        const CStringLayout::Section& s = c.layout.At(n);
        if (s.quantity > 0 && KindTraitsOf(s.kind).vibrationTool) {
            const double distance = c.jarBottomFeet - s.TopFeet();
            if (!nearest || distance < nearest->second) {
                nearest = std::pair{n, distance};
            }
        }
    }
    if (!nearest || !IsShort(nearest->second, limit)) {
        return std::nullopt;
    }
    const std::string& name = c.layout.At(nearest->first).Name(c.units);
    // The same tolerance chooses the wording, so a tool whose top meets the jar's bottom but for
    // rounding is not said to stand above it.
    std::string text = nearest->second < -kLengthTolerance
                           ? "The jar stands below the " + name + "; it belongs above it."
                           : "The jar is " + LengthText(nearest->second, c.units) + " above the " +
                                 name + ", closer than " + LengthText(limit, c.units) + ".";
    return Warn(kRuleShockTool, nearest->second, limit, std::move(text));
}

std::optional<Finding> DrillPipeDistance(const CandidateContext& c) {
    const double limit = c.settings.drillPipeDistanceFeet;
    // A jar run within the drill pipe itself has a gap of 0, so it is reported just like one too
    // close below the pipe.
    const auto nearest =
        Nearest(c, [](const CStringLayout::Section& s) { return KindTraitsOf(s.kind).drillPipe; });
    if (!nearest || !IsShort(nearest->second, limit)) {
        return std::nullopt;
    }
    return Warn(kRuleDrillPipeDistance, nearest->second, limit,
                "The jar is " + LengthText(nearest->second, c.units) +
                    " from the drill pipe, closer than " + LengthText(limit, c.units) + ".");
}

// The diameters are compared exactly, so the smallest difference counts as a crossover. The
// section's kind plays no part: two kinds with equal diameters and connection name are taken as
// the same.
bool SameKindOfJoint(const CStringLayout::Section& a, const CStringLayout::Section& b) {
    return a.bodyOD == b.bodyOD && a.connectionOD == b.connectionOD &&
           a.connectionName == b.connectionName;
}

// How many of the `wanted` units from `start` onwards match the jar's own section before a
// change; `wanted` when the string ends first.
template <class Step>
int MatchingUnits(const CandidateContext& c, std::optional<CStringLayout::Unit> unit, Step step,
                  int wanted) {
    const CStringLayout::Section& own = c.layout.At(c.section);
    int count = 0;
    // With 3 wanted, two matching units and then a different one return 2, while two and then the
    // string's end return 3, since running out of string is no crossover. The walk starts at the
    // unit next to the jar, and step gives none past the last one.
    while (unit && count < wanted) {
        if (!SameKindOfJoint(c.layout.At(unit->section), own)) {
            return count;
        }
        ++count;
        unit = step(*unit);
    }
    return wanted;
}

std::optional<Finding> Crossover(const CandidateContext& c) {
    const int wanted = c.settings.crossoverJoints;
    // Both walks compare with the section the jar sits in, one going down from the jar and the
    // other up, each stopping at its first change.
    const int below = MatchingUnits(
        c, c.layout.UnitBelow(c.section, c.jointsBelow),
        [&](const CStringLayout::Unit& u) { return c.layout.Lower(u); }, wanted);
    const int above = MatchingUnits(
        c, c.layout.UnitAbove(c.section, c.jointsBelow),
        [&](const CStringLayout::Unit& u) { return c.layout.Higher(u); }, wanted);
    // The side with fewer matching joints decides. With 1 below, 3 above and 3 wanted, the finding
    // gives 1 and names the side below; a tie names below too.
    const int nearest = std::min(below, above);
    if (nearest >= wanted) {
        return std::nullopt;
    }
    const char* side = below <= above ? "below" : "above";
    return Warn(kRuleCrossover, nearest, wanted,
                zal::Format("Only %i %s of the jar's outside diameter and connection %s the jar "
                            "before a crossover; the rule asks for %i.",
                            nearest, nearest == 1 ? "joint" : "joints", side, wanted));
}

// Finds the larger of the two components next to the jar and reports it when it is wider than the
// jar. For a 6.5 in jar with 8 in below and 6.75 in above, the finding gives 8 in and names the
// side below.
std::optional<Finding> NeighbourOd(const CandidateContext& c) {
    if (!(c.jarOD > 0)) {
        return std::nullopt;
    }
    // Either neighbour may be none, so each is tested before its section is read.
    const std::optional<CStringLayout::Unit> units[] = {
        c.layout.UnitBelow(c.section, c.jointsBelow), c.layout.UnitAbove(c.section, c.jointsBelow)};
    const char* sides[] = {"below", "above"};
    // Starting from minus infinity lets the first neighbour present take the lead. With no
    // neighbour at all it stays there and the test against the jar's diameter gives no finding.
    double largest = -std::numeric_limits<double>::infinity();
    const char* side = sides[0];
    for (int k = 0; k < 2; ++k) {
        if (units[k] && c.layout.At(units[k]->section).bodyOD > largest) {
            largest = c.layout.At(units[k]->section).bodyOD;
            side = sides[k];
        }
    }
    // A neighbour of exactly the jar's diameter passes; no tolerance is applied here.
    if (!(largest > c.jarOD)) {
        return std::nullopt;
    }
    return Warn(kRuleNeighbourOd, largest, c.jarOD,
                std::string("The component ") + side + " the jar is " +
                    DiameterText(largest, c.units) + " across, larger than the jar's " +
                    DiameterText(c.jarOD, c.units) + ".");
}

}  // namespace

// Each rule function puts its own name into the findings it makes, so the name paired with it here
// must stay the same as the one it hands to Warn.
std::vector<CandidateRule> DefaultCandidateRules() {
    return {
        {kRuleNeutralPointMargin, NeutralPointMargin},
        {kRuleBitDistance, BitDistance},
        {kRuleStabilizerDistance, StabilizerDistance},
        {kRuleShockTool, ShockToolDistance},
        {kRuleDrillPipeDistance, DrillPipeDistance},
        {kRuleCrossover, Crossover},
        {kRuleNeighbourOd, NeighbourOd},
    };
}
