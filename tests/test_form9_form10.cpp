/*
 * Drives the word exercises 9 and 10 through real clicks and checks what is said, counted,
 * coloured and locked. Both screens share one class, so most tests run once per exercise number,
 * with the differences held in two design tables. The path of a test is to describe a question,
 * turn it into the numbers the screen will draw, feed these to the generator, then open the screen
 * or press the next button. The feeding must come first, because the screen draws its question
 * during that very step. Behind the last number a test can put a mark, which shows whether the
 * screen drew exactly as many numbers as expected.
 */
#include <QFont>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>

#include "ScreenFactory.h"
#include "exercises/ScorePanel.h"
#include "exercises/WordScreen.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormImposta.h"
#include "shell/speech/Bocca.h"
#include "support/QtPrinters.h"
#include "support/ScreenFixture.h"

namespace {

using Events = std::vector<SpeechEvent>;

// The colour numbers hold blue in the high byte and red in the low one, so 0x000000FF is red and
// 0x00FF0000 in the tables below is blue.
const QColor kWhite = VbColor(0x00FFFFFF);
const QColor kRed = VbColor(0x000000FF);

// What the tests know of a word screen from its design, in twips.
struct WordForm {
    int number;
    // Spoken when the screen opens and again on the return from the voice screen, but not before
    // the later questions.
    const char* title;
    // The places of Label1(0) to Label1(4).
    std::array<QPoint, 5> words;
    // Left, top, width and height, as in the other rectangles here. The tables are filled by
    // position, so a new field must go into both of them at the same place.
    QRect gradient;
    // The colour at the top edge of the background; fincolor is the one at the bottom edge.
    QColor color;
    QColor fincolor;
    QRect bocca;
    QRect next;
    QColor nextBack;
    QPoint score;
};

// The index order is not the order on the screen: Label1(1) stands at 120 and is the top box, with
// Label1(0) below it at 1200. The same holds for kForm10.
const WordForm kForm9{9,
                      "exercise 9. click on the word.",
                      {{{360, 1200}, {360, 120}, {360, 2280}, {360, 3360}, {360, 4440}}},
                      {0, 0, 9495, 6015},
                      VbColor(0x00FF8080),
                      VbColor(0x00FF0000),
                      {5760, 2280, 2295, 1335},
                      {6000, 4320, 1935, 1095},
                      VbColor(0x00FF0000),
                      {5280, 120}};
const WordForm kForm10{10,
                       "exercise 10. click on the word.",
                       {{{120, 1440}, {120, 360}, {120, 2520}, {120, 3600}, {120, 4680}}},
                       {0, 0, 8775, 6615},
                       VbColor(0x00C0E0FF),
                       VbColor(0x000040C0),
                       {5400, 2520, 2295, 1335},
                       {5280, 4800, 1935, 1095},
                       VbColor(0x000080FF),
                       {4680, 360}};

// Any number other than 9 gives the table of exercise 10, so a third exercise would need its own
// case here.
const WordForm& FormOf(int number) { return number == 9 ? kForm9 : kForm10; }

// Gives readable test names such as Form9 and Form10 instead of running indexes. The test library
// accepts only letters, digits and underscores in them.
std::string FormName(const ::testing::TestParamInfo<int>& info) {
    return "Form" + std::to_string(info.param);
}

// The right box counts from 0 while the draws count from 1, so box 0 is fed as draw 1 of 5 and box
// 4 as draw 5 of 5.
double ForDraw0(int k) { return Random::ForDraw1(k + 1, 5); }

// One question: the first draw (Form9: the object, Form10: the object of
// word 0), then the colour or object of each word with its re-draws, then the
// right box.
struct Question {
    int common;
    // One list per word, in box order. The last value of a list is the one the word keeps; those
    // before it repeat an earlier word and are rejected. With {7, 5, 2} after the colours 5 and 7,
    // the word ends up with 2.
    std::vector<std::vector<int>> words;
    int right;
};

// Lays out the numbers in the exact order in which the screen asks for them; a wrong order or
// range would make it show other words. PlainQuestion(10, 3) becomes object 1 of 5, colour 10 of
// 12, objects 2, 3, 4 and 5 of 5, and finally 4 of 5 for box 3.
std::vector<double> Numbers(int number, const Question& q) {
    std::vector<double> numbers{Random::ForDraw1(q.common, 5)};
    for (std::size_t w = 0; w < q.words.size(); ++w) {
        // Form9 draws colours for every word, Form10 the colour for word 0 only.
        const int range = (number == 9 || w == 0) ? 12 : 5;
        for (int value : q.words[w]) numbers.push_back(Random::ForDraw1(value, range));
    }
    numbers.push_back(ForDraw0(q.right));
    return numbers;
}

// A question without re-draws: on Form9 word k shows colour k + 1 on the book,
// on Form10 object k + 1 in pink.
Question PlainQuestion(int number, int right) {
    if (number == 9) return {3, {{1}, {2}, {3}, {4}, {5}}, right};
    return {1, {{10}, {2}, {3}, {4}, {5}}, right};
}

// The caption of word k in a plain question.
QString CaptionOf(int number, int k) {
    // WordCaption takes the colour first and the object second. The fixed 3 and the fixed 10 must
    // match PlainQuestion: box 1 reads yellow book on exercise 9 and pink box on exercise 10.
    if (number == 9) return Modulo1::WordCaption(k + 1, 3);
    return Modulo1::WordCaption(10, k + 1);
}

class WordScreenTest : public ScreenFixture {
protected:
    // A fixed seed keeps the draws that a test does not feed, such as the choice of praise, the
    // same from run to run.
    WordScreenTest() { Random::Seed(5); }

