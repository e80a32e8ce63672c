/*
 * Runs the ten exercise screens through what they share: the spoken opening, the menu, the voice
 * screen and, on exercises 2 and 3, the score panel. A table of cases supplies the numbers of a
 * known first question, which are fed to the random source before a screen opens, so the sentence
 * it speaks can be compared word for word. Tests then choose menu items or click controls and read
 * back the speech log, the recorded message boxes, the loaded screens and the counters in Modulo1.
 * A closed screen is deleted only during settle(), so the order of settle() and the checks
 * matters.
 */
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <map>
#include <ostream>

#include "exercises/ExerciseScreen.h"
#include "exercises/PictureScreen.h"
#include "exercises/ScorePanel.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/screens/FormImposta.h"
#include "support/ScreenFixture.h"

namespace {

using Events = std::vector<SpeechEvent>;

// Turns each pair (k, n) into a number that makes a draw from 1 to n come out as k. The pairs have
// to stand in the order in which the screen draws. For exercise 5, {1, 2}, {3, 12}, {2, 5} mean
// one colour for all pictures, colour 3 (white) and object 2 (box); {1, 5}, {3, 5} are the other
// two objects and {1, 3} is the target's slot.
std::vector<double> Draws(std::initializer_list<std::pair<int, int>> draws) {
    std::vector<double> numbers;
    for (const auto& [k, n] : draws) numbers.push_back(Random::ForDraw1(k, n));
    return numbers;
}

// One screen of the frame with the numbers of a first question and what it says.
struct ScreenCase {
    int number;
    const char* title;
    bool listening;
    std::vector<double> question;
    // Null where the exercise speaks no question. Double and leading blanks belong to the spoken
    // text, as in " red  book", and are compared exactly.
    const char* sentence;
};

// Entry i is exercise i + 1, and tests index the list on that basis, so moving an entry would
// change which screen they open.
std::vector<ScreenCase> Screens() {
    return {
        {1, "exercise 1. listen.", true, Draws({{4, 12}, {3, 5}}), "this is a book."},
        {2, "exercise 2. click on the objet.", false,
         Draws({{1, 12}, {5, 5}, {2, 12}, {1, 5}, {3, 12}, {2, 5}, {1, 3}}), "this is a car."},
        {3, "exercise 3. click on the objet.", false,
         Draws({{1, 12},
                {2, 5},
                {2, 12},
                {1, 5},
                {3, 12},
                {3, 5},
                {4, 12},
                {4, 5},
                {5, 12},
                {5, 5},
                {1, 5}}),
         "this is a box."},
        {4, "exercise 4. listen.", true, Draws({{4, 12}, {3, 5}}), "this is an  orange book."},
        {5, "exercise 5. click on the objet.", false,
         Draws({{1, 2}, {3, 12}, {2, 5}, {1, 5}, {3, 5}, {1, 3}}), "this is a  white box."},
        {6, "exercise 6. click on the objet.", false,
         Draws({{1, 2}, {3, 12}, {2, 5}, {1, 5}, {3, 5}, {4, 5}, {5, 5}, {1, 5}}),
         "this is a  white box."},
        {7, "exercise 7. click on the objet.", false,
         Draws({{1, 2}, {3, 12}, {2, 5}, {1, 5}, {3, 5}, {1, 3}}), "this is a  white box."},
        {8, "exercise 8. combine the words to the sketches.", false,
         Draws({{1, 2}, {1, 12}, {1, 5}, {2, 5}, {3, 5}, {1, 6}, {1, 6}}), nullptr},
        {9, "exercise 9. click on the word.", false,
         Draws({{3, 5}, {1, 12}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {1, 5}}), " red  book"},
        {10, "exercise 10. click on the word.", false,
         Draws({{1, 5}, {10, 12}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {1, 5}}), " pink  pencil"},
    };
}

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << "Form" << screen.number; }

// GoogleTest needs names that are unique and free of blanks and punctuation, which the number
// ensures here.
std::string CaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return "Form" + std::to_string(info.param.number);
}

