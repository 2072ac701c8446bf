#include "cli/AdviceJson.h"

#include <nlohmann/json.hpp>

#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"
#include "cli/JsonText.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson FindingsJson(const std::vector<Finding>& findings) {
    OrderedJson list = OrderedJson::array();
    for (const Finding& f : findings) {
        OrderedJson json;
        json["rule"] = f.rule;
        json["severity"] = SeverityName(f.severity);
        json["value"] = f.value;
        json["limit"] = f.limit;
        json["text"] = Latin1ToUtf8(f.text);
        list.push_back(std::move(json));
    }
    return list;
}

OrderedJson CellJson(const EnvelopeCell& cell) {
    OrderedJson json;
    json["placementFound"] = cell.placementFound;
    json["tensionPlacement"] = cell.tensionPlacement;
    if (cell.placementFound) {
        json["sectionIndex"] = cell.sectionIndex;
        json["bottomJointsBelow"] = cell.bottomJointsBelow;
        json["topJointsBelow"] = cell.topJointsBelow;
    } else {
        json["sectionIndex"] = nullptr;
        json["bottomJointsBelow"] = nullptr;
        json["topJointsBelow"] = nullptr;
    }
    return json;
}

}  // namespace

std::string CheckResultJson(const CheckResult& result) {
    OrderedJson json;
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
    if (result.recommendedRange) {
        OrderedJson range;
        range["firstJointsBelow"] = result.recommendedRange->firstJointsBelow;
        range["lastJointsBelow"] = result.recommendedRange->lastJointsBelow;
        range["sectionIndex"] = result.recommendedRange->sectionIndex;
        if (result.rangeWithoutBrokenRules) {
            range["foundWithout"] = result.brokenEverywhere;
        }
        json["recommendedRange"] = std::move(range);
    } else {
        json["recommendedRange"] = nullptr;
    }
    return json.dump(2) + "\n";
}

std::string EnvelopeJson(const OperatingEnvelope& envelope) {
    OrderedJson json;
    json["wob"] = envelope.shownWob;
    json["mud"] = envelope.shownMud;
    OrderedJson rows = OrderedJson::array();
    for (std::size_t m = 0; m < envelope.mud.size(); ++m) {
        OrderedJson row = OrderedJson::array();
        for (std::size_t w = 0; w < envelope.wob.size(); ++w) {
            row.push_back(CellJson(envelope.At(m, w)));
        }
        rows.push_back(std::move(row));
    }
    json["cells"] = std::move(rows);
    return json.dump(2) + "\n";
}
