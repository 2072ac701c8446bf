#pragma once

#include <string>

// A number for a message: up to six significant digits, no trailing zeros ("1250", "0.25").
std::string NumberText(double value);