    // Feeds before opening, because the screen draws its first question while it opens. It also
    // sets screen and form, which the other helpers need, so it has to be called before them.
    WordScreen* openExercise(int number, const Question& question) {
        Random::Feed(Numbers(number, question));
        screen = open<WordScreen>(ExerciseScreenId(number));
        form = &FormOf(number);
        return screen;
    }

    // Works only while Command1 is enabled, that is in the first question or after a right answer.
    // In a later open question the button is locked.
    void nextQuestion(const Question& question) {
        Random::Feed(Numbers(form->number, question));
        click(screen->Command1);
    }

    void answerRight() { click(screen->Label1[screen->ParolaGiusta]); }

    // Takes the box after the right one and wraps round, so right box 4 leads to a click on box 0.
    void answerWrong() { click(screen->Label1[(screen->ParolaGiusta + 1) % 5]); }

    // Goes to the voice screen and back, which makes the exercise ask a new question. The numbers
    // are fed only once the voice screen is loaded, and the speech is cleared just before leaving
    // it, so that the events afterwards belong to the return alone. A failed ASSERT ends this
    // helper but not the test that called it.
    void returnFromVoiceScreen(const Question& question) {
        choose(screen->mnuImposta);
        auto* voiceScreen = dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
        ASSERT_NE(voiceScreen, nullptr);
        Random::Feed(Numbers(form->number, question));
        speech.clear();
        click(voiceScreen->BottoneEsci);
        settle();
    }

    // True only if the five boxes agree. With some open and some locked it is false for either
    // argument, so a false result for true does not mean that they are locked.
    bool boxesEnabled(bool enabled) const {
        for (const Label* box : screen->Label1) {
            if (box->isEnabled() != enabled) return false;
        }
        return true;
    }

    // The back colour of every box, Label1(0) first.
    std::vector<QColor> backColours() const {
        std::vector<QColor> colours;
        for (const Label* box : screen->Label1) {
            colours.push_back(box->palette().color(QPalette::Window));
        }
        return colours;
    }

    // The index of the one red box, or a negative number for five white ones.
    static std::vector<QColor> AllWhiteBut(int red) {
        std::vector<QColor> colours(5, kWhite);
        if (red >= 0) colours[red] = kRed;
        return colours;
    }

