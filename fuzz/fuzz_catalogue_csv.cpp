// Feeds arbitrary bytes to the catalogue source reader of `zal catalogue build`: it must
// answer, never crash, and give one-line errors. A catalogue it read is written as its source
// and read again, which must give the same source, and its binary form must load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "base/Archive.h"
#include "cli/CatalogueCsv.h"
#include "data/JarCatalogue.h"

namespace {

void CheckBinaryLoads(const CJarCatalogue& catalogue) {
    std::ostringstream out;
    Archive ar(out);
    if (!catalogue.StoreCatalogue(ar) || !ar.Close()) {
        std::abort();
    }
    std::istringstream in(out.str());
    Archive reread(in);
    CJarCatalogue copy;
    if (!copy.LoadCatalogue(reread) || copy.GetTk9Count() != catalogue.GetTk9Count() ||
        copy.GetTk5Count() != catalogue.GetTk5Count()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CJarCatalogue catalogue;
    std::string error;
    if (!CatalogueFromCsv(text, catalogue, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) {
            std::abort();
        }
        return 0;
    }
    CheckBinaryLoads(catalogue);
    catalogue.LookupJar(6.5, JarType::Tk9);
    catalogue.LookupJar(6.5, JarType::Tk5);

    // The source holds six decimals: the first dump may round the input, the next is stable.
    const std::string first = CatalogueToCsv(catalogue);
    CJarCatalogue again;
    if (!CatalogueFromCsv(first, again, error)) {
        std::abort();
    }
    const std::string second = CatalogueToCsv(again);
    CJarCatalogue third;
    if (!CatalogueFromCsv(second, third, error) || CatalogueToCsv(third) != second) {
        std::abort();
    }
    return 0;
}
