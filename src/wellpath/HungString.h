#pragma once

#include <string>
#include <vector>

#include "base/Units.h"

class CDrillString;

// A piece of the string at most one joint long, at its depths along the hole.
struct StringElement {
    double mdBottom = 0;       // ft
    double mdTop = 0;          // ft
    double weight = 0;         // buoyed weight, lb
    double contactRadius = 0;  // connection outside diameter over 2, in
    double bodyOD = 0;         // in
    double bodyID = 0;         // in
    int section = -1;          // index in the drill string
};

// The string hung from surface with the bit at bitDepth: its elements from the bit upwards.
struct HungString {
    std::vector<StringElement> elements;
    double bitDepth = 0;
    double holeSize = 0;          // the bit's hole size, in (0 without a bit)
    double topSectionChange = 0;  // ft the top section was lengthened (+) or shortened (-)
    std::string error;

    bool IsOk() const { return error.empty(); }
};

// Cuts every joint or piece of the string into elements no longer than maxElementLength
// (ft); each carries its joint's share of the unit weight the analysis uses, times the
// buoyancy factor. When the bit depth differs from the string's length by more than
// kLengthRounding, the top section is lengthened or shortened so that the string reaches the
// surface (topSectionChange says by how much). Refuses a string without length and a bit depth
// that would take away more than the whole top section (the depth in `units`).
inline constexpr double kLengthRounding = 0.01;  // ft

HungString HangString(const CDrillString& string, double buoyancyFactor, double bitDepth,
                      UnitSystem units, double maxElementLength = 30);
// The same into `hung`, reusing the memory its elements hold.
void HangString(const CDrillString& string, double buoyancyFactor, double bitDepth,
                UnitSystem units, HungString& hung, double maxElementLength = 30);
