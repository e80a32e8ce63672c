#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <utility>
#include <vector>

// What the display shows at one moment, and what the test reads off it.
class ScreenPicture {
public:
    // The whole display, through the test's own connection to it.
    static ScreenPicture Grab();

    const QImage& image() const { return image_; }

    // The bounding boxes of the connected areas painted in exactly this
    // colour, each of at least minimumPixels pixels.
    std::vector<QRect> Areas(QColor colour, int minimumPixels) const;
    // The share of the rectangle's pixels painted in exactly this colour.
    double ShareOf(QColor colour, const QRect& place) const;
    // The dark pixels (letters, outlines) inside the rectangle.
    int InkIn(const QRect& place) const;
    // The runs of columns holding ink, as first and last column counted from
    // the rectangle's left edge; runs less than gap columns apart are one.
    std::vector<std::pair<int, int>> InkRuns(const QRect& place, int gap) const;
    bool SameAs(const ScreenPicture& other, const QRect& place) const;

private:
    explicit ScreenPicture(QImage image) : image_(std::move(image)) {}

    QImage image_;
};
