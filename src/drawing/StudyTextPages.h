#pragma once

#include <string>
#include <vector>

#include "drawing/Canvas.h"

// A title and lines of text on portrait pages with margins of 0.75 in, lines too wide for the
// page broken at blanks and indented as they began; as many pages as the lines need. Answers
// false when a page could not be started.
bool DrawStudyTextPages(Canvas& canvas, const std::string& title,
                        const std::vector<std::string>& lines);
