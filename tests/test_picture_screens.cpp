/*
 * Drives exercises 2 and 3, which share PictureScreen, through clicks and checks pictures, slots,
 * score and speech. A test feeds Random the numbers of a question, opens the screen or clicks
 * Command1 so that they are drawn, then answers by clicking pictures. The feed must come before
 * the step that draws, and its order must match the screen's own: colour and object for each
 * picture, then the slot of the target. Expected places are worked out here from the design sizes,
 * independently of the screen's own grid fields.
 */
#include <QRegularExpression>
#include <ostream>
#include <set>

#include "exercises/PictureScreen.h"
#include "exercises/Sentences.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/controls/Shape.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormImposta.h"
#include "shell/speech/Bocca.h"
#include "support/ScreenFixture.h"
#include "support/ShownPicture.h"

namespace {

using Events = std::vector<SpeechEvent>;

// One cell of the grid: column counts from 0, although slots count from 1, and upper picks the top
// row.
struct Slot {
    int column;
    bool upper;
};

// What the tests know of a picture screen from its design.
struct PictureForm {
    int number;
    int designWidth;
    int designHeight;
    // The slots' design places, left and top in twips, slot 1 first.
    std::vector<QPoint> places;
    // In the same order as places, so index k - 1 means slot k in both lists.
    std::vector<Slot> grid;
};

// A single row: the step is 3360 - 120 = 3240, and 120 + 2 * 3240 = 6600 gives the third place.
const PictureForm kForm2{
    2, 10020, 6345, {{120, 480}, {3360, 480}, {6600, 480}}, {{0, true}, {1, true}, {2, true}}};
// Two slots above and three below, so the top right cell stays empty. The step is 3480 - 120 =
// 3360, and 120 + 2 * 3360 = 6840.
const PictureForm kForm3{3,
                         10290,
                         7950,
                         {{120, 840}, {3480, 840}, {120, 4680}, {3480, 4680}, {6840, 4680}},
                         {{0, true}, {1, true}, {0, false}, {1, false}, {2, false}}};

const PictureForm& FormOf(int number) { return number == 2 ? kForm2 : kForm3; }

int PictureCount(int number) { return static_cast<int>(FormOf(number).places.size()); }

// The numbers of one question: every picture's colour and object (with any
// re-draws given as further objects), then the slot of the target.
std::vector<double> Question(std::initializer_list<std::vector<int>> pictures, int posto,
                             int slotCount) {
    std::vector<double> numbers;
    for (const std::vector<int>& picture : pictures) {
        numbers.push_back(Random::ForDraw1(picture[0], 12));
        // For {7, 2, 4} this feeds colour 7, object 2 and object 4; the 4 is meant for the case
        // that an earlier picture already has object 2. A re-draw repeats the object only, not the
        // colour.
        for (std::size_t k = 1; k < picture.size(); ++k) {
            numbers.push_back(Random::ForDraw1(picture[k], 5));
        }
    }
    numbers.push_back(Random::ForDraw1(posto, slotCount));
    return numbers;
}

// A question without re-draws: picture k shows object k + 1 of colour k + 1.
std::vector<double> PlainQuestion(int number, int posto) {
    // No object occurs twice, so nothing is drawn again and the count is fixed: two numbers per
    // picture and one for the slot, 7 here and 11 for the other form.
    if (number == 2) return Question({{1, 1}, {2, 2}, {3, 3}}, posto, 3);
    return Question({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, posto, 5);
}

class PictureScreenTest : public ScreenFixture {
protected:
    PictureScreenTest() { Random::Seed(5); }

    PictureScreen* openExercise(int number, const std::vector<double>& question) {
        // Opening the screen already draws its first question, so the numbers must be in place
        // before that. Speech is cleared afterwards so that a test sees only what its own clicks
        // cause.
        Random::Feed(question);
        screen = open<PictureScreen>(ExerciseScreenId(number));
        form = &FormOf(number);
        speech.clear();
        return screen;
    }

    // A design place as the full-screen step has scaled it, in twips.
    double ScaledLeft(int twips) const {
        const double ratio = Desktop::ToTwips(screen->clientArea()->width()) / form->designWidth;
        // Widgets stand on whole pixels, so the scaled place goes to pixels and back to pick up
        // the same rounding before it is compared with LeftOf().
        return Desktop::ToTwips(Desktop::ToPixels(twips * ratio));
    }
    double ScaledTop(int twips) const {
        const double ratio = Desktop::ToTwips(screen->clientArea()->height()) / form->designHeight;
        return Desktop::ToTwips(Desktop::ToPixels(twips * ratio));
    }

    // Slot k (from 1) as the grid measured from the scaled design places puts it.
    QPointF SlotPlace(int k) const {
        const double left = ScaledLeft(form->places[0].x());
        // The step is measured between two places that are already scaled and rounded, and the
        // third column is left + 2 * step. Scaling its design place directly could differ by a
        // pixel. In Form2 each slot is in the upper row, so places[2] serves as the lower row only
        // in Form3.
        const double step = ScaledLeft(form->places[1].x()) - left;
        const Slot& slot = form->grid[k - 1];
        const int row = slot.upper ? form->places[0].y() : form->places[2].y();
        return {left + slot.column * step, ScaledTop(row)};
    }

    static QPointF PlaceOf(const QWidget* picture) {
        return {Desktop::LeftOf(picture), Desktop::TopOf(picture)};
    }

    // The slot (from 1) the picture stands on, 0 for none.
    int SlotOf(const QWidget* picture) const {
        // The first slot that matches wins. A picture off the grid gives 0, which the tests look
        // for in their sets of occupied slots.
        for (int k = 1; k <= static_cast<int>(form->places.size()); ++k) {
            if (PlaceOf(picture) == SlotPlace(k)) return k;
        }
        return 0;
    }

    // Image1[0] is the target in each question; only its slot changes, and the other pictures are
    // the wrong answers.
    void answerRight() { click(screen->Image1[0]); }

    // Needs a right answer first: Command1 is disabled while a question is open, so the click
    // would leave the fed numbers undrawn.
    void nextQuestion(const std::vector<double>& question) {
        Random::Feed(question);
        click(screen->Command1);
    }

    void returnFromVoiceScreen(const std::vector<double>& question) {
        // Without the qualifier the call would find only this one-argument function, which hides
        // the one in the base class.
        ScreenFixture::returnFromVoiceScreen(screen->mnuImposta, question);
    }

    // True only if the pictures all agree with the argument. To check that all are locked, ask for
    // picturesEnabled(false) to be true; a false result for picturesEnabled(true) could mean that
    // just one is locked.
    bool picturesEnabled(bool enabled) const {
        for (const ImageBox* picture : screen->Image1) {
            if (picture->isEnabled() != enabled) return false;
        }
        return true;
    }

    PictureScreen* screen = nullptr;
    const PictureForm* form = nullptr;
};

class EachPictureScreen : public PictureScreenTest, public ::testing::WithParamInterface<int> {};

std::string FormName(const ::testing::TestParamInfo<int>& info) {
    return "Form" + std::to_string(info.param);
}

TEST_P(EachPictureScreen, GridIsMeasuredFromTheScaledDesignPlaces) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));

    EXPECT_EQ(screen->Sinistra, ScaledLeft(form->places[0].x()));
    EXPECT_EQ(screen->Passo, ScaledLeft(form->places[1].x()) - ScaledLeft(form->places[0].x()));
    if (GetParam() == 3) {
        EXPECT_EQ(screen->RigaAlta, ScaledTop(840));
        EXPECT_EQ(screen->RigaBassa, ScaledTop(4680));
    }
}

