#include <gtest/gtest.h>

#include <QApplication>

#include "ScreenFactory.h"
#include "shell/screens/Navigator.h"

// Every test program runs headless on Qt's offscreen platform, with the
// program's own screens.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Navigator::SetScreenMaker(&CreateScreen);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