    // Null until a test opens a screen. After Navigator::Reset a test has to open the screen again
    // before it uses this pointer or a helper that reads it.
    WordScreen* screen = nullptr;
    const WordForm* form = nullptr;
};

// Turns the pixel geometry back into twips, so that it can be compared with the design tables. The
// casts drop any fraction.
QRect TwipsOf(const QWidget* control) {
    return QRect(static_cast<int>(Desktop::LeftOf(control)),
                 static_cast<int>(Desktop::TopOf(control)),
                 static_cast<int>(Desktop::ToTwips(control->width())),
                 static_cast<int>(Desktop::ToTwips(control->height())));
}

class EachWordScreen : public WordScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(EachWordScreen, ControlsStandAtTheirDesignPlacesWithTheirLook) {
    const WordForm& design = FormOf(GetParam());
    // Built but not opened, so no question is drawn and the controls still show their design
    // state, such as the caption Label1.
    std::unique_ptr<ScreenBase> built(CreateScreen(ExerciseScreenId(GetParam())));
    auto* words = dynamic_cast<WordScreen*>(built.get());
    ASSERT_NE(words, nullptr);

    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Label* box = words->Label1[k];
        EXPECT_EQ(TwipsOf(box), QRect(design.words[k], QSize(3975, 975)));
        EXPECT_EQ(box->text(), QStringLiteral("Label1"));
        EXPECT_EQ(box->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(box->font().pointSizeF(), 21.75);
        EXPECT_TRUE(box->font().bold());
        EXPECT_TRUE(box->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(box->palette().color(QPalette::Window), kWhite);
        EXPECT_EQ(box->frameShape(), QFrame::Box);
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->parentWidget(), words->ARGradient1);
    }
    EXPECT_EQ(TwipsOf(words->ARGradient1), design.gradient);
    EXPECT_EQ(TwipsOf(words->Bocca), design.bocca);
    EXPECT_EQ(TwipsOf(words->Command1), design.next);
    EXPECT_TRUE(words->Command1->isEnabled());
    ASSERT_NE(words->score, nullptr);
    EXPECT_EQ(TwipsOf(words->score->PicturesattiErrati).topLeft(), design.score);

    // Between the words and the score panel the background shows from top to bottom.
    const QImage background = words->ARGradient1->grab().toImage();
    // grab() paints the child controls too, so the column must miss them. The boxes end at 360 +
    // 3975 = 4335 twips at the latest and the score panel starts at 4680 at the earliest; 4400
    // lies between them on both screens.
    const int x = Desktop::ToPixels(4400);
    // Allows 6 steps per colour channel, since the first and last pixel rows of a gradient need
    // not hit its end colours exactly.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
               std::abs(a.blue() - b.blue()) <= 6;
    };
    EXPECT_TRUE(near(background.pixelColor(x, 0), design.color));
    EXPECT_TRUE(near(background.pixelColor(x, background.height() - 1), design.fincolor));
    const QImage next = words->Command1->grab().toImage();
    // Sampled just below the top edge, as the middle of the button carries its caption.
    EXPECT_EQ(next.pixelColor(next.width() / 2, 3), design.nextBack);
}

TEST_P(EachWordScreen, OpeningSaysTheTitleThenTheWordOfTheDrawnBox) {
    for (int right = 0; right < 5; ++right) {
        SCOPED_TRACE(right);
        openExercise(GetParam(), PlainQuestion(GetParam(), right));

        // The sequence is compared as a whole, so an extra stop, a missing title or a word said
        // too early fails as well.
        EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QString::fromLatin1(form->title)),
                                           Said(CaptionOf(GetParam(), right))}));
        EXPECT_EQ(screen->ParolaGiusta, right);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(screen->Label1[k]->text(), CaptionOf(GetParam(), k)) << k;
        }
        EXPECT_EQ(Modulo1::Esatti + Modulo1::Errati, 0);
        // The counter labels still hold their plain 0. Once a count has been written it has a
        // leading space, as in " 1", so the text also tells whether the screen has touched the
        // label.
        EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral("0"));
        EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral("0"));
        // Closes the screen before the next round opens its own, and drops anything said
        // meanwhile, so that the next comparison starts from an empty list.
        Navigator::Reset();
        settle();
        speech.clear();
    }
}

