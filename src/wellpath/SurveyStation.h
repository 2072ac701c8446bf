#pragma once

#include <optional>
#include <string>
#include <vector>

// One survey station as read: measured depth (ft), inclination and azimuth (degrees), and the
// vertical depth (ft) when the file gives one.
struct SurveyStation {
    double md = 0;
    double inc = 0;
    double azi = 0;
    std::optional<double> tvd;

    bool operator==(const SurveyStation&) const = default;
};

// What a survey reader returns: the stations, or one message naming the line or the station
// that was refused (and then no stations).
struct SurveyReadResult {
    std::vector<SurveyStation> stations;
    std::string error;

    bool IsOk() const { return error.empty(); }
};
