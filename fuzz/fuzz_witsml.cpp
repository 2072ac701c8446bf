// Feeds arbitrary bytes to the WITSML trajectory reader: it must answer, never crash or hang,
// and give one-line errors; an accepted survey has at least two checked stations.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wellpath/io/SurveyWitsmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SurveyReadResult result = ReadSurveyWitsml(text);
    if (result.IsOk() != (result.stations.size() >= 2) ||
        result.error.find('\n') != std::string::npos) {
        std::abort();
    }
    for (std::size_t i = 1; i < result.stations.size(); ++i) {
        if (!(result.stations[i].md > result.stations[i - 1].md) ||
            !(result.stations[i].azi >= 0 && result.stations[i].azi < 360)) {
            std::abort();
        }
    }
    return 0;
}
