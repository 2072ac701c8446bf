/*
 * Computes the jar placement for the pairs of weight on bit and mud weight of a grid and gives the
 * result as CSV, picture, JSON or text. RunEnvelopeCommand reads the request into an
 * EnvelopeOptions and refuses what it can before it loads the job with its placement job. A fixed
 * position is checked once the string is known. Then the grid is computed while Ctrl-C is watched,
 * and the files are written before anything is printed.
 */
#include "cli/EnvelopeCommand.h"

#include <charconv>
#include <memory>

#include "advice/CheckText.h"
#include "advice/EnvelopeCsv.h"
#include "advice/GridAxis.h"
#include "advice/OperatingEnvelope.h"
#include "app/PrintedOutput.h"
#include "app/ZalJob.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "base/TextFormat.h"
#include "base/Utf8Path.h"
#include "cli/AdviceJson.h"
#include "cli/CliOptions.h"
#include "cli/CommandContext.h"
#include "cli/CommandInputs.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/Interruption.h"
#include "cli/OutputPaths.h"
#include "cli/ProgressLine.h"
#include "model/DrillString.h"

namespace {

// The file names are borrowed from the parsed arguments, null when the option was not given, so
// those arguments have to outlive this struct.
struct EnvelopeOptions {
    GridAxis wob;
    GridAxis mud;
    const std::string* csv = nullptr;
    const std::string* png = nullptr;
    bool fixedPosition = false;
    // No valid section index; it stays in place unless --position is read.
    int positionSection = -1;
    std::int32_t positionJoints = 0;
};

// Each number has to fill its side of the first colon completely: "2:15" gives section 2 and 15
// joints, while "2:", "2:15x" and "1:2:3" fail. from_chars accepts a minus sign, hence the tests
// against 0. The fields may already be changed when the answer is false.
bool ReadPosition(std::string_view text, EnvelopeOptions& options) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), text.data() + colon, options.positionSection);
    const auto second = std::from_chars(text.data() + colon + 1, end, options.positionJoints);
    return first.ec == std::errc() && first.ptr == text.data() + colon &&
           second.ec == std::errc() && second.ptr == end && options.positionSection >= 0 &&
           options.positionJoints >= 0;
}

// "" when the --position names a section of the string and no more joints than it has.
std::string PositionOutsideString(const CDrillString& string, const EnvelopeOptions& options) {
    const int sections = string.GetSectionCount();
    const std::string given = "--position " + std::to_string(options.positionSection) + ":" +
                              std::to_string(options.positionJoints);
    // Tested before the section is used as an index below. With 4 sections, index 4 is refused and
    // the message names 0 to 3.
    if (options.positionSection >= sections) {
        return given + ": the string has " + std::to_string(sections) + " sections (0 to " +
               std::to_string(sections - 1) + ")";
    }
    const int joints = string.GetSectionQuantity(options.positionSection);
    // The joint count itself is allowed, since it means that the whole section lies below the jar.
    if (options.positionJoints > joints) {
        return given + ": section " + std::to_string(options.positionSection) + " has " +
               std::to_string(joints) + " joints";
    }
    return {};
}

// Stops at the first error and may leave options half filled, so they are of use only after true.
bool ReadEnvelopeOptions(const ParsedArgs& parsed, EnvelopeOptions& options, std::string& error) {
    const std::string* wob = parsed.Value("--wob");
    const std::string* mud = parsed.Value("--mud");
    if (wob == nullptr || mud == nullptr) {
        error = "--wob and --mud are both needed";
        return false;
    }
    if (!ParseGridAxis(*wob, options.wob, error) || !ParseGridAxis(*mud, options.mud, error)) {
        return false;
    }
    const std::size_t wobCount = options.wob.Count();
    const std::size_t mudCount = options.mud.Count();
    // Dividing the limit avoids the product of the two counts, which could overflow. With a limit
    // of 250000 and 500 weights on bit, up to 500 mud weights pass. The first test keeps a huge
    // first axis from passing with a quotient of 0 and an unclear reason.
    if (wobCount > kMaxEnvelopeCells || mudCount > kMaxEnvelopeCells / wobCount) {
        error = "the grid would hold more than 250000 cells; take larger steps";
        return false;
    }
    options.csv = parsed.Value("--csv");
    options.png = parsed.Value("--png");
    // An empty value is not a null pointer and would otherwise count as a file to write.
    if ((options.csv != nullptr && options.csv->empty()) ||
        (options.png != nullptr && options.png->empty())) {
        error = "--csv and --png need an output file";
        return false;
    }
    if (const std::string* position = parsed.Value("--position")) {
        options.fixedPosition = true;
        if (!ReadPosition(*position, options)) {
            error = "--position takes SECTION:JOINTS, two whole numbers from 0";
            return false;
        }
    }
    return true;
}