TEST_P(EachWordScreen, RightClickPraisesAfterAStopThenMarksTheBoxAndLocksTheQuestion) {
    for (int right = 0; right < 5; ++right) {
        SCOPED_TRACE(right);
        // Opens on another box first and then moves on to the wanted one, because Command1 starts
        // enabled. Only from the second question on is it locked, so only there can the test see
        // the right answer unlock it.
        openExercise(GetParam(), PlainQuestion(GetParam(), (right + 2) % 5));
        nextQuestion(PlainQuestion(GetParam(), right));
        ASSERT_FALSE(screen->Command1->isEnabled());
        speech.clear();
        int esattiAtPraise = -1;
        bool smileAtPraise = true;
        // Looks at the counter and the smile at the moment of speaking. It also runs for the wrong
        // answer below, but the praise comes last and overwrites what was seen then.
        speech.onSpeak = [&](const speech::Utterance&) {
            esattiAtPraise = Modulo1::Esatti;
            smileAtPraise = screen->score->ComandoIconaSi->isVisibleTo(screen);
        };
        // The mistake hides the smile, which is visible from the start. Without it the smile would
        // be there before the praise in any case, and the order of praise and faces could not be
        // told.
        answerWrong();
        speech.clear();
        // One number for the choice among 10 praises, where 3 gives welldone!!, then the mark,
        // which shows that a right answer draws just once.
        Random::Feed({Random::ForDraw1(3, 10), kUntouched});

        click(screen->Label1[right]);

        // The callback holds references to locals of this round, so it must be taken off before
        // they go out of scope.
        speech.onSpeak = nullptr;
        EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("welldone!!"))}));
        EXPECT_EQ(esattiAtPraise, 0);
        EXPECT_FALSE(smileAtPraise) << "the praise is handed over before the faces change";
        EXPECT_EQ(Modulo1::Esatti, 1);
        EXPECT_EQ(Modulo1::Errati, 1);
        EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral(" 1"));
        EXPECT_TRUE(screen->score->ComandoIconaSi->isVisible());
        EXPECT_FALSE(screen->score->ComandoIconaNo->isVisible());
        EXPECT_EQ(backColours(), AllWhiteBut(right));
        EXPECT_TRUE(boxesEnabled(false));
        EXPECT_TRUE(screen->Command1->isEnabled());
        EXPECT_TRUE(NothingDrawn());
        // The palette only says which colour is set; the grabbed pixels show that the locked box
        // really paints it. Pixel (3, height - 4) lies inside the border near the lower left
        // corner, clear of the centred word.
        const QImage painted = screen->Label1[right]->grab().toImage();
        EXPECT_EQ(painted.pixelColor(0, 0), QColor(Qt::black)) << "the border";
        EXPECT_EQ(painted.pixelColor(3, painted.height() - 4), kRed);
        Navigator::Reset();
        settle();
    }
}

