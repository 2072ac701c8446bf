// Feeds arbitrary bytes to the job file reader: it must answer, never crash, and fill the
// contents only when the whole file was read. What it read is written back and read again,
// which must give the same bytes, and a string small enough is analysed as the wizard would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzJob.h"
#include "app/ZalJob.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "persist/AssemblyFile.h"

namespace {

using fuzzjob::SilentPrompts;

// Reads the bytes into the job; false when the reader refused them.
bool ReadInto(const std::string& bytes, CZalJob& job) {
    std::istringstream in(bytes);
    AssemblyContents contents;
    const AssemblyReadResult result = ReadAssembly(in, job.GetDrillingParams(), contents);
    if (result.IsOk() != (contents.drillString != nullptr) ||
        result.IsOk() != (contents.drillingParams != nullptr) ||
        result.IsOk() != result.message.empty()) {
        std::abort();  // contents must be filled exactly when the read succeeded
    }
    if (!result.IsOk()) {
        return false;
    }
    job.ApplyAssembly(std::move(contents));
    return true;
}

std::string Written(CZalJob& job) {
    std::ostringstream out;
    if (!WriteAssembly(out, job.GetDrillString(), job.GetDrillingParams(),
                       job.GetLockLoadSettings())) {
        std::abort();  // a string that was read can always be written
    }
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoSettings settings;
    SilentPrompts prompts;
    CZalJob job(settings, prompts);
    if (!ReadInto(std::string(reinterpret_cast<const char*>(data), size), job)) {
        return 0;
    }
    CDrillString& string = job.GetDrillString();
    if (!string.HasAnalysableQuantities()) {
        std::abort();  // the reader lets no string through that the analysis cannot take
    }

    // Records rebuild their numbers from their texts, so the first write may differ from the
    // input; from then on the file must be stable.
    const std::string first = Written(job);
    CZalJob again(settings, prompts);
    if (!ReadInto(first, again) || Written(again) != first) {
        std::abort();
    }

    // The last byte picks the jar family, the tension request and the pressure option.
    fuzzjob::AnalyseAsTheWizard(job, size > 0 ? data[size - 1] : 0);
    if (prompts.boxes != 0) {
        std::abort();  // nothing a readable file holds is refused by the analysis
    }
    return 0;
}
