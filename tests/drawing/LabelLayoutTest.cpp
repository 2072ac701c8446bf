/*
 * Checks where labels of given heights end up in an area from 0 to 100: they keep their order
 * without overlapping, and a fixed label gives way only when its neighbours cannot fit between the
 * fixed ones.
 */
#include "drawing/LabelLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelLayout, FixedLabelsStayAndTheOthersTakeTheNearestFreePlaces) {
    struct Case {
        const char* name;
        std::vector<LabelSlot> labels;  // top, height, fixed, weight
        std::vector<int> tops;
    };
    // Labels that collide form one block at the weighted mean of the tops each would give it. With
    // weights 1 and 4 the first asks for 50 and the second for 50 - 10 = 40, so the block starts
    // at (50 + 4 x 40) / 5 = 42.
    const Case cases[] = {
        {"between two fixed ones", {{0, 10, true}, {5, 10, false}, {30, 10, true}}, {0, 10, 30}},
        {"two wanting one place share it", {{50, 10, false}, {50, 10, false}}, {45, 55}},
        {"the note weighs more", {{50, 10, false, 1}, {50, 10, false, 4}}, {42, 52}},
        {"a full gap frees its neighbours",
         {{0, 10, true}, {12, 10, false}, {12, 10, false}, {12, 10, false}, {25, 10, true}},
         {0, 10, 20, 30, 40}},
        // Touching is no overlap: neither moves.
        {"a note touching a fixed label below it", {{10, 10, false}, {20, 10, true}}, {10, 20}},
        {"a note touching a fixed label above it",
         {{20, 10, true}, {30, 10, false}, {50, 10, true}},
         {20, 30, 50}},
        {"a note that exactly fills its gap leaves its neighbours fixed",
         {{20, 10, true}, {25, 10, false}, {40, 10, true}},
         {20, 30, 40}},
        {"kept inside the area", {{-20, 10, false}, {95, 10, false}}, {0, 90}},
        {"more than the area holds",
         {{0, 50, false}, {0, 50, false}, {0, 50, false}},
         {0, 50, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayOutLabels(c.labels, 0, 100), c.tops) << c.name;
    }
}

}  // namespace
