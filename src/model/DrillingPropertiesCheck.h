#pragma once

#include <string>

// The five drilling properties as the user gives them, in imperial units.
struct DrillingPropertiesEntry {
    double holeDrag = 0;      // lb
    double maxOverpull = 0;   // lb
    double mudWeight = 0;     // lb/gal
    double diffPressure = 0;  // psi
    double weightOnBit = 0;   // lb
};

// Stricter than the record's setters: the drilling parameters page refuses what these refuse.
inline constexpr double kMaxDiffPressurePsi = 5000.0;  // reached
inline constexpr double kMillionPounds = 1000000.0;    // an overpull of this much is a slip

// Every check the drilling properties must pass before they are stored: the messages of those
// that fail, in their order, each ending in "\r\n"; empty when all pass. dryWeight is the
// string's dry weight (lb), buoyancyFactor that of the mud weight already stored.
std::string DrillingPropertiesErrors(const DrillingPropertiesEntry& entry, double dryWeight,
                                     double buoyancyFactor);
