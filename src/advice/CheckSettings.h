#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "advice/CheckUnit.h"

// The names of the rules of the placement check.
inline constexpr std::string_view kRuleNeutralPointMargin = "neutral-point-margin";
inline constexpr std::string_view kRuleBitDistance = "bit-distance";
inline constexpr std::string_view kRuleStabilizerDistance = "stabilizer-distance";
inline constexpr std::string_view kRuleShockTool = "shock-tool";
inline constexpr std::string_view kRuleDrillPipeDistance = "drill-pipe-distance";
inline constexpr std::string_view kRuleCrossover = "crossover";
inline constexpr std::string_view kRuleNeighbourOd = "neighbour-od";
inline constexpr std::string_view kRuleDrillPipeInCompression = "drill-pipe-in-compression";
inline constexpr std::string_view kRuleJarFamily = "jar-family";
// Rules of the survey view, checked only when there is a survey.
inline constexpr std::string_view kRuleBuckling = "buckling";
inline constexpr std::string_view kRuleFireUp = "fire-up";
inline constexpr std::string_view kRuleFireDown = "fire-down";
inline constexpr std::string_view kRuleOverpullMargin = "overpull-margin";
// A setting that is no rule: the jar's length when the catalogue gives none.
inline constexpr std::string_view kSettingJarLength = "jar-length";

// Every threshold of the placement check, with the defaults of common jar placement practice,
// and the rules switched off.
struct CheckSettings {
    // The axial force at the jar's end, as a fraction of the weight on bit.
    double neutralPointMargin = 0.20;
    // The jar's length when the catalogue gives none (or when told to use this one), ft.
    double jarLengthFeet = 31.0;
    bool jarLengthFromCatalogue = true;
    double bitDistanceFeet = 90.0;
    double stabilizerDistanceFeet = 90.0;
    double shockToolDistanceFeet = 90.0;
    double drillPipeDistanceFeet = 60.0;
    // Joints above and below the jar that must show no change of diameter or connection.
    int crossoverJoints = 2;
    std::set<std::string, std::less<>> switchedOff;

    bool IsOn(std::string_view rule) const { return switchedOff.find(rule) == switchedOff.end(); }
    bool operator==(const CheckSettings&) const = default;
};

// One row of the check's rule table: what the command line, the window, the study and the
// saved job read about a rule or a setting.
struct CheckRule {
    std::string_view name;
    std::string_view title;  // for the window's table
    // The unit of the limit (None: a rule that is only switched on or off) and of the value
    // and limit of the rule's findings.
    CheckUnit limitUnit = CheckUnit::None;
    CheckUnit findingUnit = CheckUnit::None;
    double minimum = 0;
    double maximum = 0;
    bool minimumExcluded = false;  // the limit must be above the minimum
    bool wholeNumber = false;
    bool switchable = true;    // RULE=off / RULE=on
    bool needsSurvey = false;  // checked only when the job has a survey
    // Broken at every position of a range, the rule says how the string was designed (a jar
    // run in drill pipe on purpose): it is listed once and the range is found without it. The
    // other rules guard the jar itself (its margin, its distance from the bit and the tools
    // that shake it, its firing): broken everywhere, they are listed once and leave no range.
    bool designChoice = false;
    std::string_view valueHelp;                     // "takes ..." in the error of a bad value
    std::string_view suggestion;                    // for a rule broken at every position
    double (*get)(const CheckSettings&) = nullptr;  // null: no limit
    void (*set)(CheckSettings&, double) = nullptr;

    bool HasLimit() const { return get != nullptr; }
    // The limit of default settings: the defaults are CheckSettings' own.
    double DefaultLimit() const { return get != nullptr ? get(CheckSettings{}) : 0.0; }
};

// The rules in the order the check applies them, then the jar-length setting.
std::span<const CheckRule> CheckRules();
// The row of that name; null for none.
const CheckRule* FindCheckRule(std::string_view name);

// Sets one setting from its text form, as the command line and the saved job give it:
//   neutral-point-margin=0.25 (or 25%), jar-length=30.5 (the catalogue's length no longer
//   applies), bit-distance=90, stabilizer-distance=90, shock-tool=90, drill-pipe-distance=60,
//   crossover=2, and RULE=off / RULE=on for every rule.
// Answers false with a one-line error for an unknown name or a value out of its range, and
// leaves the settings unchanged.
bool SetCheckSetting(CheckSettings& settings, std::string_view name, std::string_view value,
                     std::string& error);
// A comma-separated list of NAME=VALUE, applied in order; stops at the first error and then
// changes nothing.
bool SetCheckSettings(CheckSettings& settings, std::string_view list, std::string& error);
// A limit given as a number in the rule's unit, checked against the rule's range.
bool SetCheckLimit(CheckSettings& settings, const CheckRule& rule, double value,
                   std::string& error);

// The settings that differ from the defaults, as a list SetCheckSettings reads back to the
// same settings: limits in the table's order, then the rules switched off; empty for the
// defaults.
std::string CheckSettingsText(const CheckSettings& settings);
// "90", "0.25", "2": a limit as the list writes it (the shortest text that reads back exactly).
std::string CheckLimitText(double value);
