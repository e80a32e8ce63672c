/*
 * Tests the Form7 screen from the outside: a test feeds the random numbers a question will take,
 * opens the screen or clicks its controls, then reads back pictures, captions, places, speech
 * events and the counters in Modulo1. A number fed last and expected to stay unused shows that a
 * step drew no more than it should. Numbers have to be fed before the action that draws them, and
 * the helpers that measure places need openExercise to have run first. The target picture is
 * Image1[0] in whichever slot it stands, so a right answer is a click on that control.
 */
#include <QImage>
#include <QSet>
#include <optional>
#include <ostream>
#include <set>

#include "exercises/Form7.h"
#include "exercises/Sentences.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/controls/Shape.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormImposta.h"
#include "shell/speech/Bocca.h"
#include "support/ColourDraws.h"
#include "support/DesignPlaces.h"
#include "support/NearColour.h"
#include "support/QtPrinters.h"
#include "support/ScreenFixture.h"
#include "support/ShownPicture.h"

namespace {

using Events = std::vector<SpeechEvent>;

constexpr int kDesignWidth = 10215;
constexpr int kDesignHeight = 7230;
constexpr int kW = 3015;
constexpr int kH = 2895;
// The design left edges of the three slots, and the rows of pictures and words.
constexpr int kColumns[] = {480, 3720, 6960};
constexpr int kPictureTop = 360;
constexpr int kWordTop = 3360;
constexpr int kWordHeight = 855;

// One colour, the first free objects, the target on `posto`.
ColourDraws PlainQuestion(int posto) { return {1, 1, 1, {2, 3}, posto}; }

// Holds the opened form and its scaled places for one test. Both start empty, so a helper called
// before openExercise would dereference a null pointer or an empty optional.
class Form7Test : public ScreenFixture {
protected:
    // A fixed seed makes the draws that no test feeds, such as those of the 150-question loop,
    // come out the same on each run.
    Form7Test() { Random::Seed(17); }

    Form7* openExercise(const ColourDraws& draws) {
        // Fed before opening, because the form draws its first question as it opens. kUntouched
        // goes in last: a question that took one number too many would use it up, and NothingDrawn
        // would fail.
        Random::Feed(NumbersOf(draws, 3, {kUntouched}));
        screen = open<Form7>(ScreenId::Form7);
        places.emplace(*screen, kDesignWidth, kDesignHeight);
        return screen;
    }

    // The slot (from 1) the picture stands on, 0 for none: the grid measured
    // from the first two scaled columns.
    int SlotOf(const QWidget* picture) const {
        // In twips the third column is exactly 480 + 2 * 3240 = 6960, but once edges are rounded
        // to whole pixels it may differ from the first edge plus two steps. The form places by
        // steps, so the expected place is computed the same way.
        const double left = places->Left(kColumns[0]);
        const double step = places->Left(kColumns[1]) - left;
        for (int k = 1; k <= 3; ++k) {
            if (Desktop::LeftOf(picture) == left + (k - 1) * step &&
                Desktop::TopOf(picture) == places->Top(kPictureTop)) {
                return k;
            }
        }
        return 0;
    }

    // Every word label stands in its row under its own picture and names it.
    void ExpectWordsUnderTheirPictures() const {
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const Label* word = screen->Label3[k];
            const ShownPicture shown = ShownIn(screen->Image1[k]);
            // The expected caption is built from the picture on show, so a label updated without
            // its picture, or the other way round, fails.
            EXPECT_EQ(word->text(), Modulo1::WordCaption(shown.colour, shown.object));
            // Compared with the picture and not with kColumns, because a question may have moved
            // picture k to another slot.
            EXPECT_EQ(word->x(), screen->Image1[k]->x());
            EXPECT_EQ(word->geometry().size(), places->Rect({0, 0, kW, kWordHeight}).size());
            EXPECT_EQ(Desktop::TopOf(word), places->Top(kWordTop));
        }
    }

