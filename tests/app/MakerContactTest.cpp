/*
 * Checks how the maker's contact and address lines are parsed from text and read from an
 * installation folder. The parser runs on strings held in memory, and the reader on a temporary
 * folder and on the source tree's install folder. A block that supplies no lines falls back to
 * DefaultMakerContact, so expected fallbacks are taken from that function and not copied as
 * literals.
 */
#include "app/MakerContact.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/JobFixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(MakerContact, ReadsBothBlocksAndKeepsDefaultsForWhatIsMissing) {
    const MakerContact defaults = DefaultMakerContact();
    ASSERT_EQ(defaults.contactLines.size(), MakerContact::kContactLineCount);
    ASSERT_EQ(defaults.addressLines.size(), MakerContact::kAddressLineCount);
    EXPECT_EQ(defaults.contactLines[1], "or");

    struct Case {
        const char* name;
        std::string text;
        Lines contact;
        Lines address;
    };
    // A block that has lines replaces its default as a whole: "[address]" with one line gives a
    // one-line list, not that line followed by the default second and third. The 0xE9 bytes are
    // not valid UTF-8 by themselves, so that case fails if the text is converted.
    const Case cases[] = {
        {"both blocks, CRLF, comments and blank lines",
         "# shipped defaults\r\n[contact]\r\nTel. 1\r\nor\r\n\r\nDesk\r\nFirm\r\nmail\r\n"
         "[address]\r\nStreet\r\nTown\r\nCode\r\n",
         {"Tel. 1", "or", "Desk", "Firm", "mail"},
         {"Street", "Town", "Code"}},
        {"only the address block", "[address]\nStreet\n", defaults.contactLines, {"Street"}},
        {"lines beyond a block's count are dropped",
         "[address]\n1\n2\n3\n4\n",
         defaults.contactLines,
         {"1", "2", "3"}},
        {"lines before any heading belong nowhere",
         "Stray\n[contact]\nOne",
         {"One"},
         defaults.addressLines},
        {"an empty block keeps its defaults",
         "[contact]\n[address]\nA\n",
         defaults.contactLines,
         {"A"}},
        {"bytes are kept as they are",
         "[contact]\nR\xE9sum\xE9 desk\n",
         {"R\xE9sum\xE9 desk"},
         defaults.addressLines},
        {"empty text", "", defaults.contactLines, defaults.addressLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MakerContact read = ParseMakerContact(c.text);
        EXPECT_EQ(read.contactLines, c.contact);
        EXPECT_EQ(read.addressLines, c.address);
    }
}

TEST(MakerContact, MissingFileGivesTheDefaults) {
    zaltest::TempFolder install("contact");
    MakerContact contact;
    // The old value shows that a failed read overwrites what the caller passed in.
    contact.contactLines = {"old"};
    EXPECT_FALSE(ReadMakerContact(install.Path(), contact));
    EXPECT_EQ(contact.contactLines, DefaultMakerContact().contactLines);

    std::filesystem::create_directories(install / "Data");
    zaltest::WriteBytes(install / "Data" / "contact.txt", "[contact]\nTel. 2\n");
    EXPECT_TRUE(ReadMakerContact(install.Path(), contact));
    // The same object is read into again, so none of the default lines from the first read may
    // remain.
    EXPECT_EQ(contact.contactLines, Lines{"Tel. 2"});
}

TEST(MakerContact, ShippedFileHoldsOnlyReservedExampleForms) {
    MakerContact shipped;
    ASSERT_TRUE(ReadMakerContact(std::filesystem::path(ZAL_SOURCE_DIR) / "install", shipped));
    ASSERT_EQ(shipped.contactLines.size(), MakerContact::kContactLineCount);
    ASSERT_EQ(shipped.addressLines.size(), MakerContact::kAddressLineCount);
    EXPECT_EQ(shipped.contactLines[1], "or");
    EXPECT_NE(shipped.contactLines[0].find("555-01"), std::string::npos);
    EXPECT_NE(shipped.contactLines[4].find(".example"), std::string::npos);
}

}  // namespace
