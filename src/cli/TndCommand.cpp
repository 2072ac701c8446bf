#include "cli/TndCommand.h"

#include <array>
#include <cstdio>
#include <memory>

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
#include "model/DrillingParams.h"
#include "wellpath/DragStudy.h"
#include "wellpath/JarFiring.h"

namespace {

using Json = nlohmann::ordered_json;

Json OperationJson(const OperationResult& result, const CDragElements& elements) {
    Json profile = Json::array();
    for (std::size_t i = 0; i < result.forces.size(); ++i) {
        const PathPoint& p = elements[i].top;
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
    Json json;
    json["hookload"] = result.hookload;
    json["lockedUp"] = result.lockedUp;
    json["surfaceTorque"] = result.surfaceTorque;
    json["neutralPoints"] = result.neutralPoints;
    json["profile"] = std::move(profile);
    return json;
}

Json FireUpJson(const FireUpCheck& up) {
    return {{"jarFeetFromBit", up.jarFeetFromBit},
            {"lockUpLoad", up.lockUpLoad},
            {"pumpOpenForce", up.pumpOpenForce},
            {"hookload", up.hookload},
            {"maxPull", up.maxPull},
            {"margin", up.margin},
            {"fires", up.fires}};
}

Json FireDownJson(const FireDownCheck& down) {
    return {{"jarFeetFromBit", down.jarFeetFromBit},
            {"lockDownLoad", down.lockDownLoad},
            {"pumpOpenForce", down.pumpOpenForce},
            {"hookload", down.hookload},
            {"fires", down.fires},
            {"setDownAtJar", down.fires ? Json(nullptr) : Json(down.reach.compression)},
            {"lockUpMd", down.reach.lockUpMd ? Json(*down.reach.lockUpMd) : Json(nullptr)}};
}

std::string StudyJson(const DragStudy& study, const std::optional<PlacementFiring>& firing,
                      UnitSystem units) {
    Json operations;
    for (Motion operation : kMotions) {
        operations[MotionKey(operation)] =
            OperationJson(study.Of(operation), study.model->Geometry());
    }
    Json json;
    json["notes"] = DragStudyNoteLines(study.notes, units);
    json["operations"] = std::move(operations);
    json["firingPositions"] = firing ? firing->positions : 0;
    json["fireUp"] = firing ? FireUpJson(firing->up) : Json(nullptr);
    json["fireDown"] = firing ? FireDownJson(firing->down) : Json(nullptr);
    return json.dump(2) + "\n";
}

std::string NeutralPointsText(const std::vector<double>& heights) {
    if (heights.empty()) {
        return "none";
    }
    std::string text;
    for (double height : heights) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.0f", text.empty() ? "" : ", ", height);
        text += number;
    }
    return text + " ft above the bit";
}

void PrintStudy(const DragStudy& study, const std::optional<PlacementFiring>& firing,
                UnitSystem units, std::ostream& out) {
    for (const std::string& note : DragStudyNoteLines(study.notes, units)) {
        out << note << "\n";
    }
    char line[256];
    for (Motion operation : kMotions) {
        const OperationResult& result = study.Of(operation);
        char hookload[32];
        if (result.lockedUp) {
            std::snprintf(hookload, sizeof hookload, "%13s", "locked up");
        } else {
            std::snprintf(hookload, sizeof hookload, "%10.0f lb", result.hookload);
        }
        std::snprintf(line, sizeof line,
                      "%-9s hookload %s  surface torque %8.0f ft lb  neutral points: ",
                      MotionKey(operation), hookload, result.surfaceTorque);
        out << line << NeutralPointsText(result.neutralPoints) << "\n";
    }
    if (!firing) {
        out << "no jar placement: firing not checked\n";
        return;
    }
    std::snprintf(line, sizeof line,
                  "firing checked at the jar's top at each of the %d candidate positions; the "
                  "worst:\n",
                  firing->positions);
    out << line;
    std::snprintf(line, sizeof line,
                  "fire up   (jar top %.0f ft above the bit): hookload %.0f lb, max pull %.0f lb, "
                  "margin %.0f lb: %s\n",
                  firing->up.jarFeetFromBit, firing->up.hookload, firing->up.maxPull,
                  firing->up.margin, firing->up.fires ? "fires" : "cannot fire");
    out << line;
    if (firing->down.fires) {
        std::snprintf(line, sizeof line,
                      "fire down (jar top %.0f ft above the bit): fires at a slack-off hookload "
                      "of %.0f lb\n",
                      firing->down.jarFeetFromBit, firing->down.hookload);
    } else if (firing->down.reach.lockUpMd) {
        std::snprintf(line, sizeof line,
                      "fire down (jar top %.0f ft above the bit): cannot fire; slacked off "
                      "completely the string locks up at %.0f ft, above the jar\n",
                      firing->down.jarFeetFromBit, *firing->down.reach.lockUpMd);
    } else {
        std::snprintf(line, sizeof line,
                      "fire down (jar top %.0f ft above the bit): cannot fire; slacked off "
                      "completely the string sets down at most %.0f lb at the jar, of the %.0f "
                      "lb needed\n",
                      firing->down.jarFeetFromBit, firing->down.reach.compression,
                      firing->down.lockDownLoad + firing->down.pumpOpenForce);
    }
    out << line;
    if (firing->up.pumpOpenForce > 0) {
        std::snprintf(line, sizeof line,
                      "pump-open force %.0f lb: it helps firing up and resists firing down\n",
                      firing->up.pumpOpenForce);
        out << line;
    }
}

bool WriteProfilesCsv(const std::filesystem::path& path, const DragStudy& study,
                      std::string& error) {
    std::string out =
        "operation,md_ft,tvd_ft,inc_deg,azi_deg,axial_force_lb,torque_ftlb,"
        "side_force_lb_per_ft,buckling\n";
    char line[256];
    for (Motion operation : kMotions) {
        const std::vector<ElementForces>& forces = study.Of(operation).forces;
        for (std::size_t i = 0; i < forces.size(); ++i) {
            const PathPoint& p = study.model->Geometry()[i].top;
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
    if (!LoadWellSetup(surveyOptions, job.units, setup, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    CPlacementJob& placement = *command->placement;
    const PlacementOutcome outcome = placement.Run();
    const CDragRules rules(placement.PreparedString(), placement.Params(), setup, outcome,
                           job.units);
    const DragStudy& study = rules.Study();
    if (!study.IsOk()) {
        err << prefix << study.error << "\n";
        return kExitBadInput;
    }
    std::optional<PlacementFiring> firing;
    if (outcome.placementFound) {
        // The candidate positions of the placement check, so that tnd and advise agree.
        CheckInput input(placement.PreparedString(), placement.Params(), outcome, job.jarType);
        const CheckResult check = RunPlacementCheck(input, CheckSettings{});
        std::vector<double> jarTops;
        for (const CheckCandidate& candidate : check.candidates) {
            jarTops.push_back(candidate.jarTopFeet);
        }
        firing = rules.Firing(jarTops);
    }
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
