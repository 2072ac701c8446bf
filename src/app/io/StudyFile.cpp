/*
 * Turns a job's well, check settings and blow settings into the study file's JSON text and back,
 * and finds that file beside the job file. A read passes through ReadStudyJson, which tests the
 * format and version before ReadWell hands each section to its own reader. The readers answer
 * false with a message in error, and the first failure ends the read; the half-filled JobWell is
 * then dropped, so the caller gets a whole well or a message. A section that is absent keeps its
 * defaults.
 */
#include "app/io/StudyFile.h"

#include <iterator>
#include <system_error>
#include <utility>

#include "app/io/BlowSettingsJson.h"
#include "base/SafeFileWriter.h"
#include "wellpath/io/JsonFile.h"
#include "wellpath/io/WellFile.h"

namespace {

using Json = JsonValue;
constexpr std::string_view kStudyFileKind = "a study file";

// Walks the rule table rather than the settings, so a rule added there is written without a change
// here. A limit is written even for a rule that is off, so switching the rule on again finds the
// same number.
Json CheckJson(const CheckSettings& check) {
    Json limits = Json::object();
    Json off = Json::array();
    for (const CheckRule& rule : CheckRules()) {
        if (rule.HasLimit()) {
            limits[std::string(rule.name)] = rule.get(check);
        }
        if (!check.IsOn(rule.name)) {
            off.push_back(std::string(rule.name));
        }
    }
    return {{"limits", std::move(limits)},
            {"jarLengthFromCatalogue", check.jarLengthFromCatalogue},
            {"off", std::move(off)}};
}

// Every limit through the rule table's own range check; a rule the table does not know is
// refused, since a limit dropped unseen would change the advice.
bool ReadCheck(const Json& json, CheckSettings& check, std::string& error) {
    if (!json.is_object()) {
        error = "\"check\" is not an object";
        return false;
    }
    const auto limits = json.find("limits");
    if (limits != json.end()) {
        if (!limits->is_object()) {
            error = "\"check\": \"limits\" is not an object";
            return false;
        }
        for (const auto& [name, value] : limits->items()) {
            const CheckRule* rule = FindCheckRule(name);
            if (rule == nullptr || !rule->HasLimit()) {
                error = "\"check\": unknown limit \"" + name + "\"";
                return false;
            }
            // The type is tested first, so when a number is refused, error already holds
            // SetCheckLimit's own message and is kept behind the prefix.
            if (!value.is_number() || !SetCheckLimit(check, *rule, value.get<double>(), error)) {
                error = "\"check\": " +
                        (value.is_number() ? error : "\"" + name + "\" is not a number");
                return false;
            }
        }
    }
    const auto fromCatalogue = json.find("jarLengthFromCatalogue");
    if (fromCatalogue != json.end()) {
        if (!fromCatalogue->is_boolean()) {
            error = "\"check\": \"jarLengthFromCatalogue\" is not true or false";
            return false;
        }
        check.jarLengthFromCatalogue = fromCatalogue->get<bool>();
    }
    const auto off = json.find("off");
    if (off != json.end()) {
        if (!off->is_array()) {
            error = "\"check\": \"off\" is not a list";
            return false;
        }
        for (const Json& name : *off) {
            const CheckRule* rule =
                name.is_string() ? FindCheckRule(name.get<std::string>()) : nullptr;
            // A rule that may not be switched off is refused like an unknown name. dump() can show
            // an entry of any JSON type, not just a string.
            if (rule == nullptr || !rule->switchable) {
                error = "\"check\": \"off\" names no rule: " + name.dump();
                return false;
            }
            check.switchedOff.emplace(rule->name);
        }
    }
    return true;
}

bool ReadNumber(const Json& json, const std::string& key, double& value, std::string& error) {
    if (!json.is_number()) {
        error = "\"" + key + "\" is not a number";
        return false;
    }
    value = json.get<double>();
    return true;
}

// All four keys are required, unlike the blow's other settings: an accelerator is given whole or
// not at all.
bool ReadAccelerator(const Json& json, AcceleratorSpec& a, std::string& error) {
    if (!json.is_object()) {
        error = "\"accelerator\" is not an object";
        return false;
    }
    const std::pair<const char*, double*> fields[] = {{"stiffness", &a.stiffness},
                                                      {"precharge", &a.precharge},
                                                      {"stroke", &a.strokeInches},
                                                      {"distance", &a.distanceFeet}};
    for (const auto& [key, value] : fields) {
        const auto found = json.find(key);
        if (found == json.end()) {
            error = "\"accelerator\" lacks \"" + std::string(key) + "\"";
            return false;
        }
        if (!ReadNumber(*found, key, *value, error)) {
            return false;
        }
    }
    // Keys in the parsed object are unique and the loop has found all four, so a size of 5 means
    // one key outside the table.
    if (json.size() != std::size(fields)) {
        error = "\"accelerator\" holds a key it does not know";
        return false;
    }
    return true;
}

// Reads one key of the "blow" object into its field. A new setting needs an entry here as well as
// in BlowSettingsJson, or a file that holds it is refused as unknown.
bool ReadBlowKey(const std::string& key, const Json& value, BlowSettings& blow,
                 std::string& error) {
    const std::pair<const char*, std::optional<double>*> optionals[] = {
        {"tripLoadUp", &blow.tripLoadUp},
        {"tripLoadDown", &blow.tripLoadDown},
        {"strokeUp", &blow.strokeUp},
        {"strokeDown", &blow.strokeDown},
        {"stuckDepth", &blow.stuckDepth}};
    for (const auto& [name, field] : optionals) {
        if (key == name) {
            // emplace() sets the optional to 0 and hands out a reference for ReadNumber to fill. A
            // null value fails as not a number, so an unset setting has to be left out of the
            // file.
            return ReadNumber(value, key, field->emplace(), error);
        }
    }
    if (key == "residual") {
        return ReadNumber(value, key, blow.residual, error);
    }
    if (key == "stuckAtJar") {
        if (!value.is_boolean()) {
            error = "\"stuckAtJar\" is not true or false";
            return false;
        }
        blow.stuckAtJar = value.get<bool>();
        return true;
    }
    if (key == "accelerator") {
        return ReadAccelerator(value, blow.accelerator.emplace(), error);
    }
    error = "unknown setting \"" + key + "\"";
    return false;
}

// Every setting checked as the window checks it; one the program does not know is refused,
// since a setting dropped unseen would change the blow.
bool ReadBlow(const Json& json, BlowSettings& blow, std::string& error) {
    if (!json.is_object()) {
        error = "\"blow\" is not an object";
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (!ReadBlowKey(key, value, blow, error)) {
            error = "\"blow\": " + error;
            return false;
        }
    }
    // The settings are checked as a whole after the loop, so the order of the keys in the file
    // does not matter.
    if (const auto fault = CheckBlowSettings(blow)) {
        error = "\"blow\": " + *fault;
        return false;
    }
    return true;
}

// Fills well from the sections that are present. A null "well" is taken like a missing one, as
// StudyFileText writes it for a job without a survey; a null "check" or "blow" is an error, since
// those must be objects.
bool ReadWell(const Json& json, JobWell& well, std::string& error) {
    const auto setup = json.find("well");
    if (setup != json.end() && !setup->is_null()) {
        WellFileResult read = ReadWellJson(*setup);
        if (!read.IsOk()) {
            error = "\"well\": " + read.error;
            return false;
        }
        well.setup = std::move(read.setup);
    }
    const auto check = json.find("check");
    if (check != json.end() && !ReadCheck(*check, well.check, error)) {
        return false;
    }
    const auto blow = json.find("blow");
    return blow == json.end() || ReadBlow(*blow, well.blow, error);
}

JobWellRead ReadStudyJson(const Json& json) {
    JobWellRead result;
    if (!json.is_object()) {
        result.error = "not readable JSON";
        return result;
    }
    const auto format = json.find("format");
    const auto version = json.find("version");
    if (format == json.end() || *format != kStudyFileFormat) {
        result.error = "not a ZAL study file";
        return result;
    }
    // The integer test is needed because the JSON library compares numbers by value, so 1.0 would
    // otherwise pass as version 1.
    if (version == json.end() || !version->is_number_integer() || *version != kStudyFileVersion) {
        result.error = "a study file of a version this program does not read";
        return result;
    }
    JobWell well;
    if (!ReadWell(json, well, result.error)) {
        return result;
    }
    result.well = std::move(well);
    return result;
}

// The old well file, read when a job has no study file: its well with the default settings.
JobWellRead ReadOldWellJson(const Json& json) {
    JobWellRead result;
    WellFileResult read = ReadWellJson(json);
    if (!read.IsOk()) {
        result.error = std::move(read.error);
        return result;
    }
    result.well = JobWell{std::move(read.setup), CheckSettings{}, BlowSettings{}};
    return result;
}

// The job's box names the file, so the reason is given without it.
JobWellRead ReadFile(const std::filesystem::path& path, bool studyFile) {
    Json json;
    JobWellRead result;
    if (ReadJsonFile(path, kMaxWellFileBytes, studyFile ? kStudyFileKind : "a well file", json,
                     result.error)) {
        result = studyFile ? ReadStudyJson(json) : ReadOldWellJson(json);
    }
    // Stored after the assignment above, which replaces the whole result, and stored on failure
    // too, so the caller knows which file the error is about.
    result.file = path;
    return result;
}

}  // namespace

