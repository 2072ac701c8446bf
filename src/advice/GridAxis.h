#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Units.h"

// One axis of the envelope's grid: the values FROM, FROM + STEP, ... up to TO inclusive; TO
// counts when it lies within a millionth of a step of the last value. An axis read from text
// keeps the most decimals its three numbers were written with, and its values are rounded to
// them, so that a step of 0.01 from 13 gives 13.47 and not 13.469999999999999.
struct GridAxis {
    double from = 0;
    double to = 0;
    double step = 0;
    int decimals = -1;  // below 0: the values are not rounded

    std::size_t Count() const;
    std::vector<double> Values() const;
};

// The most cells the envelope computes at once.
inline constexpr std::size_t kMaxEnvelopeCells = 250000;

// The decimals a number is written with, its exponent counted: 2 for "13.47" and "1347e-2",
// 0 for "1e3".
int WrittenDecimals(std::string_view number);

// Reads "FROM:TO:STEP". Answers false with a one-line error for a text of another form, a
// number that is not finite, a step of 0 or below, or TO below FROM.
bool ParseGridAxis(std::string_view text, GridAxis& axis, std::string& error);

// An axis through the value in steps of step: up to pointsBelow points below it, none below
// lowest, and pointsAbove points above it. The value itself is one of its points.
GridAxis AxisThrough(double value, double step, int pointsBelow, int pointsAbove, double lowest);

// Whether every value of the grid lies in the sane range the job's own weight on bit and mud
// weight must lie in (model/PhysicalBounds), the axes in the units given (lb and lb/US gal, or
// daN and kg/m3 when metric). False with a one-line error as the job's values get: "the grid's
// weight on bit is 1e+15 lb; it must be from 0 to 5000000 lb".
bool CheckGridValues(const GridAxis& wob, const GridAxis& mud, UnitSystem units,
                     std::string& error);

// The grid the study and the envelope window start with around a job's own point, which is
// one of its points: weight on bit in 40 points of a fortieth of twice the job's, rounded to
// 100 lb, from at least one step; mud weight in 0.25 lb/gal steps up to 3 lb/gal either side of
// the job's, no lighter than 1 lb/gal.
struct EnvelopeGrid {
    GridAxis wob;
    GridAxis mud;
};
EnvelopeGrid DefaultEnvelopeGrid(double jobWob, double jobMud);
