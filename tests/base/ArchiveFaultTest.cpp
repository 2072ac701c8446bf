// Length prefixes and counts that announce gigabytes in a file of 100 bytes: the archive, the
// jar catalogue and the job file refuse them, and the process never claims the memory.

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "base/Archive.h"
#include "data/JarCatalogue.h"
#include "model/DrillingParams.h"
#include "persist/AssemblyFile.h"

namespace {

constexpr std::size_t kFileSize = 100;
constexpr long kAllowedGrowthKiB = 64 * 1024;

// The peak resident size of this process in KiB, after resetting it to the current size;
// -1 when the system offers no such reset.
long ResetPeakKiB() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear ? 0 : -1;
}
long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

std::string U32(std::uint32_t value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// 0xFF, 0xFFFF and a 32-bit length of 4 GB - 1.
const std::string kHugeText = "\xFF\xFF\xFF" + U32(0xFFFFFFFF);
// The same for 16-bit characters: 0xFF, 0xFFFE, then the huge length (8 GB of bytes).
const std::string kHugeWideText = "\xFF\xFE\xFF" + kHugeText;

std::string Padded(std::string bytes) {
    bytes.resize(kFileSize, 'x');
    return bytes;
}

bool LoadText(const std::string& bytes) {
    std::istringstream in(Padded(bytes));
    Archive ar(in);
    std::string text;
    return ar.LoadText(text);
}

bool LoadCatalogue(const std::string& bytes) {
    std::istringstream in(Padded(bytes));
    Archive ar(in);
    CJarCatalogue catalogue;
    return catalogue.LoadCatalogue(ar);
}

bool ReadJob(const std::string& bytes) {
    std::istringstream in(Padded(bytes));
    AssemblyContents contents;
    return ReadAssembly(in, CDrillingParams(), contents).IsOk();
}

const std::string kTag = std::string(1, '\x0D') + "ZAL V1.3 V001";

TEST(ArchiveFault, HugeLengthsAndCountsAreRefusedWithoutClaimingMemory) {
    struct Case {
        const char* what;
        std::function<bool()> load;
    };
    const Case cases[] = {
        {"archive text", [] { return LoadText(kHugeText); }},
        {"archive text of 16-bit characters", [] { return LoadText(kHugeWideText); }},
        {"catalogue record name", [] { return LoadCatalogue(U32(1) + kHugeText); }},
        {"catalogue record count", [] { return LoadCatalogue(U32(0xFFFFFFFF)); }},
        {"job version tag", [] { return ReadJob(kHugeText); }},
        {"job section count", [] { return ReadJob(kTag + U32(0x7FFFFFFF)); }},
        {"job section label", [] { return ReadJob(kTag + U32(1) + U32(1) + U32(1) + kHugeText); }},
    };
    if (ResetPeakKiB() < 0 || PeakKiB() < 0) {
        GTEST_SKIP() << "this system cannot reset the peak resident size of a process";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPeakKiB();
        const long before = PeakKiB();
        EXPECT_FALSE(c.load());
        EXPECT_LT(PeakKiB() - before, kAllowedGrowthKiB);
    }
}

}  // namespace
