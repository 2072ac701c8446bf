#pragma once

#include <ostream>
#include <string>
#include <vector>

// zal report [analyse options] FILE.da --pdf OUT.pdf [--activity-pdf OUT.pdf]: runs one fresh
// job on the file as `zal analyse` does and prints the analysis report (and the activity
// report) into PDF files, with no window and no display. Creates its own application on the
// offscreen platform when none exists. Answers 0 when the report was written, 1 when the
// analysis found no placement (then only the activity report is written), 2 for bad usage,
// unreadable input or a PDF that could not be written (one line on err).
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
