/*
 * Judges the exercise pictures and the compiled-in drawings by colour and coverage, not by
 * comparing them with reference images, so artwork can be redrawn as long as it still reads the
 * same. A picture is loaded, sampled and stripped of its background; a drawing is rendered and
 * reduced to its opaque pixels. Both then go through DominantColour, and the result is held
 * against a table of hue and lightness ranges with HueIn. The last tests look at the shapes, sizes
 * and click points of pixmaps, icons and cursors.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/controls/Artwork.h"

namespace {

const char* const kObjects[] = {"pencil", "box", "book", "t-shirt", "car"};

QString PicturePath(const char* object, int colour) {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/jpg/%1%2.jpg").arg(object).arg(colour);
}

// The three channel differences added up: 0 for equal colours, 765 between black and white. Alpha
// does not count.
int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

struct Dominant {
    QColor colour;
    double share = 0;  // of the pixels looked at
};

// The colour of the largest flat area among the pixels: of a spread of
// candidates, the one with the most pixels near it wins.

Dominant DominantColour(const std::vector<QColor>& pixels) {
    // A total over three channels, so 8 steps in each or 24 in one still count as the same flat
    // colour. This absorbs JPEG noise and light shading.
    constexpr int kNear = 24;
    Dominant best;
    int bestCount = 0;
    // Each candidate is compared with every pixel, so the candidates are thinned to keep the scan
    // short. A 400 by 380 picture sampled every fourth pixel gives 9500 pixels, a step of 31 and
    // 307 candidates. The lower limit of 1 keeps the loop moving when there are fewer than 300
    // pixels.
    const std::size_t step = std::max<std::size_t>(1, pixels.size() / 300);
    for (std::size_t i = 0; i < pixels.size(); i += step) {
        int count = 0;
        long r = 0, g = 0, b = 0;
        for (const QColor& p : pixels) {
            if (Distance(p, pixels[i]) <= kNear) {
                ++count;
                r += p.red();
                g += p.green();
                b += p.blue();
            }
        }
        // A candidate is near itself, so count is at least 1 and the division is sound. On a tie
        // the earlier candidate stays.
        if (count > bestCount) {
            bestCount = count;
            // The mean of the near pixels, not the candidate itself, so one noisy pixel does not
            // set the result.
            best.colour = QColor(r / count, g / count, b / count);
        }
    }
    // With no pixels the share is 0 and the colour stays an invalid QColor.
    best.share = pixels.empty() ? 0 : double(bestCount) / pixels.size();
    return best;
}

// Every fourth pixel in both directions: plenty to judge colours, quick to scan.
std::vector<QColor> Sample(const QImage& image) {
    std::vector<QColor> pixels;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) pixels.emplace_back(image.pixelColor(x, y));
    }
    return pixels;
}

// Keeps what differs clearly from the background. The limit of 40 is wider than the 24 of
// DominantColour, so slight unevenness in the background is not taken for the object.
std::vector<QColor> ObjectPixels(const std::vector<QColor>& pixels, const QColor& background) {
    std::vector<QColor> object;
    for (const QColor& p : pixels) {
        if (Distance(p, background) > 40) object.push_back(p);
    }
    return object;
}

// What a child calls each colour, as ranges of HSL hue, saturation and lightness
// (Qt's 0..359 and 0..255 scales). Hue ranges may wrap past 359.
struct ColourName {
    int number;
    const char* name;
    // A negative hueFrom means that hue does not matter, as for white, black and grey. A range
    // past 359 goes on from 0: 350 to 370 covers 350 to 359 and 0 to 10.
    int hueFrom, hueTo;
    int satMin, satMax;
    int lightMin, lightMax;
};

// The number is the one in the file name. Orange and brown share most of their hues and are told
// apart by lightness: orange starts at 100, where brown ends.
const ColourName kColours[] = {
    {1, "red", 350, 370, 150, 255, 80, 170},    {2, "yellow", 45, 60, 180, 255, 100, 190},
    {3, "white", -1, -1, 0, 255, 245, 255},     {4, "orange", 22, 38, 180, 255, 100, 170},
    {5, "black", -1, -1, 0, 255, 0, 50},        {6, "blue", 215, 235, 130, 255, 70, 150},
    {7, "green", 110, 135, 100, 255, 60, 130},  {8, "grey", -1, -1, 0, 20, 115, 165},
    {9, "brown", 18, 34, 70, 200, 40, 100},     {10, "pink", 315, 340, 180, 255, 170, 225},
    {11, "purple", 265, 290, 80, 200, 70, 130}, {12, "light blue", 190, 210, 150, 255, 170, 225},
};

bool HueIn(const QColor& c, const ColourName& expected) {
    if (expected.hueFrom < 0) return true;
    const int hue = c.hslHue();
    // Qt gives -1 as the hue of a pure grey, which cannot satisfy a range that asks for a hue.
    if (hue < 0) return false;
    // The second half handles the wrap: hue 5 is outside 350 to 370, but 5 + 360 = 365 is inside.
    return (hue >= expected.hueFrom && hue <= expected.hueTo) ||
           (hue + 360 >= expected.hueFrom && hue + 360 <= expected.hueTo);
}

QImage LoadPicture(const char* object, int colour) {
    QImageReader reader(PicturePath(object, colour));
    EXPECT_EQ(reader.format(), "jpeg") << object << colour;
    // Converting a null image gives a null image, so the caller can still tell a failed read with
    // isNull.
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

TEST(Pictures, AllSixtyFilesAreJpegsOfTheSameSize) {
    for (const char* object : kObjects) {
        for (int colour = 1; colour <= 12; ++colour) {
            SCOPED_TRACE(PicturePath(object, colour).toStdString());
            ASSERT_TRUE(QFile::exists(PicturePath(object, colour)));
            const QImage image = LoadPicture(object, colour);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(400, 380));
        }
    }
}

TEST(Pictures, EachObjectIsLargeAndOfTheColourItsNumberNames) {
    for (const ColourName& expected : kColours) {
        for (const char* object : kObjects) {
            SCOPED_TRACE(std::string(object) + " " + expected.name);
            const QImage image = LoadPicture(object, expected.number);
            ASSERT_FALSE(image.isNull());
            // The top left pixel stands for the whole background, so an object must not reach into
            // that corner.
            const QColor background = image.pixelColor(0, 0);
            EXPECT_GT(background.lightness(), 220);
            EXPECT_LT(background.hsvSaturation(), 30) << "plain, nearly neutral";

            const std::vector<QColor> pixels = Sample(image);
            const std::vector<QColor> objectPixels = ObjectPixels(pixels, background);
            const Dominant body = DominantColour(objectPixels);
            // The share is of the object's pixels and is turned here into a share of the whole
            // picture. If 3800 of 9500 samples belong to the object and half of them have the body
            // colour, that is 0.5 * 3800 / 9500 = 0.2, which passes.
            EXPECT_GT(body.share * objectPixels.size() / pixels.size(), 0.12)
                << "the colour covers a large part of the picture";

            EXPECT_TRUE(HueIn(body.colour, expected)) << body.colour.hslHue();
            EXPECT_GE(body.colour.hslSaturation(), expected.satMin);
            EXPECT_LE(body.colour.hslSaturation(), expected.satMax);
            EXPECT_GE(body.colour.lightness(), expected.lightMin);
            EXPECT_LE(body.colour.lightness(), expected.lightMax);
        }
    }
}

// White on a light background and black with black details need outlines of
// their own: enough pixels far in lightness from both the body and the background.
TEST(Pictures, WhiteAndBlackObjectsHaveContrastingOutlines) {
    // The numbers of white and black in kColours.
    for (const int colour : {3, 5}) {
        for (const char* object : kObjects) {
            SCOPED_TRACE(std::string(object) + std::to_string(colour));
            const QImage image = LoadPicture(object, colour);
            const QColor background = image.pixelColor(0, 0);
            const std::vector<QColor> pixels = ObjectPixels(Sample(image), background);
            const int body = DominantColour(pixels).colour.lightness();
            long lines = 0;
            for (const QColor& p : pixels) {
                // Both distances are needed: the first leaves out the body and its shading, the
                // second the soft edge towards the background. With a body at 250 and a background
                // at 240, a pixel at 100 counts as outline; one at 170 is only 80 from the body
                // and does not.
                if (std::abs(p.lightness() - body) > 90 &&
                    std::abs(p.lightness() - background.lightness()) > 60) {
                    ++lines;
                }
            }
            EXPECT_GT(double(lines) / pixels.size(), 0.04);
        }
    }
}

// Each drawing: its resource, the colour a child sees in it first, and where
// it clicks when used as a mouse pointer.
struct Drawing {
    Art art;
    const char* resource;
    const char* colour;
    int hueFrom, hueTo;
    int lightMin, lightMax;
    // In pixels of the 32 by 32 cursor, counted from the top left, so 16, 16 is the centre.
    QPoint hotSpot;
};

const Drawing kDrawings[] = {
    {Art::OpenBox, ":/art/open_box.svg", "cyan", 180, 200, 70, 180, {16, 16}},
    {Art::ArrowWhite, ":/art/arrow_white.svg", "white", -1, -1, 240, 255, {3, 1}},
    {Art::WavingPerson, ":/art/waving_person.svg", "red", 350, 370, 80, 170, {16, 16}},
    {Art::Tick, ":/art/tick.svg", "black", -1, -1, 0, 40, {16, 16}},
    {Art::ArrowBlue, ":/art/arrow_blue.svg", "blue", 210, 230, 60, 170, {29, 16}},
    {Art::FaceSmile, ":/art/face_smile.svg", "yellow", 42, 55, 100, 190, {16, 16}},
    {Art::FaceSad, ":/art/face_sad.svg", "red", 350, 370, 80, 170, {16, 16}},
};

// Partly transparent pixels are left out: they are the smoothed edges, and would count towards an
// area they only half cover.
std::vector<QColor> OpaquePixels(const QImage& image) {
    std::vector<QColor> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.alpha() == 255) pixels.push_back(p);
        }
    }
    return pixels;
}

TEST(Artwork, EveryDrawingIsCompiledInAndValid) {
    for (const Drawing& d : kDrawings) {
        SCOPED_TRACE(d.resource);
        // Three separate conditions: the catalogue maps the drawing to this path, the path is
        // compiled into the program, and its content parses as SVG.
        EXPECT_EQ(ArtCatalog::ResourcePath(d.art), QString::fromLatin1(d.resource));
        EXPECT_TRUE(QFile::exists(d.resource));
        EXPECT_TRUE(QSvgRenderer(QString::fromLatin1(d.resource)).isValid());
    }
}

TEST(Artwork, PixmapsShowTheDrawingInItsMainColour) {
    for (const Drawing& d : kDrawings) {
        SCOPED_TRACE(d.resource);
        const QImage image = Artwork::Pixmap(d.art, QSize(64, 64)).toImage();
        ASSERT_EQ(image.size(), QSize(64, 64));
        const std::vector<QColor> pixels = OpaquePixels(image);
        // Of 4096 pixels at least 492 must be opaque, so a blank or nearly blank rendering fails
        // here before its colour is judged.
        EXPECT_GT(double(pixels.size()) / (64 * 64), 0.12);
        const QColor main = DominantColour(pixels).colour;
        // Borrows the picture table's type to reuse HueIn, which reads the hue limits alone. The
        // number 0 and the full saturation range are fillers.
        const ColourName range{0, d.colour, d.hueFrom, d.hueTo, 0, 255, d.lightMin, d.lightMax};
        EXPECT_TRUE(HueIn(main, range)) << d.colour << " hue " << main.hslHue();
        EXPECT_GE(main.lightness(), d.lightMin) << d.colour;
        EXPECT_LE(main.lightness(), d.lightMax) << d.colour;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "background stays transparent";
    }
}

TEST(Artwork, PixmapOfAnotherShapeKeepsTheDrawingSquareAndCentred) {
    // In 96 by 32 the drawing is a 32 pixel square from x = 32 to 63. The three probes fall in the
    // left margin, the drawing's middle and the right margin; a stretched drawing would paint the
    // margins.
    const QImage image = Artwork::Pixmap(Art::FaceSmile, QSize(96, 32)).toImage();
    ASSERT_EQ(image.size(), QSize(96, 32));
    EXPECT_EQ(image.pixelColor(16, 16).alpha(), 0);
    EXPECT_EQ(image.pixelColor(48, 16).alpha(), 255);
    EXPECT_EQ(image.pixelColor(80, 16).alpha(), 0);
}

TEST(Artwork, IconsOfferSmallAndLargeSizes) {
    for (const Drawing& d : kDrawings) {
        SCOPED_TRACE(d.resource);
        const QIcon icon = Artwork::Icon(d.art);
        ASSERT_FALSE(icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
        EXPECT_TRUE(sizes.contains(QSize(256, 256)));
        // A size can be on offer and still be blank, so the smallest one is also checked for
        // painted pixels.
        EXPECT_FALSE(OpaquePixels(icon.pixmap(16, 16).toImage()).empty());
    }
}

TEST(Artwork, CursorsAre32PixelsAndClickAtTheirHotSpot) {
    for (const Drawing& d : kDrawings) {
        SCOPED_TRACE(d.resource);
        const QCursor cursor = Artwork::Cursor(d.art);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), d.hotSpot);
        // The size is taken after dividing by the device pixel ratio, so a 64 pixel pixmap at
        // ratio 2 also passes as 32.
        EXPECT_EQ(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }
}

// An arrow clicks where its tip is drawn: the pixel at the hot spot is painted,
// the pixel just past the tip is not.
TEST(Artwork, ArrowPointersHaveTheirTipAtTheHotSpot) {
    struct Tip {
        Art art;
        QPoint pastTip;
    };
    // Each probe is two pixels beyond the hot spot in the direction the arrow points: from 3, 1
    // left to 1, 1, and from 29, 16 right to 31, 16.
    for (const Tip& tip : {Tip{Art::ArrowWhite, {1, 1}}, Tip{Art::ArrowBlue, {31, 16}}}) {
        const QCursor cursor = Artwork::Cursor(tip.art);
        const QImage image = cursor.pixmap().toImage();
        // The limit is low because a smoothed tip may cover just part of its pixel.
        EXPECT_GT(image.pixelColor(cursor.hotSpot()).alpha(), 40) << cursor.hotSpot().x();
        EXPECT_LT(image.pixelColor(tip.pastTip).alpha(), 40) << tip.pastTip.x();
    }
}

}  // namespace
