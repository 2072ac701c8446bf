#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One axis of the envelope's grid: the values FROM, FROM + STEP, ... up to TO inclusive; TO
// counts when it lies within a millionth of a step of the last value.
struct GridAxis {
    double from = 0;
    double to = 0;
    double step = 0;

    std::size_t Count() const;
    std::vector<double> Values() const;
};

// The most cells the envelope computes at once.
inline constexpr std::size_t kMaxEnvelopeCells = 250000;

// Reads "FROM:TO:STEP". Answers false with a one-line error for a text of another form, a
// number that is not finite, a step of 0 or below, or TO below FROM.
bool ParseGridAxis(std::string_view text, GridAxis& axis, std::string& error);