    void answerRight() { click(screen->Image1[0]); }
    // The praise draws a number too; after it nothing more may be drawn.
    void answerRightThenDrawNothing() {
        // The first number makes the praise draw come out as 1 of 10; kUntouched behind it then
        // guards the steps that follow.
        Random::Feed({Random::ForDraw1(1, 10), kUntouched});
        answerRight();
    }

    void nextQuestion(const ColourDraws& draws) {
        Random::Feed(NumbersOf(draws, 3, {kUntouched}));
        click(screen->Command1);
    }

    bool picturesEnabled(bool enabled) const {
        for (const ImageBox* picture : screen->Image1) {
            if (picture->isEnabled() != enabled) return false;
        }
        return true;
    }

    QStringList captions() const {
        QStringList texts;
        for (const Label* word : screen->Label3) texts << word->text();
        return texts;
    }

    Form7* screen = nullptr;
    std::optional<DesignPlaces> places;
};

TEST_F(Form7Test, ControlsStandAtTheirScaledDesignPlaces) {
    openExercise(PlainQuestion(1));

    EXPECT_EQ(screen->ARGradient1->geometry(), places->Rect({0, 0, 10215, 7215}));
    EXPECT_EQ(screen->Bocca->geometry(), places->Rect({4200, 4560, 2535, 1695}));
    EXPECT_EQ(screen->Command1->geometry(), places->Rect({7320, 5040, 1935, 1095}));
    EXPECT_EQ(screen->score->PicturesattiErrati->geometry(), places->Rect({480, 4680, 3375, 1335}));
    // The frame starts 120 twips left of and above the first picture's place. After a right answer
    // it lies on the target, which the Sposta test checks.
    EXPECT_EQ(screen->Shape1->geometry(), places->Rect({360, 240, kW, kH}));
    // The first question puts the pictures, and the words under them, on the
    // grid measured from the first two columns.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QRect picture = places->Rect({kColumns[k], kPictureTop, kW, kH});
        EXPECT_EQ(screen->Image1[k]->y(), picture.y());
        EXPECT_EQ(screen->Image1[k]->size(), picture.size());
        EXPECT_EQ(SlotOf(screen->Image1[k]), k + 1);
        const QRect word = places->Rect({kColumns[k], kWordTop, kW, kWordHeight});
        EXPECT_EQ(screen->Label3[k]->y(), word.y());
        EXPECT_EQ(screen->Label3[k]->size(), word.size());
        EXPECT_EQ(screen->Label3[k]->x(), screen->Image1[k]->x());
    }
    // The form keeps its grid as a left edge and a step; unscaled these would be 480 and 3240.
    EXPECT_EQ(screen->Sinistra, places->Left(480));
    EXPECT_EQ(screen->Passo, places->Left(3720) - places->Left(480));
}