void PrintIntervals(const OperatingEnvelope& envelope, const EnvelopeOptions& options,
                    std::ostream& out) {
    const char* unit = envelope.units == Metric ? " daN" : " lb";
    out << "Jar position " << options.positionJoints << " joints below in section "
        << options.positionSection << ", inside the range:\n";
    // One interval for each mud weight of the grid, in the same order, so m indexes both lists.
    const std::vector<WobInterval> intervals =
        FixedPositionIntervals(envelope, options.positionSection, options.positionJoints);
    for (std::size_t m = 0; m < intervals.size(); ++m) {
        out << "  mud " << ExactNumberText(envelope.shownMud[m]) << ": ";
        // The two indices of an interval are read only when it has an inside part.
        if (!intervals[m].inside) {
            out << "at no weight on bit of the grid\n";
            continue;
        }
        out << "weight on bit " << ExactNumberText(envelope.shownWob[intervals[m].fromIndex])
            << unit << " to " << ExactNumberText(envelope.shownWob[intervals[m].toIndex]) << unit
            << "\n";
    }
}

// The files --csv and --png name, for the check that none of them is the job or the other.
std::vector<OutputPath> EnvelopeOutputs(const EnvelopeOptions& options) {
    std::vector<OutputPath> outputs;
    if (options.csv != nullptr) {
        outputs.push_back({"--csv", Utf8Path(*options.csv)});
    }
    if (options.png != nullptr) {
        outputs.push_back({"--png", Utf8Path(*options.png)});
    }
    return outputs;
}

// The grid with its progress on a terminal; Ctrl-C stops it between cells.
OperatingEnvelope ComputeFollowed(const CPlacementJob& placement, const EnvelopeOptions& grid,
                                  UnitSystem units, const std::string& prefix,
                                  const CommandContext& context, std::ostream& err) {
    // Needs a name: a temporary would be gone before the grid starts, and this object has to live
    // until the computation returns.
    const CInterruption interruption;
    CProgressLine line(err, prefix, "cells", context.errorsOnTerminal);
    const WorkProgress shown = line.Follow();
    // The callback serves two ends: it passes progress on when there is a line to show it, and its
    // answer false asks the computation to stop.
    return ComputeEnvelope(placement, grid.wob.Values(), grid.mud.Values(), units, 0,
                           [&shown](std::size_t done, std::size_t total) {
                               if (shown) {
                                   shown(done, total);
                               }
                               return !CInterruption::Requested();
                           });
}

}  // namespace

int RunEnvelopeCommand(const std::vector<std::string>& args, const CommandContext& context,
                       std::ostream& out, std::ostream& err) {
    const CommandRow& row = CommandNamed("envelope");
    const std::string prefix = row.Prefix();
    OpenedCommand opened;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    const AnalyseOptions& options = opened.options;
    EnvelopeOptions grid;
    std::string error;
    // The grid is read in the units asked for on the command line, whatever the settings say.
    const UnitSystem units = options.units.value_or(Imperial) == Metric ? Metric : Imperial;
    // The order matters, as CheckGridValues reads the axes that ReadEnvelopeOptions fills.
    if (!ReadEnvelopeOptions(opened.parsed, grid, error) ||
        !CheckGridValues(grid.wob, grid.mud, units, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }
    if (grid.png != nullptr && context.output == nullptr) {
        err << prefix
            << "this program was built without its drawing layer and cannot "
               "write --png\n";
        return kExitBadInput;
    }
    // Done before the job is loaded, so a clash of file names costs no computation and overwrites
    // nothing.
    if (std::string clash;
        !CheckOutputPaths(CommandInputs(opened, context), EnvelopeOutputs(grid), clash)) {
        err << prefix << clash << "\n";
        return kExitBadInput;
    }

    // The row's job kind is Placement, which is why command->placement can be used below without a
    // test; with Plain it would be null.
    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    if (grid.fixedPosition) {
        if (const std::string wrong = PositionOutsideString(command->job.GetDrillString(), grid);
            !wrong.empty()) {
            err << prefix << wrong << "\n";
            return kExitBadInput;
        }
    }
    const OperatingEnvelope envelope =
        ComputeFollowed(*command->placement, grid, units, prefix, context, err);
    // Has to come before the files are written, or a partial grid would reach them.
    if (envelope.cancelled) {
        err << prefix << "interrupted: the envelope was stopped; nothing was written\n";
        return kExitInterrupted;
    }

    // The CSV file comes first, so it is already in place if the picture then fails. Either
    // failure ends the command before any report is printed.
    if (grid.csv != nullptr && !zal::WriteFileSafely(*grid.csv, EnvelopeCsv(envelope), error)) {
        err << prefix << "cannot write " << Quoted(*grid.csv) << ": " << error << "\n";
        return kExitBadInput;
    }
    if (grid.png != nullptr && !context.output->WriteEnvelopePicture(envelope, *grid.png, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    // --json replaces both text forms, the intervals of a fixed position and the map.
    if (options.json) {
        WriteEnvelopeJson(envelope, out);
    } else if (grid.fixedPosition) {
        PrintIntervals(envelope, grid, out);
    } else {
        for (const std::string& line : EnvelopeMapLines(envelope)) {
            out << line << "\n";
        }
    }
    out.flush();
    return kExitSuccess;
}
