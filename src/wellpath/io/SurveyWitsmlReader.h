#pragma once

#include <string_view>

#include "wellpath/SurveyStation.h"

// Reads the stations of the first WITSML 1.4.1.1 trajectory in the text: each
// trajectoryStation's md, incl and azi (and tvd when given), each with its uom ("ft", "m",
// "ftUS"; "dega", "deg", "rad"). Element names are matched without their namespace prefix.
// Every value is checked (CheckSurveyStations); refusals name the station by its number and
// uid.
SurveyReadResult ReadSurveyWitsml(std::string_view text);
