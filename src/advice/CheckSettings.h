#pragma once

#include <set>
#include <string>
#include <string_view>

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
};

// Sets one setting from its text form, as the command line and the settings store give it:
//   neutral-point-margin=0.25 (or 25%), jar-length=30.5 (the catalogue's length no longer
//   applies), bit-distance=90, stabilizer-distance=90, shock-tool=90, drill-pipe-distance=60,
//   crossover=2, and RULE=off / RULE=on for every rule.
// Answers false with a one-line error for an unknown name or a value out of its range, and
// leaves the settings unchanged.
bool SetCheckSetting(CheckSettings& settings, std::string_view name, std::string_view value,
                     std::string& error);
// A comma-separated list of NAME=VALUE, applied in order; stops at the first error.
bool SetCheckSettings(CheckSettings& settings, std::string_view list, std::string& error);
