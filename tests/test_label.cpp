/*
 * Paints labels into images and measures the pixels to check where text stands, how it wraps and
 * how it looks when disabled. LabelTest supplies a label on a white background; Ink finds the area
 * the text covers and Darkest the colour it is drawn in. The wrapping rules are also tested
 * without a widget, by calling LayOutCaption with widths worked out from the font. Expected places
 * come from font metrics, so the tests do not depend on fixed glyph sizes.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "shell/controls/CaptionLines.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/Label.h"
#include "support/QtPrinters.h"

namespace {

// The box around every pixel that stands out from the background.
QRect Ink(const QImage& image, QColor background) {
    // Starts as a null rectangle and grows with each pixel found. An image with no text gives back
    // an invalid rectangle, so callers check isValid() before they read its edges.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int off = std::abs(c.red() - background.red()) +
                            std::abs(c.green() - background.green()) +
                            std::abs(c.blue() - background.blue());
            // The three channel differences are added up, so faint edge smoothing is ignored: on
            // white, a grey of 240 gives 45 and is skipped, while a grey of 230 gives 75 and
            // counts.
            if (off > 60) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The pixel of the image farthest from white: the colour the text is drawn in.
QColor Darkest(const QImage& image) {
    // A blank image gives back white, since only a darker pixel replaces the start value.
    QColor darkest(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness()) darkest = c;
        }
    }
    return darkest;
}

class LabelTest : public ::testing::Test {
protected:
    LabelTest() {
        label->setFont(DesignFont("Arial", 14.25));
        label->SetBackColor(Qt::white);
    }

    QImage painted() const { return label->grab().toImage(); }

    // Declared before the label, which takes it as parent when it is created. The window also
    // deletes the label.
    QWidget window;
    Label* label = new Label(QStringLiteral("Velocità"), &window);
};

// ---- where the text stands -------------------------------------------------

struct PlaceCase {
    const char* name;
    // The alignment a screen sets, if any.
    std::function<void(Label*)> align;
    // Where the text is expected across the label, which is not always the exact flag that `align`
    // sets.
    Qt::Alignment horizontal;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class TextPlace : public LabelTest, public ::testing::WithParamInterface<PlaceCase> {};

// One case sets AlignCenter, which includes vertical centring, and its text must still begin at
// the top edge.
TEST_P(TextPlace, StandsAtTheTopAndAsItsHorizontalAlignmentSays) {
    label->setGeometry(0, 0, 240, 90);
    GetParam().align(label);

    const QRect ink = Ink(painted(), Qt::white);

    ASSERT_TRUE(ink.isValid());
    const QFontMetrics metrics(label->font());
    // The baseline lies one ascent below the top edge, and the tight rectangle's top is negative
    // because it is measured up from the baseline. With an ascent of 17 and a top of -15, the ink
    // begins at row 2.
    const int top = metrics.ascent() + metrics.tightBoundingRect(label->text()).top();
    EXPECT_NEAR(ink.top(), top, 2) << "the text is drawn from the top edge";
    // The label is 240 pixels wide, so its middle is near 120 and its last column is 239. The
    // margins allow for the space a glyph leaves at its side.
    switch (GetParam().horizontal) {
        case Qt::AlignLeft:
            EXPECT_LE(ink.left(), 3);
            break;
        case Qt::AlignHCenter:
            EXPECT_NEAR(ink.center().x(), 120, 2);
            break;
        default:
            EXPECT_GE(ink.right(), 236);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextPlace,
    ::testing::Values(
        PlaceCase{"LeftWhereNothingIsSet", [](Label*) {}, Qt::AlignLeft},
        PlaceCase{"Centred", [](Label* l) { l->setAlignment(Qt::AlignHCenter); }, Qt::AlignHCenter},
        PlaceCase{"CentredOnlyAcross", [](Label* l) { l->setAlignment(Qt::AlignCenter); },
                  Qt::AlignHCenter},
        PlaceCase{"Right", [](Label* l) { l->setAlignment(Qt::AlignRight); }, Qt::AlignRight}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- how a caption wraps ---------------------------------------------------

struct WrapCase {
    const char* name;
    const char* caption;
    // The label's width, from the widths of the font's texts.
    std::function<int(const QFontMetrics&)> width;
    QStringList lines;
    bool smaller;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

// One pixel more than the text needs, so that the text itself fits.
int Fitting(const QFontMetrics& metrics, const char* text) {
    return metrics.horizontalAdvance(QString::fromLatin1(text)) + 1;
}

class CaptionWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CaptionWrap, BreaksAtBlanksAndShrinksOnlyAWordTooWide) {
    const QFont font = DesignFont("Arial", 15.75, true);
    const QFontMetrics metrics(font);
    const int width = GetParam().width(metrics);

    const CaptionLines laid = LayOutCaption(QString::fromLatin1(GetParam().caption), font, width);

    EXPECT_EQ(laid.lines, GetParam().lines);
    if (GetParam().smaller) {
        EXPECT_LT(laid.font.pointSizeF(), font.pointSizeF());
    } else {
        EXPECT_EQ(laid.font.pointSizeF(), font.pointSizeF());
    }
    const QFontMetrics drawn(laid.font);
    // The extra pixel leaves room for rounding in the metrics of a shrunken font.
    for (const QString& line : laid.lines) EXPECT_LE(drawn.horizontalAdvance(line), width + 1);
}

// In the last case, if "pencil" measures 60 pixels, the label gets 61 * 2 / 3 = 40. No break can
// help a single word, so the font shrinks, and "gray" shrinks with it because the lines share one
// font.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionWrap,
    ::testing::Values(WrapCase{"FitsOnOneLine",
                               "red book",
                               [](auto& m) { return Fitting(m, "red book"); },
                               {"red book"},
                               false},
                      WrapCase{"BreaksAtTheBlankNotAtTheHyphen",
                               "brown t-shirt",
                               [](auto& m) { return Fitting(m, "brown"); },
                               {"brown", "t-shirt"},
                               false},
                      WrapCase{"KeepsTheLeadingBlankAndDropsTheBlanksOfABreak",
                               " light blue  box",
                               [](auto& m) { return Fitting(m, " light blue"); },
                               {" light blue", "box"},
                               false},
                      WrapCase{"TakesWordsWhileTheyFit",
                               " light bleu pencil",
                               [](auto& m) { return Fitting(m, "pencil"); },
                               {" light", "bleu", "pencil"},
                               false},
                      WrapCase{"AWordWiderThanTheLabelShrinks",
                               "gray pencil",
                               [](auto& m) { return Fitting(m, "pencil") * 2 / 3; },
                               {"gray", "pencil"},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, CaptionWiderThanTheLabelGoesOnTheNextLineWithinItsWidth) {
    label->setText(QStringLiteral("brown t-shirt"));
    label->setAlignment(Qt::AlignHCenter);
    const QFontMetrics metrics(label->font());
    const int widestWord = std::max(metrics.horizontalAdvance(QStringLiteral("brown")),
                                    metrics.horizontalAdvance(QStringLiteral("t-shirt")));
    // Wide enough for either word but not for both, and three lines high so that an unwanted third
    // line would show.
    label->setGeometry(0, 0, widestWord + 8, 3 * metrics.lineSpacing());

    const QRect ink = Ink(painted(), Qt::white);

    ASSERT_TRUE(ink.isValid());
    // With a line spacing of 22, the lowest ink must lie from row 23 to row 43, which is within
    // the second line.
    EXPECT_GT(ink.bottom(), metrics.lineSpacing()) << "a second line";
    EXPECT_LT(ink.bottom(), 2 * metrics.lineSpacing()) << "no third one";
    EXPECT_GT(ink.left(), 0);
    EXPECT_LT(ink.right(), label->width() - 1);
}

// ---- a disabled label ------------------------------------------------------

TEST_F(LabelTest, DisabledDrawsItsTextGreyedAndKeepsItsBorderAndBackColour) {
    label->setGeometry(0, 0, 240, 60);
    label->SetSingleBorder();
    const QImage enabled = painted();

    label->setEnabled(false);
    const QImage disabled = painted();

    // Read from the application palette, so the expected colours follow the desktop's theme.
    const QPalette desktop = QGuiApplication::palette();
    EXPECT_EQ(Darkest(enabled), desktop.color(QPalette::Active, QPalette::WindowText));
    // Leaves the border out, whose own dark pixels could otherwise be taken for the text.
    const QRect inside = label->contentsRect();
    const QImage text = disabled.copy(inside);
    EXPECT_NE(Darkest(text), Darkest(enabled.copy(inside)));
    EXPECT_EQ(Darkest(text), desktop.color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_EQ(disabled.pixelColor(0, 0), enabled.pixelColor(0, 0)) << "the border";
    // This corner lies clear of the text, so it shows the plain background.
    EXPECT_EQ(disabled.pixelColor(inside.right() - 1, inside.bottom() - 1), QColor(Qt::white));
}

}  // namespace