std::filesystem::path StudyFilePathFor(const std::filesystem::path& jobFile) {
    std::filesystem::path path = jobFile;
    path.replace_extension(".study.json");
    return path;
}

std::string StudyFileText(const JobWell& well) {
    Json json;
    json["format"] = kStudyFileFormat;
    json["version"] = kStudyFileVersion;
    json["well"] = well.setup ? WellFileJson(*well.setup) : Json(nullptr);
    json["check"] = CheckJson(well.check);
    if (!well.blow.IsDefault()) {
        json["blow"] = BlowSettingsJson<Json>(well.blow);
    }
    // Indented by two spaces, with non-ASCII text kept as it is. The replace handler writes U+FFFD
    // for bytes that are not valid UTF-8, where the default handler would throw.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

JobWellRead ParseStudyFile(std::string_view text) {
    Json json;
    JobWellRead result;
    return ParseJsonText(text, kStudyFileKind, json, result.error) ? ReadStudyJson(json) : result;
}

// A study file that exists but cannot be parsed gives its error, and the old well file is not
// tried in its place. With neither file the result is a default one, with no error set here.
JobWellRead StudyFiles::Read(const std::filesystem::path& jobFile) {
    std::error_code ec;
    const std::filesystem::path study = StudyFilePathFor(jobFile);
    if (std::filesystem::exists(study, ec)) {
        return ReadFile(study, true);
    }
    const std::filesystem::path well = WellFilePathFor(jobFile);
    if (std::filesystem::exists(well, ec)) {
        return ReadFile(well, false);
    }
    return {};
}

bool StudyFiles::Write(const std::filesystem::path& jobFile, const JobWell& well,
                       std::string& error) {
    const std::filesystem::path path = StudyFilePathFor(jobFile);
    std::error_code ec;
    // A job at its defaults creates no file. One that already has a study file is still written,
    // since the old contents would otherwise come back at the next read.
    if (well.IsDefault() && !std::filesystem::exists(path, ec)) {
        return true;
    }
    std::string reason;
    if (!zal::WriteFileSafely(path, StudyFileText(well), reason)) {
        error = reason;
        return false;
    }
    return true;
}
