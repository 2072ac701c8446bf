#pragma once

#include <ostream>
#include <string>
#include <vector>

// zal survey SURVEY [--json] [column options]: the stations of a survey file by minimum
// curvature, in ft, degrees and degrees per 100 ft, as a table or (--json) one JSON object
// {"stations": [{md, inc, azi, tvd, north, east, dls}, ...]}. Answers 0, or 2 with one line on
// err for bad usage or a survey that is refused.
int RunSurveyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