TEST_P(EachPictureScreen, NewScreenHasTheFrameHiddenAndOnlyThePicturesToClick) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));

    EXPECT_FALSE(screen->Shape1->isVisible());
    EXPECT_TRUE(picturesEnabled(true));
    EXPECT_FALSE(screen->Command1->isEnabled());

    // A marker number: if the click on the disabled button drew anything, it would be used up and
    // NothingDrawn() would fail.
    Random::Feed({kUntouched});
    click(screen->Command1);
    EXPECT_TRUE(speech.events().empty());
    EXPECT_TRUE(NothingDrawn());
}

TEST_P(EachPictureScreen, EveryWrongClickStopsCountsAndSaysNoRepeat) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));
    const ScorePanel& score = *screen->score;
    std::vector<int> clicks;
    for (int k = 1; k < PictureCount(GetParam()); ++k) clicks.push_back(k);
    // Picture 1 is clicked a second time, so that a repeated mistake on the same picture counts
    // again. For Form2 the clicks are 1, 2, 1 and make three mistakes.
    clicks.push_back(1);

    int mistakes = 0;
    for (int k : clicks) {
        SCOPED_TRACE(k);
        speech.clear();
        click(screen->Image1[k]);
        ++mistakes;
        EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("No! repeat!"))}));
        EXPECT_EQ(Modulo1::Errati, mistakes);
        EXPECT_EQ(score.EtichettaErrati->text(), QStringLiteral(" ") + QString::number(mistakes));
        EXPECT_TRUE(score.ComandoIconaNo->isVisible());
        EXPECT_FALSE(score.ComandoIconaSi->isVisible());
        EXPECT_TRUE(picturesEnabled(true));
        EXPECT_FALSE(screen->Shape1->isVisible());
        EXPECT_FALSE(screen->Command1->isEnabled());
    }
    EXPECT_EQ(Modulo1::Esatti, 0);
}

