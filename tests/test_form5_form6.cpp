/*
 * Checks exercises 5 and 6, which show three and five coloured pictures and ask for one of them
 * aloud. The design measures of both screens are written down once and scaled by DesignPlaces to
 * the opened screen, so places are compared in the size the screen really has. A question is
 * described by a ColourDraws, turned into random numbers and fed before the screen opens or the
 * next button is clicked; a final marker number shows whether the question drew more than
 * expected. The tests then read pictures, slots, speech and the counters and drawn values in
 * Modulo1. The next button stays locked until the right picture has been clicked, so moving on
 * takes an answer first.
 */
#include <QImage>
#include <functional>
#include <optional>
#include <ostream>
#include <set>

#include "exercises/PictureScreen.h"
#include "exercises/Sentences.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Shape.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/Desktop.h"
#include "shell/speech/Bocca.h"
#include "support/ColourDraws.h"
#include "support/DesignPlaces.h"
#include "support/NearColour.h"
#include "support/QtPrinters.h"
#include "support/ScreenFixture.h"
#include "support/ShownPicture.h"

namespace {

using Events = std::vector<SpeechEvent>;

// A slot of the grid: its column and its row's top at design.
struct Slot {
    // Counts from 0 and is multiplied by the column step, while the slots themselves are numbered
    // from 1.
    int column;
    int top;
};

// What the tests know of exercises 5 and 6 from their design.
struct Exercise {
    int number;
    int designWidth;
    int designHeight;
    // The design left edges of the first two columns of slots.
    int firstColumn;
    // The distance to the first column is the step for the further ones: 3360 - 120 = 3240 on
    // exercise 5, which puts its third column at 120 + 2 * 3240 = 6600.
    int secondColumn;
    // One entry for each picture, in slot order: entry 0 is slot 1. PictureCount() takes its
    // result from this size.
    std::vector<Slot> grid;
    const char* title;
};

const Exercise kForm5{
    5, 9915, 6615, 120, 3360, {{0, 480}, {1, 480}, {2, 480}}, "exercise 5. click on the objet."};
const Exercise kForm6{6,
                      10455,
                      7755,
                      240,
                      3600,
                      {{0, 600}, {1, 600}, {0, 4440}, {1, 4440}, {2, 4440}},
                      "exercise 6. click on the objet."};

const Exercise& ExerciseOf(int number) { return number == 5 ? kForm5 : kForm6; }

std::string FormName(int number) { return "Form" + std::to_string(number); }

int PictureCount(int number) { return static_cast<int>(ExerciseOf(number).grid.size()); }

// A question without re-draws, cut to the screen's pictures: `further` holds
// at least four free numbers.
ColourDraws ForScreen(int number, ColourDraws draws) {
    // One picture is the target, so exercise 5 keeps two of the free numbers and exercise 6 four.
    // A shorter list would be padded with zeros, which no draw from 1 up can give.
    draws.further.resize(PictureCount(number) - 1);
    return draws;
}

// A question in one colour with the first free objects, the target on `posto`.
ColourDraws PlainQuestion(int number, int posto) {
    // Kind 1 gives all pictures one colour, here colour 2, with object 1 as the target. The others
    // take objects 2 and 3, on exercise 6 also 4 and 5. None repeats, so nothing is drawn twice.
    return ForScreen(number, {1, 2, 1, {2, 3, 4, 5}, posto});
}

class ColourPictures : public ScreenFixture {
protected:
    // Fixes the draws that are not fed, such as the long run of free questions in EachScreen, so
    // that its counts repeat.
    ColourPictures() { Random::Seed(11); }

    PictureScreen* openExercise(int number, const ColourDraws& draws) {
        // Has to come before the feed, because slotCount() reads it. The places come last, as they
        // are scaled from the opened screen.
        exercise = &ExerciseOf(number);
        Random::Feed(NumbersOf(draws, slotCount(), {kUntouched}));
        screen = open<PictureScreen>(ExerciseScreenId(number));
        places.emplace(*screen, exercise->designWidth, exercise->designHeight);
        return screen;
    }

    int slotCount() const { return PictureCount(exercise->number); }

    // Slot k (from 1) as the grid measured from the scaled design places gives it.
    QPointF SlotPlace(int k) const {
        // Columns are built by adding whole steps to the first one instead of scaling each design
        // place, because rounding could set the two a pixel apart. SlotOf() would then find no
        // slot for a picture placed by the grid.
        const double left = places->Left(exercise->firstColumn);
        const double step = places->Left(exercise->secondColumn) - left;
        const Slot& slot = exercise->grid[k - 1];
        return {left + slot.column * step, places->Top(slot.top)};
    }

