/*
 * Reads, builds, expands and checks the axes of an envelope grid. An axis comes either from text
 * through ParseGridAxis or from the job's own values through DefaultEnvelopeGrid; Count and Values
 * then turn start, end and step into points. Parsing also records how many decimals were written,
 * which Values uses to remove binary rounding from the points. CheckGridValues tests an axis
 * against the physical bounds through Count, without building its points.
 */
#include "advice/GridAxis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Quoted.h"
#include "model/PhysicalBounds.h"

namespace {

// A share of one step, not an absolute amount.
constexpr double kStepTolerance = 1e-6;
// Beyond these the scaled value is no longer a whole number a double holds exactly.
constexpr int kMostRoundedDecimals = 15;
constexpr double kLargestScaled = 9007199254740992.0;  // 2^53

bool ReadFinite(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "10x" fails. Infinity and NaN are refused separately,
    // because from_chars reads them as numbers.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

std::size_t GridAxis::Count() const {
    // The negated comparisons also catch NaN, which then gives an empty axis.
    if (!(step > 0) || !(to >= from)) {
        return 0;
    }
    // The tolerance saves an end point lost to rounding: 0.3 / 0.1 comes out just under 3 and
    // would floor to 2, but with it the axis 0 to 0.3 has its four points.
    const double steps = std::floor((to - from) / step + kStepTolerance);
    // Far more than any grid may hold; the caller refuses it by its count.
    if (!(steps < 1e15)) {
        // Converting a double too large for the integer type is undefined, so the count is capped
        // before the cast.
        return static_cast<std::size_t>(1e15);
    }
    return static_cast<std::size_t>(steps) + 1;
}

std::vector<double> GridAxis::Values() const {
    const std::size_t count = Count();
    std::vector<double> values;
    // Reserves room for the whole axis, so a caller must turn down an excessive Count before
    // asking for the values.
    values.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        // From the start each time, so that no rounding piles up along the axis.
        values.push_back(from + static_cast<double>(k) * step);
    }
    // A negative count means the decimals could not be told, a large one that they are too fine to
    // round to; both leave the values as computed.
    if (decimals < 0 || decimals > kMostRoundedDecimals) {
        return values;
    }
    const double scale = std::pow(10.0, decimals);
    for (double& value : values) {
        // With one decimal, 3 * 0.1 gives 0.30000000000000004; scaled and rounded it is 3, and 3 /
        // 10 is the double for 0.3.
        const double scaled = std::round(value * scale);
        // Dividing a whole number by an exact power of ten gives the double nearest the decimal.
        if (std::abs(scaled) < kLargestScaled) {
            value = scaled / scale;
        }
    }
    return values;
}

// Counts the digits after the point, trailing zeros included, then shifts by the exponent: "2.50"
// gives 2, "1.25e1" gives 1, "1e-2" gives 2 and "5e3" gives 0.
int WrittenDecimals(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = mantissa.find('.');
    int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (e != std::string_view::npos) {
        std::string_view exponent = number.substr(e + 1);
        // from_chars does not take a leading plus sign, so it is removed first.
        if (!exponent.empty() && exponent.front() == '+') {
            exponent.remove_prefix(1);
        }
        long long power = 0;
        const auto [end, ec] =
            std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
        if (ec != std::errc() || end != exponent.data() + exponent.size()) {
            return -1;
        }
        // Far more decimals than any value is rounded to: the axis is left unrounded.
        if (power < -2LL * kMostRoundedDecimals) {
            return kMostRoundedDecimals * 2;
        }
        // Very low powers have already returned, so the subtraction cannot overflow.
        decimals = static_cast<int>(std::max(0LL, decimals - power));
    }
    return decimals;
}

bool ParseGridAxis(std::string_view text, GridAxis& axis, std::string& error) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    // Exactly two colons are accepted; a missing one and a third one get the same message.
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
        error = Quoted(text) + " is not FROM:TO:STEP";
        return false;
    }
    // Filled in aside and copied at the end, so the caller's axis is unchanged when parsing fails.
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
    // An end equal to the start passes and gives an axis of one point.
    if (read.to < read.from) {
        error = Quoted(text) + " ends below its start";
        return false;
    }
    // The finest of the three decides, since each point is a sum of start and steps: "0:1:0.25"
    // keeps two decimals.
    read.decimals = std::max({WrittenDecimals(text.substr(0, first)),
                              WrittenDecimals(text.substr(first + 1, second - first - 1)),
                              WrittenDecimals(text.substr(second + 1))});
    axis = read;
    return true;
}

GridAxis AxisThrough(double value, double step, int pointsBelow, int pointsAbove, double lowest) {
    // Takes as many whole steps below the value as fit above the lowest, up to the number asked
    // for, so the value itself stays a grid point. For 10 with step 0.25, lowest 1 and 12 points
    // each side, the axis is 7 to 13; for 2 only 4 steps fit and it starts at 1. A value below the
    // lowest starts the axis itself.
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
    // Aims at forty steps up to twice the job's weight, in round hundreds: 30000 gives 1500. The
    // minimum of 100 keeps the step above 0 when the job has no weight on bit.
    const double wobStep =
        std::max(kWobRounding, std::round(2.0 * jobWob / kWobSteps / kWobRounding) * kWobRounding);
    // Forty points from the lightest one step or more above nothing; the job's own among them.
    const int wobBelow = static_cast<int>(kWobSteps) - 1;
    grid.wob = AxisThrough(std::max(jobWob, 0.0), wobStep, wobBelow, 0, wobStep);
    // Replaces the end from AxisThrough so that there are forty points however few fit below the
    // job's own. For 30000 the axis is 1500 to 60000.
    grid.wob.to = grid.wob.from + (kWobSteps - 1) * wobStep;
    grid.mud =
        AxisThrough(jobMud, kMudStep, kMudPointsEitherSide, kMudPointsEitherSide, kLightestMud);
    return grid;
}

bool CheckGridValues(const GridAxis& wob, const GridAxis& mud, UnitSystem units,
                     std::string& error) {
    const bool metric = units == Metric;
    const struct {
        const GridAxis& axis;
        Quantity quantity;
        double toImperial;
        const char* name;
        const char* shownUnit;
    } axes[] = {
        {wob, Quantity::Load, metric ? DAN_TO_LB_DRILLING_PROPS : 1.0, "weight on bit", " daN"},
        {mud, Quantity::MudWeight, metric ? KGM3_TO_PPG : 1.0, "mud weight", " kg/m3"},
    };
    for (const auto& a : axes) {
        const std::size_t count = a.axis.Count();
        if (count == 0) {
            continue;
        }
        // The last point comes from the count, as the end asked for may fall between steps: 0 to
        // 10 by 3 stops at 9. Points rise evenly, so testing the first and last covers those
        // between.
        const double last = a.axis.from + static_cast<double>(count - 1) * a.axis.step;
        for (const double shown : {a.axis.from, last}) {
            // The bounds are in imperial units, so metric values are converted before the test;
            // the message then adds the figure as the user gave it.
            const double value = shown * a.toImperial;
            if (!IsSane(a.quantity, value)) {
                error = std::string("the grid's ") + a.name + " is " +
                        ValueText(a.quantity, value) +
                        (metric ? " (" + BoundsNumberText(shown) + a.shownUnit + ")" : "") +
                        "; it must be from " + RangeText(a.quantity);
                return false;
            }
        }
    }
    return true;
}
