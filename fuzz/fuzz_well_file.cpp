// Feeds arbitrary bytes to the well file reader: it must answer, never crash or hang, and give
// one-line errors. A well file it reads is written again, and that text must read back to the
// same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wellpath/io/WellFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const WellFileResult result = ParseWellFile(text);
    if (!result.IsOk()) {
        if (result.error.find('\n') != std::string::npos) {
            std::abort();
        }
        return 0;
    }
    const std::string written = WellFileText(result.setup);
    const WellFileResult again = ParseWellFile(written);
    if (!again.IsOk() || WellFileText(again.setup) != written) {
        std::abort();
    }
    return 0;
}
