#pragma once

#include <string>
#include <string_view>

// The imperial size name of a component: whole inches and the fraction rounded to the nearest
// 1/32 in and reduced, e.g. 6.5 -> 6 1/2" and 4.99 -> 5". The suffix is appended unchanged.
std::string FormatInchFraction(double inches, std::string_view suffix = {});
