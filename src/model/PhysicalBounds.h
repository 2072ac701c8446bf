#pragma once

#include <cstdint>
#include <string>

// The sane range of every number a job can hold, in one table. A job file, the job JSON, the
// analysis and the add-size dialogs refuse a value outside its range, and any value that is
// not a finite number. The ranges are generous for real strings and wells; they exist so that
// a damaged or mistyped number cannot make the analysis walk billions of joints, divide by
// nonsense or print a size no tool has. Zero lies inside where the program itself holds zero
// (a job whose drilling page was never completed, a tool table with an empty field).
//
//   quantity                   range                 unit
//   diameter                   0 ... 60              in      outside, inside, gauge, hole,
//                                                            connection diameters
//   weight per foot            0 ... 2,000           lb/ft   pipe
//   piece length               0 ... 100             ft      a tool, motor, bit or item
//                              (0 ... 1,200 in where the table holds inches)
//   piece weight               0 ... 200,000         lb      one tool, motor, bit or item
//   joints per section         0 ... 5,000                   joints or pieces of one section
//   sections                   0 ... 1,000                   sections of one string
//   mud weight                 0 ... 25              lb/gal
//   angle                      0 ... 90              deg     inclination, dog leg angle
//   build rate                 0 ... 100             deg/100 ft
//   depth                      0 ... 60,000          ft      measured, true vertical,
//                                                            dog leg depth
//   load                       0 ... 5,000,000       lb      weight on bit, hole drag,
//                                                            overpull, jar lock loads
//   pressure                   0 ... 30,000          psi     differential pressure
//   hole type                  1 ... 3                       vertical, directional, horizontal
//   dog leg flag               0 ... 1
//
// The string as a whole is further bounded by CDrillString::kMaxTotalJoints.

enum class Quantity : std::int32_t {
    Diameter,
    WeightPerFoot,
    PieceLength,
    PieceLengthInches,
    PieceWeight,
    JointsPerSection,
    SectionCount,
    MudWeight,
    Angle,
    BuildRate,
    Depth,
    Load,
    Pressure,
    HoleType,
    DogLegFlag,
};

struct PhysicalRange {
    double lowest;
    double highest;
    const char* unit;  // as written after a value: "in", "lb/ft"; empty for a count
};

// The range of a quantity.
PhysicalRange RangeOf(Quantity quantity);

// True when the value is a finite number inside the quantity's range, both ends included.
bool IsSane(Quantity quantity, double value);

// "0 to 60 in": the range as a message states it.
std::string RangeText(Quantity quantity);

// A number as messages state it: whole numbers below 1e9 as they are, others with up to six
// significant digits, "NaN", "infinity", "minus infinity"; '.' whatever the locale.
std::string BoundsNumberText(double value);

// "12.5 in", "NaN", "-1.08e+307 lb/ft": a value as a message states it, in the quantity's
// unit, with up to six significant digits.
std::string ValueText(Quantity quantity, double value);
