#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The drill pipe's tensile yield as API RP 7G ("Recommended practice for drill stem design and
// operating limits") figures it: P = Ym * pi/4 * (OD^2 - ID^2) of the pipe body, with Ym the
// grade's minimum yield strength. A premium-class pipe keeps 80 % of its wall, worn uniformly
// on the outside.

enum class PipeGrade { E75, X95, G105, S135 };
enum class PipeClass { New, Premium };

inline constexpr double kPremiumWallFraction = 0.8;
inline constexpr double kDefaultDesignFactor = 0.9;

double MinimumYieldStrength(PipeGrade grade);  // psi
// "E-75", "X-95", "G-105", "S-135".
const char* PipeGradeName(PipeGrade grade);
// "new", "premium".
const char* PipeClassName(PipeClass pipeClass);
// A grade from its name, in any letter case, with or without the dash ("g105").
std::optional<PipeGrade> PipeGradeFromName(std::string_view name);
std::optional<PipeClass> PipeClassFromName(std::string_view name);

// One row of the API drill pipe table: the body's outside diameter (in), the nominal weight
// (lb/ft, the tool joints included, as the item tables hold it) and the body's wall (in).
struct DrillPipeBody {
    double outsideDiameter;
    double nominalWeight;
    double wall;
};
std::span<const DrillPipeBody> DrillPipeBodyTable();

// The tabulated wall of a pipe given by its outside diameter and nominal weight, when the table
// has it (matched to 0.01 in and 0.01 lb/ft).
std::optional<double> TabulatedWall(double outsideDiameter, double nominalWeight);

// The tensile yield of the pipe body (lb), new or premium class.
double TensileYield(double outsideDiameter, double wall, PipeGrade grade, PipeClass pipeClass);
