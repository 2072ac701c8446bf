/*
 * Holds the command line as constant data: options gathered in arrays, shared arrays wrapped into
 * groups, and rows that tie command words, help texts, options and job kind to the function that
 * runs them. FindCommand matches the arguments against the rows, and the caller runs the row it
 * gets back. A command then looks up its own row with CommandNamed, has its arguments parsed by
 * Rules() and starts its error lines with Prefix(). Nothing here changes at run time, and the
 * spans and pointers between the tables refer to objects that live as long as the program.
 */
#include "cli/CommandTable.h"

#include <array>
#include <cstdlib>
#include <ostream>

#include "cli/AdviseCommand.h"
#include "cli/AnalyseCommand.h"
#include "cli/BlowCommand.h"
#include "cli/CatalogueCommands.h"
#include "cli/EnvelopeCommand.h"
#include "cli/JobCommands.h"
#include "cli/ReportCommand.h"
#include "cli/SettingsPathCommand.h"
#include "cli/StudyCommand.h"
#include "cli/SurveyCommand.h"
#include "cli/TndCommand.h"
#include "cli/TripCommand.h"

namespace {

// The size is written out and has to match the entries: one entry too many does not compile, but
// one too few leaves a last element with an empty name, which Rules() would pass on as a flag
// without a name. The same holds for the option arrays below.
constexpr std::array<OptionHelp, 7> kAnalyseOptions{{
    {"--install", "DIR",
     "the installation folder (Data/ below it); default: the \"Program\" setting, else the "
     "installation beside the program"},
    {"--jar", "TK9|TK5", "the jar family; default TK9"},
    {"--force-tension", "", "ask for a tension placement"},
    {"--pressure", "on|off",
     "dynamic pressure effects; default: the \"Use Pressure\" setting (on when absent)"},
    {"--default-hole-type", "1|2|3",
     "the hole type (vertical, directional, horizontal) for job files older than the current "
     "version; default: the \"Hole Type\" setting (1)"},
    {"--units", "imperial|metric", "the units of the printed text; default: the \"Units\" setting"},
    {"--json", "",
     "print one JSON object instead of the text (analyse, advise, envelope, tnd, blow)"},
}};

// AddRules passes on only an option's name and whether it takes a value. That --well stands in for
// the other entries is therefore said in the help text alone, and the code that reads the options
// has to enforce it.
constexpr std::array<OptionHelp, 8> kSurveyOptions{{
    {"--survey", "FILE", "the survey (text or WITSML)"},
    {"--bit-depth", "MD",
     "the measured depth of the bit; default: the string's length (the drill pipe is "
     "lengthened or shortened to reach surface)"},
    {"--shoe", "MD", "the measured depth of the casing shoe"},
    {"--ff-cased", "X", "the friction factor inside the casing"},
    {"--ff-open", "Y", "the friction factor in the open hole"},
    {"--casing-id", "D", "the inside diameter of the casing"},
    {"--bit-torque", "T", "the torque on bit while drilling; default 0"},
    {"--well", "FILE.well.json",
     "the survey, bit depth, shoe, friction factors, casing and torque on bit from a well file "
     "instead"},
}};

// Separate from the survey options, so that the survey command can take these without --survey:
// its file is a plain argument.
constexpr std::array<OptionHelp, 6> kColumnOptions{{
    {"--md-column", "NAME", "the column of measured depth"},
    {"--inc-column", "NAME", "the column of inclination"},
    {"--azi-column", "NAME", "the column of azimuth"},
    {"--tvd-column", "NAME", "the column of vertical depth"},
    {"--depth-unit", "ft|m", "the depth unit of a text survey"},
    {"--survey-format", "text|witsml",
     "the survey's format, a text station list or a WITSML trajectory; default: WITSML when "
     "the file's first character other than a blank is <"},
}};

// The title is the wording the synopses use in brackets, as in "[analyse options] FILE.da", so
// renaming it means changing the synopses as well.
constexpr OptionGroup kAnalyseGroup{"analyse options", "", kAnalyseOptions};
constexpr OptionGroup kSurveyGroup{
    "survey options",
    "in the units of --units (default: the \"Units\" setting), depths in ft, the casing in in "
    "and the torque in ft lb, or m, mm and N m in metric; a well file keeps its own ft, in and "
    "ft lb",
    kSurveyOptions};
constexpr OptionGroup kColumnGroup{"column options", "how a survey file is read", kColumnOptions};

// A group added only here would be listed in the help without any command accepting its options,
// since a row's parser rules come from the row's own groups.
constexpr std::array<const OptionGroup*, 3> kGroups{&kAnalyseGroup, &kSurveyGroup, &kColumnGroup};
constexpr std::array<const OptionGroup*, 1> kAnalyse{&kAnalyseGroup};
// The same three pointers as kGroups with another meaning: what a job command that can follow a
// survey accepts. A new group meant for other commands belongs in kGroups but not here.
constexpr std::array<const OptionGroup*, 3> kAnalyseAndSurvey{&kAnalyseGroup, &kSurveyGroup,
                                                              &kColumnGroup};
constexpr std::array<const OptionGroup*, 1> kColumns{&kColumnGroup};

constexpr std::array<OptionHelp, 2> kReportOptions{{
    {"--pdf", "OUT.pdf", "the analysis report's PDF file"},
    {"--activity-pdf", "OUT.pdf", "the activity report's PDF file"},
}};
constexpr std::array<OptionHelp, 1> kAdviseOptions{{
    {"--check", "NAME=VALUE,...", "set limits of the check by name"},
}};
// Options a command cannot do without look no different here from optional ones;
// ReadEnvelopeOptions is what refuses a command line without --wob or --mud.
constexpr std::array<OptionHelp, 5> kEnvelopeOptions{{
    {"--wob", "FROM:TO:STEP", "the weights on bit of the grid, in lb (daN with --units metric)"},
    {"--mud", "FROM:TO:STEP",
     "the mud weights of the grid, in lb/US gal (kg/m3 with --units metric)"},
    {"--csv", "OUT.csv", "write the grid as comma-separated values"},
    {"--png", "OUT.png", "draw the envelope as a picture"},
    {"--position", "SECTION:JOINTS",
     "follow one jar position (section index and joints below it) over the grid"},
}};
// --check repeats the entry of kAdviseOptions, so a change to its placeholder or text belongs in
// both arrays.
constexpr std::array<OptionHelp, 2> kStudyOptions{{
    {"--check", "NAME=VALUE,...", "set limits of the check by name"},
    {"--pdf", "OUT.pdf", "the study's PDF file"},
}};
// Names are stored with their dashes, so the single dash of -o needs no special case when the
// rules are built.
constexpr std::array<OptionHelp, 1> kBuildOptions{{
    {"-o", "FILE.da", "the job file to write"},
}};
constexpr std::array<OptionHelp, 1> kCatalogueBuildOptions{{
    {"-o", "TK.zjar", "the catalogue file to write"},
}};
// --units and --json are entered again because the survey command does not take the analyse group,
// which would bring --install, --jar and the other job options along. Adding that group to its row
// while these stay would put both names into its rules twice.
constexpr std::array<OptionHelp, 2> kSurveyCommandOptions{{
    {"--units", "imperial|metric", "the table in ft and deg/100ft (the default) or m and deg/30m"},
    {"--json", "", "print the stations as one JSON object"},
}};
// --stuck-at-jar and --history have an empty placeholder and so take no value. That --history goes
// with --position, and that --stuck-depth and --stuck-at-jar are alternatives, stands in the texts
// only; the rules made from this array do not carry it.
constexpr std::array<OptionHelp, 10> kBlowOptions{{
    {"--direction", "up|down", "jar up (the default) or down"},
    {"--trip-load", "F",
     "the load beyond the static one at which the jar fires (lb); default: the job's lock up "
     "or lock down load"},
    {"--stroke", "IN", "the jar's free stroke (in); default: the catalogue jar's"},
    {"--residual", "F", "the load still carried across the jar through its stroke (lb); default 0"},
    {"--stuck-depth", "MD",
     "the measured depth of the stuck point, below the jar; default: the bit"},
    {"--stuck-at-jar", "", "the housing cannot move: the string is held at the jar"},
    {"--accelerator", "K:PRECHARGE:STROKE:DISTANCE",
     "an accelerator of K lb/in, PRECHARGE lb and STROKE in, DISTANCE ft above the jar's top"},
    {"--position", "SECTION:JOINTS",
     "one jar position (section index and joints below it) instead of every candidate"},
    {"--history", "", "with --position: the forces, velocities and travel against time"},
    {"--csv", "OUT", "write the candidates (or the histories) as comma-separated values"},
}};
constexpr std::array<OptionHelp, 1> kTndOptions{{
    {"--csv", "OUT", "write the values per element as comma-separated values"},
}};
// The defaults are prose and are not passed on with the rules, so a default that changes in the
// command has to be changed in its text here by hand.
constexpr std::array<OptionHelp, 12> kTripOptions{{
    {"--from", "MD", "the first bit depth; default: the assembly below the drill pipe in the hole"},
    {"--to", "MD", "the last bit depth; default: the well's bit depth"},
    {"--step", "L", "the step of the bit depth; default 100 ft, 30 m in metric"},
    {"--ff", "LIST", "the open-hole friction factors; default 0.1,0.2,0.3,0.4,0.5"},
    {"--block-weight", "F", "the travelling equipment the hook load includes; default 0"},
    {"--hook-capacity", "F", "the hook's capacity, a limit of the pull"},
    {"--make-up-torque", "T", "the make-up torque of the connections"},
    {"--pipe-grade", "GRADE[:new|premium[:WALL]]",
     "the drill pipe's grade (E-75, X-95, G-105, S-135), class (default premium) and the wall "
     "in inches of a pipe outside the API table"},
    {"--design-factor", "X", "the share of the yield the pipe may take; default 0.9"},
    {"--measured", "FILE", "the rig's measured weights (text with named columns and units)"},
    {"--csv", "OUT", "write the hookloads and torques per bit depth as comma-separated values"},
    {"--png", "OUT.png", "draw the hookload against bit depth (the broomstick) as a picture"},
}};

using Job = CommandJobKind;
using Args = std::vector<std::string>;

// The order is also the search order, in which the first match wins. Each synopsis is a text of
// its own: an option added to a row's options is accepted by the parser, yet stays out of the
// usage line until the synopsis names it too. The job kind has to fit what the command reads,
// because a command that uses the placement job gets one only with Placement. With fewer rows than
// the declared 14, the last element would have an empty name and a null run.
constexpr std::array<CommandRow, 14> kCommands{{
    {"analyse",
     "[analyse options] FILE.da",
     "analyse a job file and print the results text",
     "Analyses a job file and prints the results text exactly as the wizard's results page "
     "shows it.",
     kAnalyse,
     {},
     Job::Plain,
     RunAnalyseCommand},
    {"report", "[analyse options] FILE.da --pdf OUT.pdf [--activity-pdf OUT.pdf]",
     "print the analysis report (and the activity report) to PDF, no window",
     "Prints the one-page analysis report (and, with --activity-pdf, the activity report) to "
     "PDF files, without a window.",
     kAnalyse, kReportOptions, Job::Plain, RunReportCommand},
    {"advise",
     "[analyse options] FILE.da [survey options] [column options] [--check NAME=VALUE,...] "
     "[--json]",
     "the placement check of every candidate position (exit 0 a recommended range, 1 none)",
     "The placement check of every candidate position, with a recommended range; with survey "
     "options, also the checks along the survey.",
     kAnalyseAndSurvey, kAdviseOptions, Job::Placement, RunAdviseCommand},
    {"envelope",
     "[analyse options] FILE.da --wob FROM:TO:STEP --mud FROM:TO:STEP [--json] [--csv OUT.csv] "
     "[--png OUT.png] [--position SECTION:JOINTS]",
     "the placement over a grid of weight on bit and mud weight",
     "Runs the placement over a grid of weight on bit and mud weight, in lb and lb/US gal, or "
     "in daN and kg/m3 with --units metric.",
     kAnalyse, kEnvelopeOptions, Job::Placement, RunEnvelopeCommand},
    {"study",
     "[analyse options] FILE.da [survey options] [column options] [--check NAME=VALUE,...] "
     "--pdf OUT.pdf",
     "the summary, report, check and envelope as one PDF",
     "The recommendation on a first page, then the report, the placement check and the envelope "
     "as one PDF; with survey options, also the pages of torque and drag along the survey and "
     "the buckled intervals.",
     kAnalyseAndSurvey, kStudyOptions, Job::Plain, RunStudyCommand},
    {"dump",
     "FILE.da",
     "the job as readable JSON",
     "Prints the job as readable JSON.",
     {},
     {},
     Job::None,
     RunDumpCommand},
    {"build",
     "FILE.json -o FILE.da",
     "a job file from that JSON",
     "Writes a job file from that JSON.",
     {},
     kBuildOptions,
     Job::None,
     RunBuildCommand},
    {"settings-path",
     "",
     "the settings file the program reads",
     "Prints the path of the settings file the program reads (see FILES).",
     {},
     {},
     Job::None,
     RunSettingsPathCommand},
    {"catalogue build",
     "FILE.csv -o TK.zjar",
     "the jar catalogue from its readable source",
     "Builds the binary jar catalogue from its readable source.",
     {},
     kCatalogueBuildOptions,
     Job::None,
     [](const Args& args, const CommandContext&, std::ostream& out, std::ostream& err) {
         // This command takes no context, so a lambda adapts it to CommandFunction. It converts to
         // that plain function pointer only as long as it captures nothing.
         return RunCatalogueBuildCommand(args, out, err);
     }},
    {"catalogue dump",
     "TK.zjar",
     "the jar catalogue as comma-separated values",
     "Prints the jar catalogue as comma-separated values.",
     {},
     {},
     Job::None,
     [](const Args& args, const CommandContext&, std::ostream& out, std::ostream& err) {
         // Drops the context as the build row does; the dump gets the arguments and the two
         // streams.
         return RunCatalogueDumpCommand(args, out, err);
     }},
    {"survey", "SURVEY.csv|SURVEY.xml [column options] [--units imperial|metric] [--json]",
     "stations with md, inc, azi, tvd, north, east, dls",
     "Prints the survey's stations with measured depth, inclination, azimuth, vertical depth, "
     "north, east and dog-leg severity. A survey is a text file with named columns and units, "
     "or a WITSML 1.4.1.1 trajectory.",
     kColumns, kSurveyCommandOptions, Job::None,
     [](const Args& args, const CommandContext&, std::ostream& out, std::ostream& err) {
         // The context is dropped here too, so the survey command is not handed the program's
         // settings; its units default to ft by its own option, not to the "Units" setting.
         return RunSurveyCommand(args, out, err);
     }},
    {"tnd", "[analyse options] FILE.da survey options [column options] [--json] [--csv OUT]",
     "torque, drag and buckling along the survey",
     "Torque, drag and buckling along the survey for the five operations.", kAnalyseAndSurvey,
     kTndOptions, Job::Placement, RunTndCommand},
    {"trip",
     "[analyse options] FILE.da survey options [column options] [--from MD] [--to MD] "
     "[--step L] [--ff LIST] [--block-weight F] [--hook-capacity F] [--make-up-torque T] "
     "[--pipe-grade GRADE[:CLASS[:WALL]]] [--design-factor X] [--measured FILE] [--json] "
     "[--csv OUT] [--png OUT.png]",
     "hookload and torque against bit depth, measured weights, friction calibration, limits",
     "Hookload picking up, slacking off and rotating off bottom, and the surface torque rotating "
     "off bottom and drilling, against the bit depth for each open-hole friction factor, the "
     "drill pipe shortened to reach surface; with --measured, the friction each measured weight "
     "implies and the factors fitted to them by least squares; the drill pipe's yield and margin "
     "of overpull, and the pull that fires the jar up against the smallest limit. Depths, forces "
     "and torques of the options follow --units (ft, lb, ft lb or m, daN, N m); the JSON is in "
     "ft, lb and ft lb.",
     kAnalyseAndSurvey, kTripOptions, Job::Placement, RunTripCommand},
    {"blow",
     "[analyse options] FILE.da [survey options] [column options] [--direction up|down] "
     "[--trip-load F] [--stroke IN] [--residual F] [--stuck-depth MD | --stuck-at-jar] "
     "[--accelerator K:PRECHARGE:STROKE:DISTANCE] [--position SECTION:JOINTS] [--history] "
     "[--json] [--csv OUT]",
     "the jar's blow at the stuck point for every candidate position",
     "Fires the jar at every candidate position of the placement's range (or at --position) and "
     "follows the axial stress waves from the hook to the stuck point: the impact, the largest "
     "forces at the jar and at the stuck point and the impulse delivered there. With survey "
     "options the survey's side forces give friction; without, there is none. The numbers "
     "compare positions with each other. Forces are in lb, times in s, velocities in ft/s, "
     "the impulse in lb s.",
     kAnalyseAndSurvey, kBlowOptions, Job::Placement, RunBlowCommand},
}};

// Appends to the list it is given, so that Rules() can collect several groups and the row's own
// options in one vector.
void AddRules(std::span<const OptionHelp> options, std::vector<OptionRule>& rules) {
    for (const OptionHelp& option : options) {
        // The placeholder is more than help text: "--jar" with "TK9|TK5" gives a rule that takes a
        // value, "--json" with "" one that takes none. Emptying a placeholder to shorten the help
        // would change how the arguments are parsed.
        rules.push_back(OptionRule{option.name, !option.value.empty()});
    }
}

}  // namespace

