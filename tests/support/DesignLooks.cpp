/*
 * Checks the controls of exercise screens against tables of their design. A Look is a closure that
 * records test expectations on one control, either from its properties or from an image it is
 * rendered into. The table builders join a way to find a control and its container with a place
 * and a list of looks, and EveryControlAtBothSizes turns whole tables into test cases.
 * ExpectDesign then creates a screen for its case, finds the control on it, compares parent and
 * geometry, and runs the looks in order.
 */
#include "support/DesignLooks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>
#include <ostream>

#include "ScreenFactory.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/ScorePanel.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/Desktop.h"
#include "shell/speech/Bocca.h"
#include "support/DesignPlaces.h"
#include "support/QtPrinters.h"

namespace {

// What the control paints itself, its children with it, on nothing: where
// it paints nothing the image stays transparent.
QImage Painted(const QWidget& control) {
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out of the flags: it would fill the image behind the control
    // and hide that a control is transparent. render() is not const, hence the cast.
    const_cast<QWidget&>(control).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Gradients and shading round off a little.
bool Near(const QColor& actual, const QColor& expected) {
    // Each channel may be off by 4, so 100 accepts 96 to 104. The alpha must be full, so a pixel
    // left unpainted does not pass for black.
    return std::abs(actual.red() - expected.red()) <= 4 &&
           std::abs(actual.green() - expected.green()) <= 4 &&
           std::abs(actual.blue() - expected.blue()) <= 4 && actual.alpha() == 255;
}

// The alpha is part of the text, so a failure message tells an unpainted pixel (#00000000) from a
// black one (#ff000000).
std::string Describe(const QColor& colour) { return colour.name(QColor::HexArgb).toStdString(); }

void ExpectColourAt(const QImage& image, int x, int y, const QColor& expected) {
    const QColor actual = image.pixelColor(x, y);
    EXPECT_TRUE(Near(actual, expected))
        << "at " << x << "," << y << ": " << Describe(actual) << ", not " << Describe(expected);
}

// Yellow needs green above 160 and red needs it below 110, so no colour passes as both.
bool IsYellow(const QColor& c) { return c.red() > 200 && c.green() > 160 && c.blue() < 120; }
bool IsRed(const QColor& c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; }

// The part of the image that is painted at all.
QRect PaintedBounds(const QImage& image) {
    // Starts as a null rectangle, which the first painted pixel replaces when united with it.
    // Pixels at (2,3) and (5,7) alone give 4 by 5 pixels from (2,3); an image with nothing painted
    // keeps the null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half transparent or fainter pixels, such as softened edges, do not widen the bounds.
            if (image.pixelColor(x, y).alpha() > 128) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A picture stretched to the control covers nearly all of it, whatever its shape.
void ExpectStretched(const QImage& image) {
    // A tenth of each side may stay bare: an image 73 pixels wide needs bounds of at least 65. An
    // unpainted image has bounds of width 0 and fails.
    const QRect bounds = PaintedBounds(image);
    EXPECT_GE(bounds.width(), image.width() * 9 / 10);
    EXPECT_GE(bounds.height(), image.height() * 9 / 10);
}

// Records the failure itself but returns null, so a caller has to test the pointer before using
// it.
const QLabel* AsLabel(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label) ADD_FAILURE() << "not a label";
    return label;
}

Qt::Alignment Horizontal(const QWidget& control) {
    const QLabel* label = AsLabel(control);
    // The mask drops the vertical flags, so looks compare the horizontal part alone. For a control
    // that is no label the result is empty, which matches neither right nor centre.
    return label ? label->alignment() & Qt::AlignHorizontal_Mask : Qt::Alignment();
}

// The pointer a control shows while it answers. Disabled, it shows the
// pointer of what lies beneath it instead, so it is enabled for the look.
QCursor OwnPointer(const QWidget& control) {
    if (control.isEnabled()) return control.cursor();
    auto& changed = const_cast<QWidget&>(control);
    changed.setEnabled(true);
    const QCursor pointer = changed.cursor();
    // Put back at once, because later looks run on the same control: NextButtonAt checks the
    // button's state after its pointer.
    changed.setEnabled(false);
    EXPECT_NE(control.cursor().shape(), Qt::BitmapCursor) << "disabled, yet its own pointer";
    return pointer;
}

}  // namespace

namespace look {

Look Caption(const char* text) {
    // The text is converted and stored in the closure, so the look does not need the caller's
    // characters later.
    return [expected = QString::fromLatin1(text)](const QWidget& control) {
        if (const auto* label = qobject_cast<const QLabel*>(&control)) {
            EXPECT_EQ(label->text(), expected);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
            EXPECT_EQ(button->text(), expected);
        } else {
            ADD_FAILURE() << "a control without a caption";
        }
    };
}

Look Font(const char* family, double points, bool bold) {
    // The closure keeps only the pointer to the family name, so pass a literal or something else
    // that outlives the look. Sizes are compared exactly, which 20.25 allows as it has an exact
    // binary form; a font sized in pixels reports -1 and fails.
    return [=](const QWidget& control) {
        EXPECT_EQ(control.font().family(), QString::fromLatin1(family));
        EXPECT_EQ(control.font().pointSizeF(), points);
        EXPECT_EQ(control.font().bold(), bold);
    };
}

Look RightAligned() {
    return [](const QWidget& control) { EXPECT_EQ(Horizontal(control), Qt::AlignRight); };
}

Look Centred() {
    return [](const QWidget& control) { EXPECT_EQ(Horizontal(control), Qt::AlignHCenter); };
}

Look Back(std::uint32_t colour) {
    return [expected = VbColor(colour)](const QWidget& control) {
        const QImage image = Painted(control);
        // Four pixels in from the last column: 95 in a width of 100, where the last is 99.
        // Sampling inside the edge keeps a thin border out of the comparison; the control has to
        // be at least 5 pixels each way for the points to lie in the image.
        const int right = image.width() - 5;
        const int bottom = image.height() - 5;
        for (const QPoint corner :
             {QPoint(4, 4), QPoint(right, 4), QPoint(4, bottom), QPoint(right, bottom)}) {
            ExpectColourAt(image, corner.x(), corner.y(), expected);
        }
    };
}

Look Transparent() {
    return [](const QWidget& control) {
        const QImage image = Painted(control);
        const int right = image.width() - 2;
        const int bottom = image.height() - 2;
        // The caption may reach any one corner, but not all four.
        int clear = 0;
        for (const QPoint corner :
             {QPoint(1, 1), QPoint(right, 1), QPoint(1, bottom), QPoint(right, bottom)}) {
            // Only alpha 0 counts, since a background painted even faintly would show in the
            // corners.
            if (image.pixelColor(corner).alpha() == 0) ++clear;
        }
        EXPECT_GT(clear, 0) << "an opaque background";
    };
}

Look Gradient(std::uint32_t color, std::uint32_t fincolor) {
    return [=](const QWidget& control) {
        // The left edge, where no other control stands.
        const QImage image = Painted(control);
        // The top row must have the first colour and the bottom row the second, each within the
        // rounding that Near allows.
        ExpectColourAt(image, 1, 0, VbColor(color));
        ExpectColourAt(image, 1, image.height() - 1, VbColor(fincolor));
    };
}

Look SingleBorder() {
    return [](const QWidget& control) {
        const QLabel* label = AsLabel(control);
        // ASSERT leaves only this closure, so the control's other looks still run.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->frameShape(), QFrame::Box);
        const QImage image = Painted(control);
        const int middle = image.height() / 2;
        // Column 4 of the middle row stands for the inside. The border only has to differ from it;
        // its colour is not checked. Only the left and right sides are sampled.
        EXPECT_NE(image.pixelColor(0, middle), image.pixelColor(4, middle));
        EXPECT_NE(image.pixelColor(image.width() - 1, middle), image.pixelColor(4, middle));
    };
}

Look NoBorder() {
    return [](const QWidget& control) {
        const QLabel* label = AsLabel(control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
        const QImage image = Painted(control);
        const int middle = image.height() / 2;
        // Edge and inside must match exactly, so this suits labels whose letters do not reach the
        // sampled points of the middle row.
        EXPECT_EQ(image.pixelColor(0, middle), image.pixelColor(4, middle));
        EXPECT_EQ(image.pixelColor(image.width() - 1, middle), image.pixelColor(4, middle));
    };
}

Look Frame(std::uint32_t colour, int width) {
    return [=](const QWidget& control) {
        const QImage image = Painted(control);
        const int w = image.width();
        const int h = image.height();
        const QColor border = VbColor(colour);
        // Across each side in its middle: `width` border pixels, then the inside.
        for (int depth = 0; depth <= width; ++depth) {
            // Adds the depth to each failure message, which otherwise names only the point.
            SCOPED_TRACE(depth);
            for (const QPoint at : {QPoint(depth, h / 2), QPoint(w - 1 - depth, h / 2),
                                    QPoint(w / 2, depth), QPoint(w / 2, h - 1 - depth)}) {
                // With a width of 3, depths 0, 1 and 2 must be border and depth 3 clear, so a
                // frame too thin or too thick fails. The colour is compared exactly, without the
                // tolerance of Near.
                if (depth < width) {
                    EXPECT_EQ(image.pixelColor(at), border) << at.x() << "," << at.y();
                } else {
                    EXPECT_EQ(image.pixelColor(at).alpha(), 0) << at.x() << "," << at.y();
                }
            }
        }
        EXPECT_EQ(image.pixelColor(w / 2, h / 2).alpha(), 0);
    };
}

Look WhiteArrowPointer() {
    return [](const QWidget& control) {
        const QCursor pointer = OwnPointer(control);
        ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
        EXPECT_EQ(pointer.hotSpot(), QPoint(3, 1));
        // The size is measured in device-independent pixels, so a pixmap with more pixels for a
        // high-density display also passes.
        EXPECT_EQ(pointer.pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        // The expected arrow is drawn at the pointer's real pixel size, because images of
        // different sizes never compare equal.
        EXPECT_EQ(pointer.pixmap().toImage(),
                  Artwork::Pixmap(Art::ArrowWhite, pointer.pixmap().size()).toImage());
    };
}

Look BlueArrowPictureAndPointer() {
    return [](const QWidget& control) {
        const auto* button = qobject_cast<const CommandButton*>(&control);
        ASSERT_NE(button, nullptr) << "not a command button";
        const QImage arrow = Artwork::Pixmap(Art::ArrowBlue, QSize(32, 32)).toImage();
        // The picture on the button and the pointer over it must both equal the same 32 by 32
        // drawing.
        EXPECT_EQ(button->picture().pixmap(QSize(32, 32)).toImage(), arrow);
        const QCursor pointer = OwnPointer(control);
        ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
        EXPECT_EQ(pointer.pixmap().toImage(), arrow);
    };
}

Look SmilingFace() {
    return [](const QWidget& control) {
        const QImage image = Painted(control);
        // The middle tells the two faces apart: yellow here, red in SadFace.
        EXPECT_TRUE(IsYellow(image.pixelColor(image.width() / 2, image.height() / 2)));
        // The mouth lies below the middle.
        EXPECT_TRUE(IsRed(image.pixelColor(image.width() / 2, image.height() * 11 / 16)));
        ExpectStretched(image);
    };
}

Look SadFace() {
    return [](const QWidget& control) {
        const QImage image = Painted(control);
        EXPECT_TRUE(IsRed(image.pixelColor(image.width() / 2, image.height() / 2)));
        ExpectStretched(image);
    };
}

Look Shown() {
    // isVisibleTo asks whether the control would show if its window did. Plain isVisible would be
    // false for each control of an as-built case, whose screen is never shown.
    return [](const QWidget& control) { EXPECT_TRUE(control.isVisibleTo(control.window())); };
}

Look Hidden() {
    // Also holds for a control inside a hidden parent, even if it was not hidden itself.
    return [](const QWidget& control) { EXPECT_FALSE(control.isVisibleTo(control.window())); };
}

Look Enabled() {
    // Qt counts a control as disabled when a parent is, so this covers the containers too.
    return [](const QWidget& control) { EXPECT_TRUE(control.isEnabled()); };
}

Look Disabled() {
    return [](const QWidget& control) { EXPECT_FALSE(control.isEnabled()); };
}

}  // namespace look

// The lookups from here on are stored in the tables before a screen exists, and run later on the
// screen of each case.
ControlOf ClientArea() {
    return [](ExerciseScreen& screen) { return screen.clientArea(); };
}

ControlOf Background() {
    return [](ExerciseScreen& screen) -> QWidget* { return screen.ARGradient1; };
}

ControlOf Panel() {
    return [](ExerciseScreen& screen) -> QWidget* {
        // On a screen without a score panel the result is null, which ExpectDesign reports as a
        // failed test instead of a crash.
        return screen.score ? screen.score->PicturesattiErrati : nullptr;
    };
}

ControlDesign GradientAt(const Twips& place, std::uint32_t color, std::uint32_t fincolor) {
    // The gradient lies in the client area and is itself the container of the mouth, the button
    // and the score panel, whose places count from its corner.
    return {"ARGradient1", Background(), ClientArea(), place, {look::Gradient(color, fincolor)}};
}

ControlDesign MouthAt(const Twips& place) {
    return {"Bocca",
            [](ExerciseScreen& screen) -> QWidget* { return screen.Bocca; },
            Background(),
            place,
            {look::Shown()}};
}

// The caller gives the expected state as a look, as Enabled() or Disabled(); the pointer can be
// checked in either, because OwnPointer enables the button for a moment.
ControlDesign NextButtonAt(const Twips& place, std::uint32_t back, const Look& state) {
    using namespace look;
    return {"Command1",
            [](ExerciseScreen& screen) -> QWidget* { return screen.Command1; },
            Background(),
            place,
            {Back(back), Caption(""), BlueArrowPictureAndPointer(), state}};
}

std::vector<ControlDesign> WithScorePanelAt(int left, int top,
                                            std::vector<ControlDesign> controls) {
    using namespace look;
    // Wraps a getter for one part of the score panel so that it gives null when the screen has no
    // panel.
    const auto in = [](auto member) -> ControlOf {
        return [member](ExerciseScreen& screen) -> QWidget* {
            return screen.score ? member(*screen.score) : nullptr;
        };
    };
    // Only the panel itself moves with left and top; its parts are placed from the panel's own
    // corner. The two faces share one place, and at the start the smiling one shows while the sad
    // one is hidden.
    const std::vector<ControlDesign> panel{
        {"PicturesattiErrati",
         Panel(),
         Background(),
         {left, top, 3375, 1335},
         {Back(0x00FFFFFF), Shown()}},
        {"ComandoIconaSi",
         in([](ScorePanel& p) { return p.ComandoIconaSi; }),
         Panel(),
         {120, 120, 1095, 975},
         {SmilingFace(), Shown()}},
        {"ComandoIconaNo",
         in([](ScorePanel& p) { return p.ComandoIconaNo; }),
         Panel(),
         {120, 120, 1095, 975},
         {SadFace(), Hidden()}},
        {"LabelEst",
         in([](ScorePanel& p) { return p.LabelEst; }),
         Panel(),
         {1440, 225, 1215, 375},
         {Caption("Correct"), Font("Arial", 12, true), Transparent(), Shown()}},
        {"EtichettaEsatti",
         in([](ScorePanel& p) { return p.EtichettaEsatti; }),
         Panel(),
         {2520, 120, 615, 615},
         {Caption("0"), RightAligned(), Font("Arial", 20.25, true), Transparent(), Shown()}},
        {"LabelErt",
         in([](ScorePanel& p) { return p.LabelErt; }),
         Panel(),
         {1440, 720, 975, 405},
         {Caption("Mistake"), Font("Arial", 12, true), Transparent(), Shown()}},
        {"EtichettaErrati",
         in([](ScorePanel& p) { return p.EtichettaErrati; }),
         Panel(),
         {2520, 600, 615, 615},
         {Caption("0"), RightAligned(), Font("Arial", 20.25, true), Transparent(), Shown()}},
    };
    // The panel's entries follow the caller's own controls.
    controls.insert(controls.end(), panel.begin(), panel.end());
    return controls;
}

std::vector<DesignCase> EveryControlAtBothSizes(const std::vector<ScreenDesign>& screens) {
    // Each control gives two neighbouring cases: two screens of ten controls make 40.
    std::vector<DesignCase> cases;
    for (const ScreenDesign& screen : screens) {
        for (const ControlDesign& control : screen.controls) {
            for (const DesignSize size : {DesignSize::AsBuilt, DesignSize::Scaled}) {
                cases.push_back({screen.number, screen.width, screen.height, control, size});
            }
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<DesignCase>& info) {
    const DesignCase& c = info.param;
    // Gives names such as Form5_Bocca_Scaled. GoogleTest requires them to be unique and made of
    // letters, digits and underscores, so a control name may appear only once per screen.
    return "Form" + std::to_string(c.number) + "_" + c.control.name +
           (c.size == DesignSize::AsBuilt ? "_AsBuilt" : "_Scaled");
}

// GoogleTest finds this by its name and argument type, and uses it in messages in place of a dump
// of the value's bytes.
void PrintTo(const DesignCase& c, std::ostream* out) {
    *out << "Form" << c.number << " " << c.control.name
         << (c.size == DesignSize::AsBuilt ? " as built" : " scaled");
}

void ExpectDesign(const DesignCase& c) {
    // The cast gives null for a number whose screen is not an ExerciseScreen, and the test stops
    // at the check below.
    std::unique_ptr<ExerciseScreen> screen(
        dynamic_cast<ExerciseScreen*>(CreateScreen(ExerciseScreenId(c.number))));
    ASSERT_NE(screen, nullptr);
    // An as-built case looks at the screen just as CreateScreen returned it, neither loaded nor
    // shown.
    if (c.size == DesignSize::Scaled) {
        screen->Load();
        screen->show();
    }
    const DesignPlaces places(*screen, c.width, c.height);
    if (c.size == DesignSize::Scaled) {
        // A scaled screen that kept its design size would prove nothing.
        ASSERT_NE(places.Rect({0, 0, c.width, c.height}).size(),
                  QSize(Desktop::ToPixels(c.width), Desktop::ToPixels(c.height)));
    }
    QWidget* control = c.control.control(*screen);
    ASSERT_NE(control, nullptr);
    // geometry() counts from the direct parent, so the place means something only if the parent is
    // the container the table names.
    EXPECT_EQ(control->parentWidget(), c.control.container(*screen));
    EXPECT_EQ(control->geometry(), places.Rect(c.control.place));
    for (const Look& look : c.control.looks) look(*control);
}