TEST_F(Form7Test, WordLabelsAreWhiteFramedCentredArialBoldWithoutAClick) {
    openExercise(PlainQuestion(1));

    for (Label* word : screen->Label3) {
        EXPECT_EQ(word->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(word->font().pointSizeF(), 18);
        EXPECT_TRUE(word->font().bold());
        EXPECT_EQ(word->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QImage painted = word->grab().toImage();
        // The left edge at half height lies on the black frame. The second point, two in from the
        // left and two up from the bottom row, lies inside the frame and clear of the centred
        // text.
        ExpectNear(painted.pixelColor(0, painted.height() / 2), Qt::black);
        ExpectNear(painted.pixelColor(2, painted.height() - 3), Qt::white);
    }

    const QStringList before = captions();
    speech.clear();
    Random::Feed({kUntouched});
    for (Label* word : screen->Label3) click(word);
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(Modulo1::Esatti + Modulo1::Errati, 0);
    EXPECT_TRUE(NothingDrawn());
}

TEST_F(Form7Test, ColoursAndAnEnabledNextButtonAtTheStart) {
    openExercise(PlainQuestion(1));

    const QImage background = screen->ARGradient1->grab().toImage();
    // Visual Basic colour values keep red in the lowest byte and blue in the third, so 0x0080FFFF
    // is a light yellow and 0x000000FF is red. The gradient is sampled in its top and bottom rows.
    ExpectNear(background.pixelColor(1, 0), VbColor(0x0080FFFF));
    ExpectNear(background.pixelColor(1, background.height() - 1), VbColor(0x000000FF));
    ExpectNear(screen->Command1->grab().toImage().pixelColor(5, 5), VbColor(0x000000FF));
    EXPECT_TRUE(screen->Command1->isEnabled());
    EXPECT_FALSE(screen->Shape1->isVisible());
    EXPECT_TRUE(screen->mnuEs[7]->isChecked());
}

// A form that is built but not opened still has its design layout: no scaling, each twip measure
// turned into pixels on its own, and no question drawn into the captions.
TEST_F(Form7Test, NotYetShownTheWordsStandUnderThePicturesWithTheirDesignCaption) {
    Form7 unshown;
    ASSERT_EQ(unshown.Label3.size(), 3u);
    const auto atDesign = [](const Twips& place) {
        return QRect(Desktop::ToPixels(place.left), Desktop::ToPixels(place.top),
                     Desktop::ToPixels(place.width), Desktop::ToPixels(place.height));
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(unshown.Label3[k]->text(), QStringLiteral("Label3"));
        EXPECT_EQ(unshown.Label3[k]->geometry(),
                  atDesign({kColumns[k], kWordTop, kW, kWordHeight}));
        EXPECT_EQ(unshown.Image1[k]->geometry(), atDesign({kColumns[k], kPictureTop, kW, kH}));
    }
    EXPECT_TRUE(unshown.Command1->isEnabled());
}

// One question as drawn, and what the screen then shows and says.
struct DrawCase {
    const char* name;
    // Kind, colour, object, further draws, slot: the colour comes before the object here, the
    // reverse of the pairs in pictures.
    ColourDraws draws;
    // Object and colour of Image1(0), Image1(1), Image1(2).
    std::vector<std::pair<int, int>> pictures;
    // Compared character by character, so the leading and doubled spaces count.
    QStringList captions;
    // The first further draw that was accepted: an object when the colour is shared, a colour when
    // the object is.
    int estratto3;
    const char* sentence;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class Draws : public Form7Test, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draws, EachPictureAndItsWordsFollowTheDrawsInOrder) {
    const DrawCase& c = GetParam();
    openExercise(c.draws);

    EXPECT_TRUE(NothingDrawn());
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ShownIn(screen->Image1[k]).object, c.pictures[k].first);
        EXPECT_EQ(ShownIn(screen->Image1[k]).colour, c.pictures[k].second);
        EXPECT_TRUE(screen->Image1[k]->hasPicture());
    }
    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(Modulo1::Estratto1, c.draws.colour);
    EXPECT_EQ(Modulo1::Estratto2, c.draws.object);
    EXPECT_EQ(Modulo1::Estratto3, c.estratto3);
    EXPECT_EQ(SlotOf(screen->Image1[0]), c.draws.posto);
    EXPECT_EQ(speech.events(),
              (Events{Stopped(), Said(QStringLiteral("exercise 7. click on the objet.")),
                      Said(QString::fromLatin1(c.sentence))}));
}

// In OneColourRedrawn colour 1 and object 1 come first. The further draws 1, 4, 1, 4, 2 give 4 for
// the second picture, because 1 is taken, and 2 for the third, because 1 and 4 are.
// OneObjectRedrawn does the same with colours: 12 is refused, 3 stands, 12 and 3 are refused, 8
// stands. OrangeTarget checks the article "an" before a vowel.
INSTANTIATE_TEST_SUITE_P(WordedQuestions, Draws,
                         ::testing::Values(
                             // Both further pictures first draw objects already shown.
                             DrawCase{"OneColourRedrawn",
                                      {1, 1, 1, {1, 4, 1, 4, 2}, 1},
                                      {{1, 1}, {4, 1}, {2, 1}},
                                      {" red  pencil", " red  t-shirt", " red  box"},
                                      4,
                                      "this is a  red pencil."},
                             DrawCase{"OneObjectRedrawn",
                                      {2, 12, 4, {12, 3, 12, 3, 8}, 2},
                                      {{4, 12}, {4, 3}, {4, 8}},
                                      {" light blue  t-shirt", " white  t-shirt", " grey  t-shirt"},
                                      3,
                                      "this is a  light blue t-shirt."},
                             DrawCase{"OrangeTarget",
                                      {2, 4, 3, {9, 10}, 3},
                                      {{3, 4}, {3, 9}, {3, 10}},
                                      {" orange  book", " brown  book", " pink  book"},
                                      9,
                                      "this is an  orange book."}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             return info.param.name;
                         });