// The title, "." on the listening screens, and the question, after one stop.
Events Activation(const ScreenCase& screen, int voice = 1, int speed = 135) {
    // Exercise 1 gives four events (stop, title, "." and sentence), exercise 2 three and exercise
    // 8 two. Voice and speed go into each spoken event, so the same list also describes the
    // restart after a new voice was chosen.
    Events events{Stopped(), Said(QString::fromLatin1(screen.title), voice, speed)};
    if (screen.listening) events.push_back(Said(QStringLiteral("."), voice, speed));
    // Exercise 8 asks nothing aloud.
    if (screen.sentence) events.push_back(Said(QString::fromLatin1(screen.sentence), voice, speed));
    return events;
}

// Whether every control and menu item of the screen is enabled.
std::map<QObject*, bool> EnabledStates(ExerciseScreen* screen) {
    // Keys are the objects' addresses, so two snapshots can be compared only for the same living
    // screen. They also differ when a control was added or removed in between.
    std::map<QObject*, bool> states;
    for (QWidget* widget : screen->findChildren<QWidget*>()) states[widget] = widget->isEnabled();
    for (QAction* item : screen->findChildren<QAction*>()) states[item] = item->isEnabled();
    return states;
}

class ExerciseFrameTest : public ScreenFixture {
protected:
    // A fixed seed makes the questions that a test does not feed repeat from run to run.
    ExerciseFrameTest() { Random::Seed(7); }

    ExerciseScreen* openExercise(const ScreenCase& screen) {
        // Feeding comes first because the screen draws its question while it opens.
        Random::Feed(screen.question);
        return open<ExerciseScreen>(ExerciseScreenId(screen.number));
    }

    // Returns the voice screen that the menu item has loaded, or null when none is, because the
    // cast of a null pointer stays null.
    FormImposta* chooseVoiceMenu(ExerciseScreen* screen) {
        choose(screen->mnuImposta);
        return dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    }

    void confirmVoice(FormImposta* voiceScreen) {
        click(voiceScreen->BottoneEsci);
        settle();
    }
};

class EveryExercise : public ExerciseFrameTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryExercise, ActivationStopsThenSaysTitleThenQuestion) {
    openExercise(GetParam());
    EXPECT_EQ(speech.events(), Activation(GetParam()));
}

TEST_P(EveryExercise, MenuCaptionsCarryTheirBlanksAndOwnItemIsChecked) {
    const ExerciseScreen* screen = openExercise(GetParam());
    if (GetParam().listening) {
        // The comparison includes the trailing blanks, and the listening screens differ from the
        // others in both blanks and wording, so the two sets of captions cannot be merged into
        // one.
        EXPECT_EQ(screen->mnuImposta->text(), QStringLiteral("Voice              "));
        EXPECT_EQ(screen->mnuEsercizi->title(), QStringLiteral("Esercises                    "));
        EXPECT_EQ(screen->mnuEsci->text(), QStringLiteral("Go back"));
    } else {
        EXPECT_EQ(screen->mnuImposta->text(), QStringLiteral("Voice                "));
        EXPECT_EQ(screen->mnuEsercizi->title(), QStringLiteral("Exercises                       "));
        EXPECT_EQ(screen->mnuEsci->text(), QStringLiteral("Go back                     "));
    }
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(screen->mnuEs[k]->text(), QString::number(k));
        EXPECT_EQ(screen->mnuEs[k]->isChecked(), k == GetParam().number);
    }
    EXPECT_EQ(screen->mnuEsercizi->actions().size(), 10);
}

TEST_P(EveryExercise, OwnExerciseItemDoesNothing) {
    ExerciseScreen* screen = openExercise(GetParam());
    const auto states = EnabledStates(screen);
    // Drops the opening's events, so that an empty log below means the choice itself said nothing.
    speech.clear();

    choose(screen->mnuEs[GetParam().number]);
    settle();

    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(Navigator::LoadedScreens(),
              std::vector<ScreenId>{ExerciseScreenId(GetParam().number)});
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->mnuEs[GetParam().number]->isChecked());
    EXPECT_EQ(EnabledStates(screen), states);
}

