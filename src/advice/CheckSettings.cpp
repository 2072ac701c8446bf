/*
 * Keeps the placement check's rules in one constant table and translates its settings to and from
 * NAME=VALUE text. Reading finds the row by name, parses the value, tests it against the row's
 * range and stores it through the row's own setter; writing walks the same table and lists what
 * differs from the defaults. The settings belong to the caller, and the table itself does not
 * change. A new limit therefore needs a row with both a getter and a setter, and the rest follows
 * from it.
 */
#include "advice/CheckSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The longest distance any rule accepts, ft: beyond any string's length.
constexpr double kMaxDistanceFeet = 100000.0;
constexpr double kMaxCrossoverJoints = 100;

// The bound is spelled out in the text, so it must be changed together with kMaxDistanceFeet; the
// crossover help repeats its own maximum in the same way.
constexpr std::string_view kDistanceHelp = "a distance in feet from 0 to 100000";

// Fills what all rows share. The getter and setter stay null, which makes the row a plain switch
// until the caller adds them.
constexpr CheckRule Row(std::string_view name, std::string_view title, CheckUnit limitUnit,
                        CheckUnit findingUnit, double minimum = 0, double maximum = 0) {
    CheckRule rule;
    rule.name = name;
    rule.title = title;
    rule.limitUnit = limitUnit;
    rule.findingUnit = findingUnit;
    rule.minimum = minimum;
    rule.maximum = maximum;
    return rule;
}

// A rule with a distance limit in feet.
constexpr CheckRule DistanceRule(std::string_view name, std::string_view title,
                                 double (*get)(const CheckSettings&),
                                 void (*set)(CheckSettings&, double), bool designChoice,
                                 std::string_view suggestion) {
    // Zero is accepted, since minimumExcluded stays false.
    CheckRule rule = Row(name, title, CheckUnit::Feet, CheckUnit::Feet, 0, kMaxDistanceFeet);
    rule.designChoice = designChoice;
    rule.valueHelp = kDistanceHelp;
    rule.suggestion = suggestion;
    rule.get = get;
    rule.set = set;
    return rule;
}

// A rule without a limit, only switched on or off.
constexpr CheckRule SwitchRule(std::string_view name, std::string_view title, CheckUnit unit,
                               bool needsSurvey = false) {
    // With no getter the row has no limit, so SetCheckSetting accepts nothing but "on" and "off"
    // for it.
    CheckRule rule = Row(name, title, CheckUnit::None, unit);
    rule.needsSurvey = needsSurvey;
    return rule;
}

constexpr CheckRule NeutralPointRule() {
    // The limit is a fraction while its findings are in pounds. The Fraction unit is also what
    // makes SetCheckSetting accept a percentage.
    CheckRule rule = Row(kRuleNeutralPointMargin, "Neutral point margin", CheckUnit::Fraction,
                         CheckUnit::Pounds, 0, 1);
    rule.valueHelp = "a fraction from 0 to 1 (or 0% to 100%)";
    // The lambdas capture nothing, so they convert to plain function pointers and the row can be a
    // compile-time constant.
    rule.get = [](const CheckSettings& s) { return s.neutralPointMargin; };
    rule.set = [](CheckSettings& s, double v) { s.neutralPointMargin = v; };
    return rule;
}

constexpr CheckRule CrossoverRule() {
    CheckRule rule = Row(kRuleCrossover, "Joints clear of a crossover", CheckUnit::Joints,
                         CheckUnit::Joints, 0, kMaxCrossoverJoints);
    // SetCheckLimit refuses 2.5 because of this flag, so the cast to int in the setter drops
    // nothing; the maximum keeps the value well within an int.
    rule.wholeNumber = true;
    rule.designChoice = true;
    rule.valueHelp = "a number of joints from 0 to 100";
    rule.suggestion = "lower crossover or switch it off where the string changes size on purpose";
    rule.get = [](const CheckSettings& s) { return static_cast<double>(s.crossoverJoints); };
    rule.set = [](CheckSettings& s, double v) { s.crossoverJoints = static_cast<int>(v); };
    return rule;
}

