/*
 * Grabs a gradient widget into an image to check its colours, sends it mouse clicks, and checks
 * the byte order of stored colours that the gradient test relies on.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "shell/controls/ARGradient.h"
#include "shell/controls/Label.h"
#include "shell/controls/VbColor.h"

namespace {

TEST(ARGradient, PaintsFromColorAtTheTopToFincolorAtTheBottom) {
    // Red is the low byte: 0x0000FFFF is full red and green, so yellow, and 0x0000C000 is green at
    // 192.
    ARGradient gradient(VbColor(0x0000FFFF), VbColor(0x0000C000), nullptr);
    gradient.resize(120, 200);
    const QImage painted = gradient.grab().toImage();

    const QColor top = painted.pixelColor(60, 0);
    EXPECT_GE(top.red(), 250);
    EXPECT_GE(top.green(), 250);
    EXPECT_EQ(top.blue(), 0) << "yellow at the top";
    const QColor bottom = painted.pixelColor(60, 199);
    EXPECT_LE(bottom.red(), 4);
    EXPECT_NEAR(bottom.green(), 0xC0, 4);
    EXPECT_EQ(bottom.blue(), 0) << "green at the bottom";
    // Row 100 of 200 is halfway, where red has fallen from 255 to about 128.
    const QColor middle = painted.pixelColor(60, 100);
    EXPECT_NEAR(middle.red(), 128, 6) << "blended halfway";
}

TEST(ARGradient, ClickOnTheBackgroundRaisesClickButNotOnAControlItHolds) {
    ARGradient gradient(Qt::white, Qt::black, nullptr);
    gradient.resize(200, 200);
    auto* label = new Label(QStringLiteral("date"), &gradient);
    label->setGeometry(0, 0, 50, 50);
    QSignalSpy clicks(&gradient, &ARGradient::Click);

    // With no position given the click lands in the label's middle, at 25, 25; the later one at
    // 150, 150 is clear of the label.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&gradient, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(VbColor, StoredColoursAreBlueGreenRed) {
    EXPECT_EQ(VbColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(VbColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(VbColor(0x00C0FFFF), QColor(255, 255, 192));
}

}  // namespace
