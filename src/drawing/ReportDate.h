#pragma once

#include <ctime>
#include <string>

// A date as the reports print it, "%A, %B %d, %Y" with English names whatever the locale:
// "Friday, December 18, 2026".
std::string FormatReportDate(const std::tm& date);
// Today's local date in that form.
std::string CurrentReportDate();
