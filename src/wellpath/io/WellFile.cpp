/*
 * Converts a well setup to its JSON file and back. Reading goes through the shared JSON reader to
 * ReadWellJson and ReadSetup, which tests the format mark and the version before any data, fills
 * the setup part by part and ends with CheckWellSetup. Writing builds the object in WellFileJson,
 * turns it into text in WellFileText and stores it with WriteWellFile. The member names are
 * spelled out separately in each direction, so a member added to one must be added to the other.
 */
#include "wellpath/io/WellFile.h"

#include <cmath>

#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "wellpath/SurveyStationCheck.h"
#include "wellpath/io/JsonFile.h"
#include "wellpath/io/SurveyFile.h"

namespace {

using Json = JsonValue;
constexpr std::string_view kWellFileKind = "a well file";

// A value that is not set is written as an explicit null, which ReadOptional reads back as not
// set.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// A member that is absent or null gives no value; a number gives it; anything else is refused.
bool ReadOptional(const Json& object, const char* name, std::optional<double>& value,
                  std::string& error) {
    // An absent or null member leaves the value untouched, so whatever the caller put there stays.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return true;
    }
    if (!it->is_number()) {
        error = std::string("\"") + name + "\" is not a number";
        return false;
    }
    value = it->get<double>();
    return true;
}

// Builds on ReadOptional, so a null counts as missing here. On failure the value keeps what it
// had, such as a default.
bool ReadNumber(const Json& object, const char* name, double& value, std::string& error) {
    std::optional<double> read;
    if (!ReadOptional(object, name, read, error)) {
        return false;
    }
    if (!read) {
        error = std::string("\"") + name + "\" is missing";
        return false;
    }
    value = *read;
    return true;
}

bool ReadStations(const Json& survey, WellSetup& setup, std::string& error) {
    const auto stations = survey.find("stations");
    if (stations == survey.end() || !stations->is_array()) {
        error = "the survey has no \"stations\" list";
        return false;
    }
    for (std::size_t i = 0; i < stations->size(); ++i) {
        const Json& item = (*stations)[i];
        SurveyStation station;
        // The chain stops at the first member that fails, which leaves that member's message in
        // the error. An item that is not an object fails before any message is set, and the empty
        // error then selects the text "not an object"; the error must therefore be empty on entry.
        const bool ok = item.is_object() && ReadNumber(item, "md", station.md, error) &&
                        ReadNumber(item, "inc", station.inc, error) &&
                        ReadNumber(item, "azi", station.azi, error) &&
                        ReadOptional(item, "tvd", station.tvd, error);
        if (!ok) {
            error = "station " + std::to_string(i + 1) + ": " +
                    (error.empty() ? "not an object" : error);
            return false;
        }
        // Stations are added as they are read, so a later failure leaves a partial list behind;
        // ReadWellJson discards it with the rest of the setup.
        setup.stations.push_back(station);
    }
    return CheckSurveyStations(
        setup.stations, [](std::size_t i) { return "station " + std::to_string(i + 1); }, error);
}

// One drill pipe grade: {"section": N (none: every drill pipe section), "grade": "G-105",
// "class": "new" | "premium", "wall": IN (for a pipe outside the API table)}.
bool ReadPipeGrade(const Json& json, PipeGradeChoice& choice, std::string& error) {
    const auto grade = json.find("grade");
    // An absent grade, one that is not a string and an unknown name all end as no value and share
    // one message.
    const std::optional<PipeGrade> read = grade != json.end() && grade->is_string()
                                              ? PipeGradeFromName(grade->get<std::string>())
                                              : std::nullopt;
    if (!read) {
        error = "\"grade\" is not E-75, X-95, G-105 or S-135";
        return false;
    }
    choice.grade = *read;
    // Without a class the choice keeps its default. A null is refused here, unlike in the members
    // read through ReadOptional.
    if (const auto pipeClass = json.find("class"); pipeClass != json.end()) {
        const std::optional<PipeClass> c = pipeClass->is_string()
                                               ? PipeClassFromName(pipeClass->get<std::string>())
                                               : std::nullopt;
        if (!c) {
            error = "\"class\" is not new or premium";
            return false;
        }
        choice.pipeClass = *c;
    }
    std::optional<double> section;
    if (!ReadOptional(json, "section", section, error) ||
        !ReadOptional(json, "wall", choice.wall, error)) {
        return false;
    }
    // The range is tested before the conversion to int below, so that the cast cannot overflow: 0
    // and 999 pass, while -1, 2.5 and 1000 are refused.
    if (section && !(*section >= 0 && *section < 1000 && *section == std::floor(*section))) {
        error = "\"section\" is not a section index";
        return false;
    }
    // -1 means that no section was given. PipeLimitsJson leaves a negative section out again, so
    // the choice survives being written and read.
    choice.section = section ? static_cast<int>(*section) : -1;
    return true;
}

