/*
 * Takes a picture of the screen and answers questions about its pixels: where a colour forms
 * connected areas, how much of a place it fills, and where dark ink lies. Colours are compared
 * exactly, so blended edge pixels do not count. Places are clipped to the picture before their
 * pixels are counted.
 */
#include "end_to_end/ScreenPicture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

// All three channels must be dark: (95, 95, 95) is ink, (96, 0, 0) is not.
bool IsInk(QRgb pixel) { return qRed(pixel) < 96 && qGreen(pixel) < 96 && qBlue(pixel) < 96; }

}  // namespace

// RGB32 pixels read as fully opaque, which is what QColor::rgb() yields too, so the two can be
// compared directly.
ScreenPicture ScreenPicture::Grab() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return ScreenPicture(screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32));
}

std::vector<QRect> ScreenPicture::Areas(QColor colour, int minimumPixels) const {
    const QRgb wanted = colour.rgb();
    const int width = image_.width();
    const int height = image_.height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * height, false);
    std::vector<QRect> areas;
    std::vector<QPoint> open;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[y * width + x] || image_.pixel(x, y) != wanted) continue;
            // A flood fill of the four-connected area that starts here.
            int count = 0;
            QRect box(x, y, 1, 1);
            // The list of open points is reused between areas and serves as a stack, so a large
            // area needs no deep recursion.
            open.assign(1, QPoint(x, y));
            seen[y * width + x] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                ++count;
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (n.x() < 0 || n.y() < 0 || n.x() >= width || n.y() >= height) continue;
                    if (seen[n.y() * width + n.x()] || image_.pixel(n) != wanted) continue;
                    // Marked when pushed rather than when popped, so a pixel with several matching
                    // neighbours is counted once.
                    seen[n.y() * width + n.x()] = true;
                    open.push_back(n);
                }
            }
            // Smaller areas are dropped but stay marked as seen, so they are not filled again.
            if (count >= minimumPixels) areas.push_back(box);
        }
    }
    return areas;
}

double ScreenPicture::ShareOf(QColor colour, const QRect& place) const {
    const QRect inside = place & image_.rect();
    if (inside.isEmpty()) return 0;
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image_.pixel(x, y) == colour.rgb()) ++count;
        }
    }
    // The share is of the visible part: a place half off the screen can still reach 1.
    return static_cast<double>(count) / (inside.width() * inside.height());
}

int ScreenPicture::InkIn(const QRect& place) const {
    const QRect inside = place & image_.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (IsInk(image_.pixel(x, y))) ++count;
        }
    }
    return count;
}

std::vector<std::pair<int, int>> ScreenPicture::InkRuns(const QRect& place, int gap) const {
    const QRect inside = place & image_.rect();
    std::vector<std::pair<int, int>> runs;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool ink = false;
        for (int y = inside.top(); y <= inside.bottom() && !ink; ++y)
            ink = IsInk(image_.pixel(x, y));
        if (!ink) continue;
        // Columns count from the left of `place` even when clipping moved the start. With ink in
        // columns 3, 4 and 7, a gap of 2 gives runs 3-4 and 7-7, because 7 - 4 exceeds 2; a gap of
        // 3 gives the single run 3-7.
        const int column = x - place.left();
        if (runs.empty() || column - runs.back().second > gap) {
            runs.emplace_back(column, column);
        } else {
            runs.back().second = column;
        }
    }
    return runs;
}

bool ScreenPicture::SameAs(const ScreenPicture& other, const QRect& place) const {
    return image_.copy(place) == other.image_.copy(place);
}