TEST_P(EachPictureScreen, AnsweredQuestionTakesNoClickButMouthStillRepeatsIt) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 2));
    answerRight();
    speech.clear();

    // Fed only now, because the right answer before it draws a number for the praise.
    Random::Feed({kUntouched});
    for (ImageBox* picture : screen->Image1) click(picture);
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_EQ(Modulo1::Errati, 0);

    click(screen->Bocca);
    // The mouth repeats the sentence of the question, not the praise that was spoken last.
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("this is a pencil."))}));
    EXPECT_TRUE(NothingDrawn());
    EXPECT_TRUE(screen->Shape1->isVisible());
    EXPECT_TRUE(picturesEnabled(false));
    EXPECT_TRUE(screen->Command1->isEnabled());
}

TEST_P(EachPictureScreen, MouthRepeatsTheOpenQuestionAndDrawsNothing) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));
    Random::Feed({kUntouched});

    click(screen->Bocca);

    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("this is a pencil."))}));
    EXPECT_TRUE(NothingDrawn());
    EXPECT_TRUE(picturesEnabled(true));
    EXPECT_EQ(Modulo1::Esatti + Modulo1::Errati, 0);
}

TEST_P(EachPictureScreen, NextButtonEnablesThePicturesAsksAgainWithoutStopAndDisablesItself) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));
    answerRight();
    speech.clear();

    if (GetParam() == 2) {
        nextQuestion(Question({{6, 4}, {7, 2}, {8, 5}}, 3, 3));
    } else {
        nextQuestion(Question({{6, 4}, {7, 2}, {8, 5}, {9, 1}, {10, 3}}, 3, 5));
    }

    // No stop comes before the sentence here, unlike after a click on a picture or on the mouth.
    // The target was fed as {6, 4}, colour 6 and object 4, hence the t-shirt.
    EXPECT_EQ(speech.events(), (Events{Said(QStringLiteral("this is a t-shirt."))}));
    EXPECT_TRUE(picturesEnabled(true));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_FALSE(screen->Shape1->isVisible());
    EXPECT_EQ(ShownIn(screen->Image1[0]).object, 4);
    EXPECT_EQ(ShownIn(screen->Image1[0]).colour, 6);
    EXPECT_EQ(SlotOf(screen->Image1[0]), 3);
}

