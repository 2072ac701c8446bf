// Feeds arbitrary bytes to the job JSON reader of `zal build`: it must answer, never crash,
// leave the job as it was when it refuses, and let nothing through that the job file reader
// or the analysis would refuse. A job it read is written as JSON and read again, which must
// give the same JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzJob.h"
#include "app/ZalJob.h"
#include "cli/JobJson.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "persist/AssemblyFile.h"

namespace {

std::string AsJson(const CZalJob& job) {
    std::string json;
    std::string error;
    if (!JobToJson(job, json, error)) {
        std::abort();  // a job that was read can always be written
    }
    return json;
}

// The job file of the job, read back: what `zal build` writes must open.
void CheckJobFileOpens(CZalJob& job) {
    std::ostringstream out;
    if (!WriteAssembly(out, job.GetDrillString(), job.GetDrillingParams(),
                       job.GetLockLoadSettings())) {
        std::abort();
    }
    std::istringstream in(out.str());
    AssemblyContents contents;
    if (!ReadAssembly(in, job.GetDrillingParams(), contents).IsOk()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoSettings settings;
    fuzzjob::SilentPrompts prompts;
    CZalJob job(settings, prompts);
    const std::string untouched = AsJson(job);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!JobFromJson(text, job, error)) {
        if (error.empty() || error.find('\n') != std::string::npos || AsJson(job) != untouched) {
            std::abort();  // one line, and the job left as it was
        }
        return 0;
    }
    if (!job.GetDrillString().HasAnalysableQuantities()) {
        std::abort();
    }
    CheckJobFileOpens(job);

    const std::string first = AsJson(job);
    CZalJob again(settings, prompts);
    if (!JobFromJson(first, again, error) || AsJson(again) != first) {
        std::abort();
    }

    fuzzjob::AnalyseAsTheWizard(job, size > 0 ? data[size - 1] : 0);
    if (prompts.boxes != 0) {
        std::abort();  // nothing the reader took is refused by the analysis
    }
    return 0;
}
