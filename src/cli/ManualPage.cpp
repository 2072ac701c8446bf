/*
 * Writes a roff manual page by setting fixed text around sections made from the command table. The
 * synopsis and the command sections walk the table's rows, and each option group is listed with
 * the commands that take it. Commands and groups print their options through the same writer.
 * Names, values and help texts are escaped on the way out, while the fixed parts are already roff
 * source.
 */
#include "cli/ManualPage.h"

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandTable.h"

namespace {

// The first two lines are roff comments. The .TH line has to come before the first section, as it
// sets up the page's title, and the "name \- summary" form is what whatis and apropos look up.
constexpr std::string_view kHeader =
    ".\\\" The manual page of zal, written by zal_manual_page from the command line's table of\n"
    ".\\\" commands: change the table, not this page.\n"
    ".TH ZAL 1 \"2026-12-18\" \"zal 1.3\" \"User Commands\"\n"
    ".SH NAME\n"
    "zal \\- drilling jar placement wizard and command line\n";

// The two-letter macros alternate fonts and join their arguments without a space, so .RI sets the
// parentheses in roman and the pattern between them in italic.
constexpr std::string_view kDescription =
    ".SH DESCRIPTION\n"
    ".B zal\n"
    "tells a drilling engineer where in a drill string a drilling jar is to be placed. Without\n"
    "arguments it starts the wizard: the drill string from the top down to the bit, the drilling\n"
    "properties, the jar family, the hole condition and the company and rig texts lead to the\n"
    "placement range, the weights above and below the jar and its lock loads, with a log of "
    "every\n"
    "section that was rejected. Jobs are saved as assembly files\n"
    ".RI ( *.da ).\n"
    ".PP\n"
    "With a command word it runs that command without opening a window. Each command runs one\n"
    "fresh job, as the wizard does on start.\n";

// .TP makes the next line the tag of an indented paragraph. Quotes around a path with spaces keep
// it one argument, so that the period after it is set in the other font.
constexpr std::string_view kClosing =
    ".SH \"EXIT STATUS\"\n"
    ".TP\n"
    ".B 0\n"
    "A placement was found (for\n"
    ".BR advise ,\n"
    "a recommended range), or the command succeeded.\n"
    ".TP\n"
    ".B 1\n"
    "No placement was found.\n"
    ".TP\n"
    ".B 2\n"
    "Bad usage or unreadable input; one line on standard error says why.\n"
    ".SH ENVIRONMENT\n"
    ".TP\n"
    ".B ZAL_SETTINGS\n"
    "The settings file to use instead of\n"
    ".IR \"~/.config/Halcyn Tool Inc./ZAL.ini\" .\n"
    ".SH FILES\n"
    ".TP\n"
    ".I /usr/share/zal/Data\n"
    "The component tables\n"
    ".RI ( *.ztab ),\n"
    "the jar catalogue\n"
    ".I TK.zjar\n"
    "and the maker's contact lines.\n"
    ".TP\n"
    ".I /usr/share/zal/Help\n"
    "The help pages.\n"
    ".TP\n"
    ".I /usr/share/zal/examples\n"
    "Example jobs.\n"
    ".TP\n"
    ".I ~/.config/Halcyn Tool Inc./ZAL.ini\n"
    "The settings: \\(lqProgram\\(rq (the installation folder), \\(lqLast Location\\(rq, "
    "\\(lqUnits\\(rq,\n"
    "\\(lqHole Type\\(rq and \\(lqUse Pressure\\(rq. Without \\(lqProgram\\(rq the wizard takes "
    "the\n"
    "installation beside the program and records it there; the command line only reads this "
    "file.\n";

// Text for roff: hyphens as minus signs, backslashes doubled, double quotes as opening and
// closing quotes.
std::string Roff(std::string_view text) {
    // Quotes are told apart by turns, starting with an opening one at each call, so a text has to
    // hold them in pairs. Escaping them also lets the result stand inside a quoted macro argument,
    // which a bare quote would end. A single pass keeps the backslashes added here from being
    // doubled.
    std::string out;
    bool open = true;
    for (const char c : text) {
        if (c == '-') {
            out += "\\-";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            out += open ? "\\(lq" : "\\(rq";
            open = !open;
        } else {
            out += c;
        }
    }
    return out;
}

// An option's help as a sentence.
std::string Sentence(std::string_view help) {
    // The period is added here, so the table's help has none: "print the page" becomes "Print the
    // page." Help starting with a hyphen starts with a backslash by now, which toupper leaves
    // alone.
    std::string text = Roff(help);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text + ".";
}

void WriteOptions(std::ostream& out, std::span<const OptionHelp> options) {
    for (const OptionHelp& option : options) {
        out << ".TP\n";
        if (option.value.empty()) {
            out << ".B " << Roff(option.name) << "\n";
        } else {
            // Choices are literal words; any other value is a placeholder.
            const bool choices = option.value.find('|') != std::string_view::npos;
            // The value's argument begins with a space inside its quotes, because the macro would
            // otherwise join it to the name. An option --x with the value FILE gives a bold --x
            // and an italic FILE; with a|b the value is set in roman.
            out << (choices ? ".BR " : ".BI ") << Roff(option.name) << " \" " << Roff(option.value)
                << "\"\n";
        }
        out << Sentence(option.help) << "\n";
    }
}

void WriteSynopsis(std::ostream& out) {
    // Roff fills text into paragraphs, so .br has to end each form of the command line.
    out << ".SH SYNOPSIS\n.B zal\n.br\n";
    for (const CommandRow& row : Commands()) {
        out << ".B zal " << Roff(row.name) << "\n";
        if (!row.synopsis.empty()) {
            out << Roff(row.synopsis) << "\n";
        }
        out << ".br\n";
    }
    out << ".B zal \\-\\-help\n";
}

void WriteCommands(std::ostream& out) {
    out << ".SH COMMANDS\n";
    for (const CommandRow& row : Commands()) {
        out << ".SS \"" << Roff(row.Usage()) << "\"\n" << Roff(row.details) << "\n";
        WriteOptions(out, row.options);
    }
}

// "Taken by analyse, report and tnd." with the names in bold.
void WriteTakenBy(std::ostream& out, const OptionGroup& group) {
    // Collected first, because the punctuation after a name depends on how many follow. Three
    // names give "a, b and c." and a single one goes straight to the closing period.
    std::vector<std::string_view> names;
    for (const CommandRow& row : Commands()) {
        if (row.Takes(group)) {
            names.push_back(row.name);
        }
    }
    out << "Taken by\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i + 1 == names.size()) {
            out << ".BR " << Roff(names[i]) << " .\n";
        } else if (i + 2 == names.size()) {
            out << ".B " << Roff(names[i]) << "\nand\n";
        } else {
            out << ".BR " << Roff(names[i]) << " ,\n";
        }
    }
}

void WriteGroups(std::ostream& out) {
    for (const OptionGroup* group : OptionGroups()) {
        // The title goes into the quoted argument unescaped, so it has to be plain words without
        // quotes or backslashes.
        std::string title(group->title);
        for (char& c : title) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        out << ".SH \"" << title << "\"\n";
        WriteTakenBy(out, *group);
        if (!group->details.empty()) {
            out << Sentence(group->details) << "\n";
        }
        WriteOptions(out, group->options);
    }
}

}  // namespace

// The header ends with the NAME section, so the synopsis follows it directly. The stream's state
// is not tested here.
void WriteManualPage(std::ostream& out) {
    out << kHeader;
    WriteSynopsis(out);
    out << kDescription;
    WriteCommands(out);
    WriteGroups(out);
    out << kClosing;
}