// The blank is added together with the synopsis, so a command without one gives "zal
// settings-path" with nothing trailing.
std::string CommandRow::Usage() const {
    std::string usage = "zal ";
    usage.append(name);
    if (!synopsis.empty()) {
        usage.append(" ").append(synopsis);
    }
    return usage;
}

// The name is made a string first because a literal and a string_view cannot be joined with +.
std::string CommandRow::Prefix() const {
    return "zal " + std::string(name) + ": ";
}

// For study this gives 7 analyse, 8 survey and 6 column rules and then its own 2, 23 in all.
// Duplicates are not removed, so a name must not stand both in a group and among the row's own
// options.
std::vector<OptionRule> CommandRow::Rules() const {
    std::vector<OptionRule> rules;
    for (const OptionGroup* group : groups) {
        AddRules(group->options, rules);
    }
    AddRules(options, rules);
    return rules;
}

// Compares addresses, not titles or contents. That works because the rows and SurveyOptionGroup()
// refer to the same static objects; a copy of a group would not be found.
bool CommandRow::Takes(const OptionGroup& group) const {
    for (const OptionGroup* taken : groups) {
        if (taken == &group) {
            return true;
        }
    }
    return false;
}

// Needs the full name, for a command of two words both of them with one blank between. A name that
// is not in the table ends the process, so a row and the lookup in its command have to be renamed
// together.
const CommandRow& CommandNamed(std::string_view name) {
    for (const CommandRow& row : kCommands) {
        if (row.name == name) {
            return row;
        }
    }
    // Only a command of this table asks for its row, by its own name.
    std::abort();
}