    // The slot (from 1) the picture stands on, 0 for none.
    int SlotOf(const QWidget* picture) const {
        const QPointF place(Desktop::LeftOf(picture), Desktop::TopOf(picture));
        for (int k = 1; k <= slotCount(); ++k) {
            if (place == SlotPlace(k)) return k;
        }
        return 0;
    }

    void answerRight() { click(screen->Image1[0]); }
    // The praise draws a number too; after it nothing more may be drawn.
    void answerRightThenDrawNothing() {
        Random::Feed({Random::ForDraw1(1, 10), kUntouched});
        answerRight();
    }

    void nextQuestion(const ColourDraws& draws) {
        Random::Feed(NumbersOf(draws, slotCount(), {kUntouched}));
        click(screen->Command1);
    }

    bool picturesEnabled(bool enabled) const {
        for (const ImageBox* picture : screen->Image1) {
            if (picture->isEnabled() != enabled) return false;
        }
        return true;
    }

    PictureScreen* screen = nullptr;
    const Exercise* exercise = nullptr;
    std::optional<DesignPlaces> places;
};

// One control of a screen and its place at design.
struct DesignCase {
    int number;
    const char* name;
    // A function instead of a pointer, because the cases are built before a screen exists.
    std::function<QWidget*(PictureScreen&)> control;
    Twips place;
};

void PrintTo(const DesignCase& c, std::ostream* out) { *out << FormName(c.number) << c.name; }

class Design : public ColourPictures, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(Design, ControlStandsAtItsScaledDesignPlace) {
    const DesignCase& c = GetParam();
    // Slot 1 for the target leaves the pictures in the order of their slots, so Image1[0] and
    // Image1[1] stand where the design has them.
    openExercise(c.number, PlainQuestion(c.number, 1));
    EXPECT_EQ(c.control(*screen)->geometry(), places->Rect(c.place));
}

QWidget* Gradient(PictureScreen& s) { return s.ARGradient1; }
QWidget* Mouth(PictureScreen& s) { return s.Bocca; }
QWidget* Next(PictureScreen& s) { return s.Command1; }
QWidget* Score(PictureScreen& s) { return s.score->PicturesattiErrati; }
QWidget* Frame(PictureScreen& s) { return s.Shape1; }
std::function<QWidget*(PictureScreen&)> Picture(int k) {
    return [k](PictureScreen& s) { return s.Image1[k]; };
}

constexpr int kW = 3015;
constexpr int kH = 2895;

// The first question places the pictures from the measured grid: on exercise
// 5 the third column may lie a pixel off its scaled design place, and exercise
// 6 moves its pictures off their design places. Their design places show in
// the grid instead.
INSTANTIATE_TEST_SUITE_P(
    Exercises5And6, Design,
    ::testing::Values(DesignCase{5, "Gradient", Gradient, {0, 0, 9975, 6615}},
                      DesignCase{5, "Mouth", Mouth, {3840, 3840, 3015, 2055}},
                      DesignCase{5, "Next", Next, {7440, 4440, 1935, 1095}},
                      DesignCase{5, "Score", Score, {120, 4200, 3375, 1335}},
                      DesignCase{5, "Frame", Frame, {120, 480, kW, kH}},
                      DesignCase{5, "Picture0", Picture(0), {120, 480, kW, kH}},
                      DesignCase{5, "Picture1", Picture(1), {3360, 480, kW, kH}},
                      DesignCase{6, "Gradient", Gradient, {0, 0, 10455, 7815}},
                      DesignCase{6, "Mouth", Mouth, {7560, 1560, 1695, 975}},
                      DesignCase{6, "Next", Next, {7320, 3120, 1935, 1095}},
                      DesignCase{6, "Score", Score, {6960, 240, 3375, 1335}},
                      DesignCase{6, "Frame", Frame, {0, 600, kW, kH}}),
    [](const ::testing::TestParamInfo<DesignCase>& info) {
        return FormName(info.param.number) + info.param.name;
    });

TEST_F(ColourPictures, DisabledControlsShowTheBackgroundsPointerEnabledOnesTheirOwn) {
    openExercise(5, PlainQuestion(5, 1));
    // The hot spot tells one pointer picture from another, since a bitmap cursor's shape alone
    // says no more than that it is a bitmap.
    const auto own = [](const QWidget* control, Art art) {
        return control->cursor().shape() == Qt::BitmapCursor &&
               control->cursor().hotSpot() == ArtCatalog::HotSpot(art);
    };
    const Qt::CursorShape background = screen->ARGradient1->cursor().shape();
    ASSERT_EQ(background, Qt::ArrowCursor);
    for (const ImageBox* picture : screen->Image1) EXPECT_TRUE(own(picture, Art::ArrowWhite));
    EXPECT_EQ(screen->Command1->cursor().shape(), background) << "disabled at design";

    // A right answer swaps the roles: the pictures are disabled and the next button is enabled.
    answerRightThenDrawNothing();

    for (const ImageBox* picture : screen->Image1) {
        EXPECT_EQ(picture->cursor().shape(), background);
    }
    EXPECT_TRUE(own(screen->Command1, Art::ArrowBlue));
}

TEST_F(ColourPictures, Form6MeasuresItsGridFromItsOwnDesignPlaces) {
    openExercise(6, PlainQuestion(6, 1));
    EXPECT_EQ(screen->Sinistra, places->Left(240));
    // The step is the difference of two scaled places, not the scaled difference 3600 - 240 =
    // 3360, as rounding can make these unequal.
    EXPECT_EQ(screen->Passo, places->Left(3600) - places->Left(240));
    EXPECT_EQ(screen->RigaAlta, places->Top(600));
    EXPECT_EQ(screen->RigaBassa, places->Top(4440));
    for (const ImageBox* picture : screen->Image1) {
        EXPECT_EQ(picture->size(), places->Rect({0, 0, kW, kH}).size());
    }
}

struct LookCase {
    int number;
    // The colour at the top edge of the gradient; fincolor is the one at its bottom edge.
    std::uint32_t color;
    std::uint32_t fincolor;
    std::uint32_t nextBack;
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << FormName(c.number); }

class Look : public ColourPictures, public ::testing::WithParamInterface<LookCase> {};

TEST_P(Look, ColoursAndTheLockedNextButtonOfANewScreen) {
    const LookCase& c = GetParam();
    openExercise(c.number, PlainQuestion(c.number, 1));

    const QImage background = screen->ARGradient1->grab().toImage();
    ExpectNear(background.pixelColor(1, 0), VbColor(c.color));
    ExpectNear(background.pixelColor(1, background.height() - 1), VbColor(c.fincolor));
    ExpectNear(screen->Command1->grab().toImage().pixelColor(5, 5), VbColor(c.nextBack));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_FALSE(screen->Command1->picture().isNull());
    EXPECT_TRUE(screen->Bocca->isVisible());
    EXPECT_FALSE(screen->Shape1->isVisible());
    EXPECT_TRUE(screen->mnuEs[c.number]->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Exercises5And6, Look,
                         ::testing::Values(LookCase{5, 0x00FFC0C0, 0x00C00000, 0x00C00000},
                                           LookCase{6, 0x00FFC0FF, 0x00C000C0, 0x00C000C0}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                             return FormName(info.param.number);
                         });

// One question as drawn, and what the screen then shows and says.
struct DrawCase {
    const char* name;
    int number;
    // The order is colour before object here, but object before colour in the pairs of pictures.
    // The further numbers list refused draws as well as accepted ones, in the order drawn.
    ColourDraws draws;
    // Object and colour of Image1(0), Image1(1), ...
    std::vector<std::pair<int, int>> pictures;
    // The value in which the second picture differs from the target: its object when all share a
    // colour, its colour when all share an object. In Form5OneObjectRedrawnOrange that is colour
    // 12.
    int estratto3;
    const char* sentence;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class Draws : public ColourPictures, public ::testing::WithParamInterface<DrawCase> {};

// Form5OneColourRedrawn, traced: kind 1, colour 7 and object 3 make a green book. For the second
// picture 3 is refused as the target's object and 1 taken; for the third, 3 and 1 are refused and
// 5 taken; the target goes to slot 2.
TEST_P(Draws, TakeKindTargetThenEachPictureWithItsRedrawsThenTheSlot) {
    const DrawCase& c = GetParam();
    openExercise(c.number, c.draws);

    // Shows that the redraws ended where expected, leaving the marker number unused.
    EXPECT_TRUE(NothingDrawn());
    ASSERT_EQ(screen->Image1.size(), c.pictures.size());
    for (std::size_t k = 0; k < c.pictures.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ShownIn(screen->Image1[k]).object, c.pictures[k].first);
        EXPECT_EQ(ShownIn(screen->Image1[k]).colour, c.pictures[k].second);
        EXPECT_TRUE(screen->Image1[k]->hasPicture());
    }
    EXPECT_EQ(Modulo1::Estratto1, c.draws.colour);
    EXPECT_EQ(Modulo1::Estratto2, c.draws.object);
    EXPECT_EQ(Modulo1::Estratto3, c.estratto3);
    EXPECT_EQ(SlotOf(screen->Image1[0]), c.draws.posto);
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QString::fromLatin1(exercise->title)),
                                       Said(QString::fromLatin1(c.sentence))}));
}