// Which slot (from 1) each picture stands on for a `Posto`.
struct SpostaCase {
    int posto;
    std::vector<int> slotOfPicture;
};

void PrintTo(const SpostaCase& c, std::ostream* out) { *out << "Posto " << c.posto; }

class Sposta : public Form7Test, public ::testing::WithParamInterface<SpostaCase> {};

TEST_P(Sposta, WordsFollowTheirPicturesToEverySlot) {
    const SpostaCase& c = GetParam();
    // The question before puts the target elsewhere, so every place is set anew.
    openExercise(PlainQuestion(c.posto % 3 + 1));
    answerRight();
    nextQuestion({2, 6, 5, {7, 8}, c.posto});

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(SlotOf(screen->Image1[k]), c.slotOfPicture[k]);
    }
    ExpectWordsUnderTheirPictures();
    EXPECT_EQ(screen->Label3[0]->text(), QStringLiteral(" blue  car"));
    answerRight();
    EXPECT_EQ(screen->Shape1->geometry(), screen->Image1[0]->geometry());
}

// The target goes to slot Posto and the picture whose slot it takes goes to slot 1. For Posto 3
// the slots are 3, 2, 1, so the second picture stays where it was.
INSTANTIATE_TEST_SUITE_P(ThreeSlotsOfExercise7, Sposta,
                         ::testing::Values(SpostaCase{1, {1, 2, 3}}, SpostaCase{2, {2, 1, 3}},
                                           SpostaCase{3, {3, 2, 1}}),
                         [](const ::testing::TestParamInfo<SpostaCase>& info) {
                             return "Posto" + std::to_string(info.param.posto);
                         });

TEST_F(Form7Test, QuestionIsSpokenOnlyOncePicturesAndWordsStandInPlace) {
    openExercise(PlainQuestion(1));
    answerRight();
    int checked = 0;
    // The hook reads the places at the moment the sentence is spoken; a check after the click
    // could not tell whether the pictures were moved before or after it.
    speech.onSpeak = [&](const speech::Utterance& utterance) {
        if (utterance.text != QStringLiteral("this is a  purple t-shirt.")) return;
        ++checked;
        EXPECT_EQ(SlotOf(screen->Image1[0]), 3);
        ExpectWordsUnderTheirPictures();
    };

    nextQuestion({1, 11, 4, {5, 3}, 3});

    // Without this count the test would pass even if the sentence were not spoken and the hook had
    // checked nothing.
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(captions(), (QStringList{" purple  t-shirt", " purple  car", " purple  book"}));
}

