#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"

struct CommandContext;

// One option in the help: its name, the placeholder of its value (empty for a flag) and one
// line saying what it does.
struct OptionHelp {
    std::string_view name;
    std::string_view value;
    std::string_view help;
};

// Options that several commands take, listed once under their own heading.
struct OptionGroup {
    std::string_view title;  // "analyse options", as the synopses name the group
    std::string_view details;
    std::span<const OptionHelp> options;
};

// The job a command works on: none, the plain job, or the plain job with its placement job
// (a prepared copy of the string for the check and the envelope).
enum class CommandJobKind { None, Plain, Placement };

// A command's run, given the arguments after its command words; answers the exit status.
using CommandFunction = int (*)(const std::vector<std::string>& args, const CommandContext& context,
                                std::ostream& out, std::ostream& err);

// One command of the command line. The help, the manual page, the usage of its error lines and
// the options its parser accepts all come from here: adding a command or an option is one row
// or one entry.
struct CommandRow {
    std::string_view name;      // the command words: "analyse", "catalogue build"
    std::string_view synopsis;  // what follows the words: "[analyse options] FILE.da"
    std::string_view summary;   // one line for the help
    std::string_view details;   // the manual page's paragraph
    std::span<const OptionGroup* const> groups;
    std::span<const OptionHelp> options;  // its own options
    CommandJobKind job;
    CommandFunction run;

    // "zal NAME SYNOPSIS", as the help, the manual page and the usage lines print it.
    std::string Usage() const;
    // "zal NAME: ", the start of every line the command writes on the error stream.
    std::string Prefix() const;
    // The rules its arguments are parsed by: the groups' options, then its own.
    std::vector<OptionRule> Rules() const;
    bool Takes(const OptionGroup& group) const;
};

// The commands, in the order the help lists them.
std::span<const CommandRow> Commands();
// The option groups, in the order the help lists them after the commands.
std::span<const OptionGroup* const> OptionGroups();

// The groups the survey options' reader checks against each other.
const OptionGroup& SurveyOptionGroup();
const OptionGroup& ColumnOptionGroup();

// The row of the command with these words; every command reads its own row through this.
const CommandRow& CommandNamed(std::string_view name);
// The row for the command words at the start of args, or null. `words` is set to how many of
// args name the command.
const CommandRow* FindCommand(const std::vector<std::string>& args, std::size_t& words);

// One line on err: the prefix, the error and the command's usage.
void PrintUsageError(const CommandRow& row, std::string_view error, std::ostream& err);
