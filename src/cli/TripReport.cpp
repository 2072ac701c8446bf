/*
 * Renders one finished TripStudy in three forms: a JSON object, a text for reading and
 * comma-separated rows. JSON and CSV write the numbers as the study holds them, while the text
 * multiplies them by the factors in TextUnits, so a new value in the text needs the right factor.
 * Several lists are read in parallel by index: a run's values go with bitDepths, and the implied
 * factors with the measured points. Nothing is calculated here beyond unit conversion, and the
 * study is not changed.
 */
#include "cli/TripReport.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/TextUnits.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing value becomes null, so the key stays in the object and a reader can tell it from a
// real 0.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json RunsJson(const TripResult& trip) {
    Json runs = Json::array();
    for (const TripRun& run : trip.runs) {
        Json json{{"ffOpen", run.ffOpen},
                  {"ffCased", run.ffCased},
                  {"pickUp", run.pickUp},
                  {"slackOff", run.slackOff},
                  {"rotating", run.rotating},
                  {"torqueRotating", run.torqueRotating},
                  {"torqueDrilling", run.torqueDrilling}};
        // A run without margins gets no overpullMargin key at all, while a single missing margin
        // inside the list is written as null to keep the positions of the others.
        if (!run.overpullMargin.empty()) {
            Json margins = Json::array();
            for (const std::optional<double>& margin : run.overpullMargin) {
                margins.push_back(Optional(margin));
            }
            json["overpullMargin"] = std::move(margins);
        }
        runs.push_back(std::move(json));
    }
    return runs;
}

// The result is a number or a text, so readers of the JSON have to check its type. NotMeasured
// would also come out as "not reachable"; MeasuredJson filters that status out before calling.
Json FactorJson(const ImpliedFactor& factor) {
    return factor.status == ImpliedFactor::Status::Found ? Json(factor.ff) : Json("not reachable");
}

// Weights that were not measured are left out instead of written as null. The impliedFf object is
// written for each point and stays empty when the study has no calibration.
Json MeasuredJson(const TripStudy& report) {
    Json measured = Json::array();
    for (std::size_t i = 0; i < report.measured.size(); ++i) {
        const MeasuredPoint& p = report.measured[i];
        Json json{{"md", p.md}};
        const std::pair<const char*, const std::optional<double>*> values[] = {
            {"pickUp", &p.pickUp},
            {"slackOff", &p.slackOff},
            {"rotating", &p.rotating},
            {"torque", &p.torque}};
        for (const auto& [key, value] : values) {
            if (*value) {
                json[key] = **value;
            }
        }
        Json implied = Json::object();
        if (report.calibration) {
            // The calibration must hold one entry per measured point in the same order, as the
            // index is used without a check.
            const ImpliedFactors& f = report.calibration->implied[i];
            implied["hole"] = f.cased ? "cased" : "open";
            if (!f.unplaced.empty()) {
                implied["notModelled"] = f.unplaced;
            }
            const std::pair<const char*, const ImpliedFactor*> factors[] = {
                {"pickUp", &f.pickUp}, {"slackOff", &f.slackOff}, {"torque", &f.torque}};
            for (const auto& [key, factor] : factors) {
                if (factor->status != ImpliedFactor::Status::NotMeasured) {
                    implied[key] = FactorJson(*factor);
                }
            }
        }
        json["impliedFf"] = std::move(implied);
        measured.push_back(std::move(json));
    }
    return measured;
}

// Without a calibration the whole value is null; with one, a factor or rms error that could not be
// had is null on its own.
Json CalibrationJson(const TripStudy& report) {
    if (!report.calibration) {
        return nullptr;
    }
    const FrictionFit& fit = report.calibration->fit;
    return {{"ffOpenPickUp", Optional(fit.ffOpenPickUp)},
            {"ffOpenSlackOff", Optional(fit.ffOpenSlackOff)},
            {"ffCasedPickUp", Optional(fit.ffCasedPickUp)},
            {"ffCasedSlackOff", Optional(fit.ffCasedSlackOff)},
            {"rmsPickUp", Optional(fit.rmsPickUp)},
            {"rmsSlackOff", Optional(fit.rmsSlackOff)}};
}

// Section numbers go out as stored, while LimitsText adds 1: "section": 0 here is "section 1" in
// the text.
Json SectionsJson(const TripStudy& report) {
    Json sections = Json::array();
    for (const SectionYield& y : report.yields.sections) {
        Json json{{"section", y.section},
                  {"grade", PipeGradeName(y.grade)},
                  {"class", PipeClassName(y.pipeClass)},
                  {"outsideDiameter", y.outsideDiameter},
                  {"nominalWeight", y.nominalWeight},
                  {"wall", y.wall},
                  {"wallFrom", y.wallFromTable ? "API table" : "user"},
                  {"yield", y.yield},
                  {"designYield", y.designYield}};
        // Margins are matched by section number, not by position in the list. A section with no
        // match lacks the three keys, and if two margins carried the same number the later one
        // would overwrite the earlier.
        for (const OverpullMargin& m : report.margins) {
            if (m.section == y.section) {
                json["topMd"] = m.md;
                json["pickUpTension"] = m.tension;
                json["overpullMargin"] = m.margin;
            }
        }
        sections.push_back(std::move(json));
    }
    return sections;
}

