/*
 * Feeds unreadable, malformed and too deeply nested files to the JSON reader and to the well file
 * reader built on it. Both must report the same reason, which the well file reader prefixes with
 * the quoted path.
 */
#include "wellpath/io/JsonFile.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "base/Quoted.h"
#include "wellpath/io/WellFile.h"

namespace {

namespace fs = std::filesystem;

// Each fault of a JSON file beside a job is one line without the file's name; the well file's
// reader names the file once in front of it.
TEST(JsonFile, EachFaultIsOneLineThatTheWellFileNamesTheFileOf) {
    zaltest::TempFolder folder("json-file");
    zaltest::WriteBytes(folder / "damaged.json", "{\"format\": ");
    // 101 nested arrays are well-formed JSON, one level over the limit, so the depth check alone
    // can refuse them.
    zaltest::WriteBytes(folder / "deep.json", std::string(101, '[') + std::string(101, ']'));
    fs::create_directory(folder / "folder.json");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.json", "it cannot be read: No such file or directory"},
        {"folder.json", "it is a folder, not a file"},
        {"damaged.json", "not readable JSON"},
        {"deep.json", "not valid JSON for a well file: it nests deeper than 100 levels"},
    };
    for (const Case& c : cases) {
        const fs::path path = folder / c.name;
        JsonValue json;
        std::string error;
        EXPECT_FALSE(ReadJsonFile(path, 1000, "a well file", json, error)) << c.name;
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(ReadWellFile(path).error, Quoted(path) + ": " + c.reason);
    }

    // Exactly 100 levels must still parse. The well file reader then fails for another reason, its
    // content, which shows that the depth limit did not stop it.
    zaltest::WriteBytes(folder / "good.json", std::string(100, '[') + std::string(100, ']'));
    JsonValue good;
    std::string error;
    ASSERT_TRUE(ReadJsonFile(folder / "good.json", 1000, "a well file", good, error)) << error;
    EXPECT_TRUE(good.is_array());
    EXPECT_NE(ReadWellFile(folder / "good.json").error.find("not a ZAL well file"),
              std::string::npos)
        << "a document of the limit's depth is parsed and then read as a well file";
}

}  // namespace
