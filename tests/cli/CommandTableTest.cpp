// The command table: each row is consistent in itself, so that the help, the manual page and
// the parser, all read from it, say the same.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CommandTable.h"

namespace {

// The options a synopsis names: "--name" and "-o" words, brackets and values stripped.
std::set<std::string> OptionsNamedIn(std::string_view synopsis) {
    std::set<std::string> names;
    std::size_t at = 0;
    // Scans dash by dash but judges whole words: in "[--json]" the first dash follows '[', so the
    // name runs up to ']' and "--json" is kept.
    while ((at = synopsis.find('-', at)) != std::string_view::npos) {
        // A dash inside a word, as in "dump-all", follows a letter and starts no option.
        const bool starts = at == 0 || synopsis[at - 1] == ' ' || synopsis[at - 1] == '[';
        std::size_t end = at;
        while (end < synopsis.size() && synopsis[end] != ' ' && synopsis[end] != ']') {
            ++end;
        }
        if (starts) {
            names.emplace(synopsis.substr(at, end - at));
        }
        // Resuming at the word's end keeps the second dash of "--json" from being looked at again;
        // end is past at, since the dash itself was stepped over, so the loop ends.
        at = end;
    }
    return names;
}

TEST(CommandTable, NoCommandTakesAnOptionTwice) {
    for (const CommandRow& row : Commands()) {
        std::set<std::string_view> seen;
        for (const OptionRule& rule : row.Rules()) {
            EXPECT_TRUE(seen.insert(rule.name).second) << row.name << " lists " << rule.name;
        }
    }
}

TEST(CommandTable, EachSynopsisNamesTheGroupsAndOptionsItsRowHolds) {
    for (const CommandRow& row : Commands()) {
        for (const OptionGroup* group : OptionGroups()) {
            const bool named = row.synopsis.find(group->title) != std::string_view::npos;
            // Compared both ways: a group taken but not named fails just as one named but not
            // taken.
            EXPECT_EQ(named, row.Takes(*group)) << row.name << " and " << group->title;
        }
        std::set<std::string> taken;
        for (const OptionRule& rule : row.Rules()) {
            taken.emplace(rule.name);
        }
        // Checked one way only: an option the row takes but its synopsis leaves out passes here.
        for (const std::string& option : OptionsNamedIn(row.synopsis)) {
            EXPECT_TRUE(taken.count(option)) << row.name << " names " << option << " unparsed";
        }
        EXPECT_FALSE(row.summary.empty()) << row.name;
        EXPECT_FALSE(row.details.empty()) << row.name;
    }
}

TEST(CommandTable, FindsCommandsOfOneAndTwoWords) {
    struct Case {
        std::vector<std::string> args;
        std::string_view name;  // empty: no command
        std::size_t words;
    };
    // words is how many arguments the name uses up: "catalogue dump" takes 2, leaving "TK.zjar".
    const Case cases[] = {
        {{"analyse", "job.da"}, "analyse", 1},
        {{"catalogue", "dump", "TK.zjar"}, "catalogue dump", 2},
        {{"catalogue"}, "", 0},
        {{"catalogue", "frobnicate"}, "", 0},
        {{"dump-all"}, "", 0},
        {{}, "", 0},
    };
    for (const Case& c : cases) {
        std::size_t words = 0;
        const CommandRow* row = FindCommand(c.args, words);
        if (c.name.empty()) {
            // Guards args[0], as one case has no arguments; words goes unchecked on a miss.
            EXPECT_EQ(row, nullptr) << (c.args.empty() ? "" : c.args[0]);
            continue;
        }
        // Asserted, since the next line dereferences row.
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(words, c.words);
    }
}

}  // namespace
