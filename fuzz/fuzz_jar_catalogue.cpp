// Feeds arbitrary bytes to the jar catalogue reader: it must answer, never crash, and keep
// nothing of a catalogue it could not read completely. A catalogue it read is written back and
// read again, which must give the same records and the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/Archive.h"
#include "data/JarCatalogue.h"

namespace {

std::string Stored(const CJarCatalogue& catalogue) {
    std::ostringstream out;
    Archive ar(out);
    if (!catalogue.StoreCatalogue(ar) || !ar.Close()) {
        std::abort();
    }
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Archive ar(in);
    CJarCatalogue catalogue;
    if (!catalogue.LoadCatalogue(ar)) {
        if (catalogue.GetTk9Count() != 0 || catalogue.GetTk5Count() != 0) {
            std::abort();  // a failed load left a half-built catalogue
        }
        return 0;
    }
    catalogue.LookupJar(6.5, JarType::Tk9);
    catalogue.LookupJar(6.5, JarType::Tk5);

    // The loaded values are already rounded to six decimals, so a second load keeps them.
    const std::string first = Stored(catalogue);
    std::istringstream again(first);
    Archive reread(again);
    CJarCatalogue copy;
    if (!copy.LoadCatalogue(reread) || copy.GetTk9Count() != catalogue.GetTk9Count() ||
        copy.GetTk5Count() != catalogue.GetTk5Count() || Stored(copy) != first) {
        std::abort();
    }
    return 0;
}
