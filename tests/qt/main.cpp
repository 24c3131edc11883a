// The Qt backend's tests run with one QApplication, on the offscreen platform
// unless another one is given.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/qt/test_support.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // test discovery needs no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qt_test::register_test_resources();
    return RUN_ALL_TESTS();
}