TEST_P(EachPictureScreen, EveryQuestionShowsDifferentObjectsOnDistinctSlots) {
    const int count = PictureCount(GetParam());
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));
    std::set<int> targetSlots;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        for (int question = 0; question < 20; ++question) {
            // Command1 only works after a right answer, and the praise spoken for it is cleared so
            // that just the new question is left to check.
            answerRight();
            speech.clear();
            click(screen->Command1);
            std::set<int> objects;
            std::set<int> occupied;
            for (const ImageBox* picture : screen->Image1) {
                const ShownPicture shown = ShownIn(picture);
                EXPECT_GE(shown.colour, 1);
                EXPECT_LE(shown.colour, 12);
                objects.insert(shown.object);
                occupied.insert(SlotOf(picture));
            }
            // A set drops duplicates, so a size equal to the number of pictures means that no
            // object occurs twice. The same holds for the slots below, where a 0 would be a
            // picture off the grid.
            EXPECT_EQ(objects.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(objects.count(0), 0u);
            EXPECT_EQ(occupied.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(occupied.count(0), 0u);
            targetSlots.insert(SlotOf(screen->Image1[0]));
            ASSERT_EQ(spoken().size(), 1);
            EXPECT_EQ(spoken()[0], Sentences::ObjectSentence(ShownIn(screen->Image1[0]).object));
        }
    }
    // Over 12 * 20 = 240 questions the target must have stood on each slot at least once.
    EXPECT_EQ(targetSlots.size(), static_cast<std::size_t>(count));
}

TEST_P(EachPictureScreen, ReturnsFromVoiceScreenKeepThePicturesOnTheDesignSlots) {
    const int count = PictureCount(GetParam());
    openExercise(GetParam(), PlainQuestion(GetParam(), count));
    const double sinistra = screen->Sinistra;
    const double passo = screen->Passo;
    const double rigaAlta = screen->RigaAlta;
    const double rigaBassa = screen->RigaBassa;

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The six rounds go through each mix of 0, 1 or 2 finished questions with an open or an
        // answered one at the moment of leaving. The slot fed for the return changes as well: for
        // Form3 it runs 5, 4, 3, 2, 1, 5. A grid measured again from pictures that had already
        // moved would drift and fail below.
        for (int question = 0; question < round % 3; ++question) {
            answerRight();
            click(screen->Command1);
        }
        if (round % 2 == 1) answerRight();
        returnFromVoiceScreen(PlainQuestion(GetParam(), count - round % count));

        std::set<int> occupied;
        for (const ImageBox* picture : screen->Image1) {
            occupied.insert(SlotOf(picture));
            EXPECT_TRUE(screen->ARGradient1->rect().contains(picture->geometry()));
        }
        EXPECT_EQ(occupied.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(occupied.count(0), 0u);
        EXPECT_EQ(SlotOf(screen->Image1[0]), count - round % count);
        EXPECT_EQ(screen->Sinistra, sinistra);
        EXPECT_EQ(screen->Passo, passo);
        EXPECT_EQ(screen->RigaAlta, rigaAlta);
        EXPECT_EQ(screen->RigaBassa, rigaBassa);
    }
}

TEST_P(EachPictureScreen, ReturnAfterAnAnswerBringsTheNewQuestionStillLocked) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 1));
    answerRight();

    returnFromVoiceScreen(PlainQuestion(GetParam(), 2));

    EXPECT_FALSE(screen->Shape1->isVisible());
    // The return draws a new question and hides the frame, but the pictures stay locked as they
    // were left. The user has to press Command1, which draws yet another question and unlocks
    // them.
    EXPECT_TRUE(picturesEnabled(false));
    EXPECT_TRUE(screen->Command1->isEnabled());
    EXPECT_EQ(SlotOf(screen->Image1[0]), 2);
    EXPECT_EQ(spoken().last(), QStringLiteral("this is a pencil."));

    nextQuestion(PlainQuestion(GetParam(), 1));
    EXPECT_TRUE(picturesEnabled(true));
    EXPECT_FALSE(screen->Command1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Exercises2And3, EachPictureScreen, ::testing::Values(2, 3), FormName);

