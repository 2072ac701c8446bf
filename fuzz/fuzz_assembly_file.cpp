// Feeds arbitrary bytes to the job file reader: it must answer, never crash, and fill the
// contents only when the whole file was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "persist/AssemblyFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const CDrillingParams current;
    AssemblyContents contents;
    const AssemblyReadResult result = ReadAssembly(in, current, contents);
    if (result.IsOk() != (contents.drillString != nullptr)) {
        std::abort();  // contents must be filled exactly when the read succeeded
    }
    if (contents.drillString) {
        // Exercise what the wizard asks of a loaded string.
        contents.drillString->GetTotalLength();
        contents.drillString->GetDryWeight();
        contents.drillString->FitConnections();
        for (int i = 0; i < contents.drillString->GetSectionCount(); ++i) {
            contents.drillString->GetSectionName(i, 0);
            contents.drillString->GetSectionName(i, 1);
        }
    }
    return 0;
}