TEST_P(EveryExercise, GoBackAnsweredNoStopsAsksAndLeavesAllAsItWas) {
    ExerciseScreen* screen = openExercise(GetParam());
    const auto states = EnabledStates(screen);
    speech.clear();
    // The answer has to be queued first, since the box is put up and answered inside choose().
    boxes.answer(MessageAnswer::No);

    choose(screen->mnuEsci);
    settle();

    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("go back?"))}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("go back? "));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Tarvolo"));
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Navigator::LoadedScreens(),
              std::vector<ScreenId>{ExerciseScreenId(GetParam().number)});
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(EnabledStates(screen), states);
}

TEST_P(EveryExercise, GoBackAnsweredYesOpensTheMenuAndClosesTheScreen) {
    // QPointer turns null when the object is destroyed, which lets the last line detect the
    // deletion without touching freed memory.
    QPointer<ExerciseScreen> screen = openExercise(GetParam());
    speech.clear();
    boxes.answer(MessageAnswer::Yes);

    choose(screen->mnuEsci);

    ASSERT_GE(speech.events().size(), 2u);
    EXPECT_EQ(speech.events()[0], Stopped());
    EXPECT_EQ(speech.events()[1], Said(QStringLiteral("go back?")));
    // Checked before settle() on purpose: the list of loaded screens has already changed when
    // choose() returns, while the deletion is checked afterwards.
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    settle();
    EXPECT_TRUE(screen.isNull());
}

TEST_P(EveryExercise, VoiceMenuSpeaksWithoutStoppingAndOpensVoiceScreenAbove) {
    ExerciseScreen* screen = openExercise(GetParam());
    speech.clear();

    const FormImposta* voiceScreen = chooseVoiceMenu(screen);

    ASSERT_FALSE(speech.events().empty());
    // An earlier stop would stand first in the log, so finding the word here also shows that
    // nothing was stopped before it.
    EXPECT_EQ(speech.events()[0], Said(QStringLiteral("VOICE")));
    ASSERT_NE(voiceScreen, nullptr);
    EXPECT_TRUE(voiceScreen->isVisible());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(Navigator::Loaded(ExerciseScreenId(GetParam().number)), screen);
}

TEST_P(EveryExercise, ReturnFromVoiceScreenRestartsWithTheChosenVoice) {
    ExerciseScreen* screen = openExercise(GetParam());
    FormImposta* voiceScreen = chooseVoiceMenu(screen);
    ASSERT_NE(voiceScreen, nullptr);
    // The list counts from 0 and the voices from 1: index 1 is spoken as voice 2 and stored in
    // TipoVoce as 1. The scroll bar's 180 is the speed.
    voiceScreen->Combo1->setCurrentIndex(1);
    voiceScreen->HScroll1->setValue(180);
    speech.clear();

    // The restart draws a new question, so the numbers of the first have to be fed again to get
    // the same sentence.
    Random::Feed(GetParam().question);
    confirmVoice(voiceScreen);

    EXPECT_EQ(speech.events(), Activation(GetParam(), 2, 180));
    EXPECT_EQ(Navigator::LoadedScreens(),
              std::vector<ScreenId>{ExerciseScreenId(GetParam().number)});
    EXPECT_EQ(Modulo1::TipoVoce, 1);
}

TEST_P(EveryExercise, ReturnFromVoiceScreenChangesNoEnabledState) {
    ExerciseScreen* screen = openExercise(GetParam());
    const auto states = EnabledStates(screen);

    confirmVoice(chooseVoiceMenu(screen));

    EXPECT_EQ(EnabledStates(screen), states);
}

INSTANTIATE_TEST_SUITE_P(Exercises1To10, EveryExercise, ::testing::ValuesIn(Screens()), CaseName);

