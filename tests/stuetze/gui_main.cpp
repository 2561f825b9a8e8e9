#include <QGuiApplication>

#include <gtest/gtest.h>

// Pictures need fonts and images, so one QGuiApplication serves the whole run; ctest sets the
// offscreen platform.
int main(int argc, char* argv[]) {
    QGuiApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
