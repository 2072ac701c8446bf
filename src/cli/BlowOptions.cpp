/*
 * Reads the blow command's own options and lays them over a job's blow settings. ReadBlowOptions
 * checks the form of each option and then the combinations, and stops at the first error. An
 * option that is not given stays an empty optional, which is how WithBlowOptions later tells it
 * apart from one given as 0. The two functions are meant to run in that order, with the job loaded
 * in between or before.
 */
#include "cli/BlowOptions.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/SurveyOptions.h"

namespace {

// An absent option counts as success and leaves value empty. A given 0 does fill it and so
// replaces the job's setting.
bool ReadNumber(const ParsedArgs& parsed, std::string_view name, std::optional<double>& value,
                std::string& error) {
    const std::string* text = parsed.Value(name);
    if (text == nullptr) {
        return true;
    }
    double read = 0;
    if (!ReadOptionNumber(*text, read)) {
        error = std::string(name) + " takes a number, not \"" + *text + "\"";
        return false;
    }
    value = read;
    return true;
}

// Empty parts are kept: "2:" gives "2" and "", and an empty text gives one empty part. The callers
// can therefore rely on the count and refuse the empty parts themselves.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t colon = text.find(':'); colon != std::string::npos;
         colon = text.find(':', start)) {
        parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The caller's accelerator is assigned only after all four parts have been read, so a failure
// leaves it unchanged. The parts must stand in the order of AcceleratorSpec's members.
bool ReadAccelerator(const std::string& text, AcceleratorSpec& accelerator) {
    const std::vector<std::string> parts = Split(text);
    double values[4] = {};
    if (parts.size() != 4) {
        return false;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!ReadOptionNumber(parts[i], values[i])) {
            return false;
        }
    }
    accelerator = AcceleratorSpec{values[0], values[1], values[2], values[3]};
    return true;
}

bool ReadPosition(const std::string& text, BlowOptions& options) {
    const std::vector<std::string> parts = Split(text);
    int values[2] = {};
    if (parts.size() != 2) {
        return false;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        const auto read = std::from_chars(parts[i].data(), end, values[i]);
        // The end pointer check refuses trailing text such as "3x", and the error code refuses a
        // number too large for an int. from_chars takes a minus sign but no plus sign or leading
        // blank, so negatives need their own test. "2:3" passes as section 2 with 3 joints.
        if (parts[i].empty() || read.ec != std::errc() || read.ptr != end || values[i] < 0) {
            return false;
        }
    }
    options.positionSection = values[0];
    options.positionJoints = values[1];
    return true;
}

bool ReadShapes(const ParsedArgs& parsed, BlowOptions& options, std::string& error) {
    if (const std::string* direction = parsed.Value("--direction")) {
        if (*direction != "up" && *direction != "down") {
            error = "--direction takes up or down, not \"" + *direction + "\"";
            return false;
        }
        options.direction = *direction == "up" ? BlowDirection::Up : BlowDirection::Down;
    }
    if (const std::string* text = parsed.Value("--accelerator")) {
        AcceleratorSpec accelerator;
        if (!ReadAccelerator(*text, accelerator)) {
            error = "--accelerator takes K:PRECHARGE:STROKE:DISTANCE (lb/in, lb, in, ft), not \"" +
                    *text + "\"";
            return false;
        }
        options.accelerator = accelerator;
    }
    if (const std::string* text = parsed.Value("--position");
        text && !ReadPosition(*text, options)) {
        error = "--position takes SECTION:JOINTS (two whole numbers), not \"" + *text + "\"";
        return false;
    }
    return true;
}

}  // namespace

bool ReadBlowOptions(const ParsedArgs& parsed, BlowOptions& options, std::string& error) {
    if (!ReadShapes(parsed, options, error) ||
        !ReadNumber(parsed, "--trip-load", options.tripLoad, error) ||
        !ReadNumber(parsed, "--stroke", options.strokeInches, error) ||
        !ReadNumber(parsed, "--residual", options.residual, error) ||
        !ReadNumber(parsed, "--stuck-depth", options.stuckDepth, error)) {
        return false;
    }
    options.stuckAtJar = parsed.Has("--stuck-at-jar");
    options.history = parsed.Has("--history");
    if (const std::string* csv = parsed.Value("--csv")) {
        options.csv = *csv;
    }
    // Combinations are tested after the reading is done, so the order of the options on the
    // command line does not matter.
    if (options.stuckAtJar && options.stuckDepth) {
        error = "--stuck-depth and --stuck-at-jar exclude each other";
        return false;
    }
    if (options.history && !options.positionSection) {
        error = "--history needs --position";
        return false;
    }
    return true;
}

// Works on a copy, so the settings held by the job stay as they are. The trip load and stroke are
// kept per direction, and only the entry for the chosen direction is replaced.
BlowSettings WithBlowOptions(BlowSettings settings, const BlowOptions& options) {
    if (options.tripLoad) {
        settings.TripLoad(options.direction) = options.tripLoad;
    }
    if (options.strokeInches) {
        settings.Stroke(options.direction) = options.strokeInches;
    }
    settings.residual = options.residual.value_or(settings.residual);
    // Both members are set together so that the job's own stuck point cannot linger:
    // --stuck-at-jar empties a depth from the job, and --stuck-depth turns the job's stuckAtJar
    // off.
    if (options.stuckDepth || options.stuckAtJar) {
        settings.stuckDepth = options.stuckDepth;
        settings.stuckAtJar = options.stuckAtJar;
    }
    if (options.accelerator) {
        settings.accelerator = options.accelerator;
    }
    return settings;
}
