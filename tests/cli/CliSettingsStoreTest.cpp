/*
 * Checks the read-only settings store against INI text in the notation the wizard's store writes.
 * Each table case goes through a helper that writes the text to a temporary file, opens a store on
 * it, reads one key and removes the file. A value that is absent or cannot be converted comes back
 * as nullopt. The last test covers refused writes and files that cannot be opened.
 */
#include "cli/CliSettingsStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The process id keeps parallel test processes apart, but two calls with the same name in one
// process share a path, so each caller removes its file before the next one is written.
fs::path WriteIni(const std::string& name, const std::string& bytes) {
    const fs::path path =
        fs::temp_directory_path() / ("zal-ini-test-" + std::to_string(::getpid()) + name);
    // The unnamed stream is closed at the end of this statement, so all the bytes are in the file
    // before a store opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::optional<std::string> ReadTextFrom(const std::string& ini, const char* key) {
    const fs::path path = WriteIni(".ini", ini);
    CCliSettingsStore store(path);
    // An EXPECT lets the helper go on after a failed open, so the file is still removed.
    EXPECT_TRUE(store.Open());
    auto value = store.ReadText(key);
    fs::remove(path);
    return value;
}

// The same steps as ReadTextFrom, but with the conversion to a 32-bit integer.
std::optional<std::int32_t> ReadIntFrom(const std::string& ini, const char* key) {
    const fs::path path = WriteIni(".ini", ini);
    CCliSettingsStore store(path);
    EXPECT_TRUE(store.Open());
    auto value = store.ReadInt(key);
    fs::remove(path);
    return value;
}

}  // namespace

TEST(CliSettingsStore, ReadsTextsAsTheWizardsStoreWritesThem) {
    const std::nullopt_t none = std::nullopt;
    struct Case {
        const char* ini;
        const char* key;
        std::optional<std::string> expected;
    };
    // C++ escapes are undone first, so the store sees \x41/z\t\101 in the fifth case: hex 41 and
    // octal 101 are both A, and \t is a tab. Likewise \x20ac is one character, U+20AC, which comes
    // back as the three UTF-8 bytes E2 82 AC.
    const Case cases[] = {
        {"[General]\nProgram=/opt/zal\n", "Program", "/opt/zal"},
        // Keys with blanks are written with %XX escapes.
        {"[General]\nLast%20Location=/home/a/jobs\n", "Last Location", "/home/a/jobs"},
        // A comma, ';' or '=' makes the store quote the value; escapes inside quotes.
        {"[General]\nProgram=\"/opt/zal, v1.3; x=y\"\n", "Program", "/opt/zal, v1.3; x=y"},
        {"[General]\nProgram=\"C:\\\\Zal\\\\\\\"V1.3\\\"\"\n", "Program", "C:\\Zal\\\"V1.3\""},
        {"[General]\nProgram=\\x41/z\\t\\101\n", "Program", "A/z\tA"},
        // Values are UTF-8 in the file and in the program, as the file system takes names.
        {"[General]\nProgram=/home/jos\xC3\xA9/zal\n", "Program", "/home/jos\xC3\xA9/zal"},
        {"[General]\nProgram=/home/\xE2\x82\xAC\n", "Program", "/home/\xE2\x82\xAC"},
        {"[General]\nProgram=/home/\\x20ac\n", "Program", "/home/\xE2\x82\xAC"},
        // Blanks around an unquoted value are dropped, inside quotes they are kept.
        {"[General]\nProgram=  /x  \n", "Program", "/x"},
        {"[General]\nProgram=\" /x \"\n", "Program", " /x "},
        // The group name is not case-sensitive; other groups and comments are skipped.
        {"[general]\nProgram=/x\n", "Program", "/x"},
        {"Program=/top\n[Other]\nProgram=/other\n", "Program", "/top"},
        {"[Other]\nProgram=/other\n", "Program", none},
        {"; a comment\n[General]\nProgram=/x ; and another\n", "Program", "/x"},
        {"\xEF\xBB\xBF[General]\r\nProgram=/bom\r\nUnits=1\r\n", "Program", "/bom"},
        // The store's typed notations.
        {"[General]\nProgram=@ByteArray(/opt/z)\n", "Program", "/opt/z"},
        {"[General]\nProgram=@@home\n", "Program", "@home"},
        {"[General]\nProgram=@Invalid()\n", "Program", none},
        {"[General]\nProgram=@Rect(1 2 3 4)\n", "Program", none},
        {"[General]\nProgram=@other(x)\n", "Program", "@other(x)"},
        // An unquoted comma makes a list, read as its items joined by commas.
        {"[General]\nProgram=a , \"b \",c\n", "Program", "a,b ,c"},
        {"[General]\nProgram=/first\nProgram=/second\n", "Program", "/second"},
        {"[General]\nprogram=/x\n", "Program", none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadTextFrom(c.ini, c.key), c.expected) << c.ini;
    }
}

TEST(CliSettingsStore, ReadsWholeNumbersOnly) {
    struct Case {
        const char* ini;
        std::optional<std::int32_t> expected;
    };
    // Nothing is rounded or clamped: 1.5 is refused, and so is 99999999999, which exceeds the
    // 32-bit maximum of 2147483647. Blanks and quotes around a number are accepted, while "1, 2"
    // is a list and not a number.
    const Case cases[] = {
        {"[General]\nUnits=0\n", 0},
        {"[General]\nUnits= 12 \n", 12},
        {"[General]\nUnits=-3\n", -3},
        {"[General]\nUnits=\"1\"\n", 1},
        {"[General]\nUnits=1.5\n", std::nullopt},
        {"[General]\nUnits=abc\n", std::nullopt},
        {"[General]\nUnits=\n", std::nullopt},
        {"[General]\nUnits=99999999999\n", std::nullopt},
        {"[General]\nUnits=1, 2\n", std::nullopt},
        {"[General]\nOther=1\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadIntFrom(c.ini, "Units"), c.expected) << c.ini;
    }
}

TEST(CliSettingsStore, NeverWritesAndOpensOnlyAWellFormedFile) {
    const fs::path path = WriteIni("-rw.ini", "[General]\nUnits=1\n");
    CCliSettingsStore store(path);
    ASSERT_TRUE(store.Open());
    // Both writes must report failure, and the bytes read back below must be the original ones.
    EXPECT_FALSE(store.WriteInt("Units", 0));
    EXPECT_FALSE(store.WriteText("Program", "/elsewhere"));
    store.Close();
    {
        // Closed before the file is removed, which Windows refuses for an open file.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes, "[General]\nUnits=1\n");
    }
    fs::remove(path);

    // The path was removed just above, so this store has no file; reading from it after the failed
    // open must give nullopt.
    CCliSettingsStore missing(path);
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.ReadInt("Units"), std::nullopt);
    // A folder exists but is not a settings file, so existence alone must not make Open succeed.
    EXPECT_FALSE(CCliSettingsStore(fs::temp_directory_path()).Open());

    // The group line lacks its closing bracket, which makes the whole file malformed rather than a
    // line to skip.
    const fs::path malformed = WriteIni("-bad.ini", "[General\nUnits=1\n");
    EXPECT_FALSE(CCliSettingsStore(malformed).Open());
    fs::remove(malformed);
}
