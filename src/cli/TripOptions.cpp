/*
 * Turns the text values of the trip command's options into numbers, choices and paths, converting
 * depths, forces and torque to ft, lb and ft lb on the way in. ReadTripOptions drives the rest:
 * the scaled numbers come first, then the friction list, the pipe grade and the file paths. The
 * first value that is refused stops the reading with a message naming it. Options that were not
 * given get a default or stay as they were.
 */
#include "cli/TripOptions.h"

#include <array>
#include <utility>

#include "base/Quoted.h"
#include "base/Utf8Path.h"
#include "cli/SurveyOptions.h"

namespace {

// The factor from the option's units to ft, lb and ft lb.
struct UnitFactors {
    double depth = 1;
    double force = 1;
    double torque = 1;
};

// Units other than Metric keep the struct's factors of 1. The torque factor is a reciprocal
// because the constant leads from ft lb to N m and the way back is needed here.
UnitFactors FactorsOf(UnitSystem units) {
    if (units == Metric) {
        return {M_TO_FT, DAN_TO_LB, 1 / FTLB_TO_NM};
    }
    return {};
}

// Empty parts are kept: "a::b" split at ':' gives "a", "" and "b", and an empty text gives one
// empty part. The result therefore has at least one element, which lets ReadPipeGradeOption use
// parts[0] without a check.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// An option that was not given counts as success and leaves the value untouched, so an optional
// that is still empty afterwards means "not given" to the caller.
bool ReadScaled(const ParsedArgs& parsed, std::string_view name, double factor,
                std::optional<double>& value, std::string& error) {
    const std::string* text = parsed.Value(name);
    if (text == nullptr) {
        return true;
    }
    double read = 0;
    if (!ReadOptionNumber(*text, read)) {
        error = std::string(name) + " " + Quoted(*text) + " is not a number";
        return false;
    }
    value = read * factor;
    return true;
}

}  // namespace

bool ReadFactorList(const std::string& text, std::vector<double>& factors) {
    factors.clear();
    for (const std::string& part : SplitAt(text, ',')) {
        double value = 0;
        if (!ReadOptionNumber(part, value)) {
            return false;
        }
        factors.push_back(value);
    }
    return !factors.empty();
}

bool ReadPipeGradeOption(const std::string& text, PipeGradeChoice& choice) {
    const std::vector<std::string> parts = SplitAt(text, ':');
    if (parts.size() > 3) {
        return false;
    }
    const std::optional<PipeGrade> grade = PipeGradeFromName(parts[0]);
    if (!grade) {
        return false;
    }
    // Set before the class and the wall are read, so a false return further down can leave a
    // partly filled choice. For "G-105" these values stand, premium and no wall; "S-135:new:0.362"
    // replaces both, and the wall is stored without a unit factor.
    choice = PipeGradeChoice{-1, *grade, PipeClass::Premium, std::nullopt};
    if (parts.size() >= 2) {
        const std::optional<PipeClass> pipeClass = PipeClassFromName(parts[1]);
        if (!pipeClass) {
            return false;
        }
        choice.pipeClass = *pipeClass;
    }
    if (parts.size() == 3) {
        double wall = 0;
        if (!ReadOptionNumber(parts[2], wall)) {
            return false;
        }
        choice.wall = wall;
    }
    return true;
}

bool ReadTripOptions(const ParsedArgs& parsed, UnitSystem units, TripOptions& options,
                     std::string& error) {
    const UnitFactors f = FactorsOf(units);
    TripSettings& trip = options.trip;
    std::optional<double> step;
    std::optional<double> block;
    std::optional<double> designFactor;
    if (!ReadScaled(parsed, "--from", f.depth, trip.from, error) ||
        !ReadScaled(parsed, "--to", f.depth, trip.to, error) ||
        !ReadScaled(parsed, "--step", f.depth, step, error) ||
        !ReadScaled(parsed, "--block-weight", f.force, block, error) ||
        !ReadScaled(parsed, "--hook-capacity", f.force, options.limits.hookCapacity, error) ||
        !ReadScaled(parsed, "--make-up-torque", f.torque, options.limits.makeUpTorque, error) ||
        !ReadScaled(parsed, "--design-factor", 1, designFactor, error)) {
        return false;
    }
    // A step from the user has been through f.depth; the default for these units is stored as it
    // comes, so it has to be in ft already.
    trip.step = step.value_or(DefaultTripStep(units));
    trip.units = units;
    trip.blockWeight = block.value_or(0);
    options.limits.designFactor = designFactor.value_or(kDefaultDesignFactor);
    if (const std::string* list = parsed.Value("--ff");
        list && !ReadFactorList(*list, trip.ffOpen)) {
        error = "--ff " + Quoted(*list) + " is not a comma-separated list of numbers";
        return false;
    }
    if (const std::string* grade = parsed.Value("--pipe-grade")) {
        PipeGradeChoice choice;
        if (!ReadPipeGradeOption(*grade, choice)) {
            error = "--pipe-grade " + Quoted(*grade) +
                    " is not GRADE[:new|premium[:WALL]] with a grade of E-75, X-95, G-105, S-135";
            return false;
        }
        options.limits.pipes.push_back(choice);
    }
    if (const std::string* measured = parsed.Value("--measured")) {
        options.measured = Utf8Path(*measured);
    }
    for (auto [name, path] : {std::pair{"--csv", &options.csv}, std::pair{"--png", &options.png}}) {
        if (const std::string* value = parsed.Value(name)) {
            if (value->empty()) {
                error = std::string(name) + " needs an output file";
                return false;
            }
            *path = Utf8Path(*value);
        }
    }
    return true;
}
