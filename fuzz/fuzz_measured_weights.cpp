// Feeds arbitrary bytes to the measured rig data reader: it must answer, never crash or hang,
// and give one-line errors and no points, or points whose values are all in their sane ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "wellpath/MeasuredWeightsReader.h"

namespace {

bool Sane(const std::optional<double>& value) {
    return !value || (std::isfinite(*value) && *value >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MeasuredWeights result = ReadMeasuredWeights(text);
    if (!result.IsOk()) {
        if (result.error.find('\n') != std::string::npos || !result.points.empty()) {
            std::abort();
        }
        return 0;
    }
    if (result.points.empty()) {
        std::abort();
    }
    for (const MeasuredPoint& point : result.points) {
        if (!Sane(point.md) || !Sane(point.pickUp) || !Sane(point.slackOff) ||
            !Sane(point.rotating) || !Sane(point.torque)) {
            std::abort();
        }
    }
    return 0;
}
