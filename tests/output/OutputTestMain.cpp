#include <gtest/gtest.h>

#include <QApplication>

// The test listing runs without the test environment (no offscreen platform), so it must not
// create the application.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