TEST_F(Form7Test, NextButtonSkipsTheFirstQuestionThenLocksUntilARightAnswer) {
    openExercise(PlainQuestion(1));
    speech.clear();

    nextQuestion({2, 8, 2, {1, 2}, 2});

    // A later question says its sentence alone, without the stop and the title that come on
    // opening.
    EXPECT_EQ(speech.events(), (Events{Said(QStringLiteral("this is a  grey box."))}));
    EXPECT_EQ(captions(), (QStringList{" grey  box", " red  box", " yellow  box"}));
    EXPECT_EQ(SlotOf(screen->Image1[0]), 2);
    EXPECT_TRUE(NothingDrawn());
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_TRUE(picturesEnabled(true));
    EXPECT_EQ(Modulo1::Esatti + Modulo1::Errati, 0);
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->score->ComandoIconaSi->isVisible());

    speech.clear();
    // The click on the locked button adds no event and draws nothing, so the two events below come
    // from the wrong picture alone. A wrong answer leaves the button locked.
    Random::Feed({kUntouched});
    click(screen->Command1);
    click(screen->Image1[2]);
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("No! repeat!"))}));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_TRUE(NothingDrawn());

    answerRight();
    EXPECT_TRUE(screen->Command1->isEnabled());
    // The pictures stay disabled until the next question, so one question cannot be answered
    // twice.
    EXPECT_TRUE(picturesEnabled(false));
    nextQuestion(PlainQuestion(1));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_TRUE(picturesEnabled(true));
}

TEST_F(Form7Test, MouthRepeatsOnlyTheColourSentenceOpenOrAnswered) {
    openExercise({2, 6, 2, {3, 7}, 2});
    const Events repeat{Stopped(), Said(QStringLiteral("this is a  blue box."))};
    speech.clear();
    Random::Feed({kUntouched});

    click(screen->Bocca);
    EXPECT_EQ(speech.events(), repeat);

    answerRightThenDrawNothing();
    speech.clear();
    click(screen->Bocca);
    EXPECT_EQ(speech.events(), repeat);
    EXPECT_TRUE(picturesEnabled(false));
    EXPECT_EQ(captions(), (QStringList{" blue  box", " white  box", " green  box"}));
    EXPECT_EQ(Modulo1::Estratto3, 3);
    EXPECT_TRUE(NothingDrawn());
}

TEST_F(Form7Test, ReturnFromVoiceScreenBringsNewWordsUnderTheirPictures) {
    openExercise(PlainQuestion(1));
    choose(screen->mnuImposta);
    auto* voiceScreen = dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    ASSERT_NE(voiceScreen, nullptr);
    // Fed before the voice screen is left, because the return draws a new question: object 5 in
    // colours 9, 10 and 11, with the target in slot 3.
    Random::Feed(NumbersOf({2, 9, 5, {10, 11}, 3}, 3, {kUntouched}));

    click(voiceScreen->BottoneEsci);
    settle();

    EXPECT_EQ(captions(), (QStringList{" brown  car", " pink  car", " purple  car"}));
    EXPECT_EQ(SlotOf(screen->Image1[0]), 3);
    ExpectWordsUnderTheirPictures();
    EXPECT_EQ(spoken().last(), QStringLiteral("this is a  brown car."));
    EXPECT_TRUE(NothingDrawn());
}

TEST_F(Form7Test, EveryQuestionNamesEachPictureAndTheTargetOnce) {
    openExercise(PlainQuestion(1));
    int oneColour = 0;
    int oneObject = 0;
    for (int question = 0; question < 150; ++question) {
        answerRight();
        click(screen->Command1);

        ExpectWordsUnderTheirPictures();
        const QString target = Modulo1::WordCaption(Modulo1::Estratto1, Modulo1::Estratto2);
        const QStringList words = captions();
        EXPECT_EQ(words.count(target), 1);
        EXPECT_EQ(words[0], target);
        EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), 3);
        std::set<int> colours;
        std::set<int> objects;
        for (const ImageBox* picture : screen->Image1) {
            colours.insert(ShownIn(picture).colour);
            objects.insert(ShownIn(picture).object);
        }
        // The kind is judged from what is shown: one shared colour demands three objects, and
        // otherwise one object must appear in three colours.
        if (colours.size() == 1) {
            ++oneColour;
            EXPECT_EQ(objects.size(), 3u);
        } else {
            ++oneObject;
            EXPECT_EQ(objects.size(), 1u);
            EXPECT_EQ(colours.size(), 3u);
        }
    }
    // The two counters add up to 150, so each has to lie between 41 and 109; a choice stuck on one
    // kind fails.
    EXPECT_GT(oneColour, 40);
    EXPECT_GT(oneObject, 40);
}

}  // namespace