// Sposta: which slot (from 1) each picture stands on for a `Posto`.
struct SpostaCase {
    int number;
    int posto;
    // The index is the picture and the value its slot. The target changes places with the picture
    // that belongs on slot Posto, and the rest stay: with Posto 4 of 5 the list is {4, 2, 3, 1,
    // 5}.
    std::vector<int> slotOfPicture;
};

void PrintTo(const SpostaCase& c, std::ostream* out) {
    *out << "Form" << c.number << " Posto " << c.posto;
}

class Sposta : public PictureScreenTest, public ::testing::WithParamInterface<SpostaCase> {
protected:
    // The question before draws another slot, so every place is set anew.
    void openAtPosto() {
        const SpostaCase& c = GetParam();
        const int count = PictureCount(c.number);
        // Gives a slot other than the wanted one: of 3 slots, Posto 1 opens on 2 and Posto 3 wraps
        // round to 1. Had both questions used the same slot, a Sposta that moved nothing would
        // pass.
        openExercise(c.number, PlainQuestion(c.number, c.posto % count + 1));
        answerRight();
        nextQuestion(PlainQuestion(c.number, c.posto));
    }
};

TEST_P(Sposta, PutsEveryPictureExactlyOnItsSlotOfTheGrid) {
    openAtPosto();
    const SpostaCase& c = GetParam();
    for (std::size_t k = 0; k < c.slotOfPicture.size(); ++k) {
        SCOPED_TRACE(k);
        const QPointF slot = SlotPlace(c.slotOfPicture[k]);
        EXPECT_EQ(Desktop::LeftOf(screen->Image1[k]), slot.x());
        EXPECT_EQ(Desktop::TopOf(screen->Image1[k]), slot.y());
        const Slot& grid = form->grid[c.slotOfPicture[k] - 1];
        // The places above were worked out by the test; this ties the same picture to the screen's
        // own grid fields.
        EXPECT_EQ(Desktop::LeftOf(screen->Image1[k]),
                  screen->Sinistra + grid.column * screen->Passo);
        if (c.number == 3) {
            EXPECT_EQ(Desktop::TopOf(screen->Image1[k]),
                      grid.upper ? screen->RigaAlta : screen->RigaBassa);
        }
    }
}

TEST_P(Sposta, RightAnswerFramesExactlyTheTargetWhereverItStands) {
    openAtPosto();
    speech.clear();
    Random::Feed({Random::ForDraw1(6, 10)});

    answerRight();

    EXPECT_TRUE(screen->Shape1->isVisible());
    EXPECT_EQ(screen->Shape1->geometry(), screen->Image1[0]->geometry());
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("fantastic!!"))}));
    EXPECT_TRUE(picturesEnabled(false));
    EXPECT_TRUE(screen->Command1->isEnabled());
    // Two, because openAtPosto() has already answered one question.
    EXPECT_EQ(Modulo1::Esatti, 2);
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral(" 2"));
    EXPECT_TRUE(screen->score->ComandoIconaSi->isVisible());
    EXPECT_FALSE(screen->score->ComandoIconaNo->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    ThreeAndFiveSlots, Sposta,
    ::testing::Values(SpostaCase{2, 1, {1, 2, 3}}, SpostaCase{2, 2, {2, 1, 3}},
                      SpostaCase{2, 3, {3, 2, 1}}, SpostaCase{3, 1, {1, 2, 3, 4, 5}},
                      SpostaCase{3, 2, {2, 1, 3, 4, 5}}, SpostaCase{3, 3, {3, 2, 1, 4, 5}},
                      SpostaCase{3, 4, {4, 2, 3, 1, 5}}, SpostaCase{3, 5, {5, 2, 3, 4, 1}}),
    [](const ::testing::TestParamInfo<SpostaCase>& info) {
        return "Form" + std::to_string(info.param.number) + "Posto" +
               std::to_string(info.param.posto);
    });

struct PraiseCase {
    int number;
    int drawn;
    const char* praise;
};

