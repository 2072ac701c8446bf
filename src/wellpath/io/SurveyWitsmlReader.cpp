/*
 * Turns the first trajectory element of an XML text into survey stations in ft and degrees, or
 * returns one error and no stations. FindTrajectory locates the element, ReadSurveyWitsml collects
 * the station elements directly below it, ReadValue reads and converts each value, and
 * CheckSurveyStations judges the finished list. A build without pugixml gets a function of the
 * same signature that refuses every text, so callers need no condition of their own.
 */
#include "wellpath/io/SurveyWitsmlReader.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "wellpath/MessageSnippet.h"
#include "wellpath/SurveyStationCheck.h"

#if !ZAL_HAVE_PUGIXML

SurveyReadResult ReadSurveyWitsml(std::string_view) {
    SurveyReadResult result;
    result.error =
        "this build of the program reads no WITSML files (it was built without "
        "pugixml); export the survey as a text station list";
    return result;
}

#else

#include <pugixml.hpp>

namespace {

// A foot is exactly 0.3048 m, so 1000 m becomes about 3280.84 ft.
constexpr double kFeetPerMetre = 1 / 0.3048;
// A US survey foot is 1200/3937 m, slightly longer than the international foot: 10,000 ftUS
// becomes about 10,000.02 ft.
constexpr double kFeetPerUsSurveyFoot = 1200.0 / 3937.0 / 0.3048;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The element's name without a namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Looks at direct children only and takes the first match. The empty node returned otherwise tests
// as false.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == name) {
            return child;
        }
    }
    return {};
}

// A WITSML trajectory sits a few levels down; a file nested deeper than this is no survey.
constexpr std::size_t kMaxXmlDepth = 1000;

struct TrajectorySearch {
    pugi::xml_node trajectory;
    bool tooDeep = false;
};

// The first trajectory element in document order, found without recursion so that no nesting
// of the file can exhaust the stack.
TrajectorySearch FindTrajectory(const pugi::xml_node& root) {
    // Walks the tree in document order: down to the first child, else on to the next sibling, else
    // up. The depth is 1 for the root's children and follows each step down or up.
    pugi::xml_node node = root.first_child();
    std::size_t depth = 1;
    while (node) {
        if (node.type() == pugi::node_element) {
            if (LocalName(node) == "trajectory") {
                return {node, false};
            }
            if (node.first_child()) {
                // Tested before going down, so an element at level 1000 is still looked at and
                // only its children are out of reach. A trajectory met earlier in the document is
                // returned before a deeper part is seen.
                if (depth == kMaxXmlDepth) {
                    return {{}, true};
                }
                node = node.first_child();
                ++depth;
                continue;
            }
        }
        // Climbs until some ancestor has a next sibling. The root must be caught inside the loop:
        // above it parent() gives an empty node, which has no sibling either, and the loop would
        // not end.
        while (!node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == root) {
                return {};
            }
        }
        node = node.next_sibling();
    }
    return {};
}

