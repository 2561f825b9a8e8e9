#include <QApplication>

#include <gtest/gtest.h>

// Printing needs the widget application; ctest sets the offscreen platform.
int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
