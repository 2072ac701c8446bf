/*
 * Lays out the command line's help from the command and option group tables, so a command or group
 * added there shows up here without a change. WriteHelp walks the commands first, then the groups,
 * and passes the lines with a left and a right part through WriteEntry, which keeps the right
 * parts aligned in one column.
 */
#include "cli/HelpText.h"

#include <ostream>
#include <string>
#include <string_view>

#include "cli/CommandTable.h"

namespace {

// The column the summaries and option texts start in; a longer left part puts them on the
// next line.
constexpr std::size_t kTextColumn = 38;

// At least two spaces part the two texts: a left part of 36 characters still shares the line, one
// of 37 pushes the text down to the next.
void WriteEntry(std::ostream& out, const std::string& left, std::string_view text) {
    out << left;
    if (left.size() + 2 > kTextColumn) {
        out << "\n" << std::string(kTextColumn, ' ');
    } else {
        out << std::string(kTextColumn - left.size(), ' ');
    }
    out << text << "\n";
}

void WriteOptions(std::ostream& out, std::span<const OptionHelp> options) {
    for (const OptionHelp& option : options) {
        std::string left = "      ";
        left.append(option.name);
        if (!option.value.empty()) {
            left.append(" ").append(option.value);
        }
        WriteEntry(out, left, option.help);
    }
}

// The names come in table order, joined by commas; a group no command takes gives an empty text.
std::string TakenBy(const OptionGroup& group) {
    std::string names;
    for (const CommandRow& row : Commands()) {
        if (row.Takes(group)) {
            names += (names.empty() ? "" : ", ") + std::string(row.name);
        }
    }
    return names;
}

}  // namespace

void WriteHelp(std::ostream& out) {
    out << "usage:\n";
    WriteEntry(out, "  zal", "start the wizard");
    for (const CommandRow& row : Commands()) {
        WriteEntry(out, "  " + row.Usage(), row.summary);
        WriteOptions(out, row.options);
    }
    WriteEntry(out, "  zal --help", "this list");
    for (const OptionGroup* group : OptionGroups()) {
        out << "\n  " << group->title;
        if (!group->details.empty()) {
            out << ", " << group->details;
        }
        out << " (" << TakenBy(*group) << "):\n";
        WriteOptions(out, group->options);
    }
    out << "\n  exit status: 0 placement found (advise: a recommended range) or done, 1 no "
           "placement found, 2 bad usage or unreadable input (one line on stderr)\n";
}
