#pragma once

// The unit of a check rule's limit and of a finding's value and limit. Values are stored in
// the program's own units (lb, ft, in); a fraction is a share of the weight on bit.
enum class CheckUnit { None, Fraction, Pounds, Feet, Inches, Joints };

// "", "fraction", "lb", "ft", "in", "joints": as the JSON output and the window name it.
const char* CheckUnitName(CheckUnit unit);