TEST_P(EachWordScreen, EveryWrongClickStopsCountsAndSaysNoRepeatButNotTheWord) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 0));
    const ScorePanel& score = *screen->score;
    // Only the mark is fed: a wrong answer has one fixed sentence and must draw nothing.
    Random::Feed({kUntouched});

    int mistakes = 0;
    // Box 4 comes twice, because a wrong box stays open and counts again at each click. That makes
    // five mistakes in four boxes.
    for (int k : {1, 2, 3, 4, 4}) {
        SCOPED_TRACE(k);
        speech.clear();
        click(screen->Label1[k]);
        ++mistakes;
        EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("No! repeat!"))}));
        EXPECT_EQ(Modulo1::Errati, mistakes);
        EXPECT_EQ(score.EtichettaErrati->text(), QStringLiteral(" ") + QString::number(mistakes));
        EXPECT_TRUE(score.ComandoIconaNo->isVisible());
        EXPECT_FALSE(score.ComandoIconaSi->isVisible());
        EXPECT_TRUE(boxesEnabled(true));
        EXPECT_EQ(backColours(), AllWhiteBut(-1));
        EXPECT_TRUE(screen->Command1->isEnabled()) << "as at design";
    }
    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(score.EtichettaEsatti->text(), QStringLiteral("0"));
    EXPECT_TRUE(NothingDrawn());

    Random::Feed({Random::ForDraw1(1, 10)});
    click(screen->Label1[0]);
    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_TRUE(score.ComandoIconaSi->isVisible());
    EXPECT_FALSE(score.ComandoIconaNo->isVisible());
    EXPECT_EQ(score.EtichettaErrati->text(), QStringLiteral(" 5"));
}

TEST_P(EachWordScreen, NextButtonInTheFirstQuestionAsksAnotherWordAndCountsNothing) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 0));
    speech.clear();

    nextQuestion(PlainQuestion(GetParam(), 3));

    // The word alone is expected: unlike the mouth or an answer, the next button does not stop the
    // running speech.
    EXPECT_EQ(speech.events(), (Events{Said(CaptionOf(GetParam(), 3))}));
    EXPECT_EQ(screen->ParolaGiusta, 3);
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_TRUE(boxesEnabled(true));
    EXPECT_EQ(Modulo1::Esatti + Modulo1::Errati, 0);
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->score->ComandoIconaSi->isVisible());
}

TEST_P(EachWordScreen, NextButtonAfterAnAnswerWhitensAndEnablesTheBoxesWithoutAStop) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 4));
    answerRight();
    speech.clear();
    // Three states: -1 if nothing was said, 0 if the word came before the boxes were white and
    // open and the button locked, 1 if it came after.
    int enabledWhenAsked = -1;
    speech.onSpeak = [&](const speech::Utterance&) {
        enabledWhenAsked = boxesEnabled(true) && backColours() == AllWhiteBut(-1) &&
                           !screen->Command1->isEnabled();
    };

    nextQuestion(PlainQuestion(GetParam(), 1));

    speech.onSpeak = nullptr;
    EXPECT_EQ(speech.events(), (Events{Said(CaptionOf(GetParam(), 1))}))
        << "the rest of the praise is said first";
    EXPECT_EQ(enabledWhenAsked, 1) << "the boxes are open before the word is asked";
    EXPECT_EQ(backColours(), AllWhiteBut(-1));
    EXPECT_TRUE(boxesEnabled(true));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_EQ(Modulo1::Esatti, 1);
}

TEST_P(EachWordScreen, MouthRepeatsTheWordDrawingAndCountingNothing) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 2));
    // The mark stays in place through both repeats, so a mouth that drew a new word would be
    // noticed.
    Random::Feed({kUntouched});
    const Events repeat{Stopped(), Said(CaptionOf(GetParam(), 2))};

    speech.clear();
    click(screen->Bocca);
    EXPECT_EQ(speech.events(), repeat);
    speech.clear();
    click(screen->Bocca);
    EXPECT_EQ(speech.events(), repeat);
    EXPECT_TRUE(boxesEnabled(true));

    // The right answer takes the first number for its praise; the mark behind it then covers the
    // repeat on the locked boxes.
    Random::Feed({Random::ForDraw1(5, 10), kUntouched});
    answerRight();
    speech.clear();
    click(screen->Bocca);
    EXPECT_EQ(speech.events(), repeat) << "also once the boxes are locked";
    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_TRUE(NothingDrawn());
}