INSTANTIATE_TEST_SUITE_P(
    ColourQuestions, Draws,
    ::testing::Values(DrawCase{"Form5OneColour",
                               5,
                               {1, 3, 2, {4, 5}, 1},
                               {{2, 3}, {4, 3}, {5, 3}},
                               4,
                               "this is a  white box."},
                      // The second picture draws the target's object first, the third the
                      // target's and the second's before a free one.
                      DrawCase{"Form5OneColourRedrawn",
                               5,
                               {1, 7, 3, {3, 1, 3, 1, 5}, 2},
                               {{3, 7}, {1, 7}, {5, 7}},
                               1,
                               "this is a  green book."},
                      DrawCase{"Form5OneObjectRedrawnOrange",
                               5,
                               {2, 4, 5, {4, 12, 4, 12, 1}, 3},
                               {{5, 4}, {5, 12}, {5, 1}},
                               12,
                               "this is an  orange car."},
                      // The last picture draws until the one object left comes up.
                      DrawCase{"Form6OneColourRedrawn",
                               6,
                               {1, 1, 4, {4, 2, 2, 4, 5, 5, 2, 4, 1, 1, 4, 3}, 4},
                               {{4, 1}, {2, 1}, {5, 1}, {1, 1}, {3, 1}},
                               2,
                               "this is a  red t-shirt."},
                      DrawCase{"Form6OneObjectRedrawn",
                               6,
                               {2, 12, 1, {12, 6, 6, 11, 12, 9, 9, 6, 2}, 5},
                               {{1, 12}, {1, 6}, {1, 11}, {1, 9}, {1, 2}},
                               6,
                               "this is a  light blue pencil."}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

class EachScreen : public ColourPictures, public ::testing::WithParamInterface<int> {};

TEST_P(EachScreen, EveryQuestionSharesColourOrObjectAndShowsTheTargetOnce) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));
    const std::size_t count = screen->Image1.size();
    std::set<int> targetSlots;
    int oneColour = 0;
    int oneObject = 0;
    for (int question = 0; question < 200; ++question) {
        // Each round needs the answer first to unlock the next button. Its praise is cleared from
        // the log, so spoken() holds just the new question.
        answerRight();
        speech.clear();
        click(screen->Command1);

        const ShownPicture target = ShownIn(screen->Image1[0]);
        EXPECT_EQ(target.colour, Modulo1::Estratto1);
        EXPECT_EQ(target.object, Modulo1::Estratto2);
        std::set<int> colours;
        std::set<int> objects;
        std::set<int> occupied;
        for (const ImageBox* picture : screen->Image1) {
            colours.insert(ShownIn(picture).colour);
            objects.insert(ShownIn(picture).object);
            occupied.insert(SlotOf(picture));
        }
        // The two kinds exclude each other: one shared colour demands that the objects all differ,
        // one shared object that the colours do. On exercise 6 the first kind uses all five
        // objects.
        if (colours.size() == 1) {
            ++oneColour;
            EXPECT_EQ(objects.size(), count);
        } else {
            ++oneObject;
            EXPECT_EQ(objects.size(), 1u);
            EXPECT_EQ(colours.size(), count);
        }
        EXPECT_GE(*colours.begin(), 1);
        EXPECT_LE(*colours.rbegin(), 12);
        EXPECT_GE(*objects.begin(), 1);
        EXPECT_LE(*objects.rbegin(), 5);
        // As many different slots as pictures, with 0 (no slot) not among them, means that no two
        // pictures share a slot.
        EXPECT_EQ(occupied.size(), count);
        EXPECT_EQ(occupied.count(0), 0u);
        targetSlots.insert(SlotOf(screen->Image1[0]));
        EXPECT_EQ(spoken(), QStringList{Sentences::ColourSentence(target.colour, target.object)});
    }
    // The two counts add up to 200. An even choice gives about 100 each, so 60 leaves room for
    // chance yet catches a kind that hardly comes up.
    EXPECT_GT(oneColour, 60);
    EXPECT_GT(oneObject, 60);
    EXPECT_EQ(targetSlots.size(), count);
}