// The element's whole text: every text and CDATA piece of it, also those on either side of a
// comment or a processing instruction.
std::string ElementText(const pugi::xml_node& node) {
    // The pieces are joined because a comment splits the text into separate nodes: 12, a comment
    // and 34 read as "1234", where child_value() would give only "12".
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first. The number
// must then use up the rest of the text: " +12.5 " gives 12.5, "12.5 ft" is refused. The value may
// have been written even when the result is false, so it must not be used then.
bool ReadNumber(std::string_view text, double& value) {
    while (!text.empty() && std::strchr(" \t\r\n", text.front()) != nullptr) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::strchr(" \t\r\n", text.back()) != nullptr) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The factor from the unit of measure to ft or degrees; 0 for one that is not known.
double LengthFactor(std::string_view uom) {
    // The match is exact and case counts. A missing uom attribute reads as an empty string, so it
    // also ends at 0 and is refused by ReadValue.
    if (uom == "ft") {
        return 1;
    }
    if (uom == "m") {
        return kFeetPerMetre;
    }
    if (uom == "ftUS" || uom == "usft") {
        return kFeetPerUsSurveyFoot;
    }
    return 0;
}

double AngleFactor(std::string_view uom) {
    if (uom == "dega" || uom == "deg") {
        return 1;
    }
    if (uom == "rad") {
        return kDegreesPerRadian;
    }
    return 0;
}

std::string StationName(std::size_t index, const pugi::xml_node& station) {
    // The index counts from 0 and the message from 1: index 0 with uid a1 gives station 1 (uid
    // "a1").
    std::string name = "station " + std::to_string(index + 1);
    const std::string_view uid = station.attribute("uid").value();
    if (!uid.empty()) {
        name += " (uid \"" + Snippet(uid) + "\")";
    }
    return name;
}

// One measured value of a station, converted; "" or a message.
std::string ReadValue(const pugi::xml_node& station, std::string_view name, bool isLength,
                      bool required, std::optional<double>& value) {
    const pugi::xml_node node = Child(station, name);
    if (!node) {
        // An absent optional value is no problem and leaves the value unset. An element that is
        // present but empty is different: it goes on and is refused as not a number.
        return required ? "has no " + std::string(name) : std::string();
    }
    double number = 0;
    const std::string text = ElementText(node);
    if (!ReadNumber(text, number)) {
        return std::string(name) + " \"" + Snippet(text) + "\" is not a number";
    }
    const std::string_view uom = node.attribute("uom").value();
    const double factor = isLength ? LengthFactor(uom) : AngleFactor(uom);
    // The exact comparison works because the factor functions return a literal 0 for an unknown
    // unit and never compute one.
    if (factor == 0) {
        return std::string(name) + " has unit \"" + Snippet(uom, 20) + "\", not " +
               (isLength ? "ft, m or ftUS" : "dega or rad");
    }
    value = number * factor;
    return {};
}

}  // namespace

SurveyReadResult ReadSurveyWitsml(std::string_view text) {
    SurveyReadResult result;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        result.error = "not readable XML at byte " + std::to_string(parsed.offset) + ": " +
                       parsed.description();
        return result;
    }
    const TrajectorySearch search = FindTrajectory(document);
    if (search.tooDeep) {
        result.error = "the XML is nested deeper than " + std::to_string(kMaxXmlDepth) + " levels";
        return result;
    }
    const pugi::xml_node trajectory = search.trajectory;
    if (!trajectory) {
        result.error = "the XML holds no WITSML trajectory element";
        return result;
    }
    // These are handles into the document and are valid only while it lives. They are kept after
    // the loop because the final check names a station by its index. Nodes and stations share that
    // index, since each node adds one station or ends the read.
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node child : trajectory.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == "trajectoryStation") {
            nodes.push_back(child);
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::optional<double> md, inc, azi, tvd;
        std::string problem = ReadValue(nodes[i], "md", true, true, md);
        // Each row points at one of the locals above. Once a problem is set the remaining values
        // are not read, so the first problem is the one reported, in the order md, incl, azi, tvd.
        for (auto [name, isLength, required, value] :
             {std::tuple{"incl", false, true, &inc}, std::tuple{"azi", false, true, &azi},
              std::tuple{"tvd", true, false, &tvd}}) {
            if (problem.empty()) {
                problem = ReadValue(nodes[i], name, isLength, required, *value);
            }
        }
        if (!problem.empty()) {
            result.error = StationName(i, nodes[i]) + ": " + problem;
            result.stations.clear();
            return result;
        }
        // With no problem found the three required values are set, so they can be dereferenced;
        // tvd is passed on as an optional.
        result.stations.push_back({*md, *inc, *azi, tvd});
    }
    if (!CheckSurveyStations(
            result.stations, [&](std::size_t i) { return StationName(i, nodes[i]); },
            result.error)) {
        result.stations.clear();
    }
    return result;
}

#endif
