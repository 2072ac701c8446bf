#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wellpath/SurveyStation.h"

enum class DepthUnit { Feet, Metres };

// The depth unit a header cell names: none, "ft", "feet", "usft", "f", or "m", "metres" and
// their spellings, in lower case; false for anything else.
bool ReadDepthUnit(const std::string& unit, DepthUnit& depthUnit);

// Choices for a text survey whose header does not say everything. A column name matches a
// header cell without its unit, in any letter case; the depth unit applies to every depth
// column, in place of what the header says.
struct SurveyCsvOptions {
    std::string mdColumn;
    std::string incColumn;
    std::string aziColumn;
    std::string tvdColumn;
    std::optional<DepthUnit> depthUnit;
};

// How the columns of a text survey were understood, for the import preview.
struct SurveyColumns {
    int md = -1;
    int inc = -1;
    int azi = -1;
    int tvd = -1;  // -1 when the file has none
    DepthUnit depthUnit = DepthUnit::Feet;
    bool anglesInRadians = false;
    std::vector<std::string> header;  // the header cells as read, also when refused
};

struct SurveyCsvResult : SurveyReadResult {
    SurveyColumns columns;
};

// Reads a survey station list from comma-, semicolon-, tab- or blank-separated text. Lines
// that are empty or start with '#' are skipped; the first other line is the header. Columns
// are found by name ("MD", "Measured Depth", "Depth"; "Inc", "Incl", "Inclination"; "Azi",
// "Az", "Azimuth"; "TVD"), each with an optional unit in brackets: "(ft)", "[m]", "(deg)",
// "(rad)". Depths without a unit are feet, angles degrees. Every value is checked
// (CheckSurveyStations); refusals name the line.
SurveyCsvResult ReadSurveyCsv(std::string_view text, const SurveyCsvOptions& options = {});
