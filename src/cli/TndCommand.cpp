/*
 * Runs the jar placement of a job and a drag study along its well, and reports them as text, JSON
 * or CSV. RunTndCommand loads the job and the well, runs the placement and builds CDragRules on
 * the outcome; the study and the firing checks both come from those rules. The formatters only
 * read these results: JSON and CSV take the stored values, while the text scales them through
 * TextUnits. Nothing is written to out until the steps that can refuse have passed, the CSV file
 * included.
 */
#include "cli/TndCommand.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "advice/CheckSettings.h"
#include "advice/DragRules.h"
#include "advice/PlacementCheck.h"
#include "app/ZalJob.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "base/Utf8Path.h"
#include "cli/CommandInputs.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/OutputPaths.h"
#include "cli/SurveyOptions.h"
#include "cli/TextUnits.h"
#include "model/DrillingParams.h"
#include "wellpath/DragStudy.h"
#include "wellpath/JarFiring.h"

namespace {

using Json = nlohmann::ordered_json;

// Entry i of tops and entry i of result.forces describe the same element, so tops must hold at
// least as many points as there are forces. The loop does not check this.
Json OperationJson(const OperationResult& result, const std::vector<PathPoint>& tops) {
    Json profile = Json::array();
    for (std::size_t i = 0; i < result.forces.size(); ++i) {
        const PathPoint& p = tops[i];
        const ElementForces& f = result.forces[i];
        profile.push_back({{"md", p.md},
                           {"tvd", p.tvd},
                           {"inc", p.inc},
                           {"azi", p.azi},
                           {"axialForce", f.axialForce},
                           {"torque", f.torque},
                           {"sideForce", f.sideForce},
                           {"buckling", BucklingName(f.buckling)}});
    }
    // An ordered_json keeps its keys in the order of insertion, so the order of these lines is the
    // order in the output.
    Json json;
    json["hookload"] = result.hookload;
    json["lockedUp"] = result.lockedUp;
    json["surfaceTorque"] = result.surfaceTorque;
    json["neutralPoints"] = result.neutralPoints;
    json["profile"] = std::move(profile);
    return json;
}

// All members are written whether or not the jar fires, unlike in FireDownJson, where some turn to
// null.
Json FireUpJson(const FireUpCheck& up) {
    return {{"jarFeetFromBit", up.jarFeetFromBit},
            {"lockUpLoad", up.lockUpLoad},
            {"pumpOpenForce", up.pumpOpenForce},
            {"hookload", up.hookload},
            {"maxPull", up.maxPull},
            {"margin", up.margin},
            {"fires", up.fires}};
}

// Exactly one of hookload and setDownAtJar is a number: the first when the jar fires, the second
// when it does not. Both branches of each choice are wrapped in Json because the conditional
// operator needs a common type.
Json FireDownJson(const FireDownCheck& down) {
    return {{"jarFeetFromBit", down.jarFeetFromBit},
            {"lockDownLoad", down.lockDownLoad},
            {"pumpOpenForce", down.pumpOpenForce},
            {"hookload", down.fires ? Json(down.hookload) : Json(nullptr)},
            {"fires", down.fires},
            {"setDownAtJar", down.fires ? Json(nullptr) : Json(down.reach.compression)},
            {"lockUpMd", down.reach.lockUpMd ? Json(*down.reach.lockUpMd) : Json(nullptr)}};
}

std::string StudyJson(const DragStudy& study, const std::optional<PlacementFiring>& firing,
                      UnitSystem units) {
    Json operations;
    // Taken once and shared by the operations, since they run over the same geometry.
    const std::vector<PathPoint> tops = study.model->Geometry().TopPoints();
    for (Motion operation : kMotions) {
        operations[MotionKey(operation)] = OperationJson(study.Of(operation), tops);
    }
    Json json;
    json["notes"] = DragStudyNoteLines(study.notes, units);
    json["operations"] = std::move(operations);
    // Without a placement the count is 0 and both checks are null, so a reader finds the same keys
    // in either case.
    json["firingPositions"] = firing ? firing->positions : 0;
    json["fireUp"] = firing ? FireUpJson(firing->up) : Json(nullptr);
    json["fireDown"] = firing ? FireDownJson(firing->down) : Json(nullptr);
    return json.dump(2) + "\n";
}

// The number of decimals comes from the units: 1000 ft prints as "1000 ft", and in metric as
// "304.8 m". NeutralPointsText relies on the blank between number and unit.
std::string DepthText(double feet, const TextUnits& u) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f %s", u.depthDecimals, feet * u.depth, u.depthName);
    return text;
}