// Null means that firing was not checked, which differs from "fires": false. The key "limit" holds
// the value of the limit named by "bindingLimit".
Json FireUpJson(const std::optional<FireUpLimits>& fireUp) {
    if (!fireUp) {
        return nullptr;
    }
    return {{"jarFeetFromBit", fireUp->check.jarFeetFromBit},
            {"hookload", fireUp->check.hookload},
            {"maxPull", fireUp->check.maxPull},
            {"pipeLimit", Optional(fireUp->pipeLimit)},
            {"hookCapacity", Optional(fireUp->hookCapacity)},
            {"bindingLimit", PullLimitName(fireUp->binding.limit)},
            {"limit", fireUp->binding.value},
            {"fires", fireUp->fires}};
}

// The object is written even when no grade was given; sections is then whatever the study holds,
// possibly an empty list, and a tension point without a design yield gets null.
Json LimitsJson(const TripStudy& report) {
    Json along = Json::array();
    for (const TensionPoint& p : report.alongString) {
        along.push_back(
            {{"md", p.md}, {"tension", p.tension}, {"designYield", Optional(p.designYield)}});
    }
    return {{"designFactor", report.limitsSetup.designFactor},
            {"hookCapacity", Optional(report.limitsSetup.hookCapacity)},
            {"makeUpTorque", Optional(report.limitsSetup.makeUpTorque)},
            {"bitDepth", report.deepest},
            {"sections", SectionsJson(report)},
            {"alongString", std::move(along)},
            {"fireUp", FireUpJson(report.fireUp)}};
}

}  // namespace

// The five keys are written for every study, in this order, because ordered_json keeps the order
// of insertion. With its default settings dump throws on text that is not valid UTF-8, so strings
// taken over from the study, such as the unplaced text, have to be valid.
std::string TripReportJson(const TripStudy& report) {
    Json json;
    json["bitDepths"] = report.trip.bitDepths;
    json["runs"] = RunsJson(report.trip);
    json["measured"] = MeasuredJson(report);
    json["calibration"] = CalibrationJson(report);
    json["limits"] = LimitsJson(report);
    return json.dump(2) + "\n";
}

