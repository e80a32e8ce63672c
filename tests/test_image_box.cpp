/*
 * Checks how the picture box behaves without a picture, how it stretches one to its size, and when
 * it reports a click.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "shell/controls/ImageBox.h"

namespace {

TEST(ImageBox, MissingPictureLeavesTheBoxEmptyAndStillClickable) {
    ImageBox box(nullptr);
    box.resize(100, 80);
    EXPECT_FALSE(box.LoadPicture(QCoreApplication::applicationDirPath() + "/jpg/none99.jpg"));
    EXPECT_FALSE(box.hasPicture());
    // Forces a paint while no picture is loaded, so the drawing code has to cope with an empty
    // box.
    box.grab();
    QSignalSpy clicks(&box, &ImageBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ImageBox, StretchesItsPictureToItsSize) {
    ImageBox box(nullptr);
    ASSERT_TRUE(box.LoadPicture(QCoreApplication::applicationDirPath() + "/jpg/box1.jpg"));
    box.resize(60, 200);
    // In a box of 60 by 200 the last pixel is 59, 199, so the points below lie one pixel inside
    // each edge.
    const QImage shown = box.grab().toImage();
    // The picture's plain background reaches every corner of the box.
    for (const QPoint corner : {QPoint(1, 1), QPoint(58, 1), QPoint(1, 198), QPoint(58, 198)}) {
        EXPECT_GT(shown.pixelColor(corner).lightness(), 200) << corner.x() << "," << corner.y();
    }
}

TEST(ImageBox, DisabledBoxRaisesNoClick) {
    ImageBox box(nullptr);
    box.resize(100, 80);
    box.setEnabled(false);
    QSignalSpy clicks(&box, &ImageBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
