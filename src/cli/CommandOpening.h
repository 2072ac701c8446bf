#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/SurveyOptions.h"

struct CommandRow;

// What the opening of a command that loads a job read from its arguments.
struct OpenedCommand {
    ParsedArgs parsed;
    AnalyseOptions options;
    SurveyOptions survey;  // none given unless the command takes the survey options
};

// The opening shared by the commands that load, check and analyse a job: the arguments parsed
// by the rules of the command's row, the analyse options and the survey options read. False
// after one line on err: the command's prefix, the error and its usage.
bool OpenJobCommand(const CommandRow& row, const std::vector<std::string>& args,
                    OpenedCommand& opened, std::ostream& err);