TEST_F(ExerciseFrameTest, ListeningScreensHaveNoScoreAndLeaveTheCountersAlone) {
    Modulo1::Esatti = 7;
    Modulo1::Errati = 3;
    for (const ScreenCase& screenCase : {Screens()[0], Screens()[3]}) {
        SCOPED_TRACE(screenCase.number);
        ExerciseScreen* screen = openExercise(screenCase);
        EXPECT_EQ(screen->score, nullptr);
        click(screen->Command1);
        EXPECT_EQ(Modulo1::Esatti, 7);
        EXPECT_EQ(Modulo1::Errati, 3);
    }
}

class ScoringScreen : public ExerciseFrameTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    PictureScreen* openPictures() {
        // Leftovers as from an earlier screen: zeroes afterwards can then only come from the
        // opening itself.
        Modulo1::Esatti = 5;
        Modulo1::Errati = 6;
        return dynamic_cast<PictureScreen*>(openExercise(GetParam()));
    }
};

TEST_P(ScoringScreen, NewScreenShowsZeroesAndTheSmile) {
    const PictureScreen* screen = openPictures();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->score, nullptr);
    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->score->LabelEst->text(), QStringLiteral("Correct"));
    EXPECT_EQ(screen->score->LabelErt->text(), QStringLiteral("Mistake"));
    EXPECT_TRUE(screen->score->ComandoIconaSi->isVisible());
    EXPECT_FALSE(screen->score->ComandoIconaNo->isVisible());
}

TEST_P(ScoringScreen, FirstAnswerOfEachKindShowsOneWithItsSignBlank) {
    PictureScreen* screen = openPictures();
    const ScorePanel& score = *screen->score;

    // Image1[1] is a wrong picture and Image1[0] the right one. The wrong answer leaves the
    // question open, so the right one can follow at once.
    click(screen->Image1[1]);
    // A counted number carries a leading blank in the place of a minus sign, whereas the initial 0
    // has none.
    EXPECT_EQ(score.EtichettaErrati->text(), QStringLiteral(" 1"));
    EXPECT_EQ(score.EtichettaEsatti->text(), QStringLiteral("0"));
    EXPECT_FALSE(score.ComandoIconaSi->isVisible());
    EXPECT_TRUE(score.ComandoIconaNo->isVisible());

    click(screen->Image1[0]);
    EXPECT_EQ(score.EtichettaEsatti->text(), QStringLiteral(" 1"));
    EXPECT_EQ(score.EtichettaErrati->text(), QStringLiteral(" 1"));
    EXPECT_TRUE(score.ComandoIconaSi->isVisible());
    EXPECT_FALSE(score.ComandoIconaNo->isVisible());
    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_EQ(Modulo1::Errati, 1);
}

TEST_P(ScoringScreen, ReturnFromVoiceScreenZeroesCountersButKeepsLabelsAndFace) {
    PictureScreen* screen = openPictures();
    const ScorePanel& score = *screen->score;
    // Two right answers, each followed by the next question, and then one wrong answer bring the
    // panel to 2 and 1 with the mistake face showing.
    for (int answered = 0; answered < 2; ++answered) {
        click(screen->Image1[0]);
        click(screen->Command1);
    }
    click(screen->Image1[1]);
    ASSERT_EQ(score.EtichettaEsatti->text(), QStringLiteral(" 2"));
    ASSERT_EQ(score.EtichettaErrati->text(), QStringLiteral(" 1"));

    Random::Feed(GetParam().question);
    confirmVoice(chooseVoiceMenu(screen));

    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(score.EtichettaEsatti->text(), QStringLiteral(" 2"));
    EXPECT_EQ(score.EtichettaErrati->text(), QStringLiteral(" 1"));
    EXPECT_TRUE(score.ComandoIconaNo->isVisible());
    EXPECT_FALSE(score.ComandoIconaSi->isVisible());

    // The counter restarted at 0, so this answer writes 1 over the old 2. The mistake label keeps
    // its 1 from before, because a right answer rewrites only its own label.
    click(screen->Image1[0]);
    EXPECT_EQ(score.EtichettaEsatti->text(), QStringLiteral(" 1"));
    EXPECT_EQ(score.EtichettaErrati->text(), QStringLiteral(" 1"));
}