// "pipeLimits": {"designFactor", "hookCapacity", "makeUpTorque", "grades": [...]}, all optional.
bool ReadPipeLimits(const Json& json, StringLimitsSetup& limits, std::string& error) {
    const auto it = json.find("pipeLimits");
    if (it == json.end() || it->is_null()) {
        return true;
    }
    std::optional<double> designFactor;
    // The object test has to come first: find on any other kind of value returns end(), so a
    // number or a list would pass as an object with every member absent.
    if (!it->is_object() || !ReadOptional(*it, "designFactor", designFactor, error) ||
        !ReadOptional(*it, "hookCapacity", limits.hookCapacity, error) ||
        !ReadOptional(*it, "makeUpTorque", limits.makeUpTorque, error)) {
        error = "\"pipeLimits\": " + (error.empty() ? "not an object" : error);
        return false;
    }
    // A missing or null design factor takes the default, while the other two limits stay unset.
    limits.designFactor = designFactor.value_or(kDefaultDesignFactor);
    const auto grades = it->find("grades");
    if (grades == it->end()) {
        return true;
    }
    // The array test in the condition keeps the loop from indexing any other kind of value. Such a
    // value, null included, skips the loop and is refused just after it.
    for (std::size_t i = 0; grades->is_array() && i < grades->size(); ++i) {
        PipeGradeChoice choice;
        if (!(*grades)[i].is_object() || !ReadPipeGrade((*grades)[i], choice, error)) {
            error = "\"pipeLimits\" grade " + std::to_string(i + 1) + ": " +
                    (error.empty() ? "not an object" : error);
            return false;
        }
        limits.pipes.push_back(choice);
    }
    if (!grades->is_array()) {
        error = "\"pipeLimits\": \"grades\" is not a list";
        return false;
    }
    return true;
}

Json PipeLimitsJson(const StringLimitsSetup& limits) {
    Json grades = Json::array();
    for (const PipeGradeChoice& choice : limits.pipes) {
        // A braced list of pairs that each start with a string becomes a JSON object. The section
        // and the wall are added only when set, as the reader treats their absence as not given.
        Json grade{{"grade", PipeGradeName(choice.grade)},
                   {"class", PipeClassName(choice.pipeClass)}};
        if (choice.section >= 0) {
            grade["section"] = choice.section;
        }
        if (choice.wall) {
            grade["wall"] = *choice.wall;
        }
        grades.push_back(std::move(grade));
    }
    return {{"designFactor", limits.designFactor},
            {"hookCapacity", Optional(limits.hookCapacity)},
            {"makeUpTorque", Optional(limits.makeUpTorque)},
            {"grades", std::move(grades)}};
}

bool ReadSetup(const Json& json, WellSetup& setup, std::string& error) {
    // A document that is not an object gets end() here, so it is refused with the same message as
    // one without the format member.
    const auto format = json.is_object() ? json.find("format") : json.end();
    if (format == json.end() || !format->is_string() ||
        format->get<std::string>() != kWellFileFormat) {
        error = R"(not a ZAL well file (no "format": "ZAL well"))";
        return false;
    }
    const auto version = json.find("version");
    // The value must be an integer in the file, so 1.0 is refused, and a version above the newest
    // known one is refused before its data is looked at.
    if (version == json.end() || !version->is_number_integer() || version->get<long long>() < 1 ||
        version->get<long long>() > kWellFileVersion) {
        error = "well file version " +
                (version == json.end() ? "missing" : version->dump().substr(0, 20)) +
                " is not one this program reads (1 to " + std::to_string(kWellFileVersion) + ")";
        return false;
    }
    const auto survey = json.find("survey");
    if (survey == json.end() || !survey->is_object()) {
        error = "the well file has no \"survey\"";
        return false;
    }
    // The source is for display only, so one that is missing or not a string is passed over
    // without refusing the file.
    if (const auto source = survey->find("source");
        source != survey->end() && source->is_string()) {
        setup.surveySource = source->get<std::string>();
    }
    if (!ReadStations(*survey, setup, error)) {
        return false;
    }
    // These members may be absent or null. Whether their values make sense together is left to
    // CheckWellSetup at the end, when all of them are known.
    if (!ReadOptional(json, "bitDepth", setup.bitDepth, error) ||
        !ReadOptional(json, "shoeDepth", setup.shoeDepth, error) ||
        !ReadOptional(json, "casingInsideDiameter", setup.casingInsideDiameter, error) ||
        !ReadOptional(json, "torqueOnBit", setup.torqueOnBit, error)) {
        return false;
    }
    // Without this member the setup keeps its default factors. When it is present, both factors
    // are required, and a null is refused as not an object.
    if (const auto friction = json.find("frictionFactors"); friction != json.end()) {
        if (!friction->is_object() || !ReadNumber(*friction, "cased", setup.ffCased, error) ||
            !ReadNumber(*friction, "open", setup.ffOpen, error)) {
            error = "\"frictionFactors\": " + (error.empty() ? "not an object" : error);
            return false;
        }
    }
    if (!ReadPipeLimits(json, setup.limits, error)) {
        return false;
    }
    // The file keeps its own units, ft, in and ft lb: a refusal quotes the number it holds.
    return CheckWellSetup(setup, Imperial, error);
}

}  // namespace

