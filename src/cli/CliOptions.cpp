/*
 * Turns a command's raw arguments into typed options in two steps. ParseArgs checks them against
 * the command's rules and sorts them into named options and positionals; the Read functions then
 * look names up in that result and convert the texts. Names keep their dashes throughout, so
 * rules, map keys and lookups must all spell "--jar" alike. A reader sees an option its command
 * has no rule for as not given, because ParseArgs has already refused it.
 */
#include "cli/CliOptions.h"

#include <array>

#include "base/Quoted.h"
#include "base/Units.h"
#include "base/Utf8Path.h"
#include "data/JarCatalogue.h"
#include "model/DrillingParams.h"

namespace {

const OptionRule* FindRule(std::span<const OptionRule> rules, std::string_view name) {
    for (const OptionRule& rule : rules) {
        if (rule.name == name) {
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

// Null means the option was not given, which differs from a given but empty value. The pointer
// refers into the map and lasts only as long as that entry.
const std::string* ParsedArgs::Value(std::string_view name) const {
    const auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second;
}

bool ParseArgs(const std::vector<std::string>& args, std::span<const OptionRule> rules,
               ParsedArgs& parsed, std::string& error) {
    parsed = ParsedArgs{};
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument are too short to be options and count as positional, as
        // does everything after "--", even "-x".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first '=' splits: "--install=a=b" gives the value "a=b". Without one, find
        // returns npos and substr takes the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionRule* rule = FindRule(rules, name);
        if (rule == nullptr) {
            error = "unknown option " + name;
            return false;
        }
        // Tested before inserting because emplace would silently keep the first value.
        if (parsed.Has(name)) {
            error = "option " + name + " given twice";
            return false;
        }
        std::string value;
        if (equals != std::string::npos) {
            if (!rule->takesValue) {
                error = "option " + name + " takes no value";
                return false;
            }
            value = arg.substr(equals + 1);
        } else if (rule->takesValue) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, so "--jar --json" makes "--json"
            // the value of --jar, which ReadAnalyseOptions then refuses.
            value = args[++i];
        }
        parsed.options.emplace(name, std::move(value));
    }
    return true;
}

bool ReadUnitsOption(const ParsedArgs& parsed, std::optional<UnitSystem>& units,
                     std::string& error) {
    const std::string* value = parsed.Value("--units");
    // An option not given leaves units as the caller passed it.
    if (value == nullptr) {
        return true;
    }
    if (*value == "imperial") {
        units = Imperial;
    } else if (*value == "metric") {
        units = Metric;
    } else {
        error = "--units takes imperial or metric, not " + Quoted(*value);
        return false;
    }
    return true;
}

bool ReadAnalyseOptions(const ParsedArgs& parsed, AnalyseOptions& options, std::string& error) {
    options = AnalyseOptions{};
    if (const std::string* value = parsed.Value("--install")) {
        if (value->empty()) {
            error = "--install needs a folder";
            return false;
        }
        options.installFolder = Utf8Path(*value);
    }
    if (const std::string* value = parsed.Value("--jar")) {
        if (*value == "TK9") {
            options.jarType = JarType::Tk9;
        } else if (*value == "TK5") {
            options.jarType = JarType::Tk5;
        } else {
            error = "--jar takes TK9 or TK5, not " + Quoted(*value);
            return false;
        }
    }
    options.forceTension = parsed.Has("--force-tension");
    if (const std::string* value = parsed.Value("--pressure")) {
        if (*value != "on" && *value != "off") {
            error = "--pressure takes on or off, not " + Quoted(*value);
            return false;
        }
        // Set only when given, so an empty usePressure lets LoadJobForAnalysis keep the job's own
        // value.
        options.usePressure = *value == "on";
    }
    if (const std::string* value = parsed.Value("--default-hole-type")) {
        if (*value == "1") {
            options.defaultHoleType = Vertical;
        } else if (*value == "2") {
            options.defaultHoleType = Directional;
        } else if (*value == "3") {
            options.defaultHoleType = Horizontal;
        } else {
            error = "--default-hole-type takes 1, 2 or 3, not " + Quoted(*value);
            return false;
        }
    }
    if (!ReadUnitsOption(parsed, options.units, error)) {
        return false;
    }
    options.json = parsed.Has("--json");
    // The file is checked last, so a bad option value is reported before a missing file.
    if (parsed.positionals.empty()) {
        error = "no job file given";
        return false;
    }
    if (parsed.positionals.size() > 1) {
        error = "one job file expected, got also " + Quoted(parsed.positionals[1]);
        return false;
    }
    options.file = Utf8Path(parsed.positionals.front());
    return true;
}