namespace {

// The values pass through C varargs, so a std::string must be given as c_str() and each type must
// match its format. A result longer than 511 characters is cut there, including a line break at
// its end.
std::string Format(const char* format, auto... values) {
    char line[512];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// The heading uses the same column widths as the rows, 10, 12, 12, 12, 14 and 14, so a change to
// one format needs the same change in the other. Each run must hold a value for every bit depth.
std::string RunsText(const TripResult& trip, const TextUnits& u) {
    std::string text;
    for (const TripRun& run : trip.runs) {
        text += Format("open-hole friction %.2f, cased %.2f\n", run.ffOpen, run.ffCased);
        text +=
            Format("  %10s %12s %12s %12s %14s %14s\n", (std::string("md ") + u.depthName).c_str(),
                   "pick-up", "slack-off", "rotating", "torque", "drilling tq");
        for (std::size_t d = 0; d < trip.bitDepths.size(); ++d) {
            text += Format("  %10.1f %12.0f %12.0f %12.0f %14.0f %14.0f\n",
                           trip.bitDepths[d] * u.depth, run.pickUp[d] * u.force,
                           run.slackOff[d] * u.force, run.rotating[d] * u.force,
                           run.torqueRotating[d] * u.torque, run.torqueDrilling[d] * u.torque);
        }
    }
    return text;
}

std::string FactorText(const ImpliedFactor& factor) {
    switch (factor.status) {
        case ImpliedFactor::Status::NotMeasured:
            return "-";
        case ImpliedFactor::Status::NotReachable:
            return "not reachable";
        case ImpliedFactor::Status::Found:
            return Format("%.3f", factor.ff);
    }
    // Reached only by a status outside the three cases above; without it the function could end
    // with no return value.
    return "";
}

// The factor is applied before rounding to a whole number: 1234.6 with a factor of 1 gives "1235",
// and a missing value gives "-".
std::string ValueText(const std::optional<double>& value, double factor) {
    return value ? Format("%.0f", *value * factor) : std::string("-");
}

// Without points or a calibration the block is left out, the fitted lines included. This check
// also has to come before the calibration is dereferenced below.
std::string MeasuredText(const TripStudy& report, const TextUnits& u) {
    if (report.measured.empty() || !report.calibration) {
        return {};
    }
    std::string text = Format("measured weights (%s, %s, %s) and the friction they imply:\n",
                              u.depthName, u.forceName, u.torqueName);
    for (std::size_t i = 0; i < report.measured.size(); ++i) {
        const MeasuredPoint& p = report.measured[i];
        const ImpliedFactors& f = report.calibration->implied[i];
        // For such a point the line gives the reason in place of weights and factors. The JSON
        // still lists its measured values.
        if (!f.unplaced.empty()) {
            text += Format("  %10.1f not modelled: %s\n", p.md * u.depth, f.unplaced.c_str());
            continue;
        }
        text += Format(
            "  %10.1f %-6s pick-up %10s ff %-13s slack-off %10s ff %-13s rotating %10s "
            "torque %8s ff %s\n",
            p.md * u.depth, f.cased ? "cased" : "open", ValueText(p.pickUp, u.force).c_str(),
            FactorText(f.pickUp).c_str(), ValueText(p.slackOff, u.force).c_str(),
            FactorText(f.slackOff).c_str(), ValueText(p.rotating, u.force).c_str(),
            ValueText(p.torque, u.torque).c_str(), FactorText(f.torque).c_str());
    }
    const FrictionFit& fit = report.calibration->fit;
    // The text "none" keeps a factor that was not fitted apart from a fitted 0.000.
    const auto factor = [](const std::optional<double>& ff) {
        return ff ? Format("%.3f", *ff) : std::string("none");
    };
    text += Format("fitted pick-up:   open hole %s, cased %s, rms error %s %s\n",
                   factor(fit.ffOpenPickUp).c_str(), factor(fit.ffCasedPickUp).c_str(),
                   ValueText(fit.rmsPickUp, u.force).c_str(), u.forceName);
    text += Format("fitted slack-off: open hole %s, cased %s, rms error %s %s\n",
                   factor(fit.ffOpenSlackOff).c_str(), factor(fit.ffCasedSlackOff).c_str(),
                   ValueText(fit.rmsSlackOff, u.force).c_str(), u.forceName);
    return text;
}

// Diameter, weight per foot and wall are printed in inches and lb/ft in both unit systems; forces
// and depths are converted. The margins follow as lines of their own after all sections, whereas
// the JSON merges them into the section they belong to.
std::string LimitsText(const TripStudy& report, const TextUnits& u) {
    std::string text;
    if (report.yields.sections.empty()) {
        text += "pipe limits: no drill pipe grade given (--pipe-grade)\n";
    }
    for (const SectionYield& y : report.yields.sections) {
        text += Format(
            "section %d: %s %s, %.3f in %.2f lb/ft, wall %.3f in (%s): yield %.0f %s, "
            "design yield %.0f %s\n",
            y.section + 1, PipeGradeName(y.grade), PipeClassName(y.pipeClass), y.outsideDiameter,
            y.nominalWeight, y.wall, y.wallFromTable ? "API table" : "given", y.yield * u.force,
            u.forceName, y.designYield * u.force, u.forceName);
    }
    for (const OverpullMargin& m : report.margins) {
        text += Format(
            "  top of section %d at %.1f %s: pick-up tension %.0f %s, margin of "
            "overpull %.0f %s\n",
            m.section + 1, m.md * u.depth, u.depthName, m.tension * u.force, u.forceName,
            m.margin * u.force, u.forceName);
    }
    if (report.fireUp) {
        const FireUpLimits& f = *report.fireUp;
        text += Format(
            "fire up (jar %.0f %s above the bit): hookload %.0f %s against the %s of "
            "%.0f %s: %s\n",
            f.check.jarFeetFromBit * u.depth, u.depthName, f.check.hookload * u.force, u.forceName,
            PullLimitName(f.binding.limit), f.binding.value * u.force, u.forceName,
            f.fires ? "fires" : "cannot fire");
    } else {
        text += "no jar placement: firing not checked\n";
    }
    return text;
}

}  // namespace

// The unit system matters in this form alone. MeasuredText may add nothing, and then the limits
// follow the runs directly.
std::string TripReportText(const TripStudy& report, UnitSystem units) {
    const TextUnits u = TextUnitsOf(units);
    return RunsText(report.trip, u) + MeasuredText(report, u) + LimitsText(report, u);
}

// Rows are grouped by run, with the depths inside each run: 3 friction factors over 5 bit depths
// give 15 rows below the heading. The heading names ft, lb and ftlb, so the values must stay
// unconverted.
std::string TripReportCsv(const TripStudy& report) {
    std::string csv =
        "md_ft,ff_open,ff_cased,pick_up_lb,slack_off_lb,rotating_lb,torque_rotating_ftlb,"
        "torque_drilling_ftlb\n";
    for (const TripRun& run : report.trip.runs) {
        for (std::size_t d = 0; d < report.trip.bitDepths.size(); ++d) {
            csv += Format("%.3f,%.3f,%.3f,%.1f,%.1f,%.1f,%.1f,%.1f\n", report.trip.bitDepths[d],
                          run.ffOpen, run.ffCased, run.pickUp[d], run.slackOff[d], run.rotating[d],
                          run.torqueRotating[d], run.torqueDrilling[d]);
        }
    }
    return csv;
}
