/*
 * Reads the placement check's settings from text and writes them into a CheckSettings.
 * SetCheckSettings splits a comma-separated list and hands each NAME=VALUE to SetCheckSetting,
 * which first looks for a rule being switched off or on and then for a threshold of that name.
 * Numbers are parsed whole and range-checked before anything is stored, so a refused value changes
 * nothing. The list is applied to a copy that replaces the settings only when every item was
 * accepted.
 */
#include "advice/CheckSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The names that may be given off or on. jar-length is a setting but not a rule, so it is absent
// and jar-length=off is refused as a bad length.
constexpr std::array<std::string_view, 12> kRules = {kRuleNeutralPointMargin,
                                                     kRuleBitDistance,
                                                     kRuleStabilizerDistance,
                                                     kRuleShockTool,
                                                     kRuleDrillPipeDistance,
                                                     kRuleCrossover,
                                                     kRuleNeighbourOd,
                                                     kRuleDrillPipeInCompression,
                                                     kRuleJarFamily,
                                                     kRuleBuckling,
                                                     kRuleFireUp,
                                                     kRuleFireDown};

// The longest distance any rule accepts, ft: beyond any string's length.
constexpr double kMaxDistanceFeet = 100000.0;
constexpr int kMaxCrossoverJoints = 100;

bool IsRule(std::string_view name) {
    for (std::string_view rule : kRules) {
        if (rule == name) {
            return true;
        }
    }
    return false;
}

// A finite number, the whole text; "25%" is 0.25 when percent is allowed.
bool ReadNumber(std::string_view text, bool percentAllowed, double& value) {
    double scale = 1.0;
    // The sign is taken off before parsing, so 25% is read as 25 and scaled to 0.25.
    if (percentAllowed && !text.empty() && text.back() == '%') {
        text.remove_suffix(1);
        scale = 0.01;
    }
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "90ft" fails, as do " 90" and "+90", since from_chars
    // skips no blanks and takes no plus sign. It does read "inf" and "nan", which is why the
    // finite test is needed before the callers' range checks.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return false;
    }
    value = number * scale;
    return true;
}

bool SetDistance(double& target, std::string_view name, std::string_view value,
                 std::string& error) {
    double feet = 0;
    // The target is written only after this test, so a refused distance leaves the old one in
    // place. 0 is allowed.
    if (!ReadNumber(value, false, feet) || feet < 0 || feet > kMaxDistanceFeet) {
        error = "the setting " + std::string(name) + " takes a distance in feet from 0 to 100000";
        return false;
    }
    target = feet;
    return true;
}

}  // namespace

bool SetCheckSetting(CheckSettings& settings, std::string_view name, std::string_view value,
                     std::string& error) {
    // Must come before the thresholds, because a name such as bit-distance takes both a number and
    // off or on. Switching off leaves the threshold as it is, and setting a threshold later does
    // not switch the rule on again.
    if (IsRule(name) && (value == "off" || value == "on")) {
        if (value == "off") {
            settings.switchedOff.emplace(name);
        } else if (auto it = settings.switchedOff.find(name); it != settings.switchedOff.end()) {
            // The set is searched with a string_view without building a string; erasing by
            // iterator keeps it that way. Switching on a rule that is already on changes nothing.
            settings.switchedOff.erase(it);
        }
        return true;
    }
    if (name == kRuleNeutralPointMargin) {
        double fraction = 0;
        // A plain 25 is out of range and refused; 25% and 0.25 both give 0.25.
        if (!ReadNumber(value, true, fraction) || fraction < 0 || fraction > 1) {
            error = "the setting neutral-point-margin takes a fraction from 0 to 1 (or 0% to 100%)";
            return false;
        }
        settings.neutralPointMargin = fraction;
        return true;
    }
    if (name == "jar-length") {
        double feet = 0;
        if (!ReadNumber(value, false, feet) || !(feet > 0) || feet > kMaxDistanceFeet) {
            error = "the setting jar-length takes a length in feet above 0";
            return false;
        }
        settings.jarLengthFeet = feet;
        // A length given by hand also ends the use of the catalogue's length; without this the
        // entered value would serve only where the catalogue has none.
        settings.jarLengthFromCatalogue = false;
        return true;
    }
    if (name == kRuleBitDistance) {
        return SetDistance(settings.bitDistanceFeet, name, value, error);
    }
    if (name == kRuleStabilizerDistance) {
        return SetDistance(settings.stabilizerDistanceFeet, name, value, error);
    }
    if (name == kRuleShockTool) {
        return SetDistance(settings.shockToolDistanceFeet, name, value, error);
    }
    if (name == kRuleDrillPipeDistance) {
        return SetDistance(settings.drillPipeDistanceFeet, name, value, error);
    }
    if (name == kRuleCrossover) {
        int joints = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), joints);
        // Parsing an int stops at a decimal point, so 2.5 is refused for its leftover text.
        if (ec != std::errc() || end != value.data() + value.size() || joints < 0 ||
            joints > kMaxCrossoverJoints) {
            error = "the setting crossover takes a number of joints from 0 to 100";
            return false;
        }
        settings.crossoverJoints = joints;
        return true;
    }
    // A known rule gets here when it has no threshold, as in jar-family=3, and can then only be
    // told off or on.
    error = IsRule(name) ? "the setting " + std::string(name) + " takes off or on"
                         : "unknown check setting \"" + std::string(name) + "\"";
    return false;
}

bool SetCheckSettings(CheckSettings& settings, std::string_view list, std::string& error) {
    CheckSettings changed = settings;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // Without a comma, substr takes the whole rest as the last item. A comma at the very end
        // is accepted, because nothing is left to read, but two in a row give an empty item, which
        // is refused for having no equals sign.
        const std::string_view item = list.substr(0, comma);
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
    // Reached only when all items were accepted. An empty list arrives here at once and succeeds
    // without a change.
    settings = std::move(changed);
    return true;
}