void PrintTo(const PraiseCase& c, std::ostream* out) {
    *out << "Form" << c.number << " praise " << c.drawn;
}

class Praise : public PictureScreenTest, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(Praise, RightAnswerStopsThenSaysTheDrawnPraise) {
    openExercise(GetParam().number, PlainQuestion(GetParam().number, 2));
    // One number for the praise and then the marker, so a right answer that drew twice would be
    // noticed.
    Random::Feed({Random::ForDraw1(GetParam().drawn, 10), kUntouched});

    answerRight();

    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QString::fromLatin1(GetParam().praise))}));
    EXPECT_EQ(Modulo1::Complimento, QString::fromLatin1(GetParam().praise));
    EXPECT_TRUE(NothingDrawn());
}

INSTANTIATE_TEST_SUITE_P(Phrases, Praise,
                         ::testing::Values(PraiseCase{2, 1, "okey!!"},
                                           PraiseCase{2, 3, "welldone!!"},
                                           PraiseCase{2, 10, "you are fantastic!!"},
                                           PraiseCase{3, 2, "congratulations!!"},
                                           PraiseCase{3, 9, "great!!"}));

TEST_F(PictureScreenTest, Form2DrawsColourThenObjectPerPictureThenTheSlot) {
    // The second picture draws its object again once, the third twice.
    openExercise(2, Question({{5, 2}, {7, 2, 4}, {9, 2, 4, 1}}, 2, 3));
    Random::Feed({kUntouched});

    EXPECT_EQ(ShownIn(screen->Image1[0]).object, 2);
    EXPECT_EQ(ShownIn(screen->Image1[0]).colour, 5);
    EXPECT_EQ(ShownIn(screen->Image1[1]).object, 4);
    EXPECT_EQ(ShownIn(screen->Image1[1]).colour, 7);
    EXPECT_EQ(ShownIn(screen->Image1[2]).object, 1);
    EXPECT_EQ(ShownIn(screen->Image1[2]).colour, 9);
    // Form2 leaves the colour of the last picture in Estratto1, and the objects of the first two
    // in Estratto2 and Estratto3. In Form3 the three hold the objects of the first three pictures.
    EXPECT_EQ(Modulo1::Estratto1, 9);
    EXPECT_EQ(Modulo1::Estratto2, 2);
    EXPECT_EQ(Modulo1::Estratto3, 4);
    EXPECT_EQ(SlotOf(screen->Image1[0]), 2);
    EXPECT_EQ(SlotOf(screen->Image1[1]), 1);
    EXPECT_EQ(SlotOf(screen->Image1[2]), 3);
    EXPECT_TRUE(NothingDrawn());
}

TEST_F(PictureScreenTest, Form3DrawsEveryObjectOnceWithItsColourFirstThenTheSlot) {
    // Each picture draws until it gets a free object: the third passes over 5 and 3 and takes 1,
    // and the last passes over 3, 5, 1 and 2 and takes 4. The final 4 is the slot, so the target
    // and the fourth picture change places.
    openExercise(3,
                 Question({{1, 3}, {2, 3, 5}, {3, 5, 3, 1}, {4, 1, 2}, {5, 3, 5, 1, 2, 4}}, 4, 5));
    Random::Feed({kUntouched});

    const int objects[] = {3, 5, 1, 2, 4};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ShownIn(screen->Image1[k]).object, objects[k]);
        EXPECT_EQ(ShownIn(screen->Image1[k]).colour, k + 1);
        EXPECT_TRUE(screen->Image1[k]->hasPicture());
    }
    EXPECT_EQ(Modulo1::Estratto1, 3);
    EXPECT_EQ(Modulo1::Estratto2, 5);
    EXPECT_EQ(Modulo1::Estratto3, 1);
    EXPECT_EQ(SlotOf(screen->Image1[0]), 4);
    EXPECT_EQ(SlotOf(screen->Image1[3]), 1);
    EXPECT_TRUE(NothingDrawn());
}

}  // namespace
