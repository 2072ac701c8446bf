/*
 * Prepares the job a command works on: settings first, then the options that override them, then
 * the reference data and last the job file. LoadJobForAnalysis runs that sequence; LoadCommandJob
 * wraps it, hands the caller ownership of the result and prints a failure with the command's
 * prefix. ApplyCommandWell separately changes the well of a job it is given.
 */
#include "cli/CommandJob.h"

#include <filesystem>
#include <optional>

#include "app/InstallationFiles.h"
#include "app/InstallationFolder.h"
#include "app/JobChoices.h"
#include "app/SettingsStore.h"
#include "base/Quoted.h"
#include "cli/CliOptions.h"
#include "cli/CommandContext.h"
#include "cli/CommandTable.h"
#include "data/JarCatalogue.h"
#include "persist/AssemblyFile.h"

namespace {

// Why no installation folder was found, for a start whose settings gave none.
std::string NoInstallationFolder(SettingsReadResult settings, const std::string& place) {
    if (place.empty() && settings == SettingsReadResult::StoreUnavailable) {
        return "no installation folder: this program reads no settings; give --install DIR";
    }
    // The leading blank belongs to the quoted place, so an empty place leaves no double blank in
    // the message.
    const std::string where =
        place.empty() ? std::string() : std::string(" ").append(Quoted(place));
    return settings == SettingsReadResult::StoreUnavailable
               ? "no installation folder: the settings file" + where +
                     " cannot be read; give --install DIR"
               : "no installation folder: the settings file" + where +
                     " holds no \"Program\" value; give --install DIR";
}

// The installation folder: the option's, else the setting's, else, as the wizard starts, the
// installation beside the program (the command line never writes the setting).
bool ChooseInstallFolder(const AnalyseOptions& options, SettingsReadResult settings, CZalJob& job,
                         std::string& error) {
    if (options.installFolder) {
        job.installFolder = *options.installFolder;
        return true;
    }
    // The folder then stays as ReadSettings left it in the job; the search beside the program is
    // only for a start without that setting.
    if (settings == SettingsReadResult::Ok) {
        return true;
    }
    const std::optional<std::filesystem::path> beside = InstallationBeside(ProgramFolder());
    if (!beside) {
        error = NoInstallationFolder(settings, job.Settings().Place());
        return false;
    }
    job.installFolder = *beside;
    return true;
}

}  // namespace

bool LoadJobFile(CZalJob& job, const std::filesystem::path& file, std::string& error) {
    const AssemblyReadResult read = job.LoadAssemblyFile(file);
    if (read.IsOk()) {
        return true;
    }
    error = OneLine(read.message);
    // A version message does not name the file; the others do.
    if (read.status == AssemblyReadStatus::OldVersion ||
        read.status == AssemblyReadStatus::UnknownVersion) {
        error = Quoted(file) + ": " + error;
    }
    return false;
}

bool LoadJobForAnalysis(const AnalyseOptions& options, CZalJob& job, std::string& error) {
    // Read before the options are applied, so that a given option wins: "--pressure off" replaces
    // whatever ReadSettings put in usePressure.
    const SettingsReadResult settings = job.ReadSettings();
    if (!ChooseInstallFolder(options, settings, job, error)) {
        return false;
    }
    if (options.usePressure) {
        job.usePressure = *options.usePressure;
    }
    if (options.defaultHoleType) {
        job.defaultHoleType = *options.defaultHoleType;
    }
    if (options.units) {
        job.units = *options.units;
    }

    // The folder and the overrides are in place before this call, and the catalogue is examined
    // only after it.
    job.Initialise();
    // The analysis needs the jar catalogue; the component tables only serve the wizard's pages.
    const CJarCatalogue& catalogue = job.GetJarCatalogue();
    // A reference data problem stops the command only when no jar of either type was loaded. With
    // 12 TK9 jars and a damaged component table, the work goes on.
    if (catalogue.GetTk9Count() + catalogue.GetTk5Count() == 0 &&
        !job.ReferenceDataProblems().empty()) {
        error = OneLine(job.ReferenceDataProblems().front());
        return false;
    }
    // An analysis among no jars finds no placement; say why instead.
    const bool tk9 = options.jarType == JarType::Tk9;
    if ((tk9 ? catalogue.GetTk9Count() : catalogue.GetTk5Count()) == 0) {
        error = "the jar catalogue " + Quoted(CataloguePath(job.installFolder)) + " holds no " +
                (tk9 ? "TK9" : "TK5") + " jar to place";
        return false;
    }
    job.SetJarType(options.jarType);
    job.forceTension = options.forceTension;

    if (!LoadJobFile(job, options.file, error)) {
        return false;
    }
    job.loadedFromFile = true;
    return true;
}

std::unique_ptr<CommandJob> LoadCommandJob(const CommandRow& row, const CommandContext& context,
                                           const AnalyseOptions& options, std::ostream& err) {
    // The job is given a pointer to wellFiles, its neighbour in the same object. Keeping both on
    // the heap means their addresses hold when the unique_ptr is returned.
    auto command = std::make_unique<CommandJob>(context.settings, err);
    command->job.SetWellFiles(&command->wellFiles);
    std::string error;
    if (!LoadJobForAnalysis(options, command->job, error)) {
        err << row.Prefix() << error << "\n";
        return nullptr;
    }
    // For the other kinds, placement is left unset, so callers must not expect one there.
    if (row.job != CommandJobKind::Placement) {
        return command;
    }
    const CZalJob& job = command->job;
    // Built only once the job file is loaded, since it takes its drill string and parameters from
    // the job.
    command->placement = std::make_unique<CPlacementJob>(
        job.GetDrillString(), job.GetDrillingParams(), job.GetJarCatalogue(), JobChoices(job));
    if (!command->placement->IsAnalysable()) {
        err << row.Prefix() << OneLine(std::string(kTooManyJointsText)) << "\n";
        return nullptr;
    }
    return command;
}

bool ApplyCommandWell(CZalJob& job, const std::optional<WellSetup>& given,
                      const std::string* checkList, std::string& error) {
    JobWell well = job.Well();
    // A given setup replaces only that part of the well and also skips the WellProblem test, so a
    // problem with the job's own well stops the command only when no setup was given.
    if (given) {
        well.setup = *given;
    } else if (!job.WellProblem().empty()) {
        error = OneLine(job.WellProblem());
        return false;
    }
    // A null checkList keeps the check settings the job already has. The edits go to a local copy,
    // so a failure here leaves the job's well as it was.
    if (checkList != nullptr && !SetCheckSettings(well.check, *checkList, error)) {
        return false;
    }
    job.SetWell(std::move(well));
    return true;
}