// The span refers to the constant array, so callers may keep it, and pointers to its rows, for the
// whole run.
std::span<const CommandRow> Commands() {
    return kCommands;
}

// Hands out the object itself and not a copy, since Takes() recognises a group by its address.
const OptionGroup& SurveyOptionGroup() {
    return kSurveyGroup;
}

const OptionGroup& ColumnOptionGroup() {
    return kColumnGroup;
}

std::span<const OptionGroup* const> OptionGroups() {
    return kGroups;
}

// Compares whole words exactly, so neither an abbreviation nor another case finds a command. The
// arguments after the command words are not looked at here.
const CommandRow* FindCommand(const std::vector<std::string>& args, std::size_t& words) {
    for (const CommandRow& row : kCommands) {
        const std::string_view name = row.name;
        // A name has one word or two. With three, the part after the first blank would itself hold
        // a blank and could match only an argument that was quoted as one.
        const std::size_t space = name.find(' ');
        if (space == std::string_view::npos) {
            if (!args.empty() && args[0] == name) {
                words = 1;
                return &row;
            }
        } else if (args.size() >= 2 && args[0] == name.substr(0, space) &&
                   args[1] == name.substr(space + 1)) {
            // The caller drops this many arguments before it runs the row: "catalogue dump
            // TK.zjar" leaves "TK.zjar". Both words are required, and the size is tested before
            // args[1] is read, so "catalogue" alone falls through to null and the caller can
            // answer with the usages under that word.
            words = 2;
            return &row;
        }
    }
    // words keeps the value the caller gave it, so it has a meaning only together with a row.
    return nullptr;
}

// For dump the line reads "zal dump: ERROR (usage: zal dump FILE.da)". The line end is added here,
// so the error text has to come without one.
void PrintUsageError(const CommandRow& row, std::string_view error, std::ostream& err) {
    err << row.Prefix() << error << " (usage: " << row.Usage() << ")\n";
}
