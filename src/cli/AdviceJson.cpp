/*
 * Turns the advice results into JSON by two routes. The placement check is built as a whole tree,
 * whose keys keep the order they are inserted in, and returned as text; small helpers make its
 * findings, indices and blow parts. The operating envelope goes cell by cell straight to the
 * stream, so no tree of it is held in memory. On both routes a missing value is mostly written as
 * null, so that readers find the same keys.
 */
#include "cli/AdviceJson.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"
#include "app/io/BlowSettingsJson.h"
#include "cli/BlowJson.h"
#include "cli/JsonStream.h"
#include "cli/JsonText.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

// Starting from array() makes an empty list print as [], where a default JSON value would print as
// null.
OrderedJson FindingsJson(const std::vector<Finding>& findings) {
    OrderedJson list = OrderedJson::array();
    for (const Finding& f : findings) {
        OrderedJson json;
        json["rule"] = f.rule;
        json["severity"] = SeverityName(f.severity);
        json["value"] = f.value;
        json["limit"] = f.limit;
        // The JSON library throws on dumping bytes that are not UTF-8, so the text is converted
        // first: a Latin-1 degree sign, byte B0, becomes C2 B0.
        json["text"] = Latin1ToUtf8(f.text);
        list.push_back(std::move(json));
    }
    return list;
}

// The stream cannot go back, so every key must be followed at once by its value, and each Begin
// needs its End.
void WriteCellJson(const EnvelopeCell& cell, CJsonStream& json) {
    json.BeginObject();
    json.Key("placementFound");
    json.Bool(cell.placementFound);
    json.Key("tensionPlacement");
    json.Bool(cell.tensionPlacement);
    const std::pair<const char*, long long> found[] = {
        {"sectionIndex", cell.sectionIndex},
        {"bottomJointsBelow", cell.bottomJointsBelow},
        {"topJointsBelow", cell.topJointsBelow}};
    for (const auto& [name, value] : found) {
        json.Key(name);
        // Without a placement the numbers in the cell mean nothing, so null is written in place of
        // a figure that could pass for a real joint count.
        if (cell.placementFound) {
            json.Integer(value);
        } else {
            json.Null();
        }
    }
    json.EndObject();
}

// Tests whether an index is present, not its value: 0 is the first candidate and must print as 0,
// not null.
OrderedJson Index(const std::optional<std::size_t>& index) {
    return index ? OrderedJson(*index) : OrderedJson(nullptr);
}

OrderedJson BlowDirectionJson(const CheckBlowDirection& d) {
    OrderedJson json;
    json["tripLoad"] = d.tripLoad;
    json["stroke"] = d.strokeInches;
    // An empty reason means the direction was not skipped, and becomes null.
    json["skipped"] = d.skipped.empty() ? OrderedJson(nullptr) : OrderedJson(d.skipped);
    json["byPeakForce"] = Index(d.study.byPeakForce);
    json["byImpulse"] = Index(d.study.byImpulse);
    return json;
}

// Blows are matched to candidates by position alone. A study with fewer entries than there are
// candidates, or none, gives null for the rest.
OrderedJson BlowOfCandidate(const CheckBlowDirection& d, std::size_t i) {
    return i < d.study.candidates.size() ? BlowResultJson(d.study.candidates[i].result)
                                         : OrderedJson(nullptr);
}

// The blow up and down at every candidate, in the candidates' order; the indices of the best
// count in that order too.
OrderedJson CheckBlowJson(const CheckResult& result) {
    if (!result.blow) {
        return nullptr;
    }
    const CheckBlow& blow = *result.blow;
    OrderedJson json;
    json["frictionFromSurvey"] = blow.frictionFromSurvey;
    json["up"] = BlowDirectionJson(blow.up);
    json["down"] = BlowDirectionJson(blow.down);
    // The key appears only when the settings differ from the defaults, so its absence tells a
    // reader that the defaults were used.
    if (!blow.settings.IsDefault()) {
        json["settings"] = BlowSettingsJson<OrderedJson>(blow.settings);
    }
    OrderedJson candidates = OrderedJson::array();
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        OrderedJson candidate;
        candidate["jointsBelow"] = result.candidates[i].jointsBelow;
        candidate["sectionIndex"] = result.candidates[i].sectionIndex;
        candidate["up"] = BlowOfCandidate(blow.up, i);
        candidate["down"] = BlowOfCandidate(blow.down, i);
        // The blow's findings may be fewer than the candidates; the bounds check turns the missing
        // ones into an empty list.
        candidate["findings"] =
            FindingsJson(i < blow.findings.size() ? blow.findings[i] : std::vector<Finding>{});
        candidates.push_back(std::move(candidate));
    }
    json["candidates"] = std::move(candidates);
    return json;
}

}  // namespace

std::string CheckResultJson(const CheckResult& result,
                            const std::vector<std::string>* surveyNotes) {
    OrderedJson json;
    // A null pointer leaves the key out, while an empty list still writes []. It must be set
    // before the other keys to come first.
    if (surveyNotes != nullptr) {
        json["surveyNotes"] = *surveyNotes;
    }
    json["placementFound"] = result.placementFound;
    OrderedJson candidates = OrderedJson::array();
    for (const CheckCandidate& c : result.candidates) {
        OrderedJson candidate;
        candidate["jointsBelow"] = c.jointsBelow;
        candidate["sectionIndex"] = c.sectionIndex;
        candidate["jarBottomFeet"] = c.jarBottomFeet;
        candidate["jarTopFeet"] = c.jarTopFeet;
        candidate["axialForceAtJarTop"] = c.axialForceAtJarTop;
        candidate["findings"] = FindingsJson(c.findings);
        candidates.push_back(std::move(candidate));
    }
    json["candidates"] = std::move(candidates);
    json["stringFindings"] = FindingsJson(result.stringFindings);
    json["blow"] = CheckBlowJson(result);
    if (result.recommendedRange) {
        OrderedJson range;
        range["firstJointsBelow"] = result.recommendedRange->firstJointsBelow;
        range["lastJointsBelow"] = result.recommendedRange->lastJointsBelow;
        range["sectionIndex"] = result.recommendedRange->sectionIndex;
        // Names the rules that had to be left out to find a range; without this key the range was
        // found with the rules in force.
        if (result.rangeWithoutBrokenRules) {
            range["foundWithout"] = result.brokenEverywhere;
        }
        json["recommendedRange"] = std::move(range);
    } else {
        json["recommendedRange"] = nullptr;
    }
    return json.dump(2) + "\n";
}

void WriteEnvelopeJson(const OperatingEnvelope& envelope, std::ostream& out) {
    CJsonStream json(out);
    json.BeginObject();
    // The axes come from the shown values but the cells are counted by mud and wob, so each shown
    // axis must match its counterpart in length and order for readers to pair them.
    for (const auto& [name, axis] :
         {std::pair{"wob", &envelope.shownWob}, std::pair{"mud", &envelope.shownMud}}) {
        json.Key(name);
        json.BeginArray();
        for (const double value : *axis) {
            json.Number(value);
        }
        json.EndArray();
    }
    json.Key("cells");
    json.BeginArray();
    // Mud is the outer index: two muds and three wobs give two rows of three cells.
    for (std::size_t m = 0; m < envelope.mud.size(); ++m) {
        json.BeginArray();
        for (std::size_t w = 0; w < envelope.wob.size(); ++w) {
            WriteCellJson(envelope.At(m, w), json);
        }
        json.EndArray();
    }
    json.EndArray();
    json.EndObject();
}
