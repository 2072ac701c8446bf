/*
 * Supplies the maker's contact and address lines, either parsed from a text file or built in.
 * ReadMakerContact loads the file and hands its text to ParseMakerContact, which walks it line by
 * line and fills the block named by the last header seen. The built-in lines replace the whole
 * result when the read fails, or a single block when the text gives none for it.
 */
#include "app/MakerContact.h"

#include "base/BoundedRead.h"

namespace {

constexpr std::string_view kDataFolder = "Data";
constexpr std::string_view kContactSection = "[contact]";
constexpr std::string_view kAddressSection = "[address]";
constexpr char kCommentMark = '#';

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

MakerContact DefaultMakerContact() {
    MakerContact contact;
    contact.contactLines = {"Tel. 555-0100", "or", "Jar Placement Desk", "Halcyn Tool Inc.",
                            "jars@halcyn-tool.example"};
    contact.addressLines = {"Halcyn Tool Inc., 100 Example Road", "Example City, Country",
                            "Postal Code 00000  Tel. 555-0100"};
    return contact;
}

MakerContact ParseMakerContact(std::string_view text) {
    const MakerContact defaults = DefaultMakerContact();
    MakerContact read;
    bool contactGiven = false;
    bool addressGiven = false;
    // Null until the first header, so text lines before it are dropped.
    std::vector<std::string>* block = nullptr;
    std::size_t limit = 0;

    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        // May step past the end of the text after a last line without a line feed, which simply
        // ends the loop.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The blank test comes first because front() needs a line that is not empty.
        if (IsBlank(line) || line.front() == kCommentMark) {
            continue;
        }
        // A header must match the whole line. When one is repeated, its block goes on filling up
        // to the same limit.
        if (line == kContactSection) {
            block = &read.contactLines;
            limit = MakerContact::kContactLineCount;
            contactGiven = true;
        } else if (line == kAddressSection) {
            block = &read.addressLines;
            limit = MakerContact::kAddressLineCount;
            addressGiven = true;
        } else if (block != nullptr && block->size() < limit) {
            block->emplace_back(line);
        }
    }
    // Defaults replace a block only as a whole: a single line under the header leaves a block of
    // one line.
    if (!contactGiven || read.contactLines.empty()) {
        read.contactLines = defaults.contactLines;
    }
    if (!addressGiven || read.addressLines.empty()) {
        read.addressLines = defaults.addressLines;
    }
    return read;
}

bool ReadMakerContact(const std::filesystem::path& installFolder, MakerContact& contact) {
    const std::filesystem::path path = installFolder / kDataFolder / kContactFileName;
    std::string text;
    if (zal::ReadFileBounded(path, text) != zal::BoundedReadStatus::Ok) {
        contact = DefaultMakerContact();
        return false;
    }
    contact = ParseMakerContact(text);
    return true;
}
