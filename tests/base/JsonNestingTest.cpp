/*
 * Tests, case by case, whether a text nests arrays and objects deeper than a limit.
 */
#include "base/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonNesting, CountsOpenArraysAndObjectsOutsideStrings) {
    const std::string deep(200, '[');
    const struct {
        std::string text;
        std::size_t limit;
        bool deeper;
    } cases[] = {
        {R"({"a": [1, {"b": [2]}]})", 4, false},
        {R"({"a": [1, {"b": [2]}]})", 3, true},
        {R"([[], [], [], []])", 2, false},  // siblings do not add up
        {R"({"a": "[[[[[[", "b": "\"[[[["})", 1, false},
        {deep, 100, true},
        {std::string(100, '[') + std::string(100, ']'), 100, false},
        {"", 0, false},
    };
    // The limit itself is still allowed: the first text opens four levels, so 4 passes and 3 is
    // exceeded.
    for (const auto& c : cases) {
        EXPECT_EQ(zal::JsonNestsDeeperThan(c.text, c.limit), c.deeper) << c.text;
    }
}

}  // namespace
