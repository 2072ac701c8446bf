/*
 * Simulates the blow at each position of a list and names the best ones. RunBlowStudy works on a
 * copy of the input, makes the friction table once, builds and checks a setup per position,
 * simulates them together and then compares the results. Positions, setups, results and candidates
 * share one index order, and the best positions are indices into it. A fault in one setup ends the
 * study before anything is simulated.
 */
#include "advice/BlowStudy.h"

#include <algorithm>

#include "blow/JarBlow.h"
#include "wellpath/DragStudy.h"

void NameBestBlows(const BlowStudyInput& input, BlowStudyResult& result) {
    if (result.candidates.empty()) {
        return;
    }
    const std::size_t first = input.firstBest.value_or(0);
    // The last index is held to the list's end: 8 candidates with no lastBest give 7. The early
    // return for an empty list keeps size() - 1 from wrapping round. A first index beyond the last
    // names nothing.
    const std::size_t last =
        std::min(input.lastBest.value_or(result.candidates.size()), result.candidates.size() - 1);
    for (std::size_t i = first; i <= last && i < result.candidates.size(); ++i) {
        const BlowResult& r = result.candidates[i].result;
        if (!r.blow) {
            continue;
        }
        const auto at = [&result](std::optional<std::size_t> best) {
            return best ? &result.candidates[*best].result : nullptr;
        };
        // The test for no best yet comes first, so the null that the lambda may return is not
        // dereferenced. The strict comparison keeps the earlier position when two are equal.
        if (!result.byPeakForce ||
            r.peakForceAtStuckPoint > at(result.byPeakForce)->peakForceAtStuckPoint) {
            result.byPeakForce = i;
        }
        if (!result.byImpulse || r.impulse > at(result.byImpulse)->impulse) {
            result.byImpulse = i;
        }
    }
}

void ShareSurveyFriction(BlowStudyInput& input) {
    // The table belongs to one direction, so it must be made again when the direction changes.
    // Without a drag study any earlier table is cleared.
    input.friction = input.drag != nullptr ? SurveyFriction(*input.drag, input.direction) : nullptr;
}

std::optional<std::string> MakeBlowSetup(const BlowStudyInput& input, const BlowPosition& position,
                                         BlowSetup& setup) {
    const CBlowString blowString(input.string, position);
    setup = BlowSetup{};
    setup.sections = blowString.Sections();
    setup.direction = input.direction;
    setup.jarFeet = blowString.JarMiddleFeet();
    // A jar with its bottom at the bit held there has nothing below it: the jar itself is held.
    setup.stuckAtJar =
        input.stuck.atJar || (!(position.jarBottomFeet > 0) && !(input.stuck.heightFeet > 0));
    if (!setup.stuckAtJar) {
        // A stuck point level with the jar's bottom is refused too; the case of both at the bit
        // has already been taken as stuck at the jar.
        if (input.stuck.heightFeet >= position.jarBottomFeet) {
            return std::string("The stuck point must lie below the jar.");
        }
        setup.stuckFeet = blowString.DepthOf(std::max(input.stuck.heightFeet, 0.0));
    }
    setup.tripLoad = input.tripLoad;
    setup.strokeInches = input.strokeInches;
    setup.residual = input.residual;
    if (input.accelerator) {
        const AcceleratorSpec& a = *input.accelerator;
        // The user measures from the jar's top but the setup from its middle, so half the jar is
        // added: 60 ft above a 30 ft jar becomes 75 ft. Taking this from the jar's depth gives the
        // accelerator's depth, where the weight hanging below is found.
        const double distance =
            a.distanceFeet + 0.5 * (position.jarTopFeet - position.jarBottomFeet);
        setup.accelerator =
            BlowAccelerator{a.stiffness, a.precharge, a.strokeInches, distance,
                            blowString.WeightBelow(setup.jarFeet - distance, input.buoyancyFactor)};
    }
    if (input.drag != nullptr) {
        setup.sharedFriction = blowString.Friction(
            input.friction ? input.friction : SurveyFriction(*input.drag, input.direction));
    }
    setup.cellFeet = input.cellFeet;
    setup.keepHistory = input.keepHistory;
    return CheckBlowSetup(setup);
}

BlowStudyResult RunBlowStudy(const BlowStudyInput& given, unsigned threads) {
    BlowStudyInput input = given;
    ShareSurveyFriction(input);
    BlowStudyResult result;
    result.frictionFromSurvey = input.drag != nullptr && input.drag->IsOk();
    std::vector<BlowSetup> setups(input.positions.size());
    for (std::size_t i = 0; i < setups.size(); ++i) {
        if (auto fault = MakeBlowSetup(input, input.positions[i], setups[i])) {
            // The candidates made before the fault stay in the result with blank blows, so the
            // error must be looked at first.
            result.error = *fault;
            return result;
        }
        result.candidates.push_back({input.positions[i], {}});
    }
    const std::vector<BlowResult> results = SimulateBlows(setups, threads);
    for (std::size_t i = 0; i < results.size(); ++i) {
        result.candidates[i].result = results[i];
    }
    NameBestBlows(input, result);
    return result;
}
