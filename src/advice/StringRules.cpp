/*
 * Turns the neutral height of the drilling force profile and the outcome of the placement search
 * into findings about the whole string. Two rules run independently, each only when the settings
 * have it on, and append to one list, the drill pipe rule first. Nothing is kept between calls,
 * and an empty list means that neither rule had anything to report.
 */
#include "advice/StringRules.h"

#include <optional>
#include <string>

#include "advice/AxialForceProfile.h"
#include "advice/CheckSettings.h"
#include "advice/FindingText.h"
#include "advice/PlacementOutcome.h"
#include "advice/StringLayout.h"
#include "data/JarCatalogue.h"
#include "model/ItemKind.h"

namespace {

// The drill pipe section the neutral point lies in, and the feet of it below the neutral point.
std::optional<double> DrillPipeInCompression(const CStringLayout& layout,
                                             const AxialForceProfile& drilling) {
    const std::optional<double> neutral = drilling.NeutralHeight();
    if (!neutral) {
        return std::nullopt;
    }
    for (int n = 0; n < layout.SectionCount(); ++n) {
        const CStringLayout::Section& s = layout.At(n);
        // The bottom is excluded and the top included, so a point on a boundary counts to the
        // section below. With drill pipe from 600 ft, a neutral height of 600 gives nothing and
        // 645 gives 45 ft.
        if (KindTraitsOf(s.kind).drillPipe && s.quantity > 0 && *neutral > s.bottomFeet &&
            *neutral <= s.TopFeet()) {
            return *neutral - s.bottomFeet;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Finding> CheckString(const StringCheckInput& input) {
    std::vector<Finding> findings;
    if (input.settings.IsOn(kRuleDrillPipeInCompression)) {
        if (const std::optional<double> feet =
                DrillPipeInCompression(input.layout, input.drilling)) {
            findings.push_back(
                {std::string(kRuleDrillPipeInCompression), FindingSeverity::Warning, *feet, 0.0,
                 "The neutral point lies in the drill pipe: " + LengthText(*feet, input.units) +
                     " of drill pipe are in compression while drilling."});
        }
    }
    const PlacementOutcome& outcome = input.outcome;
    // Without a placement tensionPlacement is false too, which would read as a compression
    // placement and give a TK5 job a note about a jar that was never placed.
    if (input.settings.IsOn(kRuleJarFamily) && outcome.placementFound) {
        const bool tk9 = input.jarType == JarType::Tk9;
        if (outcome.tensionPlacement && tk9) {
            findings.push_back({std::string(kRuleJarFamily), FindingSeverity::Info, 0.0, 0.0,
                                "A TK9 jar in a tension placement: the hydraulic-mechanical "
                                "jar is here run where it hangs in tension while drilling."});
        } else if (!outcome.tensionPlacement && !tk9) {
            findings.push_back({std::string(kRuleJarFamily), FindingSeverity::Info, 0.0, 0.0,
                                "A TK5 jar in a compression placement: the hydraulic jar is "
                                "here run where it stands in compression while drilling."});
        }
    }
    return findings;
}
