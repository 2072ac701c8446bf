#pragma once

#include <string>

#include "advice/CheckUnit.h"

// How much a finding weighs: a warning takes the candidate out of the recommended range, a
// note is information only.
enum class FindingSeverity { Warning, Info };

// What a rule found at one candidate position, or for the string as a whole: the rule's name,
// the value it measured and the limit it holds that value to, in the unit given (the rule's, from
// the check's rule table), and a sentence that says it.
struct Finding {
    std::string rule;
    FindingSeverity severity = FindingSeverity::Warning;
    double value = 0;
    double limit = 0;
    std::string text;
    CheckUnit unit = CheckUnit::None;
};

// "warning" or "info".
const char* SeverityName(FindingSeverity severity);
