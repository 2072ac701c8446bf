/*
 * Composes the study's first page as blocks of label and value rows, plus the grouped force and
 * length texts that the other study pages share. MakeStudySummary wraps its arguments in one
 * SummaryInput, and the block functions read from that without changing it. With a placement the
 * page goes from the recommended positions through the neutral point, firing and the rules to the
 * inputs; without one it explains the binding limit and then lists the inputs. Positions are
 * looked up in the check by their joints below the jar, and a missing one leaves its rows out.
 */
#include "study/StudySummary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "advice/CheckSettings.h"
#include "advice/CheckText.h"
#include "advice/FindingText.h"
#include "analysis/PlacementEngine.h"
#include "app/ZalJob.h"
#include "base/TextFormat.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "study/NoPlacementReason.h"
#include "study/StudyContents.h"
#include "wellpath/DragStudy.h"

namespace {

std::string Grouped(double value) {
    // Rounding comes before the sign test, so -0.4 becomes a zero and prints "0", not "-0".
    const double rounded = std::round(value);
    const std::string digits = zal::Format("%.0f", std::fabs(rounded));
    std::string text = rounded < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: in 1234567 that
        // is before the 2 (six left) and before the 5 (three left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

// The context every block reads.
struct SummaryInput {
    // References, not copies: the input is valid only while the arguments of MakeStudySummary are.
    const CZalJob& job;
    const StudyRequest& request;
    const StudyContents& contents;
    UnitSystem units;
    double bitDepthFeet;  // the measured depth of the bit
};

SummaryBlock JobBlock(const SummaryInput& in) {
    const RigInfo& rig = in.job.GetDrillingParams().GetRigInfo();
    const std::string file =
        in.job.assemblyFileName.empty()
            ? std::string("not saved")
            : (std::filesystem::path(in.job.lastLocation) / in.job.assemblyFileName).string();
    return {"The job",
            {{"Job file", file},
             {"Well", rig.wellName},
             {"Rig", rig.rigName},
             {"Company", rig.companyName},
             {"Date", in.request.dateText},
             {"Program", std::string("ZAL ") + ZAL_PROGRAM_VERSION}}};
}

SummaryBlock JarBlock(const SummaryInput& in) {
    const bool tk9 = in.job.jarType == JarType::Tk9;
    SummaryBlock block{"The jar", {{"Family", tk9 ? "TK9 (fires up and down)" : "TK5 (fires up)"}}};
    // Without a chosen jar the name and size rows are left out; the lock loads below come from the
    // job and are printed either way.
    if (const JarRecord* jar = in.job.GetPlacementEngine().GetChosenJar()) {
        block.rows.push_back({"Jar", in.units == Metric ? jar->metricName : jar->displayName});
        block.rows.push_back({"Size", DiameterText(jar->outsideDiameter, in.units) + ", " +
                                          LengthText(jar->jarLength, in.units) + " long"});
    }
    std::string loads = "up " + GroupedForce(in.job.lockUpLoad, in.units);
    // A down load of zero or less means that the jar does not fire down, the same test
    // FireDownText makes.
    loads += in.job.lockDownLoad > 0 ? ", down " + GroupedForce(in.job.lockDownLoad, in.units)
                                     : ", does not fire down";
    block.rows.push_back({"Lock loads", loads});
    return block;
}

// "jar 255 to 286 ft above the bit, 9,673 to 9,704 ft MD".
std::string Where(const SummaryInput& in, const CheckCandidate& c) {
    // Heights are measured up from the bit and depths down from surface, so a depth is the bit's
    // depth less the height: with the bit at 9,959 ft, a jar from 255 to 286 ft has its top at
    // 9,673 and its bottom at 9,704 ft MD.
    return "jar " + GroupedLength(c.jarBottomFeet, in.units) + " to " +
           GroupedLength(c.jarTopFeet, in.units) + " above the bit, top at " +
           GroupedLength(in.bitDepthFeet - c.jarTopFeet, in.units) + " MD, bottom at " +
           GroupedLength(in.bitDepthFeet - c.jarBottomFeet, in.units) + " MD";
}

// Null when no candidate has that number of joints below, so callers test the result. The pointer
// leads into the check's own list.
const CheckCandidate* Candidate(const CheckResult& check, std::int32_t jointsBelow) {
    for (const CheckCandidate& c : check.candidates) {
        if (c.jointsBelow == jointsBelow) {
            return &c;
        }
    }
    return nullptr;
}

// Both ends of the range belong to it.
bool InRange(const RecommendedRange& r, const CheckCandidate& c) {
    return c.jointsBelow >= r.firstJointsBelow && c.jointsBelow <= r.lastJointsBelow;
}

// "bit-distance at 1, 2; drill-pipe-distance at 9, 10 joints below", from the warnings of the
// engine's candidates outside the recommended range.
std::string Narrowed(const CheckResult& check) {
    // A list of pairs, not a map, so the rules are printed in the order in which they first warn.
    std::vector<std::pair<std::string, std::string>> rules;  // rule, joints
    for (const CheckCandidate& c : check.candidates) {
        // Without a recommended range nothing is passed over, and the warnings of all candidates
        // are listed.
        if (check.recommendedRange && InRange(*check.recommendedRange, c)) {
            continue;
        }
        for (const Finding& f : c.findings) {
            if (f.severity != FindingSeverity::Warning) {
                continue;
            }
            auto it = std::find_if(rules.begin(), rules.end(),
                                   [&](const auto& r) { return r.first == f.rule; });
            // A rule can warn twice at one position, so the number is compared with the last one
            // written: after "9, 10" a second 10 is dropped. With a single number in the text
            // rfind finds no space, and npos + 1 wraps to 0, so the whole text is compared.
            // Looking at the last number is enough because the findings of one candidate are
            // handled together.
            const std::string joints = std::to_string(c.jointsBelow);
            if (it == rules.end()) {
                rules.emplace_back(f.rule, joints);
            } else if (it->second.substr(it->second.rfind(' ') + 1) != joints) {
                it->second += ", " + joints;
            }
        }
    }
    std::string text;
    for (const auto& [rule, joints] : rules) {
        text += (text.empty() ? "" : "; ") + rule + " at " + joints;
    }
    return text.empty() ? "they agree: no rule warns inside the analysis's range"
                        : text + " joints below";
}

SummaryBlock PlacementBlock(const SummaryInput& in) {
    const CheckResult& check = in.contents.advice.check;
    const CDrillString& string = in.job.GetDrillString();
    SummaryBlock block{"Where the jar goes", {}};
    block.rows.push_back({"Recommended", RecommendedRangeText(check, string)});
    if (check.recommendedRange) {
        const RecommendedRange& r = *check.recommendedRange;
        // The two rows are looked up separately, so one can appear without the other.
        if (const CheckCandidate* low = Candidate(check, r.firstJointsBelow)) {
            block.rows.push_back({"Lowest position", Where(in, *low)});
        }
        if (const CheckCandidate* high = Candidate(check, r.lastJointsBelow)) {
            block.rows.push_back({"Highest position", Where(in, *high)});
        }
    }
    // This range is the analysis's own, read from the job; the rows above come from the check, and
    // the last row explains the gap between the two.
    const StringPosition& bottom = in.job.jarRangeBottom;
    const StringPosition& top = in.job.jarRangeTop;
    block.rows.push_back(
        {"Analysis's range", zal::Format("%i to %i ", bottom.jointsBelow, top.jointsBelow) +
                                 string.GetSectionLabel(bottom.sectionIndex) + "s below the Jar" +
                                 (in.job.tensionPlacement ? " (a tension placement)" : "")});
    block.rows.push_back({"Why they differ", Narrowed(check)});
    return block;
}

std::string NeutralHeights(const SummaryInput& in, const std::vector<double>& heights) {
    if (heights.empty()) {
        return "none";
    }
    std::string text;
    // A motion can have several neutral points, so they are joined in one row, in the order the
    // drag study gives.
    for (double h : heights) {
        text += (text.empty() ? "" : ", ") + GroupedLength(h, in.units);
    }
    return text + " above the bit";
}

SummaryBlock NeutralBlock(const SummaryInput& in, const CheckCandidate* high) {
    const StringPosition& neutral = in.job.GetPlacementEngine().GetNeutralPoint();
    SummaryBlock block{"Neutral point and compression", {}};
    std::string analysis = GroupedLength(neutral.feetFromBit, in.units) + " above the bit";
    // A negative index means that the neutral point lies in no section, and then its height stands
    // alone.
    if (neutral.sectionIndex >= 0) {
        analysis +=
            ", in the " + in.job.GetDrillString().GetSectionName(neutral.sectionIndex, in.units);
    }
    block.rows.push_back({"Analysis", analysis});
    // The survey's neutral points are added next to the analysis's own, so the two can be
    // compared.
    if (const DragStudy* drag = in.contents.Drag()) {
        block.rows.push_back(
            {"Drilling", NeutralHeights(in, drag->Of(Motion::Drilling).neutralPoints)});
        block.rows.push_back(
            {"Sliding", NeutralHeights(in, drag->Of(Motion::Sliding).neutralPoints)});
    }
    // The caller passes null when there is no recommended range or its highest position is not
    // among the candidates; the row on the jar is then left out.
    if (high != nullptr) {
        const double force = high->axialForceAtJarTop;
        const double wob = in.job.GetDrillingParams().GetWeightOnBit();
        std::string margin = GroupedForce(std::fabs(force), in.units) +
                             (force < 0 ? " tension" : " compression") +
                             " at the jar's top in the highest position";
        // Guards the division. With 30,000 lb on bit, a force of 6,000 lb at the jar's top reads
        // as 20 % of the weight on bit.
        if (wob > 0) {
            margin += zal::Format(", %.0f %% of the weight on bit", 100 * std::fabs(force) / wob);
        }
        block.rows.push_back({"At the jar", margin});
    }
    return block;
}

// Returns the first finding of the rule at this position, whatever its severity, or null.
const Finding* FindingOf(const CheckCandidate& c, std::string_view rule) {
    for (const Finding& f : c.findings) {
        if (f.rule == rule) {
            return &f;
        }
    }
    return nullptr;
}

// The pull at surface that fires the jar up at a position, and the slack-off that fires it
// down, from the analysis's weights (the drag as the hole drag figure).
struct StaticFiring {
    // All three are in pounds, and stay zero when FiringAt lacks a prepared string or a jar.
    double pull = 0;
    double setDownAvailable = 0;
    double setDownNeeded = 0;
};
StaticFiring FiringAt(const SummaryInput& in, const CheckCandidate& c) {
    const CPlacementEngine& engine = in.job.GetPlacementEngine();
    const CPreparedString* prepared = in.job.GetPreparedString();
    const JarRecord* jar = engine.GetChosenJar();
    StaticFiring firing;
    if (prepared == nullptr || jar == nullptr) {
        return firing;
    }
    const CDrillingParams& params = in.job.GetDrillingParams();
    // The position is taken at the jar's bottom, with the height cut to whole feet.
    const StringPosition p{static_cast<std::int32_t>(c.jarBottomFeet), c.jointsBelow,
                           in.job.GetDrillString().GetSectionKind(c.sectionIndex), c.sectionIndex};
    // The pump's pressure pushes the jar open, so this force helps it to fire up and works against
    // firing down. It is therefore taken off the pull and added to the set-down load: with 80,000
    // lb above the jar, lock loads of 50,000 up and 25,000 down and a pump force of 6,000, the
    // pull is 124,000 and the set-down needed 31,000.
    const double pumpOpen = params.GetDiffPressure() * jar->pumpOpenArea;
    firing.pull = engine.WeightAboveJar(*prepared, params, p, true) + in.job.lockUpLoad - pumpOpen;
    firing.setDownAvailable = engine.WeightAboveJar(*prepared, params, p, false);
    firing.setDownNeeded = in.job.lockDownLoad + pumpOpen;
    return firing;
}

std::string FireUpText(const SummaryInput& in, const CheckCandidate& low) {
    const double maxPull = in.job.GetDrillingParams().GetMaxOverpull();
    // The check's own fire-up finding is preferred, and its value is called a hookload; without
    // one the pull comes from the analysis's weights through FiringAt. The wording changes with
    // the source, so the reader can tell which figure it is.
    const Finding* f = FindingOf(low, kRuleFireUp);
    const double pull = f != nullptr ? f->value : FiringAt(in, low).pull;
    const std::string how = f != nullptr ? "a hookload of " : "a pull of ";
    // The distance to the limit is printed without a sign and the word gives the side: 310,000
    // against a Max Pull of 350,000 reads "40,000 lb below". A pull equal to the limit counts as
    // below, by 0.
    return how + GroupedForce(pull, in.units) + " fires it at the lowest position, " +
           GroupedForce(std::fabs(maxPull - pull), in.units) +
           (pull <= maxPull ? " below" : " above") + " the Max Pull of " +
           GroupedForce(maxPull, in.units);
}

std::string FireDownText(const SummaryInput& in, const CheckCandidate& high) {
    // Comes first, because a jar without a down load has nothing to compare below.
    if (!(in.job.lockDownLoad > 0)) {
        return "the jar does not fire down";
    }
    // A warning means that the jar cannot be fired down there, so the finding's own text is
    // quoted; at another severity its value is the hookload to slack off to.
    if (const Finding* f = FindingOf(high, kRuleFireDown)) {
        return f->severity == FindingSeverity::Warning
                   ? "it cannot be fired down at the highest position: " + f->text
                   : "a slack-off to a hookload of " + GroupedForce(f->value, in.units) +
                         " fires it at the highest position";
    }
    // Without a finding the answer comes from the static weights. Equality is enough to fire:
    // 31,000 available against 31,000 needed still passes.
    const StaticFiring firing = FiringAt(in, high);
    const std::string numbers = GroupedForce(firing.setDownAvailable, in.units) +
                                " to set down against " +
                                GroupedForce(firing.setDownNeeded, in.units) + " needed";
    return firing.setDownAvailable >= firing.setDownNeeded
               ? "setting down " + GroupedForce(firing.setDownNeeded, in.units) +
                     " on it fires it at the highest position (" + numbers + ")"
               : "it cannot be fired down at the highest position: " + numbers;
}

// Up is judged at the lowest position, where the most string hangs above the jar and has to be
// lifted, and down at the highest, where the least weight is left to set down. Those are the
// harder ends of the range for the static weights.
SummaryBlock FiringBlock(const SummaryInput& in, const CheckCandidate& low,
                         const CheckCandidate& high) {
    return {"Firing the jar",
            {{"Fire-up", FireUpText(in, low)}, {"Fire-down", FireDownText(in, high)}}};
}

// Every rule of the check: pass, or the worst finding at the recommended positions or of the
// string as a whole.
SummaryBlock RulesBlock(const SummaryInput& in) {
    const CheckResult& check = in.contents.advice.check;
    // Holds pointers into the check's lists, which outlive this function. Findings at positions
    // outside the recommended range are left out, as Narrowed reports their warnings.
    std::vector<const Finding*> findings;
    for (const CheckCandidate& c : check.candidates) {
        if (check.recommendedRange && InRange(*check.recommendedRange, c)) {
            for (const Finding& f : c.findings) {
                findings.push_back(&f);
            }
        }
    }
    // Findings of the whole string count even when there is no recommended range.
    for (const Finding& f : check.stringFindings) {
        findings.push_back(&f);
    }
    SummaryBlock block{"The rules at the recommended positions", {}};
    const CheckSettings& settings = in.job.Well().check;
    for (const CheckRule& rule : CheckRules()) {
        // A rule that cannot be switched gets no row, and neither does one that needs a survey
        // when there is no drag study: "pass" there would claim a test that was not made.
        if (!rule.switchable || (rule.needsSurvey && in.contents.Drag() == nullptr)) {
            continue;
        }
        const Finding* worst = nullptr;
        for (const Finding* f : findings) {
            // The first finding of the rule is held until a warning replaces it, so a warning wins
            // over a milder finding that came earlier or later. Among several warnings the last
            // one is shown, with the string's own coming after those of the positions.
            if (f->rule == rule.name &&
                (worst == nullptr || f->severity == FindingSeverity::Warning)) {
                worst = f;
            }
        }
        std::string result = "pass";
        // Tested before the findings, so that a rule switched off does not read as "pass" for
        // having none.
        if (!settings.IsOn(rule.name)) {
            result = "off";
        } else if (worst != nullptr) {
            result = std::string(SeverityName(worst->severity)) + ": " + worst->text;
        }
        block.rows.push_back({std::string(rule.name), result});
    }
    return block;
}

SummaryBlock InputsBlock(const SummaryInput& in) {
    const CDrillingParams& params = in.job.GetDrillingParams();
    const bool metric = in.units == Metric;
    SummaryBlock block{
        "The inputs that matter",
        {{"Weight on bit", GroupedForce(params.GetWeightOnBit(), in.units)},
         {"Mud weight", metric ? zal::Format("%.0f kg/m3", params.GetMudWeight() * PPG_TO_KGM3)
                               : zal::Format("%.2f lb/gal", params.GetMudWeight())},
         {"Max Pull", GroupedForce(params.GetMaxOverpull(), in.units)},
         {"Hole drag", GroupedForce(params.GetHoleDrag(), in.units)},
         {"Bit depth", GroupedLength(in.bitDepthFeet, in.units) + " MD"}}};
    const std::optional<WellSetup>& well = in.job.Well().setup;
    // The friction factors, tie-on and shoe belong to the well setup, so without one the block
    // ends with a row saying how the hole is treated.
    if (!well) {
        block.rows.push_back({"Survey", "none: a vertical hole, the drag as the hole drag figure"});
        return block;
    }
    block.rows.push_back({"Friction factors",
                          zal::Format("%.2f cased, %.2f open hole", well->ffCased, well->ffOpen)});
    block.rows.push_back(
        {"Survey", well->surveySource.empty() ? std::string("given") : well->surveySource});
    // A first station below surface means that the stretch above it is tied on: a first station at
    // 500 ft gives "to surface from the first station at 500 ft MD", and one at 0 says that the
    // survey starts there.
    const double first = well->stations.empty() ? 0 : well->stations.front().md;
    block.rows.push_back({"Tie-on", first > 0 ? "to surface from the first station at " +
                                                    GroupedLength(first, in.units) + " MD"
                                              : std::string("the survey starts at surface")});
    block.rows.push_back({"Shoe", well->shoeDepth
                                      ? GroupedLength(*well->shoeDepth, in.units) + " MD"
                                      : std::string("none: open hole all the way")});
    return block;
}

SummaryBlock NoPlacementBlock(const SummaryInput& in) {
    // The limits come from the analysis's search and the envelope from the advice, so the envelope
    // has to be computed even when no placement was found.
    const NoPlacementReason reason =
        ExplainNoPlacement(in.job.GetPlacementEngine().Result().limits, in.contents.advice.envelope,
                           in.units, in.job.GetDrillString());
    SummaryBlock block{
        "No placement found",
        {{"The limit that binds", reason.limit}, {"What would change it", reason.change}}};
    if (!reason.envelope.empty()) {
        block.rows.push_back({"The envelope", reason.envelope});
    }
    return block;
}

// With a well setup the setup decides the bit's depth from the string's length. Without one the
// hole is taken as vertical and the string as reaching from surface to bit, so its length is the
// depth.
double BitDepthFeet(const CZalJob& job) {
    const std::optional<WellSetup>& well = job.Well().setup;
    const double length = job.GetDrillString().GetTotalLength();
    return well ? well->BitDepth(length) : length;
}

}  // namespace

// Takes pounds in both unit systems and converts here, so callers must not convert first.
std::string GroupedForce(double pounds, UnitSystem units) {
    return units == Metric ? Grouped(pounds * LB_TO_DAN) + " daN" : Grouped(pounds) + " lb";
}

std::string GroupedLength(double feet, UnitSystem units) {
    if (units != Metric) {
        return Grouped(feet) + " ft";
    }
    const double metres = feet * FT_TO_M;
    // Rounding to tenths comes before the split into whole and fraction. For 3,047.96 m this gives
    // 3,048.0; splitting first would leave 3,047 with a fraction that rounds to ten tenths,
    // printed as "3,047.10".
    const double tenths = std::round(metres * 10) / 10;
    const double whole = std::trunc(tenths);
    return Grouped(whole) + zal::Format(".%.0f m", std::round(std::fabs(tenths - whole) * 10));
}

SummaryPage MakeStudySummary(const CZalJob& job, const StudyRequest& request,
                             const StudyContents& contents) {
    const SummaryInput in{job, request, contents, contents.units, BitDepthFeet(job)};
    SummaryPage page{"Placement study: the recommendation", {JobBlock(in), JarBlock(in)}};
    const CheckResult& check = contents.advice.check;
    // Returns before the placement blocks, which describe positions that do not exist here.
    if (!request.placementFound) {
        page.blocks.push_back(NoPlacementBlock(in));
        page.blocks.push_back(InputsBlock(in));
        return page;
    }
    page.blocks.push_back(PlacementBlock(in));
    const CheckCandidate* low = nullptr;
    const CheckCandidate* high = nullptr;
    // Both pointers stay null without a range, which drops the jar's row from the neutral block
    // and the whole firing block.
    if (check.recommendedRange) {
        low = Candidate(check, check.recommendedRange->firstJointsBelow);
        high = Candidate(check, check.recommendedRange->lastJointsBelow);
    }
    page.blocks.push_back(NeutralBlock(in, high));
    if (low != nullptr && high != nullptr) {
        page.blocks.push_back(FiringBlock(in, *low, *high));
    }
    // Needs no low or high position: without a range it still reports the findings of the string
    // as a whole.
    page.blocks.push_back(RulesBlock(in));
    page.blocks.push_back(InputsBlock(in));
    return page;
}