TEST_P(EachWordScreen, LockedBoxesTakeNoClick) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 0));
    answerRight();
    speech.clear();
    Random::Feed({kUntouched});

    // The right box is among them, so neither a second praise nor a late mistake may be counted.
    for (Label* box : screen->Label1) click(box);

    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(backColours(), AllWhiteBut(0));
    EXPECT_TRUE(NothingDrawn());
}

TEST_P(EachWordScreen, ReturnAfterAnAnswerKeepsLabelsAndLocksWhileCountersRestart) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 0));
    answerRight();
    nextQuestion(PlainQuestion(GetParam(), 1));
    answerWrong();
    answerRight();
    nextQuestion(PlainQuestion(GetParam(), 2));
    answerRight();

    // Up to here there are three right answers and one mistake, and box 2 was answered last. The
    // new question has its word in box 4, so the red box and the right box differ.
    returnFromVoiceScreen(PlainQuestion(GetParam(), 4));

    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QString::fromLatin1(form->title)),
                                       Said(CaptionOf(GetParam(), 4))}));
    // The counters restart at 0, but the labels keep the old figures until an answer writes them
    // again.
    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral(" 3"));
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral(" 1"));
    EXPECT_TRUE(boxesEnabled(false));
    EXPECT_EQ(backColours(), AllWhiteBut(2)) << "the box answered last stays red";
    EXPECT_TRUE(screen->Command1->isEnabled());
    EXPECT_EQ(screen->ParolaGiusta, 4);

    // The next button is the way out of the locked state: the word drawn on the return cannot be
    // answered, as its boxes are still closed.
    nextQuestion(PlainQuestion(GetParam(), 0));
    answerRight();
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral(" 1"));
    // This is still the old mistake. A right answer writes only its own label; had the other been
    // written too, it would show the restarted counter, which is 0.
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral(" 1"));
}

TEST_P(EachWordScreen, ReturnDuringAnOpenQuestionPlaysOnWithTheNewWords) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 0));
    answerRight();
    nextQuestion(PlainQuestion(GetParam(), 1));

    // Differs from the plain questions in the object of exercise 9 and in the colour of exercise
    // 10, so no old caption can pass for a new one.
    Question other = GetParam() == 9 ? Question{5, {{12}, {11}, {10}, {9}, {8}}, 3}
                                     : Question{2, {{7}, {5}, {4}, {3}, {1}}, 3};
    returnFromVoiceScreen(other);

    EXPECT_EQ(spoken().last(), screen->Label1[3]->text());
    EXPECT_TRUE(boxesEnabled(true));
    EXPECT_FALSE(screen->Command1->isEnabled());
    // The right box is now 3, so this clicks box 4.
    answerWrong();
    EXPECT_EQ(Modulo1::Errati, 1);
    click(screen->Label1[3]);
    // One, not two: the right answer given before the voice screen is no longer counted.
    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_TRUE(screen->Command1->isEnabled());
}