TEST_P(EachScreen, MouthRepeatsTheColourSentenceOpenOrAnsweredAndDrawsNothing) {
    // Kind 2 with object 3 makes all the pictures books; the target's colour 10 is pink and the
    // others take 1, 2 and so on.
    openExercise(GetParam(), ForScreen(GetParam(), {2, 10, 3, {1, 2, 3, 4}, 2}));
    const QString sentence = QStringLiteral("this is a  pink book.");
    speech.clear();

    click(screen->Bocca);
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(sentence)}));
    EXPECT_TRUE(picturesEnabled(true));

    answerRightThenDrawNothing();
    speech.clear();
    click(screen->Bocca);
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(sentence)}));
    EXPECT_TRUE(picturesEnabled(false));
    EXPECT_TRUE(screen->Shape1->isVisible());
    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_EQ(Modulo1::Errati, 0);
    // Still the second picture's colour from the question, so repeating the sentence has drawn no
    // new one.
    EXPECT_EQ(Modulo1::Estratto3, 1);
    EXPECT_TRUE(NothingDrawn());
}

TEST_P(EachScreen, NextButtonWaitsForTheRightAnswerThenAsksWithoutStopping) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));
    speech.clear();

    // The button is still locked, so this click must leave no event; the two events below both
    // come from the wrong picture.
    click(screen->Command1);
    click(screen->Image1[1]);
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("No! repeat!"))}));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_TRUE(NothingDrawn());

    answerRight();
    ASSERT_TRUE(screen->Command1->isEnabled());
    speech.clear();
    nextQuestion(ForScreen(GetParam(), {2, 5, 2, {6, 7, 8, 9}, 2}));

    EXPECT_EQ(speech.events(), (Events{Said(QStringLiteral("this is a  black box."))}));
    EXPECT_EQ(ShownIn(screen->Image1[0]).colour, 5);
    EXPECT_EQ(ShownIn(screen->Image1[1]).colour, 6);
    EXPECT_EQ(SlotOf(screen->Image1[0]), 2);
    EXPECT_TRUE(picturesEnabled(true));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_FALSE(screen->Shape1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Exercises5And6, EachScreen, ::testing::Values(5, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return FormName(info.param);
                         });

