// Feeds arbitrary bytes to the jar catalogue reader: it must answer, never crash, and keep
// nothing of a catalogue it could not read completely.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "data/JarCatalogue.h"
#include "persist/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Archive ar(in);
    CJarCatalogue catalogue;
    if (!catalogue.LoadCatalogue(ar) &&
        (catalogue.GetTk9Count() != 0 || catalogue.GetTk5Count() != 0)) {
        std::abort();  // a failed load left a half-built catalogue
    }
    catalogue.LookupJar(6.5, 6);
    catalogue.LookupJar(6.5, 4);
    return 0;
}