TEST_P(EachWordScreen, EveryQuestionShowsFiveDifferentWordsAndAnyBoxCanHoldTheSpokenOne) {
    openExercise(GetParam(), PlainQuestion(GetParam(), 0));
    std::set<int> rightBoxes;
    // Uses the seeded generator instead of fed numbers: 10 seeds with 20 questions each give 200
    // questions. The seeds are fixed, so the result is repeatable, including the check that each
    // box was the right one at least once.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        for (int question = 0; question < 20; ++question) {
            // Needed before each new question, because the next button is locked until the right
            // box has been clicked.
            answerRight();
            speech.clear();
            click(screen->Command1);
            std::set<QString> captions;
            std::set<QString> shared;
            for (const Label* box : screen->Label1) {
                captions.insert(box->text());
                // Form9 keeps the object for all five, Form10 the colour.
                const qsizetype split = box->text().lastIndexOf(QLatin1Char(' '));
                shared.insert(GetParam() == 9 ? box->text().mid(split) : box->text().left(split));
            }
            EXPECT_EQ(captions.size(), 5u);
            EXPECT_EQ(shared.size(), 1u);
            // An ASSERT, since the next line reads the first entry and must not run on an empty
            // list.
            ASSERT_EQ(spoken().size(), 1);
            EXPECT_EQ(spoken()[0], screen->Label1[screen->ParolaGiusta]->text());
            rightBoxes.insert(screen->ParolaGiusta);
        }
    }
    EXPECT_EQ(rightBoxes, (std::set<int>{0, 1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Exercises9And10, EachWordScreen, ::testing::Values(9, 10), FormName);

// The draws of one question with re-draws, and what the boxes show.
struct DrawCase {
    int number;
    Question question;
    std::array<const char*, 5> captions;
    // The values expected in Estratto1 to Estratto3. On exercise 9 they are the colours of the
    // first three words; on exercise 10 the colour, then the objects of words 1 and 2, so {10, 1,
    // 5} means pink, pencil and car.
    std::array<int, 3> estratti;
};

// The test library finds this function by its name and the type of its argument, so it must stay
// in the same namespace as DrawCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << "Form" << c.number << " right box " << c.question.right;
}

class WordDraws : public WordScreenTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(WordDraws, EachWordIsDrawnAgainUntilItDiffersFromTheOnesBefore) {
    const DrawCase& c = GetParam();
    // A question that draws too few or too many numbers leaves the mark unread.
    std::vector<double> numbers = Numbers(c.number, c.question);
    numbers.push_back(kUntouched);
    Random::Feed(numbers);
    // Opened directly, because openExercise feeds its own numbers without the mark. form therefore
    // stays null, and helpers that read it cannot be used here.
    screen = open<WordScreen>(ExerciseScreenId(c.number));

    EXPECT_TRUE(NothingDrawn());
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(screen->Label1[k]->text(), QString::fromLatin1(c.captions[k])) << k;
    }
    EXPECT_EQ(Modulo1::Estratto1, c.estratti[0]);
    EXPECT_EQ(Modulo1::Estratto2, c.estratti[1]);
    EXPECT_EQ(Modulo1::Estratto3, c.estratti[2]);
    EXPECT_EQ(screen->ParolaGiusta, c.question.right);
    EXPECT_EQ(spoken().last(), QString::fromLatin1(c.captions[c.question.right]));
}

INSTANTIATE_TEST_SUITE_P(
    WordQuestions, WordDraws,
    ::testing::Values(
        // The object, then each colour drawn again while it repeats an earlier one.
        DrawCase{9,
                 {2, {{5}, {5, 7}, {7, 5, 2}, {2, 12}, {12, 5, 7, 2, 1}}, 1},
                 {" black  box", " green  box", " yellow  box", " light blue  box", " red  box"},
                 {5, 7, 2}},
        DrawCase{9,
                 {5, {{12}, {12, 12, 11}, {11, 1}, {12, 6}, {6, 11, 12, 3}}, 0},
                 {" light blue  car", " purple  car", " red  car", " blue  car", " white  car"},
                 {12, 11, 1}},
        // Object 0, the colour, then each object drawn again while it repeats.
        DrawCase{10,
                 {4, {{10}, {4, 1}, {1, 4, 5}, {5, 2}, {2, 1, 4, 5, 3}}, 4},
                 {" pink  t-shirt", " pink  pencil", " pink  car", " pink  box", " pink  book"},
                 {10, 1, 5}},
        DrawCase{10,
                 {1, {{4}, {1, 1, 5}, {3}, {5, 1, 3, 2}, {4}}, 0},
                 {" orange  pencil", " orange  car", " orange  book", " orange  box",
                  " orange  t-shirt"},
                 {4, 5, 3}}),
    [](const ::testing::TestParamInfo<DrawCase>& info) {
        // Gives names such as Form9Right1. They must be unique, so another case for the same
        // exercise needs a different right box or a longer name.
        return "Form" + std::to_string(info.param.number) + "Right" +
               std::to_string(info.param.question.right);
    });

}  // namespace
