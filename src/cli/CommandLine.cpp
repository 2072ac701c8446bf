/*
 * Chooses the command to run from the first argument and hands it the remaining arguments, the
 * context and the standard streams. The command's return value becomes the exit status; help is
 * answered here, and a missing or unknown word ends with the bad-input status.
 * RunCatchingAllocationFailure is a separate wrapper that takes any callable, so a caller can put
 * a whole command inside it and still get a status when memory runs out.
 */
#include "cli/CommandLine.h"

#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/AdviseCommand.h"
#include "cli/AnalyseCommand.h"
#include "cli/CatalogueCommands.h"
#include "cli/EnvelopeCommand.h"
#include "cli/ExitStatus.h"
#include "cli/JobCommands.h"
#include "cli/ReportCommand.h"
#include "cli/SettingsPathCommand.h"
#include "cli/StudyCommand.h"
#include "cli/SurveyCommand.h"
#include "cli/TndCommand.h"

namespace {

using Args = std::vector<std::string>;
using CommandFunction = int (*)(const Args& args, const CommandContext& context, std::ostream& out,
                                std::ostream& err);

// One row of the command table. The function is a plain pointer, so a lambda used in a row must
// not capture anything; the lambdas in the table only drop the context for commands that take
// none.
struct Command {
    // Views a string literal in the table, which lives as long as the program.
    std::string_view name;
    CommandFunction run;
};

// The command words; each command parses its own arguments.
constexpr Command kCommands[] = {
    {"analyse", RunAnalyseCommand},
    {"report", RunReportCommand},
    {"study", RunStudyCommand},
    {"envelope", RunEnvelopeCommand},
    {"dump", RunDumpCommand},
    {"build", RunBuildCommand},
    {"catalogue", [](const Args& args, const CommandContext&, std::ostream& out,
                     std::ostream& err) { return RunCatalogueCommand(args, out, err); }},
    {"survey", [](const Args& args, const CommandContext&, std::ostream& out,
                  std::ostream& err) { return RunSurveyCommand(args, out, err); }},
    {"tnd", RunTndCommand},
    {"advise", RunAdviseCommand},
    {"settings-path", RunSettingsPathCommand},
};

// The text is kept by hand, apart from kCommands, so a new command or option has to be added here
// as well. The adjacent literals join into one string, which is why each printed line needs its
// own \n, while a literal without one continues on the next.
void PrintUsage(std::ostream& out) {
    out << "usage:\n"
           "  zal                                 start the wizard\n"
           "  zal analyse [options] FILE.da       analyse a job file and print the results "
           "text\n"
           "      --install DIR                   installation folder (Data/ below it); "
           "default: the \"Program\" setting\n"
           "      --jar TK9|TK5                   jar family; default TK9\n"
           "      --force-tension                 ask for a tension placement\n"
           "      --pressure on|off               dynamic pressure effects; default: the "
           "\"Use Pressure\" setting (on when absent)\n"
           "      --default-hole-type 1|2|3       hole type kept for files older than the "
           "current version; default: the \"Hole Type\" setting (1)\n"
           "      --units imperial|metric         units of the printed text; default: the "
           "\"Units\" setting\n"
           "      --json                          print one JSON object instead of the text\n"
           "    exit status: 0 placement found, 1 no placement found, 2 bad usage or "
           "unreadable input\n"
           "  zal report [analyse options] FILE.da --pdf OUT.pdf [--activity-pdf OUT.pdf]\n"
           "                                      print the analysis report (and the activity "
           "report) to PDF, no window\n"
           "  zal advise [analyse options] FILE.da [--check NAME=VALUE,...] [--json]\n"
           "                                      the placement check of every candidate "
           "position (exit 0 a recommended range, 1 none)\n"
           "  zal envelope [analyse options] FILE.da --wob FROM:TO:STEP --mud FROM:TO:STEP\n"
           "               [--json] [--csv OUT.csv] [--png OUT.png] [--position SECTION:JOINTS]\n"
           "                                      the placement over a grid of weight on bit "
           "(lb) and mud weight (lb/gal)\n"
           "  zal study [analyse options] FILE.da --pdf OUT.pdf\n"
           "                                      the report, the check and the envelope as one "
           "PDF\n"
           "  zal dump FILE.da                    the job as readable JSON\n"
           "  zal build FILE.json -o FILE.da      a job file from that JSON\n"
           "  zal settings-path                   the settings file the program reads\n"
           "  zal catalogue build FILE.csv -o TK.zjar\n"
           "  zal catalogue dump TK.zjar\n"
           "  zal survey SURVEY.csv|SURVEY.xml [--units imperial|metric] [--json]\n"
           "                                      stations with md, inc, azi, tvd, north, east, "
           "dls\n"
           "      --md-column, --inc-column, --azi-column, --tvd-column NAME   the columns of a "
           "text survey\n"
           "      --depth-unit ft|m               the depth unit of a text survey\n"
           "      --units imperial|metric         the table in ft and deg/100ft or m and "
           "deg/30m\n"
           "  zal tnd [analyse options] FILE.da survey options [--json] [--csv OUT]\n"
           "                                      torque, drag and buckling along the survey\n"
           "    survey options: --survey FILE [--bit-depth MD] [--shoe MD] [--ff-cased X] "
           "[--ff-open Y]\n"
           "                    [--casing-id IN] [column options]  |  --well FILE.well.json\n";
}

}  // namespace

int RunCommandLine(int argc, char** argv, const CommandContext& context) {
    // Skips argv[0], the program's own name, so argc must be at least 1. For "zal dump a.da" the
    // arguments are "dump" and "a.da".
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        // The wizard that the usage text promises for a bare "zal" is not started from here; an
        // empty argument list is simply bad usage.
        std::cerr << "zal: no command given (zal --help lists them)\n";
        return kExitBadInput;
    }
    // Help is recognised only as the first argument. In "zal analyse --help" the word goes to the
    // analyse command with its other arguments.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(std::cout);
        return kExitSuccess;
    }
    // The command word is removed, so each command sees only its own options and files.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Names must match exactly, including case: "Dump" or "dum" finds no row and falls through to
    // the error below.
    for (const Command& command : kCommands) {
        if (args[0] == command.name) {
            return command.run(rest, context, std::cout, std::cerr);
        }
    }
    std::cerr << "zal: unknown command \"" << args[0] << "\" (zal --help lists them)\n";
    return kExitBadInput;
}

// Only the two exceptions that report a failed claim for memory are turned into a status; any
// other exception passes through to the caller. Text the command wrote before the failure is not
// taken back.
int RunCatchingAllocationFailure(const std::function<int()>& command, std::ostream& err) {
    try {
        return command();
    } catch (const std::bad_alloc&) {
        // Nothing of the command's own is left to free: what it claimed is gone with the
        // unwinding, so this line can still be written.
        err << "zal: out of memory: the input is too large for this machine\n";
    } catch (const std::length_error&) {
        // Standard containers and strings throw length_error when asked for more than their
        // maximum size, before any allocation is tried. To the user that is the same failure, so
        // it gets the same line.
        err << "zal: out of memory: the input is too large for this machine\n";
    }
    // Reached only from the two handlers, since a command that finishes returns its own status
    // inside the try block.
    return kExitBadInput;
}
