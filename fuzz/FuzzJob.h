#pragma once

// What the job targets share: a job without settings whose prompts only count the boxes, and
// the analysis run as the wizard runs it on a string read from outside.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/NoSettings.h"
#include "app/UserPrompts.h"
#include "app/ZalJob.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"

namespace fuzzjob {

// Larger strings take the same paths and only slow the fuzzer down.
constexpr std::int32_t kMaxAnalysedJoints = 5000;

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

// Asks of a loaded string what the wizard asks, and analyses it when it is small enough with
// one jar of each family. The choice picks the jar family, the tension request and the
// pressure option.
inline void AnalyseAsTheWizard(CZalJob& job, std::uint8_t choice) {
    CDrillString& string = job.GetDrillString();
    string.GetTotalLength();
    string.GetDryWeight();
    string.FitConnections();
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        string.GetSectionName(i, Metric);
        string.GetSectionName(i, Imperial);
    }
    if (string.GetTotalQuantity() > kMaxAnalysedJoints) {
        return;
    }
    CJarCatalogue& catalogue = job.GetJarCatalogue();
    catalogue.AddTk9Record(
        {"TK9 6 1/2\"", "6.5", "32", "80000", "100000", "40000", "60000", "11.2", "0"});
    catalogue.AddTk5Record({"TK5 6 1/2\"", "6.5", "30", "70000", "90000", "11.2", "0"});
    job.SetJarType((choice & 1) != 0 ? JarType::Tk9 : JarType::Tk5);
    job.forceTension = (choice & 2) != 0;
    job.usePressure = (choice & 4) != 0;
    job.RunAnalysis();
}

}  // namespace fuzzjob
