// Feeds arbitrary bytes to the text survey reader: it must answer, never crash or hang, and
// give one-line errors. A survey it accepts is followed by minimum curvature, whose positions
// must stay finite at every station and between them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wellpath/MinimumCurvature.h"
#include "wellpath/SurveyCsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SurveyCsvResult result = ReadSurveyCsv(text);
    if (!result.IsOk()) {
        if (result.error.find('\n') != std::string::npos || !result.stations.empty()) {
            std::abort();
        }
        return 0;
    }
    const CWellPath path(result.stations);
    CWellPath::Cursor cursor(path);
    for (const PathPoint& station : path.Stations()) {
        const PathPoint between = cursor.At(station.md - 0.5);
        if (!std::isfinite(station.tvd + station.north + station.east + station.dls) ||
            !std::isfinite(between.tvd + between.north + between.inc + between.azi)) {
            std::abort();
        }
    }
    return 0;
}