TEST_P(ScoringScreen, PanelLabelsTakeTheDesktopsWindowTextColour) {
    const QPalette before = QGuiApplication::palette();
    QPalette desktop = before;
    const QColor windowText(0x20, 0x30, 0x90);
    desktop.setColor(QPalette::Text, windowText);
    // Set before the screen opens, so that the panel is built under this palette. The colour goes
    // in through the Text role but is expected in each label's WindowText role.
    QGuiApplication::setPalette(desktop);

    const PictureScreen* screen = openPictures();
    const ScorePanel& score = *screen->score;
    for (const Label* label :
         {score.LabelEst, score.EtichettaEsatti, score.LabelErt, score.EtichettaErrati}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), windowText);
        EXPECT_FALSE(label->autoFillBackground());
    }
    // The palette belongs to the whole application, and without this line later tests would
    // inherit the colour. The checks above are EXPECTs, which do not leave the function; an ASSERT
    // failing there would skip the restoring.
    QGuiApplication::setPalette(before);
}

INSTANTIATE_TEST_SUITE_P(PictureExercises, ScoringScreen,
                         ::testing::Values(Screens()[1], Screens()[2]), CaseName);

// What each exercise says first, by its number.
const char* const kTitles[] = {
    "",
    "exercise 1. listen.",
    "exercise 2. click on the objet.",
    "exercise 3. click on the objet.",
    "exercise 4. listen.",
    "exercise 5. click on the objet.",
    "exercise 6. click on the objet.",
    "exercise 7. click on the objet.",
    "exercise 8. combine the words to the sketches.",
    "exercise 9. click on the word.",
    "exercise 10. click on the word.",
};

// From each exercise to every other exercise of the menu.
struct Move {
    int from;
    int to;
};

// Ten exercises with nine targets each give 90 moves. A move to the exercise's own number is left
// out because that item does nothing.
std::vector<Move> EveryMove() {
    std::vector<Move> moves;
    for (int from = 1; from <= 10; ++from) {
        for (int to = 1; to <= 10; ++to) {
            if (to != from) moves.push_back({from, to});
        }
    }
    return moves;
}

void PrintTo(const Move& move, std::ostream* out) {
    *out << "Form" << move.from << " to Form" << move.to;
}

class ExerciseMenu : public ExerciseFrameTest, public ::testing::WithParamInterface<Move> {};

TEST_P(ExerciseMenu, ItemOpensItsExerciseAndClosesThisOne) {
    const auto [from, to] = GetParam();
    QPointer<ExerciseScreen> screen = openExercise(Screens()[from - 1]);
    speech.clear();

    choose(screen->mnuEs[to]);

    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ExerciseScreenId(to)});
    // The old screen is already off the list but not yet deleted, so its ticks can still be read:
    // choosing an item does not move the tick from the exercise's own number.
    ASSERT_FALSE(screen.isNull());
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(screen->mnuEs[k]->isChecked(), k == from) << k;
    // Only the new exercise speaks: one stop, then its title.
    const Events& events = speech.events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], Stopped());
    EXPECT_EQ(events[1], Said(QString::fromLatin1(kTitles[to])));
    EXPECT_EQ(std::count(events.begin(), events.end(), Stopped()), 1);
    settle();
    EXPECT_TRUE(screen.isNull());
}

INSTANTIATE_TEST_SUITE_P(FromEveryExercise, ExerciseMenu, ::testing::ValuesIn(EveryMove()),
                         [](const ::testing::TestParamInfo<Move>& info) {
                             return "From" + std::to_string(info.param.from) + "To" +
                                    std::to_string(info.param.to);
                         });

}  // namespace
