/*
 * Tests the splash screen: the pictures its load draws, the greeting it speaks, what a click does
 * and where its controls stand. The load does its work inside openSplash(), so a test first sets
 * the random source, the values in Modulo1 or the speech engine, then opens the splash and reads
 * the result from the controls, Navigator and the recorded speech. Clicks are given in design
 * twips, which designPoint() turns into window pixels to suit the display's size. Parameterised
 * suites run one check over tables of draws, click targets and controls.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <set>

#include "ScreenFactory.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormAvvio.h"
#include "shell/speech/Bocca.h"
#include "support/QtPrinters.h"
#include "support/ScreenFixture.h"
#include "support/ShownPicture.h"

// Readable failure messages.
using speech::Utterance;
using Utterances = std::vector<Utterance>;

namespace {

constexpr int kDesignWidth = 9960;
constexpr int kDesignHeight = 8025;
const QString kGreeting = QStringLiteral("welcome. quorra. tarvolo");

// Speaks through the recording engine, and lets a test look at the screens
// at the moment a text is handed over.
class FormAvvioTest : public ScreenFixture {
protected:
    FormAvvio* openSplash() { return open<FormAvvio>(ScreenId::FormAvvio); }

    // A point given in design twips, as the screen now stands, in pixels of
    // its window.
    static QPoint designPoint(const FormAvvio* splash, int left, int top) {
        // The point is scaled by the window's present size: on a splash 19920 twips wide, twice
        // kDesignWidth, a left of 5000 becomes 10000 twips and only then pixels. Width and height
        // have ratios of their own, as the display need not have the design's proportions.
        const double x = left * Desktop::ToTwips(splash->width()) / kDesignWidth;
        const double y = top * Desktop::ToTwips(splash->height()) / kDesignHeight;
        return {Desktop::ToPixels(x), Desktop::ToPixels(y)};
    }

    // A click where the child clicks: the window finds the control on top.
    static void clickAt(FormAvvio* splash, QPoint point) {
        QTest::mouseClick(splash->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }
};

// ---- the three pictures ---------------------------------------------------

TEST_F(FormAvvioTest, OverManySeedsThreeDifferentColoursWhileObjectsMayRepeat) {
    std::array<std::set<int>, 3> coloursSeen;
    int loadsWithRepeatedObject = 0;
    int loadsWithThreeObjects = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // The pictures are drawn during the load, so the seed has to be set before the splash
        // opens.
        Random::Seed(seed);
        FormAvvio* splash = openSplash();
        std::array<ShownPicture, 3> pictures;
        for (int i = 0; i < 3; ++i) {
            pictures[i] = ShownIn(splash->Image1[i]);
            EXPECT_TRUE(splash->Image1[i]->hasPicture()) << "seed " << seed;
            EXPECT_GE(pictures[i].object, 1) << "seed " << seed;
            EXPECT_LE(pictures[i].object, 5) << "seed " << seed;
            EXPECT_GE(pictures[i].colour, 1) << "seed " << seed;
            EXPECT_LE(pictures[i].colour, 12) << "seed " << seed;
            coloursSeen[i].insert(pictures[i].colour);
        }
        ASSERT_NE(pictures[0].colour, pictures[1].colour) << "seed " << seed;
        ASSERT_NE(pictures[0].colour, pictures[2].colour) << "seed " << seed;
        ASSERT_NE(pictures[1].colour, pictures[2].colour) << "seed " << seed;
        // After a load Estratto2 and Estratto3 hold the colours of the first two pictures, and
        // Estratto1 holds the object of the third.
        EXPECT_EQ(Modulo1::Estratto2, pictures[0].colour);
        EXPECT_EQ(Modulo1::Estratto3, pictures[1].colour);
        EXPECT_EQ(Modulo1::Estratto1, pictures[2].object);
        const std::set<int> objects{pictures[0].object, pictures[1].object, pictures[2].object};
        if (objects.size() < 3) ++loadsWithRepeatedObject;
        if (objects.size() == 3) ++loadsWithThreeObjects;
        Navigator::Reset();
    }
    // Colours are checked above to lie within 1 to 12, so twelve different values mean that each
    // colour turned up in this place over the 200 seeds.
    for (const std::set<int>& seen : coloursSeen) EXPECT_EQ(seen.size(), 12u);
    EXPECT_GT(loadsWithRepeatedObject, 0);
    EXPECT_GT(loadsWithThreeObjects, 0);
}

// One load with a fed random sequence. The numbers are used up in order, an object from 1 to 5 and
// then a colour from 1 to 12 for each picture, with the redraws of a taken colour right after it.
// In ThirdRepeatsFirstThenSecond the third picture draws object 3 and colour 4, which the first
// has; the redraw gives 6, which the second has; 0.99 then gives 10, so it shows {3, 10}.
struct DrawCase {
    const char* name;
    std::vector<double> numbers;
    std::array<ShownPicture, 3> pictures;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

using Random::ForDraw1;

// 0.99 draws 12 from 1 to 12 but 10 from 1 to 10: a redraw shows which range.
const DrawCase kDraws[] = {
    {"NoRepeat",
     {ForDraw1(2, 5), ForDraw1(3, 12), ForDraw1(4, 5), ForDraw1(8, 12), ForDraw1(2, 5), 0.99},
     {{{2, 3}, {4, 8}, {2, 12}}}},
    {"SecondRepeatsFirst",
     {ForDraw1(1, 5), ForDraw1(11, 12), ForDraw1(5, 5), ForDraw1(11, 12), 0.99, ForDraw1(3, 5),
      0.99},
     {{{1, 11}, {5, 10}, {3, 12}}}},
    {"ThirdRepeatsFirstThenSecond",
     {ForDraw1(3, 5), ForDraw1(4, 12), ForDraw1(3, 5), ForDraw1(6, 12), ForDraw1(3, 5),
      ForDraw1(4, 12), ForDraw1(6, 10), 0.99},
     {{{3, 4}, {3, 6}, {3, 10}}}},
    {"ThirdRepeatsSecondThenFirst",
     {ForDraw1(4, 5), ForDraw1(10, 12), ForDraw1(1, 5), ForDraw1(12, 12), ForDraw1(2, 5),
      ForDraw1(12, 12), 0.99, ForDraw1(7, 10)},
     {{{4, 10}, {1, 12}, {2, 7}}}},
    {"RedrawsRepeatUntilFree",
     {ForDraw1(5, 5), ForDraw1(5, 12), ForDraw1(4, 5), ForDraw1(5, 12), ForDraw1(5, 10),
      ForDraw1(1, 10), ForDraw1(1, 5), ForDraw1(1, 12), ForDraw1(5, 10), ForDraw1(1, 10), 0.99},
     {{{5, 5}, {4, 1}, {1, 10}}}},
};

class SplashDrawTest : public FormAvvioTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(SplashDrawTest, ATakenColourIsDrawnAgainFromOneToTen) {
    const DrawCase& c = GetParam();
    // A marker behind the last number the case should use up. If the load drew one number too
    // many, the marker would be gone; if it drew one too few, Rnd() at the end would return a
    // leftover number of the case.
    constexpr double kUntouched = 0.123;
    std::vector<double> numbers = c.numbers;
    numbers.push_back(kUntouched);
    Random::Feed(numbers);

    FormAvvio* splash = openSplash();

    for (int i = 0; i < 3; ++i) {
        const ShownPicture shown = ShownIn(splash->Image1[i]);
        EXPECT_EQ(shown.object, c.pictures[i].object) << "picture " << i;
        EXPECT_EQ(shown.colour, c.pictures[i].colour) << "picture " << i;
    }
    EXPECT_EQ(Random::Rnd(), kUntouched) << "the load drew a different count of numbers";
}

// The lambda makes the case name part of the test's name, so names must be unique within the table
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FedNumbers, SplashDrawTest, ::testing::ValuesIn(kDraws),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the greeting ---------------------------------------------------------

TEST_F(FormAvvioTest, GreetsOnceAfterThePicturesWithTheSavedVoiceAndSpeed) {
    // Takes the place of the fixture's engine so that this test can hook onSpeak. It has to be set
    // before the splash opens, as the greeting is spoken during the load.
    RecordingEngine watching;
    speech::setEngine(&watching);
    Modulo1::NumeroVoce = 2;
    Modulo1::Velocita = 160;
    int picturesAtGreeting = -1;
    watching.onSpeak = [&](const Utterance&) {
        // The hook runs before openSplash() has returned, so the screen is fetched from Navigator
        // and not from the local variable below.
        auto* splash = dynamic_cast<FormAvvio*>(Navigator::Loaded(ScreenId::FormAvvio));
        ASSERT_NE(splash, nullptr);
        picturesAtGreeting = 0;
        for (const ImageBox* box : splash->Image1) picturesAtGreeting += box->hasPicture();
    };

    FormAvvio* splash = openSplash();

    EXPECT_EQ(watching.events(),
              (std::vector<SpeechEvent>{{SpeechEvent::Speak, kGreeting, 2, 160}}));
    EXPECT_EQ(picturesAtGreeting, 3);
    EXPECT_EQ(Modulo1::TipoVoce, 1);
    EXPECT_EQ(splash->Bocca->VoiceFlag(), 1);
}

TEST_F(FormAvvioTest, WithoutAClickTheSplashStaysAndSaysNothingMore) {
    openSplash();
    // qWait() keeps the event loop running, so a timer or queued step due within the half second
    // would show up as another loaded screen or a second text.
    QTest::qWait(500);
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
    EXPECT_EQ(spoken(), QStringList{kGreeting});
}

// ---- clicks ---------------------------------------------------------------

struct ClickCase {
    const char* name;
    int left;  // a point of the control, in design twips, not covered by another
    int top;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class SplashClickTest : public FormAvvioTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SplashClickTest, OpensTheMenuAndLeavesOnlyTheMenuLoaded) {
    // A QPointer turns null when its object is deleted, which is how the test later sees that the
    // splash is gone and not just covered.
    QPointer<FormAvvio> splash = openSplash();
    speech.clear();

    clickAt(splash, designPoint(splash, GetParam().left, GetParam().top));
    settle();

    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    EXPECT_TRUE(splash.isNull());
    // Only the menu's load stops the speech; the splash neither stops nor speaks.
    EXPECT_EQ(speech.events(), (std::vector<SpeechEvent>{{SpeechEvent::Stop, {}, 0, 0}}));
}

// Each point lies on its target with nothing but the gradient behind it. The first picture starts
// at 240 across and the title at 1200, so 700 hits the picture alone; 5000, 7500 is below title
// and date and between the two lower pictures, which leaves the gradient itself.
INSTANTIATE_TEST_SUITE_P(Targets, SplashClickTest,
                         ::testing::Values(ClickCase{"Background", 5000, 7500},
                                           ClickCase{"Title", 5000, 3000},
                                           ClickCase{"FirstPicture", 700, 480},
                                           ClickCase{"SecondPicture", 1900, 6300},
                                           ClickCase{"ThirdPicture", 8300, 6200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormAvvioTest, AClickOnTheScreenItselfOpensTheMenu) {
    FormAvvio* splash = openSplash();
    // The gradient, 9975 by 8055 twips, covers the whole design of 9960 by 8025, so a click
    // through the window meets a child first. This one aims at the screen widget directly.
    click(splash);
    settle();
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
}

TEST_F(FormAvvioTest, AClickOnTheDateDoesNothing) {
    QPointer<FormAvvio> splash = openSplash();
    speech.clear();
    const QPoint date = designPoint(splash, 5400, 6250);  // below the title's box
    // Makes sure the point really hits the date; otherwise a click that does nothing would prove
    // nothing about Label1.
    ASSERT_EQ(splash->childAt(date), splash->Label1);

    clickAt(splash, date);
    settle();
    ASSERT_FALSE(splash.isNull());
    click(splash->Label1);
    settle();

    EXPECT_FALSE(splash.isNull());
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
    EXPECT_TRUE(speech.events().empty());
}

// ---- the design -----------------------------------------------------------

struct ControlCase {
    const char* name;
    // A function rather than a pointer, since the table is built before any screen exists and each
    // test makes its own.
    std::function<QWidget*(const FormAvvio&)> control;
    Twips place;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

const ControlCase kControls[] = {
    {"ARGradient1", [](const FormAvvio& s) { return s.ARGradient1; }, {0, 0, 9975, 8055}},
    {"Bocca", [](const FormAvvio& s) { return s.Bocca; }, {6000, 240, 3015, 2055}},
    {"Label1", [](const FormAvvio& s) { return s.Label1; }, {4080, 5640, 2655, 735}},
    {"Label2_0", [](const FormAvvio& s) { return s.Label2[0]; }, {1200, 600, 7935, 5415}},
    {"Image1_0", [](const FormAvvio& s) { return s.Image1[0]; }, {240, 360, 2535, 2295}},
    {"Image1_1", [](const FormAvvio& s) { return s.Image1[1]; }, {480, 4920, 2895, 2775}},
    {"Image1_2", [](const FormAvvio& s) { return s.Image1[2]; }, {6840, 4800, 2895, 2775}},
};

class SplashControlTest : public FormAvvioTest,
                          public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SplashControlTest, StandsAtItsDesignPlace) {
    // Built by the factory without going through Navigator, so the screen has not been fitted to
    // the display and its controls still have their design places. The unique_ptr deletes it
    // afterwards.
    const std::unique_ptr<ScreenBase> screen(CreateScreen(ScreenId::FormAvvio));
    const QWidget* control = GetParam().control(static_cast<const FormAvvio&>(*screen));
    const Twips& place = GetParam().place;
    EXPECT_EQ(Desktop::LeftOf(control), place.left);
    EXPECT_EQ(Desktop::TopOf(control), place.top);
    EXPECT_EQ(Desktop::ToTwips(control->width()), place.width);
    EXPECT_EQ(Desktop::ToTwips(control->height()), place.height);
}

TEST_P(SplashControlTest, IsScaledToTheFullDisplay) {
    FormAvvio* splash = openSplash();
    const QWidget* control = GetParam().control(*splash);
    const Twips& place = GetParam().place;
    const double xRatio = Desktop::ToTwips(Desktop::Geometry().width()) / kDesignWidth;
    const double yRatio = Desktop::ToTwips(Desktop::Geometry().height()) / kDesignHeight;
    // Controls stand on whole pixels, so rounding can put a scaled place off by up to half a
    // pixel. With an xRatio of 2, Label1, designed at left 4080, must stand within that distance
    // of 8160.
    const double halfPixel = Desktop::ToTwips(1) / 2;
    EXPECT_NEAR(Desktop::LeftOf(control), place.left * xRatio, halfPixel);
    EXPECT_NEAR(Desktop::TopOf(control), place.top * yRatio, halfPixel);
    EXPECT_NEAR(Desktop::ToTwips(control->width()), place.width * xRatio, halfPixel);
    EXPECT_NEAR(Desktop::ToTwips(control->height()), place.height * yRatio, halfPixel);
}

INSTANTIATE_TEST_SUITE_P(Controls, SplashControlTest, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormAvvioTest, PicturesLieAboveTheTitleAndTheTitleAboveTheDate) {
    FormAvvio* splash = openSplash();
    QList<QWidget*> stacking;
    // Qt keeps child widgets in stacking order, the lowest first, so the order of this list tells
    // what covers what. Hidden widgets are in it too, which is why Bocca appears.
    for (QObject* child : splash->ARGradient1->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) stacking << widget;
    }
    EXPECT_EQ(stacking, (QList<QWidget*>{splash->Bocca, splash->Label1, splash->Label2[0],
                                         splash->Image1[0], splash->Image1[1], splash->Image1[2]}));

    // Checks the same order from the mouse's side, where two controls overlap: at 5400, 5800 the
    // title, which ends at 6015 down, still covers the date, which starts at 5640.
    struct Overlap {
        int left;
        int top;
        QWidget* onTop;
    };
    const Overlap overlaps[] = {
        {2000, 1500, splash->Image1[0]},  // first picture over the title
        {2000, 5500, splash->Image1[1]},  // second picture over the title
        {8000, 5500, splash->Image1[2]},  // third picture over the title
        {5400, 5800, splash->Label2[0]},  // title over the top of the date
    };
    for (const Overlap& overlap : overlaps) {
        EXPECT_EQ(splash->childAt(designPoint(splash, overlap.left, overlap.top)), overlap.onTop)
            << overlap.left << ", " << overlap.top;
    }
}

TEST_F(FormAvvioTest, TitleDateAndBackgroundAsDesigned) {
    FormAvvio* splash = openSplash();
    const QColor yellow(255, 255, 0);

    EXPECT_EQ(splash->Label2[0]->text(), "Tarvolo");
    EXPECT_EQ(splash->Label2[0]->font().family(), "Comic Sans MS");
    // The font keeps its design size although the opened splash has been scaled to the display.
    EXPECT_DOUBLE_EQ(splash->Label2[0]->font().pointSizeF(), 99.75);
    EXPECT_TRUE(splash->Label2[0]->font().bold());
    EXPECT_EQ(splash->Label2[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(splash->Label2[0]->palette().color(QPalette::WindowText), yellow);

    EXPECT_EQ(splash->Label1->text(), "05 ottobre 2003");
    EXPECT_EQ(splash->Label1->font().family(), "Comic Sans MS");
    EXPECT_DOUBLE_EQ(splash->Label1->font().pointSizeF(), 14.25);
    EXPECT_TRUE(splash->Label1->font().bold());
    EXPECT_EQ(splash->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(splash->Label1->palette().color(QPalette::WindowText), yellow);

    for (const Label* label : {splash->Label1, splash->Label2[0]}) {
        EXPECT_FALSE(label->autoFillBackground());  // transparent
    }
    EXPECT_TRUE(splash->Bocca->isHidden());
    EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_FALSE(splash->windowIcon().isNull());
    // Qt reports this shape for a cursor made from an image, so it shows that a custom cursor is
    // set without comparing its picture.
    EXPECT_EQ(splash->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
