#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

#include "end_to_end/PrivateDisplay.h"
#include "end_to_end/ProgramCopy.h"
#include "end_to_end/ScreenPicture.h"
#include "end_to_end/WaitFor.h"
#include "end_to_end/Xdotool.h"
#include "support/QtPrinters.h"

namespace {

using namespace std::chrono_literals;

// Windows may take long to come on a slow machine; the test waits, never guesses.
constexpr auto kWindowLimit = 30s;
constexpr int kStartLimitMs = 30000;
// After "Exit" is answered the program may still say its last words.
constexpr int kEndLimitMs = 10000;

const QSize kDisplay(1024, 768);

// A place in twips at design size.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// The design places of a screen that fills the display, in pixels: scaled
// from the design size to the display, below the menu bar if there is one.
struct Scale {
    double x;
    double y;
    int menuHeight = 0;

    QRect Of(const Twips& place) const {
        return {qRound(place.left * x), menuHeight + qRound(place.top * y), qRound(place.width * x),
                qRound(place.height * y)};
    }
    QPoint CentreOf(const Twips& place) const { return Of(place).center(); }
};

Scale FullDisplay(int designWidth, int designHeight, int menuHeight = 0) {
    return {double(kDisplay.width()) / designWidth,
            double(kDisplay.height() - menuHeight) / designHeight, menuHeight};
}

// The splash screen and its title.
constexpr int kSplashWidth = 9960;
constexpr int kSplashHeight = 8025;
constexpr Twips kSplashTitle{1200, 600, 7935, 5415};

// The main menu and the two buttons the test uses.
constexpr int kMenuWidth = 7740;
constexpr int kMenuHeight = 5850;
constexpr Twips kMenuEight{2640, 2400, 2175, 975};
constexpr Twips kMenuExit{5160, 4560, 2175, 975};
const QColor kButtonGreen(0, 255, 0);

// Exercise 8: its targets, the row of words below them, its score panel.
constexpr int kForm8Width = 10095;
constexpr int kForm8Height = 6495;
constexpr Twips kTargets[3]{
    {360, 2640, 2955, 645}, {3510, 2640, 2955, 645}, {6720, 2640, 2955, 645}};
constexpr int kWordTop = 3480;
constexpr int kWordHeight = 750;
constexpr Twips kScorePanel{360, 4560, 3375, 1335};
const QColor kTargetBack(255, 255, 192);

QRect Inner(const QRect& place, int margin) {
    return place.adjusted(margin, margin, -margin, -margin);
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display.name().isEmpty())
            << "no private X display for the test: " << display.failure().toStdString();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            << "xdotool is not installed (scripts/install-deps installs it)";
        user = std::make_unique<FreshUser>(display.name());
        ASSERT_TRUE(user->ready()) << "no temporary folder for the user";
        // The test's own connection to the display, to read what it shows.
        qputenv("DISPLAY", display.name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("XDG_RUNTIME_DIR", user->environment().value("XDG_RUNTIME_DIR").toLocal8Bit());
        app = std::make_unique<QGuiApplication>(argc, argv);
        xdotool = std::make_unique<Xdotool>(display.name());
    }

    // The one window of the copy that fills the display; 0 while there is
    // none, or while one screen gives way to the next.
    qulonglong ScreenOf(const ProgramCopy& copy) const {
        qulonglong screen = 0;
        for (qulonglong window : xdotool->VisibleWindows(copy.pid())) {
            if (xdotool->Geometry(window) != QRect(QPoint(0, 0), kDisplay)) continue;
            if (screen) return 0;
            screen = window;
        }
        return screen;
    }

    // Waits for a screen other than the one before, which the condition accepts.
    template <class Shown>
    qulonglong WaitForScreen(const ProgramCopy& copy, qulonglong before, Shown shown) {
        qulonglong screen = 0;
        const bool came = WaitFor(
            [&] {
                screen = ScreenOf(copy);
                return screen && screen != before && shown();
            },
            kWindowLimit);
        return came ? screen : 0;
    }

