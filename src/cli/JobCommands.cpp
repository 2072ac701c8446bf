/*
 * Converts job files to JSON and back for the command line. Both commands parse their arguments
 * against their row of the command table, load the whole input into a job and write the result
 * only after that has succeeded, so bad input produces no output. Errors go to err behind the
 * row's prefix, or as a usage error, and end with the bad input status.
 */
#include "cli/JobCommands.h"

#include <array>
#include <fstream>
#include <iterator>

#include "app/ZalJob.h"
#include "base/BoundedRead.h"
#include "base/Quoted.h"
#include "base/Utf8Path.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CommandContext.h"
#include "cli/CommandInputs.h"
#include "cli/CommandJob.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/JobJson.h"
#include "cli/OutputPaths.h"
#include "model/DrillingParams.h"
#include "persist/AssemblyFile.h"

namespace {}  // namespace

int RunDumpCommand(const std::vector<std::string>& args, const CommandContext& context,
                   std::ostream& out, std::ostream& err) {
    const CommandRow& row = CommandNamed("dump");
    const std::string prefix = row.Prefix();
    ParsedArgs parsed;
    std::string error;
    if (!ParseArgs(args, row.Rules(), parsed, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }
    if (parsed.positionals.size() != 1) {
        PrintUsageError(row, "one job file expected", err);
        return kExitBadInput;
    }
    const std::filesystem::path file = Utf8Path(parsed.positionals.front());

    // A fresh job as the wizard starts one: only the default hole type of the settings
    // matters here, for files that do not store the hole condition.
    CommandJob command(context.settings, err);
    CZalJob& job = command.job;
    // The order matters: the settings are read before their default hole type is used, and the
    // hole type is set after the reset so that the reset can't replace it.
    job.ReadSettings();
    job.ResetAssembly();
    job.GetDrillingParams().holeType = job.defaultHoleType;

    if (!LoadJobFile(job, file, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    // The JSON is built completely in memory first, so a job that can't be expressed leaves out
    // without half an object.
    std::string json;
    if (!JobToJson(job, json, error)) {
        err << prefix << Quoted(file) << ": " << error << "\n";
        return kExitBadInput;
    }
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
    out.flush();
    return kExitSuccess;
}

// The stream for normal output has no name because a successful build prints nothing; its only
// result is the target file.
int RunBuildCommand(const std::vector<std::string>& args, const CommandContext& context,
                    std::ostream&, std::ostream& err) {
    const CommandRow& row = CommandNamed("build");
    const std::string prefix = row.Prefix();
    ParsedArgs parsed;
    std::string error;
    if (!ParseArgs(args, row.Rules(), parsed, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }
    // Value gives null when -o was not passed; an empty file name is refused in the same way.
    const std::string* output = parsed.Value("-o");
    if (parsed.positionals.size() != 1 || output == nullptr || output->empty()) {
        PrintUsageError(row, "one JSON file and an output file expected", err);
        return kExitBadInput;
    }
    const std::filesystem::path source = Utf8Path(parsed.positionals.front());
    const std::filesystem::path target = Utf8Path(*output);
    std::vector<std::filesystem::path> inputs = ProgramInputs(context, std::nullopt);
    // The source joins the program's own inputs before the check, so the target is compared with
    // the JSON file too. The check runs before anything is read or written.
    inputs.push_back(source);
    if (std::string clash; !CheckOutputPaths(inputs, {{"-o", target}}, clash)) {
        err << prefix << clash << "\n";
        return kExitBadInput;
    }

    std::string text;
    // The read is bounded, so an oversized file is refused with its own reason. Each status other
    // than Ok returns here, and the code below can rely on text being complete.
    switch (zal::ReadFileBounded(source, text)) {
        case zal::BoundedReadStatus::Ok:
            break;
        case zal::BoundedReadStatus::CannotOpen:
            err << prefix << "the file " << Quoted(source) << " could not be opened\n";
            return kExitBadInput;
        case zal::BoundedReadStatus::TooLarge:
            err << prefix << "the file " << Quoted(source)
                << " is refused: " << zal::TooLargeReason() << "\n";
            return kExitBadInput;
        case zal::BoundedReadStatus::ReadError:
            err << prefix << "the file " << Quoted(source) << " could not be read\n";
            return kExitBadInput;
    }

    CommandJob command(context.settings, err);
    CZalJob& job = command.job;
    if (!JobFromJson(text, job, error)) {
        err << prefix << Quoted(source) << ": " << error << "\n";
        return kExitBadInput;
    }
    const AssemblyWriteResult written = job.StoreAssemblyFile(target);
    if (!written.ok) {
        // The message is folded to one line because the command promises a single line on err.
        err << prefix << OneLine(written.message) << "\n";
        return kExitBadInput;
    }
    return kExitSuccess;
}
