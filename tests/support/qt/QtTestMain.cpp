#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// The window tests' main: an offscreen application, so no display and no person is needed.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