constexpr CheckRule JarLengthSetting() {
    CheckRule rule = Row(kSettingJarLength, "Jar length without a catalogue length",
                         CheckUnit::Feet, CheckUnit::None, 0, kMaxDistanceFeet);
    // Zero itself is refused here, unlike for the distances: 0.5 passes and 0 does not.
    rule.minimumExcluded = true;
    // "jar-length=off" is thus read as a number, fails, and is answered with the help text.
    rule.switchable = false;
    rule.valueHelp = "a length in feet above 0";
    rule.get = [](const CheckSettings& s) { return s.jarLengthFeet; };
    rule.set = [](CheckSettings& s, double v) {
        s.jarLengthFeet = v;
        // Giving a length also stops the catalogue's from being used, even if the number equals
        // the default. CheckSettingsText looks at this flag for that reason.
        s.jarLengthFromCatalogue = false;
    };
    return rule;
}

// The row order is what CheckRules hands out and the order in which CheckSettingsText writes.
// Names must be unique, as FindCheckRule stops at the first match.
constexpr std::array kRules = {
    NeutralPointRule(),
    DistanceRule(
        kRuleBitDistance, "Distance from the bit",
        [](const CheckSettings& s) { return s.bitDistanceFeet; },
        [](CheckSettings& s, double v) { s.bitDistanceFeet = v; }, false,
        "lower bit-distance for a short string, or switch it off"),
    DistanceRule(
        kRuleStabilizerDistance, "Distance from stabilizers and reamers",
        [](const CheckSettings& s) { return s.stabilizerDistanceFeet; },
        [](CheckSettings& s, double v) { s.stabilizerDistanceFeet = v; }, false,
        "lower stabilizer-distance, or switch it off for a string built round its blades"),
    DistanceRule(
        kRuleShockTool, "Distance from a shock tool",
        [](const CheckSettings& s) { return s.shockToolDistanceFeet; },
        [](CheckSettings& s, double v) { s.shockToolDistanceFeet = v; }, false,
        "lower shock-tool, or switch it off"),
    DistanceRule(
        kRuleDrillPipeDistance, "Distance from drill pipe",
        [](const CheckSettings& s) { return s.drillPipeDistanceFeet; },
        [](CheckSettings& s, double v) { s.drillPipeDistanceFeet = v; }, true,
        "switch off drill-pipe-distance for a jar run in drill pipe"),
    CrossoverRule(),
    [] {
        // Built in a lambda called on the spot, because SwitchRule has no parameters for the
        // design choice and the suggestion.
        CheckRule rule =
            SwitchRule(kRuleNeighbourOd, "Neighbours no larger than the jar", CheckUnit::Inches);
        rule.designChoice = true;
        rule.suggestion = "switch off neighbour-od for a jar smaller than the string round it";
        return rule;
    }(),
    SwitchRule(kRuleDrillPipeInCompression, "No drill pipe in compression", CheckUnit::Feet),
    SwitchRule(kRuleJarFamily, "Jar family for the placement", CheckUnit::None),
    SwitchRule(kRuleBuckling, "No buckled pipe beside the jar", CheckUnit::Pounds, true),
    SwitchRule(kRuleFireUp, "Fires up within the Max Pull", CheckUnit::Pounds, true),
    SwitchRule(kRuleFireDown, "Fires down by slacking off", CheckUnit::Pounds, true),
    SwitchRule(kRuleOverpullMargin, "Max Pull within the drill pipe's design yield",
               CheckUnit::Pounds, true),
    JarLengthSetting(),
};

// A finite number, the whole text; "25%" is 0.25 when percent is allowed.
bool ReadNumber(std::string_view text, bool percentAllowed, double& value) {
    double scale = 1.0;
    // The sign is cut off before parsing: "25%" becomes 25 * 0.01 = 0.25. A lone "%" leaves an
    // empty text, which fails below.
    if (percentAllowed && !text.empty() && text.back() == '%') {
        text.remove_suffix(1);
        scale = 0.01;
    }
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must reach the end of the text, so "90ft" is refused. The finite test is needed
    // because from_chars also reads "inf" and "nan". `value` is untouched on failure.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return false;
    }
    value = number * scale;
    return true;
}