    // The copy's visible windows that are not the screen: message boxes, the
    // picture that a drag carries.
    QList<qulonglong> OthersOf(const ProgramCopy& copy, qulonglong screen) const {
        QList<qulonglong> others = xdotool->VisibleWindows(copy.pid());
        others.removeAll(screen);
        return others;
    }

    qulonglong WaitForOneOther(const ProgramCopy& copy, qulonglong screen) const {
        QList<qulonglong> others;
        WaitFor(
            [&] {
                others = OthersOf(copy, screen);
                return others.size() == 1;
            },
            kWindowLimit);
        return others.size() == 1 ? others.front() : 0;
    }

    bool MenuShown() const {
        const Scale menu = FullDisplay(kMenuWidth, kMenuHeight);
        return ScreenPicture::Grab().ShareOf(kButtonGreen, Inner(menu.Of(kMenuEight), 6)) > 0.5;
    }

    // The three empty targets of exercise 8, left to right, as the display
    // shows them (inside their borders); empty until all three are there.
    std::vector<QRect> Targets() const {
        const Scale expected = FullDisplay(kForm8Width, kForm8Height);
        const QRect first = expected.Of(kTargets[0]);
        std::vector<QRect> found =
            ScreenPicture::Grab().Areas(kTargetBack, first.width() * first.height() / 2);
        if (found.size() != 3) return {};
        std::sort(found.begin(), found.end(),
                  [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        for (int k = 0; k < 3; ++k) {
            if (std::abs(found[k].left() - expected.Of(kTargets[k]).left()) > 4) return {};
        }
        return found;
    }

    // The menu bar's height that puts the targets where the display shows them.
    static int MenuHeightFor(const QRect& target) {
        for (int height = 0; height < kDisplay.height() / 4; ++height) {
            const QRect place = FullDisplay(kForm8Width, kForm8Height, height).Of(kTargets[0]);
            if (std::abs(place.top() + 1 - target.top()) <= 1 &&
                std::abs(place.bottom() - 1 - target.bottom()) <= 1) {
                return height;
            }
        }
        return -1;
    }

    // Presses the mouse on one place, moves it in steps to another and
    // releases it there once the picture that the drag carries has followed
    // the pointer; false when no drag picture showed, or it stayed.
    bool Drag(const ProgramCopy& copy, qulonglong screen, QPoint from, QPoint to) {
        constexpr int kSteps = 12;
        xdotool->Press(from);
        qulonglong picture = 0;
        for (int step = 1; step <= kSteps; ++step) {
            xdotool->MoveTo(from + (to - from) * step / kSteps);
            if (step == 1) picture = WaitForOneOther(copy, screen);
        }
        // The picture is the word's box, held where the mouse pressed it.
        const auto followed = [&] {
            return (xdotool->Geometry(picture).center() - to).manhattanLength() <= 6;
        };
        const bool over = picture && WaitFor(followed, kWindowLimit);
        xdotool->Release();
        // The drag is over once its picture is gone.
        return over && WaitFor([&] { return OthersOf(copy, screen).isEmpty(); }, kWindowLimit);
    }

    // Saves what the display shows beside the test, to look at after a failure.
    std::string Evidence(const char* step) const {
        const QString path =
            QDir::current().filePath(QStringLiteral("end_to_end_%1.png").arg(step));
        ScreenPicture::Grab().image().save(path);
        return " (the display is saved in " + path.toStdString() + ")";
    }

    static void Report(const char* name, const ProgramCopy& copy) {
        std::cout << "--- what the " << name << " printed:\n"
                  << copy.output().toStdString() << "---\n";
    }

    PrivateDisplay display{kDisplay};
    int argc = 1;
    char name[16] = "test_end_to_end";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<Xdotool> xdotool;
    std::unique_ptr<FreshUser> user;
};

TEST_F(EndToEnd, SplashMenuExerciseEightDragGoBackAndExitWhileASecondCopyIsRefused) {
    QElapsedTimer clock;
    clock.start();
    ProgramCopy first(QStringLiteral(TARVOLO_EXECUTABLE), *user, QStringLiteral("first"));
    ASSERT_TRUE(first.started()) << "the program did not start: " << TARVOLO_EXECUTABLE;

    // The splash screen.
    const qulonglong splash = WaitForScreen(first, 0, [] { return true; });
    ASSERT_NE(splash, 0u) << "no splash screen" << Evidence("splash");

    // A second copy shows its error box alone and ends once it is closed.
    {
        ProgramCopy second(QStringLiteral(TARVOLO_EXECUTABLE), *user, QStringLiteral("second"));
        ASSERT_TRUE(second.started());
        qulonglong box = 0;
        WaitFor(
            [&] {
                for (qulonglong window : xdotool->VisibleWindows(second.pid())) {
                    if (xdotool->Name(window) == QLatin1String("Error")) box = window;
                }
                return box != 0;
            },
            kWindowLimit);
        ASSERT_NE(box, 0u) << "the second copy showed no error box" << Evidence("second_copy");
        EXPECT_EQ(xdotool->VisibleWindows(second.pid()).size(), 1)
            << "the second copy opened more than its box" << Evidence("second_copy_windows");
        EXPECT_NE(xdotool->Geometry(box), QRect(QPoint(0, 0), kDisplay));
        xdotool->Key(box, QStringLiteral("Return"));
        ASSERT_TRUE(second.WaitForEnd(kStartLimitMs))
            << "the second copy did not end after its box" << Evidence("second_copy_end");
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(second.Warnings().isEmpty()) << second.Warnings().join('\n').toStdString();
        Report("second copy", second);
        EXPECT_EQ(ScreenOf(first), splash) << "the first copy lost its splash screen";
    }

    // The title of the splash screen opens the menu.
    xdotool->Click(FullDisplay(kSplashWidth, kSplashHeight).CentreOf(kSplashTitle));
    const qulonglong menu = WaitForScreen(first, splash, [&] { return MenuShown(); });
    ASSERT_NE(menu, 0u) << "the splash did not give way to the menu" << Evidence("menu");

    // The menu button "8" opens exercise 8.
    xdotool->Click(FullDisplay(kMenuWidth, kMenuHeight).CentreOf(kMenuEight));
    std::vector<QRect> targets;
    const qulonglong exercise = WaitForScreen(first, menu, [&] {
        targets = Targets();
        return !targets.empty();
    });
    ASSERT_NE(exercise, 0u) << "no exercise 8 with three empty targets" << Evidence("exercise");
    const int menuHeight = MenuHeightFor(targets[0]);
    ASSERT_GE(menuHeight, 0) << "the targets stand off their design places" << Evidence("targets");
    const Scale form8 = FullDisplay(kForm8Width, kForm8Height, menuHeight);

    // The word standing in the first column names one of the three pictures:
    // it is dragged onto one target after the other until one takes it. A
    // wrong target counts a mistake and keeps the word where it was.
    const Twips firstWord{kTargets[0].left, kWordTop, kTargets[0].width, kWordHeight};
    const QRect wordBox = form8.Of(firstWord);
    const QRect word = Inner(wordBox, 3);
    const QRect panel = form8.Of(kScorePanel);
    const ScreenPicture start = ScreenPicture::Grab();
    const auto wordInk = start.InkRuns(wordBox, wordBox.width());
    ASSERT_EQ(wordInk.size(), 1u) << "the first word shows nothing" << Evidence("word");
    int placedOn = -1;
    int mistakes = 0;
    for (int k = 0; k < 3 && placedOn < 0; ++k) {
        const QRect target = Inner(targets[k], 2);
        const ScreenPicture before = ScreenPicture::Grab();
        ASSERT_TRUE(Drag(first, exercise, word.center(), target.center()))
            << "no drag picture followed the mouse to target " << k << Evidence("drag");
        bool placed = false;
        bool counted = false;
        WaitFor(
            [&] {
                const ScreenPicture now = ScreenPicture::Grab();
                // Letters on the target's own colour: what the drag's picture
                // leaves behind until the screen is drawn again has a white back.
                placed = now.InkIn(target) > 0 && now.ShareOf(kTargetBack, target) > 0.6;
                counted = !now.SameAs(before, panel);
                return placed || counted;
            },
            kWindowLimit);
        ASSERT_NE(placed, counted)
            << "the drop on target " << k << " showed "
            << (placed ? "both a word and a mistake" : "nothing") << Evidence("drop");
        if (placed) {
            placedOn = k;
        } else {
            ++mistakes;
        }
    }
    ASSERT_GE(placedOn, 0) << "no target took the word" << Evidence("placed");
    const ScreenPicture placed = ScreenPicture::Grab();
    EXPECT_EQ(placed.InkIn(word), 0)
        << "the placed word is still in its box" << Evidence("word_left");
    const auto targetInk = placed.InkRuns(targets[placedOn], targets[placedOn].width());
    ASSERT_EQ(targetInk.size(), 1u);
    // The same word in the same letters, centred in a box of the same width
    // (the target's inside starts after its one-pixel border).
    EXPECT_NEAR(targetInk[0].first + 1, wordInk[0].first, 2);
    EXPECT_NEAR(targetInk[0].second + 1, wordInk[0].second, 2);
    for (int k = 0; k < 3; ++k) {
        if (k == placedOn) continue;
        EXPECT_EQ(placed.InkIn(Inner(targets[k], 2)), 0) << "target " << k;
    }
    std::cout << "the first word went onto target " << placedOn << " after " << mistakes
              << " mistake(s)\n";

    // "Go back" is the third title of the menu bar; Yes leads back to the menu.
    const QRect menuBar(0, 0, kDisplay.width(), menuHeight);
    const auto titles = placed.InkRuns(menuBar, menuHeight);
    ASSERT_EQ(titles.size(), 3u) << "the menu bar shows no three titles" << Evidence("menu_bar");
    xdotool->Click(QPoint((titles[2].first + titles[2].second) / 2, menuHeight / 2));
    const qulonglong goBack = WaitForOneOther(first, exercise);
    ASSERT_NE(goBack, 0u) << "\"Go back\" asked nothing" << Evidence("go_back");
    EXPECT_EQ(xdotool->Name(goBack), QStringLiteral("Tarvolo"));
    xdotool->Key(goBack, QStringLiteral("Return"));
    const qulonglong menuAgain = WaitForScreen(first, exercise, [&] { return MenuShown(); });
    ASSERT_NE(menuAgain, 0u) << "Yes to \"go back?\" did not show the menu" << Evidence("back");

    // "Exit" and Yes end the program by itself.
    xdotool->Click(FullDisplay(kMenuWidth, kMenuHeight).CentreOf(kMenuExit));
    const qulonglong exitBox = WaitForOneOther(first, menuAgain);
    ASSERT_NE(exitBox, 0u) << "\"Exit\" asked nothing" << Evidence("exit");
    EXPECT_EQ(xdotool->Name(exitBox), QStringLiteral("Tarvolo"));
    xdotool->Key(exitBox, QStringLiteral("Return"));
    QElapsedTimer ending;
    ending.start();
    ASSERT_TRUE(first.WaitForEnd(kEndLimitMs))
        << "the program did not end within " << kEndLimitMs << " ms of Yes" << Evidence("end");
    std::cout << "the program ended " << ending.elapsed() << " ms after Yes; the run took "
              << clock.elapsed() << " ms\n";
    Report("program", first);
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(first.Warnings().isEmpty()) << "the toolkit warned:\n"
                                            << first.Warnings().join('\n').toStdString();
}

}  // namespace
