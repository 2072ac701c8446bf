/*
 * Gathers the paths a command reads, so that its outputs can be checked against them.
 * CommandInputs starts from the job file and two paths derived from it, adds the survey's inputs
 * and ends with what ProgramInputs finds through the settings and the installation folders.
 * Duplicates are not removed.
 */
#include "cli/CommandInputs.h"

#include <string>

#include "app/InstallationFiles.h"
#include "app/InstallationFolder.h"
#include "app/SettingsStore.h"
#include "app/ZalJob.h"
#include "app/io/StudyFile.h"
#include "base/Utf8Path.h"
#include "cli/CommandContext.h"
#include "cli/CommandOpening.h"
#include "wellpath/io/WellFile.h"

std::vector<std::filesystem::path> CommandInputs(const OpenedCommand& opened,
                                                 const CommandContext& context) {
    const std::filesystem::path& job = opened.options.file;
    std::vector<std::filesystem::path> inputs = {job, StudyFilePathFor(job), WellFilePathFor(job)};
    for (const std::filesystem::path& survey : opened.survey.Inputs()) {
        inputs.push_back(survey);
    }
    for (std::filesystem::path& file : ProgramInputs(context, opened.options.installFolder)) {
        inputs.push_back(std::move(file));
    }
    return inputs;
}

std::vector<std::filesystem::path> ProgramInputs(
    const CommandContext& context, const std::optional<std::filesystem::path>& installFolder) {
    std::vector<std::filesystem::path> inputs;
    SettingsStore& settings = context.settings;
    if (const std::string place = settings.Place(); !place.empty()) {
        inputs.push_back(Utf8Path(place));
    }
    // Unlike ChooseInstallFolder, which settles on one folder, this collects each candidate, so a
    // file in a folder the command passes over is still listed.
    std::vector<std::filesystem::path> folders;
    if (installFolder) {
        folders.push_back(*installFolder);
    }
    // A store that does not open only leaves its folder out; its own path is already listed above.
    if (settings.Open()) {
        if (const std::optional<std::string> program = settings.ReadText(kSettingProgram)) {
            folders.push_back(Utf8Path(*program));
        }
        settings.Close();
    }
    if (const auto beside = InstallationBeside(ProgramFolder())) {
        folders.push_back(*beside);
    }
    for (const std::filesystem::path& folder : folders) {
        for (std::filesystem::path& file : InstallationDataFiles(folder)) {
            inputs.push_back(std::move(file));
        }
    }
    return inputs;
}
