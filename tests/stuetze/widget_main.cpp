#include <QApplication>

#include <gtest/gtest.h>

// The widget tests need one QApplication for the whole run; ctest sets the offscreen platform.
int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