// Forces print as whole numbers in both unit systems, so 1000 lb reads "445 daN" in metric.
std::string ForceText(double pounds, const TextUnits& u) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %s", pounds * u.force, u.forceName);
    return text;
}

std::string NeutralPointsText(const std::vector<double>& heights, const TextUnits& u) {
    if (heights.empty()) {
        return "none";
    }
    std::string text;
    for (double height : heights) {
        // Cutting at the first blank drops the unit and keeps the rounding of DepthText. Heights
        // of 1000 and 2000 ft give "1000, 2000 ft above the bit".
        const std::string shown = DepthText(height, u);
        // The unit once, after the last height.
        text.append(text.empty() ? "" : ", ").append(shown.substr(0, shown.find(' ')));
    }
    return text.append(" ").append(u.depthName).append(" above the bit");
}

void PrintOperations(const DragStudy& study, const TextUnits& u, std::ostream& out) {
    char line[256];
    for (Motion operation : kMotions) {
        const OperationResult& result = study.Of(operation);
        // Right-aligned as "%10.0f lb" is, whatever the unit's length.
        const int width = 11 + static_cast<int>(std::string_view(u.forceName).size());
        char hookload[48];
        // A null answer means that the number itself is shown. Words are padded to the width the
        // number would take, 10 columns, a blank and the unit's name, which makes 13 for lb and 14
        // for daN, so the torque column stays in line.
        if (const char* words = result.HookloadInWords()) {
            std::snprintf(hookload, sizeof hookload, "%*s", width, words);
        } else {
            std::snprintf(hookload, sizeof hookload, "%10.0f %s", result.hookload * u.force,
                          u.forceName);
        }
        std::snprintf(
            line, sizeof line,
            "%-9s hookload %s  surface torque %8.0f %s  neutral points: ", MotionKey(operation),
            hookload, result.surfaceTorque * u.torque, u.torqueName);
        // The neutral points go to the stream directly because their list has no fixed length,
        // while line holds 256 characters.
        out << line << NeutralPointsText(result.neutralPoints, u) << "\n";
    }
}

std::string FireDownText(const FireDownCheck& down, const TextUnits& u) {
    const std::string at =
        "fire down (jar top " + DepthText(down.jarFeetFromBit, u) + " above the bit): ";
    // The order of the tests matters. A jar that fires needs no reason; after that, a lock-up
    // depth explains why the weight does not reach the jar, and without one the shortfall in
    // set-down force is given.
    if (down.fires) {
        return at + "fires at a slack-off hookload of " + ForceText(down.hookload, u);
    }
    if (down.reach.lockUpMd) {
        return at + "cannot fire; slacked off completely the string locks up at " +
               DepthText(*down.reach.lockUpMd, u) + ", above the jar";
    }
    // The pump-open force resists firing down, so it is added to the lock-down load: 20000 lb and
    // 5000 lb are shown as 25000 lb needed.
    return at + "cannot fire; slacked off completely the string sets down at most " +
           ForceText(down.reach.compression, u) + " at the jar, of the " +
           ForceText(down.lockDownLoad + down.pumpOpenForce, u) + " needed";
}

void PrintFiring(const PlacementFiring& firing, const TextUnits& u, std::ostream& out) {
    out << "firing checked at the jar's top at each of the " << firing.positions
        << " candidate positions; the worst:\n";
    const FireUpCheck& up = firing.up;
    out << "fire up   (jar top " << DepthText(up.jarFeetFromBit, u) << " above the bit): hookload "
        << ForceText(up.hookload, u) << ", max pull " << ForceText(up.maxPull, u) << ", margin "
        << ForceText(up.margin, u) << ": " << (up.fires ? "fires" : "cannot fire") << "\n";
    out << FireDownText(firing.down, u) << "\n";
    if (up.pumpOpenForce > 0) {
        out << "pump-open force " << ForceText(up.pumpOpenForce, u)
            << ": it helps firing up and resists firing down\n";
    }
}

// The text in the job's units; the JSON and the CSV stay in ft, lb and ft lb.
void PrintStudy(const DragStudy& study, const std::optional<PlacementFiring>& firing,
                UnitSystem units, std::ostream& out) {
    for (const std::string& note : DragStudyNoteLines(study.notes, units)) {
        out << note << "\n";
    }
    const TextUnits u = TextUnitsOf(units);
    PrintOperations(study, u, out);
    // The hookloads and torques do not need a jar, so they are printed before this test; the
    // firing lines do need one.
    if (!firing) {
        out << "no jar placement: firing not checked\n";
        return;
    }
    PrintFiring(*firing, u, out);
}

