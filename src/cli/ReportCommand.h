#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal report [analyse options] FILE.da --pdf OUT.pdf [--activity-pdf OUT.pdf]: runs one fresh
// job on the file as `zal analyse` does and prints the analysis report (and the activity
// report) into PDF files through the context's output, with no window and no display. Answers 0
// when the report was written, 1 when the analysis found no placement (then only the activity
// report is written), 2 for bad usage, unreadable input, a PDF that could not be written or
// no printer (a program built without Qt), with one line on err.
int RunReportCommand(const std::vector<std::string>& args, const CommandContext& context,
                     std::ostream& out, std::ostream& err);
