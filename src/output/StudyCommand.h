#pragma once

#include <ostream>
#include <string>
#include <vector>

// zal study [analyse options] FILE.da --pdf OUT.pdf: the analysis report as page 1, then the
// placement check and the operating envelope around the job's point, as one PDF, no window.
// Answers 0 when the study was written and a placement found, 1 when written without a
// placement, 2 for bad usage or unreadable input or output.
int RunStudyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// zal envelope with --png: the command line's envelope with the chart writer of the drawing
// layer.
int RunEnvelopeWithPictures(const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err);
