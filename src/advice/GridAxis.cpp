#include "advice/GridAxis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Quoted.h"

namespace {

constexpr double kStepTolerance = 1e-6;

bool ReadFinite(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

std::size_t GridAxis::Count() const {
    if (!(step > 0) || !(to >= from)) {
        return 0;
    }
    const double steps = std::floor((to - from) / step + kStepTolerance);
    // Far more than any grid may hold; the caller refuses it by its count.
    if (!(steps < 1e15)) {
        return static_cast<std::size_t>(1e15);
    }
    return static_cast<std::size_t>(steps) + 1;
}

std::vector<double> GridAxis::Values() const {
    const std::size_t count = Count();
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        // From the start each time, so that no rounding piles up along the axis.
        values.push_back(from + static_cast<double>(k) * step);
    }
    return values;
}

bool ParseGridAxis(std::string_view text, GridAxis& axis, std::string& error) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
        error = Quoted(text) + " is not FROM:TO:STEP";
        return false;
    }
    GridAxis read;
    if (!ReadFinite(text.substr(0, first), read.from) ||
        !ReadFinite(text.substr(first + 1, second - first - 1), read.to) ||
        !ReadFinite(text.substr(second + 1), read.step)) {
        error = Quoted(text) + " is not FROM:TO:STEP with three numbers";
        return false;
    }
    if (read.step == 0) {
        error = "the step of \"" + std::string(text) + "\" is 0";
        return false;
    }
    if (read.step < 0) {
        error = "the step of \"" + std::string(text) + "\" is below 0";
        return false;
    }
    if (read.to < read.from) {
        error = Quoted(text) + " ends below its start";
        return false;
    }
    axis = read;
    return true;
}

GridAxis AxisThrough(double value, double step, int pointsBelow, int pointsAbove, double lowest) {
    const int below =
        std::clamp(static_cast<int>(std::floor((value - lowest) / step + 1e-9)), 0, pointsBelow);
    const double from = value - below * step;
    return {from, from + (below + pointsAbove) * step, step};
}

EnvelopeGrid DefaultEnvelopeGrid(double jobWob, double jobMud) {
    constexpr double kWobRounding = 100.0;
    constexpr double kWobSteps = 40.0;
    constexpr int kMudPointsEitherSide = 12;
    constexpr double kMudStep = 0.25;
    constexpr double kLightestMud = 1.0;
    EnvelopeGrid grid;
    const double wobStep =
        std::max(kWobRounding, std::round(2.0 * jobWob / kWobSteps / kWobRounding) * kWobRounding);
    // Forty points from the lightest one step or more above nothing; the job's own among them.
    const int wobBelow = static_cast<int>(kWobSteps) - 1;
    grid.wob = AxisThrough(std::max(jobWob, 0.0), wobStep, wobBelow, 0, wobStep);
    grid.wob.to = grid.wob.from + (kWobSteps - 1) * wobStep;
    grid.mud =
        AxisThrough(jobMud, kMudStep, kMudPointsEitherSide, kMudPointsEitherSide, kLightestMud);
    return grid;
}
