#pragma once

#include <string>
#include <string_view>

// The imperial size name of a component: whole inches and the fraction rounded to the nearest
// 1/32 in and reduced, e.g. 6.5 -> 6 1/2" and 4.99 -> 5". The suffix is appended unchanged.
// Safe for any double: a negative value is written as its magnitude with a minus sign
// (-6.5 -> -6 1/2"), and one that is not finite or 1e9 in or more in size as the plain number
// (1e+12", inf", nan").
std::string FormatInchFraction(double inches, std::string_view suffix = {});
