#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zal {

// Truncation toward zero into a 32-bit integer, as the analysis uses it for whole feet and
// joint counts. Converting NaN or a value beyond the range is undefined in C++, so NaN gives
// 0 and values beyond the range give its nearest end.
inline std::int32_t TruncateToInt32(double value) {
    constexpr double kAboveMax =
        static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0;
    constexpr double kBelowMin =
        static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1.0;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kAboveMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= kBelowMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// A 64-bit whole number (a sum of joint counts or feet) into 32 bits, limited to its range.
inline std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace zal