// Which slot (from 1) each picture stands on for a `Posto`.
struct SpostaCase {
    int number;
    int posto;
    // Entry k is the slot of Image1[k]. The target trades places with the picture whose slot it
    // takes and the rest stay: on exercise 6, Posto 4 gives 4, 2, 3, 1, 5.
    std::vector<int> slotOfPicture;
};

void PrintTo(const SpostaCase& c, std::ostream* out) {
    *out << FormName(c.number) << " Posto " << c.posto;
}

class Sposta : public ColourPictures, public ::testing::WithParamInterface<SpostaCase> {};

// The opening question takes the slot after c.posto and wraps at the end: with three pictures,
// Posto 2 starts from 3 and Posto 3 from 1. The two slots are therefore never equal.
TEST_P(Sposta, PicturesStandOnTheirSlotsAndTheFrameCoversTheAnsweredTarget) {
    const SpostaCase& c = GetParam();
    // The question before puts the target elsewhere, so every place is set anew.
    openExercise(c.number, PlainQuestion(c.number, c.posto % PictureCount(c.number) + 1));
    answerRight();
    nextQuestion(ForScreen(c.number, {2, 3, 5, {1, 2, 4, 5}, c.posto}));

    for (std::size_t k = 0; k < c.slotOfPicture.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(SlotOf(screen->Image1[k]), c.slotOfPicture[k]);
    }
    answerRight();
    EXPECT_TRUE(screen->Shape1->isVisible());
    // The frame is moved onto the target, so after the shift it must follow the picture and not
    // stay at its design place.
    EXPECT_EQ(screen->Shape1->geometry(), screen->Image1[0]->geometry());
}

INSTANTIATE_TEST_SUITE_P(
    ThreeAndFiveSlotsOfExercises5And6, Sposta,
    ::testing::Values(SpostaCase{5, 1, {1, 2, 3}}, SpostaCase{5, 2, {2, 1, 3}},
                      SpostaCase{5, 3, {3, 2, 1}}, SpostaCase{6, 1, {1, 2, 3, 4, 5}},
                      SpostaCase{6, 2, {2, 1, 3, 4, 5}}, SpostaCase{6, 3, {3, 2, 1, 4, 5}},
                      SpostaCase{6, 4, {4, 2, 3, 1, 5}}, SpostaCase{6, 5, {5, 2, 3, 4, 1}}),
    [](const ::testing::TestParamInfo<SpostaCase>& info) {
        return FormName(info.param.number) + "Posto" + std::to_string(info.param.posto);
    });

}  // namespace
