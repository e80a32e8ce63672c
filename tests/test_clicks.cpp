/*
 * Checks how single and double clicks reach the controls, in two parameterised suites driven by
 * RealMouse. The first builds one bare control in a window, plays a sequence of presses on it and
 * counts the signals it raises. The second opens real exercise screens through ScreenFixture and
 * double-clicks a wrong answer, to see that the rule for labels and pictures carries through to
 * the score and the speech. Each case names its action as a function, so a new sequence or screen
 * is one more line in a table.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "exercises/PictureScreen.h"
#include "exercises/ScorePanel.h"
#include "exercises/WordScreen.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "support/QtPrinters.h"
#include "support/RealMouse.h"
#include "support/ScreenFixture.h"

namespace {

// ---- what a control raises for a sequence of presses -----------------------

enum class Kind { Label, Image, Button };

using Presses = std::function<void(const QWidget*)>;

// One row of the table: which control to build, what to do to it, and how many click signals must
// follow.
struct PressCase {
    const char* name;
    Kind kind;
    Presses presses;
    int clicks;
};

// googletest finds this by argument type and prints the case name in its messages in place of the
// raw bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

void Once(const QWidget* control) { RealMouse::Click(control); }
void Twice(const QWidget* control) {
    RealMouse::Click(control);
    RealMouse::Click(control);
}
void Double(const QWidget* control) { RealMouse::DoubleClick(control); }
void DoubleThenOnce(const QWidget* control) {
    RealMouse::DoubleClick(control);
    RealMouse::Click(control);
}
// Four presses in all: the table expects two clicks from a label or picture and four from a
// button.
void DoubleTwice(const QWidget* control) {
    RealMouse::DoubleClick(control);
    RealMouse::DoubleClick(control);
}

class PressSequence : public ::testing::TestWithParam<PressCase> {
protected:
    PressSequence() { window.resize(300, 200); }

    // The control in a shown window, and a spy on the click it raises.
    std::unique_ptr<QSignalSpy> build(Kind kind) {
        // Owned by the caller, which destroys it before the fixture's window and the control in
        // it.
        std::unique_ptr<QSignalSpy> spy;
        if (kind == Kind::Button) {
            auto* button = new CommandButton(QString(), Qt::yellow, &window);
            control = button;
            spy = std::make_unique<QSignalSpy>(button, &CommandButton::clicked);
        } else {
            Label* label = kind == Kind::Label ? new Label(QStringLiteral(" red  pencil"), &window)
                                               : new ImageBox(&window);
            // An ImageBox is also a Label, so both are watched through the same Click signal; the
            // button has its own, clicked.
            control = label;
            spy = std::make_unique<QSignalSpy>(label, &Label::Click);
        }
        control->setGeometry(50, 50, 120, 60);
        window.show();
        return spy;
    }

    // Parent of the control, which is deleted along with it.
    QWidget window;
    QWidget* control = nullptr;
};

TEST_P(PressSequence, RaisesItsClicks) {
    const std::unique_ptr<QSignalSpy> clicks = build(GetParam().kind);

    GetParam().presses(control);

    EXPECT_EQ(clicks->count(), GetParam().clicks);
}

// Labels and pictures take a double-click as one click, command buttons as two.
INSTANTIATE_TEST_SUITE_P(
    Controls, PressSequence,
    ::testing::Values(PressCase{"LabelClick", Kind::Label, Once, 1},
                      PressCase{"LabelTwoClicks", Kind::Label, Twice, 2},
                      PressCase{"LabelDoubleClick", Kind::Label, Double, 1},
                      PressCase{"LabelDoubleClickThenClick", Kind::Label, DoubleThenOnce, 2},
                      PressCase{"LabelTwoDoubleClicks", Kind::Label, DoubleTwice, 2},
                      PressCase{"ImageClick", Kind::Image, Once, 1},
                      PressCase{"ImageTwoClicks", Kind::Image, Twice, 2},
                      PressCase{"ImageDoubleClick", Kind::Image, Double, 1},
                      PressCase{"ImageDoubleClickThenClick", Kind::Image, DoubleThenOnce, 2},
                      PressCase{"ImageTwoDoubleClicks", Kind::Image, DoubleTwice, 2},
                      PressCase{"ButtonClick", Kind::Button, Once, 1},
                      PressCase{"ButtonTwoClicks", Kind::Button, Twice, 2},
                      PressCase{"ButtonDoubleClick", Kind::Button, Double, 2},
                      PressCase{"ButtonDoubleClickThenClick", Kind::Button, DoubleThenOnce, 3},
                      PressCase{"ButtonTwoDoubleClicks", Kind::Button, DoubleTwice, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a double-click on a wrong answer --------------------------------------

using Events = std::vector<SpeechEvent>;

struct WrongAnswer {
    const char* name;
    // The exercise number, which ExerciseScreenId turns into the id to open.
    int screen;
    // A wrong answer of the open question.
    std::function<QWidget*(ExerciseScreen*)> control;
};

void PrintTo(const WrongAnswer& c, std::ostream* out) { *out << c.name; }

// Fits picture screens alone: for another kind of screen the cast gives null, which is then
// dereferenced. The case table has to pair the function with the right screens.
QWidget* WrongPicture(ExerciseScreen* screen) {
    return dynamic_cast<PictureScreen*>(screen)->Image1[1];
}

QWidget* WrongWord(ExerciseScreen* screen) {
    auto* words = dynamic_cast<WordScreen*>(screen);
    // The word after the right one, wrapping round the five: if the right one is 4, (4 + 1) % 5
    // gives 0. The result can never be the right word itself.
    return words->Label1[(words->ParolaGiusta + 1) % 5];
}

// ScreenFixture is already a googletest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DoubleClickOnAWrongAnswer : public ScreenFixture,
                                  public ::testing::WithParamInterface<WrongAnswer> {
protected:
    // Seeded before the test body opens the screen, so the same question is drawn on each run.
    DoubleClickOnAWrongAnswer() { Random::Seed(11); }
};

TEST_P(DoubleClickOnAWrongAnswer, CountsOneMistakeAndSaysNoRepeatOnce) {
    auto* screen = open<ExerciseScreen>(ExerciseScreenId(GetParam().screen));
    ASSERT_NE(screen, nullptr);
    QWidget* wrong = GetParam().control(screen);
    // Drops whatever was recorded while the screen opened, so the list below starts with the
    // double-click.
    speech.clear();

    RealMouse::DoubleClick(wrong);

    // The whole list is compared, so a double-click handled twice would show up as a second stop
    // and a second text.
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QStringLiteral("No! repeat!"))}));
    EXPECT_EQ(Modulo1::Errati, 1);
    // The counter and the label are checked separately, as the panel could fall behind the count.
    // The shown number has a leading space.
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Modulo1::Esatti, 0);
    // A wrong answer stays open to be clicked again.
    EXPECT_TRUE(wrong->isEnabled());
}

// The names become part of the test names, so they must differ and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(PicturesAndWords, DoubleClickOnAWrongAnswer,
                         ::testing::Values(WrongAnswer{"Form2Picture", 2, WrongPicture},
                                           WrongAnswer{"Form3Picture", 3, WrongPicture},
                                           WrongAnswer{"Form5Picture", 5, WrongPicture},
                                           WrongAnswer{"Form6Picture", 6, WrongPicture},
                                           WrongAnswer{"Form7Picture", 7, WrongPicture},
                                           WrongAnswer{"Form9Word", 9, WrongWord},
                                           WrongAnswer{"Form10Word", 10, WrongWord}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