// Builds the whole table in memory and hands it over in one write. The heading and the format
// string below list the same nine columns, so a change to one has to be made in the other, in the
// same order.
bool WriteProfilesCsv(const std::filesystem::path& path, const DragStudy& study,
                      std::string& error) {
    std::string out =
        "operation,md_ft,tvd_ft,inc_deg,azi_deg,axial_force_lb,torque_ftlb,"
        "side_force_lb_per_ft,buckling\n";
    char line[256];
    const std::vector<PathPoint> tops = study.model->Geometry().TopPoints();
    for (Motion operation : kMotions) {
        const std::vector<ElementForces>& forces = study.Of(operation).forces;
        for (std::size_t i = 0; i < forces.size(); ++i) {
            const PathPoint& p = tops[i];
            const ElementForces& f = forces[i];
            std::snprintf(line, sizeof line, "%s,%.3f,%.3f,%.4f,%.4f,%.1f,%.1f,%.3f,%s\n",
                          MotionKey(operation), p.md, p.tvd, p.inc, p.azi, f.axialForce, f.torque,
                          f.sideForce, BucklingName(f.buckling));
            out += line;
        }
    }
    std::string reason;
    if (!zal::WriteFileSafely(path, out, reason)) {
        error = Quoted(path) + " cannot be written: " + reason;
        return false;
    }
    return true;
}

}  // namespace

int RunTndCommand(const std::vector<std::string>& args, const CommandContext& context,
                  std::ostream& out, std::ostream& err) {
    const CommandRow& row = CommandNamed("tnd");
    const std::string prefix = row.Prefix();
    OpenedCommand opened;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    const ParsedArgs& parsed = opened.parsed;
    const AnalyseOptions& options = opened.options;
    const SurveyOptions& surveyOptions = opened.survey;
    std::string error;
    // The CSV is the one file this command writes, so there is nothing to compare without it. The
    // check comes before the job is loaded, so a clash is refused before the study runs.
    if (const std::string* csv = parsed.Value("--csv")) {
        if (std::string clash;
            !CheckOutputPaths(CommandInputs(opened, context), {{"--csv", Utf8Path(*csv)}}, clash)) {
            err << prefix << clash << "\n";
            return kExitBadInput;
        }
    }
    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    CZalJob& job = command->job;
    WellSetup setup;
    // No separate test for a missing survey is needed here: LoadWellSetup refuses options that
    // name neither a survey nor a well file.
    if (!LoadWellSetup(surveyOptions, job.units, setup, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    CPlacementJob& placement = *command->placement;
    const PlacementOutcome outcome = placement.Run();
    // The placement has to run first, because the rules take its outcome. The rules stay in scope
    // to the end of the function, since both the study and the firing checks are asked of them.
    const CDragRules rules(placement.PreparedString(), placement.Params(), setup, outcome,
                           job.units);
    const DragStudy& study = rules.Study();
    if (!study.IsOk()) {
        err << prefix << study.error << "\n";
        return kExitBadInput;
    }
    // Stays empty when no placement was found, which the writers show as null or as a line saying
    // that firing was not checked.
    std::optional<PlacementFiring> firing;
    if (outcome.placementFound) {
        // The candidate positions of the placement check, so that tnd and advise agree.
        CheckInput input(placement.PreparedString(), placement.Params(), outcome, job.jarType);
        const CheckResult check = RunPlacementCheck(input, CheckSettings{});
        // Of the whole check only the heights of the candidates' jar tops are carried over; the
        // firing itself is worked out by the rules.
        std::vector<double> jarTops;
        for (const CheckCandidate& candidate : check.candidates) {
            jarTops.push_back(candidate.jarTopFeet);
        }
        firing = rules.Firing(jarTops);
    }
    // Written before the report, so that a failed file leaves out empty and the status alone tells
    // a script that there is no result.
    if (const std::string* csv = parsed.Value("--csv")) {
        if (!WriteProfilesCsv(Utf8Path(*csv), study, error)) {
            err << prefix << error << "\n";
            return kExitBadInput;
        }
    }
    if (options.json) {
        out << StudyJson(study, firing, job.units);
    } else {
        PrintStudy(study, firing, job.units, out);
    }
    out.flush();
    return kExitSuccess;
}
