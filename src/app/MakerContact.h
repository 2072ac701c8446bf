#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The maker's contact lines: the block the results page shows when no placement was found
// (telephone, "or", contact, firm, e-mail) and the address block of the printed report
// (street; city, province and country; postal code and telephone). They are read from a plain
// text file of the installation's Data folder, so that an installation can carry its own.
struct MakerContact {
    static constexpr std::size_t kContactLineCount = 5;
    static constexpr std::size_t kAddressLineCount = 3;

    std::vector<std::string> contactLines;  // without line ends
    std::vector<std::string> addressLines;
};

inline constexpr std::string_view kContactFileName = "contact.txt";

// The lines an installation without its own file shows: reserved example forms only.
MakerContact DefaultMakerContact();

// Reads the text of a contact file. Lines under "[contact]" and under "[address]" belong to
// those blocks, at most their counts of lines each; blank lines and lines starting with '#'
// are skipped. A block the text does not give keeps its default lines. Bytes are kept as
// they are; only a carriage return before a line feed is dropped.
MakerContact ParseMakerContact(std::string_view text);

// The contact file of the installation folder (Data/contact.txt). Answers false, with the
// default lines in contact, when the file cannot be read.
bool ReadMakerContact(const std::filesystem::path& installFolder, MakerContact& contact);
