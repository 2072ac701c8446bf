/*
 * Reads the survey options of a command line and later turns them into a well setup. Reading opens
 * no survey or well file and keeps the numbers in optionals, so that an option left out differs
 * from one given as 0. Loading comes second because it needs the job's units to scale the numbers
 * to ft, in and ft lb. A well file is a route of its own: its setup is returned without applying
 * the other options.
 */
#include "cli/SurveyOptions.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/Quoted.h"
#include "base/Utf8Path.h"
#include "cli/CliPrompts.h"
#include "cli/CommandTable.h"
#include "wellpath/io/SurveyFile.h"
#include "wellpath/io/WellFile.h"

namespace {

// Ties an option's name to the member it fills, so that one loop in ReadSurveyOptions reads and
// refuses all of these numbers alike.
struct NumberOption {
    const char* name;
    std::optional<double> SurveyOptions::*field;
};

constexpr std::array<NumberOption, 6> kNumberOptions{{
    {"--bit-depth", &SurveyOptions::bitDepth},
    {"--shoe", &SurveyOptions::shoe},
    {"--ff-cased", &SurveyOptions::ffCased},
    {"--ff-open", &SurveyOptions::ffOpen},
    {"--casing-id", &SurveyOptions::casingId},
    {"--bit-torque", &SurveyOptions::bitTorque},
}};

bool ReadColumnOptions(const ParsedArgs& parsed, SurveyCsvOptions& columns, std::string& error) {
    // An option left out keeps the column name that SurveyCsvOptions starts with.
    for (const auto& [name, field] : {std::pair{"--md-column", &SurveyCsvOptions::mdColumn},
                                      std::pair{"--inc-column", &SurveyCsvOptions::incColumn},
                                      std::pair{"--azi-column", &SurveyCsvOptions::aziColumn},
                                      std::pair{"--tvd-column", &SurveyCsvOptions::tvdColumn}}) {
        if (const std::string* value = parsed.Value(name)) {
            columns.*field = *value;
        }
    }
    if (const std::string* value = parsed.Value("--depth-unit")) {
        if (*value == "ft") {
            columns.depthUnit = DepthUnit::Feet;
        } else if (*value == "m") {
            columns.depthUnit = DepthUnit::Metres;
        } else {
            error = "--depth-unit takes ft or m, not \"" + *value + "\"";
            return false;
        }
    }
    return true;
}

// A missing option is a success and leaves format empty, which means that the file's text decides.
// An unknown name also gives an empty optional, hence the separate test after the lookup.
bool ReadFormatOption(const ParsedArgs& parsed, std::optional<SurveyFormat>& format,
                      std::string& error) {
    const std::string* value = parsed.Value("--survey-format");
    if (value == nullptr) {
        return true;
    }
    format = SurveyFormatNamed(*value);
    if (!format) {
        error = "--survey-format takes " + SurveyFormatKeys() + ", not " + Quoted(*value);
        return false;
    }
    return true;
}

// An option's value in the stored unit: times the factor from the unit it was given in.
std::optional<double> Scaled(const std::optional<double>& given, double factor) {
    // None stays none, so the setup can still tell that a value was not given. With the factor
    // from metres, 100 becomes about 328.08 ft.
    return given ? std::optional<double>(*given * factor) : std::nullopt;
}

}  // namespace

bool ReadOptionNumber(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars does not accept a leading plus, so one is skipped by hand and "+5" reads as
    // 5. A lone "+" leaves nothing to read and is refused.
    if (first != last && *first == '+') {
        ++first;
    }
    const auto result = std::from_chars(first, last, value);
    // The whole text has to be used: for "12ft" the reading stops at the f and the result is
    // false, although value already holds 12. The finite test is needed because from_chars also
    // reads "inf" and "nan".
    return first != last && result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

std::vector<std::filesystem::path> SurveyOptions::Inputs() const {
    std::vector<std::filesystem::path> inputs;
    for (const std::optional<std::filesystem::path>& file : {survey, well}) {
        if (file) {
            inputs.push_back(*file);
        }
    }
    return inputs;
}

bool ReadSurveyOptions(const ParsedArgs& parsed, SurveyOptions& options, std::string& error) {
    options = SurveyOptions{};
    if (const std::string* value = parsed.Value("--survey")) {
        options.survey = Utf8Path(*value);
    }
    if (const std::string* value = parsed.Value("--well")) {
        options.well = Utf8Path(*value);
    }
    for (const NumberOption& number : kNumberOptions) {
        if (const std::string* value = parsed.Value(number.name)) {
            double read = 0;
            if (!ReadOptionNumber(*value, read)) {
                error = std::string(number.name) + " takes a number, not \"" + *value + "\"";
                return false;
            }
            options.*number.field = read;
        }
    }
    if (!ReadColumnOptions(parsed, options.columns, error) ||
        !ReadFormatOption(parsed, options.format, error)) {
        return false;
    }
    // Checked last, so a malformed number is reported before the conflict. Walking the two option
    // groups means that an option added to either one is refused with --well without a change
    // here; --well itself is passed over by name.
    if (options.well) {
        for (const OptionGroup* group : {&SurveyOptionGroup(), &ColumnOptionGroup()}) {
            for (const OptionHelp& option : group->options) {
                if (option.name != "--well" && parsed.Has(option.name)) {
                    error =
                        "--well takes the survey, depths and friction factors from the well "
                        "file; " +
                        std::string(option.name) + " cannot be given with it";
                    return false;
                }
            }
        }
    }
    return true;
}

bool LoadWellSetup(const SurveyOptions& options, UnitSystem units, WellSetup& setup,
                   std::string& error) {
    // The file brings its own units, so the job's units play no part on this route.
    if (options.well) {
        WellFileResult read = ReadWellFile(*options.well);
        if (!read.IsOk()) {
            error = OneLine(read.error);
            return false;
        }
        setup = std::move(read.setup);
        return true;
    }
    if (!options.survey) {
        error = "no survey given (--survey FILE or --well FILE.well.json)";
        return false;
    }
    SurveyFileResult survey = ReadSurveyFile(*options.survey, options.columns, options.format);
    if (!survey.IsOk()) {
        error = OneLine(survey.error);
        return false;
    }
    // The caller's setup is replaced only after the survey was read, so a refused survey leaves it
    // as it was.
    setup = WellSetup{};
    setup.stations = std::move(survey.stations);
    setup.surveySource = options.survey->filename().string();
    const bool metric = units == Metric;
    // The setup stores ft, in and ft lb whatever the job's units are. In a metric job a bit depth
    // of 3000 m becomes about 9842.5 ft, and a torque of 1000 N m about 737.6 ft lb; otherwise the
    // factor is 1.
    setup.bitDepth = Scaled(options.bitDepth, metric ? M_TO_FT : 1);
    setup.shoeDepth = Scaled(options.shoe, metric ? M_TO_FT : 1);
    // Friction factors have no unit and are not scaled. They take a default when left out, while
    // the depths, the casing diameter and the torque stay empty.
    setup.ffCased = options.ffCased.value_or(kDefaultCasedFriction);
    setup.ffOpen = options.ffOpen.value_or(kDefaultOpenFriction);
    setup.casingInsideDiameter = Scaled(options.casingId, metric ? MM_TO_IN : 1);
    setup.torqueOnBit = Scaled(options.bitTorque, metric ? 1 / FTLB_TO_NM : 1);
    return CheckWellSetup(setup, units, error);
}
