#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Units.h"
#include "data/JarType.h"

// One option a command takes: "--jar" with a value, or a flag such as "--json".
struct OptionRule {
    std::string_view name;
    bool takesValue = false;
};

// The arguments of one command, split into options and positional arguments.
struct ParsedArgs {
    std::map<std::string, std::string, std::less<>> options;  // name -> value ("" for a flag)
    std::vector<std::string> positionals;

    bool Has(std::string_view name) const { return options.find(name) != options.end(); }
    const std::string* Value(std::string_view name) const;
};

// Splits the arguments: an option is "--name VALUE", "--name=VALUE" or a flag "--name"; "--"
// ends the options; anything else is positional. Answers false with a one-line error for an
// unknown option, a missing value, a value given to a flag or an option given twice.
bool ParseArgs(const std::vector<std::string>& args, std::span<const OptionRule> rules,
               ParsedArgs& parsed, std::string& error);

// The options of `zal analyse`; a missing optional one takes its default from the settings.
struct AnalyseOptions {
    std::optional<std::filesystem::path> installFolder;
    JarType jarType = JarType::Tk9;
    bool forceTension = false;
    std::optional<bool> usePressure;
    std::optional<std::int32_t> defaultHoleType;
    std::optional<UnitSystem> units;
    bool json = false;
    std::filesystem::path file;
};

// The value of "--units" when given: imperial or metric. Answers false with a one-line error
// for any other value.
bool ReadUnitsOption(const ParsedArgs& parsed, std::optional<UnitSystem>& units,
                     std::string& error);

// Reads the analyse options out of parsed arguments (other options are left to the caller)
// and takes the single positional argument as the job file. Answers false with a one-line
// error for a value outside the documented choices or a missing or extra file argument.
bool ReadAnalyseOptions(const ParsedArgs& parsed, AnalyseOptions& options, std::string& error);
