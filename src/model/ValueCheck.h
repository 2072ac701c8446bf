#pragma once

#include <optional>
#include <string>

#include "model/PhysicalBounds.h"

class CDrillString;
class CDrillingParams;

// The first value of a string or a parameter set that lies outside its sane range (see
// PhysicalBounds.h), found before anything is built on it.
struct ValueProblem {
    int section = -1;     // the section's index from the top, or -1 for a value of the job
    std::string key;      // the value's name as the job JSON spells it: "pipe.weightPerFoot",
                          // "fields[3]", "quantity", "drillingParams.mudWeight", "lockUpLoad"
    std::string caption;  // the value in words: "weight per foot"
    Quantity quantity = Quantity::Diameter;
    double value = 0;
};

// A problem when the value is not sane for its quantity.
std::optional<ValueProblem> CheckValue(Quantity quantity, double value, std::string key,
                                       std::string caption, int section = -1);

// A problem when a string of that many sections cannot be: checked as soon as a file or JSON
// shows the count, before the sections are read.
std::optional<ValueProblem> CheckSectionCount(double count);

// The section count, then every section from the top: its quantity, the numbers of its record
// and of its connection.
std::optional<ValueProblem> FindStringValueProblem(const CDrillString& string);

// Every number of the drilling parameters and the hole condition, and the hole type and dog
// leg flag.
std::optional<ValueProblem> FindParamsValueProblem(const CDrillingParams& params);

// The string first, then the parameters, then the jar lock loads.
std::optional<ValueProblem> FindJobValueProblem(const CDrillString& string,
                                                const CDrillingParams& params, double lockUpLoad,
                                                double lockDownLoad);

// "the weight per foot of section 3 from the top (Drill Collar) is -1.08e+307 lb/ft; it must
// be from 0 to 2000 lb/ft": for a message to the user. The string gives the section's label.
std::string DescribeProblem(const ValueProblem& problem, const CDrillString& string);

// "sections[2].pipe.weightPerFoot is -1.08e+307 lb/ft; it must be from 0 to 2000 lb/ft": the
// same, naming the value by its place in the job JSON.
std::string DescribeProblemInJson(const ValueProblem& problem);
