/*
 * Turns a command's arguments into parsed, analyse and survey options in one chain, where the
 * first step to fail supplies the single error line.
 */
#include "cli/CommandOpening.h"

#include "cli/CommandTable.h"

bool OpenJobCommand(const CommandRow& row, const std::vector<std::string>& args,
                    OpenedCommand& opened, std::ostream& err) {
    std::string error;
    if (!ParseArgs(args, row.Rules(), opened.parsed, error) ||
        !ReadAnalyseOptions(opened.parsed, opened.options, error) ||
        !ReadSurveyOptions(opened.parsed, opened.survey, error)) {
        PrintUsageError(row, error, err);
        return false;
    }
    return true;
}
