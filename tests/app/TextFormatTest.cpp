#include "app/TextFormat.h"

#include <gtest/gtest.h>

TEST(TextFormat, Smoke) {
    EXPECT_EQ(zal::Format("%.2f%c", 6.5, '"'), "6.50\"");
}
