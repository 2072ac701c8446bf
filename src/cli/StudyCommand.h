#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal study [analyse options] FILE.da --pdf OUT.pdf: the analysis report as page 1, then the
// placement check and the operating envelope around the job's point, as one PDF printed
// through the output, no window. Answers 0 when the study was written and a placement found,
// 1 when written without a placement, 2 for bad usage, unreadable input or output, or no output
// (a program built without Qt).
int RunStudyCommand(const std::vector<std::string>& args, const CommandContext& context,
                    std::ostream& out, std::ostream& err);
