// Feeds arbitrary bytes to the job file reader: it must answer, never crash, and fill the
// contents only when the whole file was read. What it read is written back and read again,
// which must give the same bytes, and a string small enough is analysed as the wizard would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/SettingsStore.h"
#include "app/UserPrompts.h"
#include "app/ZalJob.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "persist/AssemblyFile.h"

namespace {

// Larger strings take the same paths and only slow the fuzzer down.
constexpr std::int32_t kMaxAnalysedJoints = 5000;

class NoSettings : public SettingsStore {
  public:
    bool Open() override { return false; }
    void Close() override {}
    std::optional<std::string> ReadText(std::string_view) override { return std::nullopt; }
    std::optional<std::int32_t> ReadInt(std::string_view) override { return std::nullopt; }
    bool WriteText(std::string_view, std::string_view) override { return false; }
    bool WriteInt(std::string_view, std::int32_t) override { return false; }
};

class SilentPrompts : public UserPrompts {
  public:
    MessageAnswer Message(std::string_view, std::string_view, MessageButtons,
                          MessageIcon) override {
        ++boxes;
        return MessageAnswer::Ok;
    }
    std::optional<std::filesystem::path> AskOpenPath(const OpenFileRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> AskSavePath(const SaveFileRequest&) override {
        return std::nullopt;
    }
    int boxes = 0;
};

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
    job.ReplaceAssembly(std::move(contents.drillString), std::move(contents.drillingParams));
    job.useSpecificSettings = contents.useSpecificSettings;
    job.lockUpLoad = contents.lockUpLoad;
    job.lockDownLoad = contents.lockDownLoad;
    return true;
}

std::string Written(CZalJob& job) {
    std::ostringstream out;
    if (!WriteAssembly(out, job)) {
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

    // What the wizard asks of a loaded string.
    string.GetTotalLength();
    string.GetDryWeight();
    string.FitConnections();
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        string.GetSectionName(i, 0);
        string.GetSectionName(i, 1);
    }
    if (string.GetTotalQuantity() <= kMaxAnalysedJoints) {
        CJarCatalogue& catalogue = job.GetJarCatalogue();
        catalogue.AddTk9Record(
            {"TK9 6 1/2\"", "6.5", "32", "80000", "100000", "40000", "60000", "11.2", "0"});
        catalogue.AddTk5Record({"TK5 6 1/2\"", "6.5", "30", "70000", "90000", "11.2", "0"});
        // The last byte picks the jar family, the tension request and the pressure option.
        const std::uint8_t choice = size > 0 ? data[size - 1] : 0;
        job.SetJarType((choice & 1) != 0 ? kJarTypeTk9 : kJarTypeTk5);
        job.forceTension = (choice & 2) != 0;
        job.usePressure = (choice & 4) != 0;
        job.RunAnalysis();
    }
    if (prompts.boxes != 0) {
        std::abort();  // nothing a readable file holds is refused by the analysis
    }
    return 0;
}