std::string BadValue(const CheckRule& rule) {
    if (!rule.HasLimit()) {
        return "the setting " + std::string(rule.name) + " takes off or on";
    }
    return "the setting " + std::string(rule.name) + " takes " + std::string(rule.valueHelp);
}

}  // namespace

std::span<const CheckRule> CheckRules() {
    // The table has static storage, so the span, and the pointers from FindCheckRule, stay valid
    // for the whole run.
    return kRules;
}

const CheckRule* FindCheckRule(std::string_view name) {
    for (const CheckRule& rule : kRules) {
        if (rule.name == name) {
            return &rule;
        }
    }
    return nullptr;
}

// Both the text path and callers that already hold a number end here, so the range is enforced in
// one place.
bool SetCheckLimit(CheckSettings& settings, const CheckRule& rule, double value,
                   std::string& error) {
    const bool belowMinimum = rule.minimumExcluded ? !(value > rule.minimum) : value < rule.minimum;
    // HasLimit must be tested before the setter is called, as a switch rule has none. NaN passes
    // the plain comparisons and is caught by isfinite.
    if (!rule.HasLimit() || !std::isfinite(value) || belowMinimum || value > rule.maximum ||
        (rule.wholeNumber && value != std::floor(value))) {
        error = BadValue(rule);
        return false;
    }
    rule.set(settings, value);
    return true;
}

bool SetCheckSetting(CheckSettings& settings, std::string_view name, std::string_view value,
                     std::string& error) {
    const CheckRule* rule = FindCheckRule(name);
    if (rule == nullptr) {
        error = "unknown check setting \"" + std::string(name) + "\"";
        return false;
    }
    // Tested before any number is read. Switching a rule off leaves its limit alone, so "on"
    // brings it back with the limit it had.
    if (rule->switchable && (value == "off" || value == "on")) {
        if (value == "off") {
            // Repeating "off" changes nothing, as the set holds each name once.
            settings.switchedOff.emplace(name);
        } else if (auto it = settings.switchedOff.find(name); it != settings.switchedOff.end()) {
            // Erased through the iterator: the set's transparent comparator lets find take the
            // string_view without building a string.
            settings.switchedOff.erase(it);
        }
        return true;
    }
    double number = 0;
    if (!rule->HasLimit() || !ReadNumber(value, rule->limitUnit == CheckUnit::Fraction, number)) {
        error = BadValue(*rule);
        return false;
    }
    return SetCheckLimit(settings, *rule, number, error);
}

bool SetCheckSettings(CheckSettings& settings, std::string_view list, std::string& error) {
    // All items go into a copy, so an error in the third leaves the first two without effect.
    // Later items win over earlier ones of the same name.
    CheckSettings changed = settings;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        // A trailing comma leaves an empty rest and ends the loop, but an empty item between two
        // commas has no "=" and is an error. Spaces are not trimmed.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            error = "a check setting is NAME=VALUE, not \"" + std::string(item) + "\"";
            return false;
        }
        if (!SetCheckSetting(changed, item.substr(0, equals), item.substr(equals + 1), error)) {
            return false;
        }
    }
    // Reached only when every item was accepted.
    settings = std::move(changed);
    return true;
}

std::string CheckLimitText(double value) {
    // The shortest form of a double fits in 32 characters, exponent and sign included.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string CheckSettingsText(const CheckSettings& settings) {
    std::string text;
    const auto add = [&text](std::string_view name, const std::string& value) {
        if (!text.empty()) {
            text += ',';
        }
        text.append(name).append("=").append(value);
    };
    for (const CheckRule& rule : kRules) {
        const bool jarLength = rule.name == kSettingJarLength;
        // Limits are compared exactly with the default, which is sound because the text written
        // reads back to the same double. The jar length goes by its flag instead, so an explicit
        // 31 is kept.
        if (rule.HasLimit() && (jarLength ? !settings.jarLengthFromCatalogue
                                          : rule.get(settings) != rule.DefaultLimit())) {
            add(rule.name, CheckLimitText(rule.get(settings)));
        }
    }
    // A second pass, so a rule can appear twice: "bit-distance=60,bit-distance=off" restores both
    // the changed limit and the switch.
    for (const CheckRule& rule : kRules) {
        if (!settings.IsOn(rule.name)) {
            add(rule.name, "off");
        }
    }
    return text;
}
