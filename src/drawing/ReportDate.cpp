/*
 * Turns a calendar date into the English text the reports print, from fixed name tables, so the C
 * library's locale has no effect.
 */
#include "drawing/ReportDate.h"

#include <array>
#include <string_view>

#include "base/TextFormat.h"

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr int kTmYearBase = 1900;

}  // namespace

std::string FormatReportDate(const std::tm& date) {
    // A negative field becomes a huge unsigned value, so the single size check below rejects both
    // ends; an index out of range gives an empty name.
    const auto weekdayIndex = static_cast<std::size_t>(date.tm_wday);
    const auto monthIndex = static_cast<std::size_t>(date.tm_mon);
    const std::string_view weekday =
        weekdayIndex < kWeekdays.size() ? kWeekdays[weekdayIndex] : std::string_view();
    const std::string_view month =
        monthIndex < kMonths.size() ? kMonths[monthIndex] : std::string_view();
    // tm_year counts from 1900: 126 prints as 2026.
    return zal::Format("%s, %s %02i, %i", weekday, month, date.tm_mday, date.tm_year + kTmYearBase);
}

std::string CurrentReportDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The two functions take their arguments in opposite order.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return FormatReportDate(local);
}