std::filesystem::path WellFilePathFor(const std::filesystem::path& jobFile) {
    std::filesystem::path path = jobFile;
    // Only the last extension is replaced: a.json gives a.well.json, and a.b.json gives
    // a.b.well.json.
    path.replace_extension(".well.json");
    return path;
}

Json WellFileJson(const WellSetup& setup) {
    Json json;
    // The JSON type keeps members in the order they are added, so the order of these statements is
    // the order in the file.
    json["format"] = kWellFileFormat;
    json["version"] = kWellFileVersion;
    Json stations = Json::array();
    for (const SurveyStation& s : setup.stations) {
        Json station;
        station["md"] = s.md;
        station["inc"] = s.inc;
        station["azi"] = s.azi;
        // Left out when not set, unlike the optional depths below, which are written as null; the
        // reader takes both as not given.
        if (s.tvd) {
            station["tvd"] = *s.tvd;
        }
        stations.push_back(std::move(station));
    }
    json["survey"] = {{"source", setup.surveySource}, {"stations", std::move(stations)}};
    json["bitDepth"] = Optional(setup.bitDepth);
    json["shoeDepth"] = Optional(setup.shoeDepth);
    json["casingInsideDiameter"] = Optional(setup.casingInsideDiameter);
    json["frictionFactors"] = {{"cased", setup.ffCased}, {"open", setup.ffOpen}};
    json["torqueOnBit"] = Optional(setup.torqueOnBit);
    // Written only when given, so that a well without them keeps the bytes it had.
    if (setup.limits != StringLimitsSetup{}) {
        json["pipeLimits"] = PipeLimitsJson(setup.limits);
    }
    return json;
}

std::string WellFileText(const WellSetup& setup) {
    // The replace handler matters for the source name: bytes that are not valid UTF-8 become
    // replacement characters, where the default handler would throw. The indent is two spaces.
    return WellFileJson(setup).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

WellFileResult ReadWellJson(const Json& json) {
    WellFileResult result;
    if (!ReadSetup(json, result.setup, result.error)) {
        // ReadSetup fills the setup as it goes, so a failure is followed by a reset and the caller
        // never gets half a well with the error.
        result.setup = WellSetup{};
    }
    return result;
}

WellFileResult ParseWellFile(std::string_view text) {
    Json json;
    WellFileResult result;
    // When the parse fails, the result holds its error and a default setup.
    return ParseJsonText(text, kWellFileKind, json, result.error) ? ReadWellJson(json) : result;
}

WellFileResult ReadWellFile(const std::filesystem::path& path) {
    Json json;
    WellFileResult result;
    if (ReadJsonFile(path, kMaxWellFileBytes, kWellFileKind, json, result.error)) {
        result = ReadWellJson(json);
    }
    // Failures of the read, the parse and the setup all arrive here without the file's name, so it
    // is added once for all of them.
    if (!result.IsOk()) {
        result.error = JsonFileMessage(path, result.error);
    }
    return result;
}

bool WriteWellFile(const std::filesystem::path& path, const WellSetup& setup, std::string& error) {
    std::string reason;
    // The caller's error is written only on failure; on success it keeps whatever it held.
    if (!zal::WriteFileSafely(path, WellFileText(setup), reason)) {
        error = Quoted(path) + " cannot be written: " + reason;
        return false;
    }
    return true;
}
