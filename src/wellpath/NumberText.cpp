/*
 * Formats a number through printf's %.6g, so 1234567 becomes 1.23457e+06.
 */
#include "wellpath/NumberText.h"

#include <cstdio>

std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}
