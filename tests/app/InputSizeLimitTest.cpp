// Each reader of a file bounded in size, at its limit and one byte past it: the file of the
// limit is read (and then refused for what it holds, zeros), the larger one refused by its size.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "app/io/StudyFile.h"
#include "base/BoundedRead.h"
#include "model/DrillingParams.h"
#include "persist/AssemblyFile.h"
#include "wellpath/io/MeasuredWeightsFile.h"
#include "wellpath/io/WellFile.h"

namespace fs = std::filesystem;

namespace {

TEST(InputSizeLimit, EachReaderReadsAFileOfItsLimitAndRefusesOneByteMore) {
    zaltest::TempFolder folder("input-size-limit");
    struct Reader {
        const char* name;
        fs::path file;
        std::uint64_t limit;
        std::function<std::string(const fs::path&)> read;  // the refusal, or ""
    };
    const fs::path job = folder / "job.da";
    const Reader readers[] = {
        {"job file", job, zal::kMaxInputBytes,
         [](const fs::path& path) {
             AssemblyContents contents;
             return ReadAssemblyFile(path, CDrillingParams(), contents).message;
         }},
        {"study file", StudyFilePathFor(job), kMaxWellFileBytes,
         [&job](const fs::path&) { return StudyFiles().Read(job).error; }},
        {"well file", folder / "job.well.json", kMaxWellFileBytes,
         [](const fs::path& path) { return ReadWellFile(path).error; }},
        {"measured weights", folder / "rig.csv", zal::kMaxInputBytes,
         [](const fs::path& path) { return ReadMeasuredWeightsFile(path).error; }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        const std::string tooLarge = zal::TooLargeReason(reader.limit);
        zaltest::WriteBytes(reader.file, "");
        fs::resize_file(reader.file, reader.limit);  // sparse zeros
        const std::string atLimit = reader.read(reader.file);
        EXPECT_NE(atLimit, "");
        EXPECT_EQ(atLimit.find(tooLarge), std::string::npos) << atLimit;
        fs::resize_file(reader.file, reader.limit + 1);
        const std::string beyond = reader.read(reader.file);
        EXPECT_NE(beyond.find(tooLarge), std::string::npos) << beyond;
        fs::remove(reader.file);
    }
}

}  // namespace
