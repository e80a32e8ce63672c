/*
 * Checks what the shell's screens have in common: the voice settings handed to each screen's own
 * mouth, which screens Navigator keeps loaded, when activation runs, and the sizes at load and at
 * first activation. Cases set the Modulo1 globals before they open a screen, because the load
 * reads them, and then look at the widgets, at Navigator and at the recorded speech. The
 * full-screen cases run a second time in child processes of this same program, on displays of
 * other sizes.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "ScreenFactory.h"
#include "shell/Modulo1.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormAvvio.h"
#include "shell/screens/FormImposta.h"
#include "shell/screens/FormMenu.h"
#include "shell/speech/Bocca.h"
#include "support/ScreenFixture.h"

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using speech::Utterance;
using Utterances = std::vector<Utterance>;

namespace {

// Compares a control with its design place in twips, left and width scaled by xRatio, top and
// height by yRatio. Widgets sit on whole pixels, so half a pixel of rounding is allowed, 7.5 twips
// at 15 twips to the pixel.
void expectPlace(const QWidget* control, const Twips& design, double xRatio, double yRatio) {
    const double tolerance = Desktop::ToTwips(1) / 2;
    EXPECT_NEAR(Desktop::LeftOf(control), design.left * xRatio, tolerance);
    EXPECT_NEAR(Desktop::TopOf(control), design.top * yRatio, tolerance);
    EXPECT_NEAR(Desktop::ToTwips(control->width()), design.width * xRatio, tolerance);
    EXPECT_NEAR(Desktop::ToTwips(control->height()), design.height * yRatio, tolerance);
}

// "Exit", answered No: the menu's one utterance a child can ask for that
// opens nothing.
void askExitAndStay(FormMenu* menu) { QTest::mouseClick(menu->button("Exit"), Qt::LeftButton); }

class ScreenBaseTest : public ScreenFixture {};

// ---- ImpostaVoce ----------------------------------------------------------

struct VoiceCase {
    // The voice's number, counted from 1 in the engine's list.
    int voice;
    int attribute;
    // The flag expected after the load: 0 for a voice of attribute 1, and 1 for the other
    // attributes tried here (0, 2 and 3).
    int tipoVoce;
};

class ImpostaVoceTest : public ScreenFixture, public ::testing::WithParamInterface<VoiceCase> {
protected:
    // Two voices beyond the usual three, of attributes other than 1 and 2.
    RecordingEngine fiveVoices{{{"Voice A", 1, "a"},
                                {"Voice B", 2, "b"},
                                {"Voice C", 1, "c"},
                                {"Voice D", 0, "d"},
                                {"Voice E", 3, "e"}}};
};

TEST_P(ImpostaVoceTest, HandsVoiceFlagAndSpeedToTheScreensMouth) {
    const VoiceCase& c = GetParam();
    // Must be in place before the menu opens, as the load hands the settings to the menu's mouth.
    speech::setEngine(&fiveVoices);
    Modulo1::NumeroVoce = static_cast<Modulo1::Integer>(c.voice);
    Modulo1::Velocita = 160;
    // Starts from the opposite of the expected flag, so a load that left it alone would fail the
    // case.
    Modulo1::TipoVoce = static_cast<Modulo1::Integer>(1 - c.tipoVoce);

    auto* menu = open<FormMenu>(ScreenId::FormMenu);

    // Guards the case table: the attribute listed there must be the one the engine has. Voices
    // count from 1 and the vector from 0.
    ASSERT_EQ(fiveVoices.voices()[c.voice - 1].gender, c.attribute);
    EXPECT_EQ(Modulo1::TipoVoce, c.tipoVoce);
    EXPECT_EQ(menu->Bocca->CurrentVoice(), c.voice);
    EXPECT_EQ(menu->Bocca->VoiceFlag(), c.tipoVoce);
    EXPECT_EQ(menu->Bocca->SpeechSpeed(), 160);
    // Drops what was recorded during the load, so the list below must hold the one question and
    // nothing else.
    fiveVoices.clear();
    askExitAndStay(menu);
    EXPECT_EQ(fiveVoices.utterances(), (Utterances{{"Exit?", c.voice, 160}}));
}

INSTANTIATE_TEST_SUITE_P(EveryAttribute, ImpostaVoceTest,
                         ::testing::Values(VoiceCase{1, 1, 0}, VoiceCase{2, 2, 1},
                                           VoiceCase{3, 1, 0}, VoiceCase{4, 0, 1},
                                           VoiceCase{5, 3, 1}));

class RefusedVoiceTest : public ScreenFixture, public ::testing::WithParamInterface<int> {};

// A refused number must not stop the rest of the step: the speed of 150 is still taken, and the
// flag goes from 1 to the 0 that belongs to voice 1.
TEST_P(RefusedVoiceTest, AtLoadTheMouthKeepsItsFirstVoiceAndTakesTheSpeed) {
    Modulo1::NumeroVoce = static_cast<Modulo1::Integer>(GetParam());
    Modulo1::Velocita = 150;
    Modulo1::TipoVoce = 1;

    auto* menu = open<FormMenu>(ScreenId::FormMenu);

    EXPECT_EQ(menu->Bocca->CurrentVoice(), 1);
    EXPECT_EQ(Modulo1::TipoVoce, 0);
    EXPECT_EQ(menu->Bocca->SpeechSpeed(), 150);
    speech.clear();
    askExitAndStay(menu);
    EXPECT_EQ(speech.utterances(), (Utterances{{"Exit?", 1, 150}}));
}

// Here the mouth already has voice 2 when the number is refused. It must stay at 2 and not fall
// back to 1, and the global flag, set to 0 meanwhile, is written back to the 1 of voice 2.
TEST_P(RefusedVoiceTest, LaterTheMouthKeepsTheVoiceItHadAndGoesOn) {
    Modulo1::NumeroVoce = 2;
    auto* menu = open<FormMenu>(ScreenId::FormMenu);
    Modulo1::NumeroVoce = static_cast<Modulo1::Integer>(GetParam());
    Modulo1::Velocita = 170;
    Modulo1::TipoVoce = 0;

    menu->ImpostaVoce();

    EXPECT_EQ(menu->Bocca->CurrentVoice(), 2);
    EXPECT_EQ(Modulo1::TipoVoce, 1);
    EXPECT_EQ(menu->Bocca->VoiceFlag(), 1);
    speech.clear();
    askExitAndStay(menu);
    EXPECT_EQ(speech.utterances(), (Utterances{{"Exit?", 2, 170}}));
}

// One number below the first voice and one past the end of the list.
INSTANTIATE_TEST_SUITE_P(NoSuchVoice, RefusedVoiceTest, ::testing::Values(0, 99));

// ---- speech through each screen's own mouth -------------------------------

TEST_F(ScreenBaseTest, EachTextIsHandedOverOnceInOrderWithItsOwnScreensVoice) {
    auto* menu = open<FormMenu>(ScreenId::FormMenu);
    // Changed when the menu is already loaded: its mouth keeps voice 1 and speed 135, and the new
    // voice reaches the settings screen alone.
    Modulo1::NumeroVoce = 3;
    Modulo1::Velocita = 180;
    auto* settings = open<FormImposta>(ScreenId::FormImposta);
    speech.clear();

    menu->Bocca->SpeakText("one");
    settings->Bocca->SpeakText("two");
    menu->Bocca->SpeakText("three");

    // FormImposta's mouth has the voice of its list and the speed it started with.
    EXPECT_EQ(speech.utterances(),
              (Utterances{{"one", 1, 135}, {"two", 3, 135}, {"three", 1, 135}}));
}

// ---- which screens are loaded ---------------------------------------------

TEST_F(ScreenBaseTest, ShowingALoadedScreenKeepsItsOneInstanceAndDoesNotLoadItAgain) {
    auto* menu = open<FormMenu>(ScreenId::FormMenu);
    // A load leaves at least a stop among the speech events, so an unchanged count shows that no
    // load ran.
    const auto eventsSoFar = speech.events().size();

    EXPECT_EQ(open<FormMenu>(ScreenId::FormMenu), menu);
    EXPECT_EQ(speech.events().size(), eventsSoFar);  // no second load, no second stop
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
}

TEST_F(ScreenBaseTest, ClosedScreenIsDeletedAndLoadsAfreshWhenShownAgain) {
    // QPointer becomes null when the screen is deleted, which a plain pointer could not show.
    QPointer<FormMenu> first = open<FormMenu>(ScreenId::FormMenu);
    click(first->button("Memory"));
    // The closed screen is not deleted within the click; settle() lets that happen before the
    // check.
    settle();
    ASSERT_TRUE(first.isNull());

    speech.clear();
    Modulo1::NumeroVoce = 2;
    auto* second = open<FormMenu>(ScreenId::FormMenu);

    EXPECT_EQ(second->Bocca->CurrentVoice(), 2);
    // The stop at the front shows that the second screen went through its own load.
    EXPECT_EQ(speech.events().front(), (SpeechEvent{SpeechEvent::Stop, {}, 0, 0}));
}

TEST_F(ScreenBaseTest, VoiceSettingsOpenAboveTheMenuAndLeaveItLoadedUntilConfirm) {
    folders.writeSettings(" 1 \r\n 135 \r\n");
    auto* menu = open<FormMenu>(ScreenId::FormMenu);
    click(menu->button("Voice"));
    auto* settings = dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Navigator::LoadedScreens(),
              (std::vector<ScreenId>{ScreenId::FormMenu, ScreenId::FormImposta}));

    click(settings->BottoneEsci);
    settle();

    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    // The same instance as before, not a menu loaded anew.
    EXPECT_EQ(Navigator::Loaded(ScreenId::FormMenu), menu);
    EXPECT_FALSE(Navigator::Ended());
}

// ---- activation -----------------------------------------------------------

TEST_F(ScreenBaseTest, ActivationRunsOnShowAndOnReturnFromVoiceSettingsOnly) {
    folders.writeSettings(" 1 \r\n 135 \r\n");
    auto* menu = open<FormMenu>(ScreenId::FormMenu);
    ASSERT_EQ(menu->geometry(), Desktop::Geometry());
    // Activation puts the menu back over the whole display. Moved aside, the menu tells by its
    // position whether activation ran again.
    const QPoint aside(40, 30);
    menu->move(aside);

    QEvent activate(QEvent::WindowActivate);
    // Activation by the window system, whether sent as an event, asked for or brought on by
    // raising the window, must not count as the screen's own activation.
    QCoreApplication::sendEvent(menu, &activate);
    menu->activateWindow();
    menu->raise();
    settle();
    EXPECT_EQ(menu->pos(), aside);

    click(menu->button("Voice"));
    auto* settings = dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->geometry(), Desktop::Geometry());
    EXPECT_EQ(menu->pos(), aside);  // opening a screen above does not activate this one

    click(settings->BottoneEsci);
    EXPECT_EQ(menu->geometry(), Desktop::Geometry());
}

// ---- the load step and the full-screen step -------------------------------

struct ScreenCase {
    const char* name;
    ScreenId id;
    // Both design sizes are in twips; at 15 to the pixel the menu's 7740 x 5850 is 516 x 390
    // pixels.
    int designWidth;
    int designHeight;
    // One control of the screen and its design place.
    std::function<QWidget*(ScreenBase*)> control;
    Twips place;
};

// The lambdas cast down without a check, so the id of an entry must create the class its lambda
// names.
const ScreenCase kScreens[] = {
    {"FormAvvio",
     ScreenId::FormAvvio,
     9960,
     8025,
     [](ScreenBase* s) { return static_cast<FormAvvio*>(s)->Image1[2]; },
     {6840, 4800, 2895, 2775}},
    {"FormMenu",
     ScreenId::FormMenu,
     7740,
     5850,
     [](ScreenBase* s) { return static_cast<FormMenu*>(s)->button("Exit"); },
     {5160, 4560, 2175, 975}},
    {"FormImposta",
     ScreenId::FormImposta,
     8400,
     6255,
     [](ScreenBase* s) { return static_cast<FormImposta*>(s)->BottoneEsci; },
     {5520, 4680, 1935, 1215}},
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same
// namespace as ScreenCase.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScreenSizeTest : public ScreenFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenSizeTest, UnloadedScreenHasItsDesignSize) {
    // Created directly and not through Navigator, so neither load nor activation has touched the
    // size and both ratios are 1.
    const std::unique_ptr<ScreenBase> screen(CreateScreen(GetParam().id));
    EXPECT_EQ(Desktop::ToTwips(screen->width()), GetParam().designWidth);
    EXPECT_EQ(Desktop::ToTwips(screen->height()), GetParam().designHeight);
    expectPlace(GetParam().control(screen.get()), GetParam().place, 1, 1);
}

TEST_P(ScreenSizeTest, LoadTakesThreeQuartersOfTheDisplayCentredAndScalesTheControls) {
    const ScreenCase& c = GetParam();
    const std::unique_ptr<ScreenBase> screen(CreateScreen(c.id));
    // Called by hand, because Navigator::Show would go on to the activation and fill the display
    // before the three quarters could be seen.
    screen->Load();

    const QRect display = Desktop::Geometry();
    const int width = display.width() * 3 / 4;
    const int height = display.height() * 3 / 4;
    EXPECT_EQ(screen->size(), QSize(width, height));
    EXPECT_NEAR(screen->x(), (display.width() - width) / 2, 1);
    EXPECT_NEAR(screen->y(), (display.height() - height) / 2, 1);
    // On an 800 pixel wide display at 96 DPI the screen is 600 pixels or 9000 twips wide. For the
    // menu the ratio is 9000 / 7740, which takes the Exit button's left from 5160 to 6000 twips,
    // or 400 pixels.
    expectPlace(c.control(screen.get()), c.place, Desktop::ToTwips(width) / c.designWidth,
                Desktop::ToTwips(height) / c.designHeight);
}

TEST_P(ScreenSizeTest, FirstActivationFillsTheDisplayAtTheCornerWithControlsScaled) {
    const ScreenCase& c = GetParam();
    // Run again by OtherDisplays below on displays of other sizes.
    const QString expected = qEnvironmentVariable("TARVOLO_EXPECTED_DISPLAY");
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Empty in an ordinary run. In a child process this proves that the configured display was
    // really taken; without it the case could pass on the default one.
    if (!expected.isEmpty()) {
        ASSERT_EQ(QStringLiteral("%1x%2@%3")
                      .arg(primary->geometry().width())
                      .arg(primary->geometry().height())
                      .arg(primary->logicalDotsPerInch()),
                  expected);
    }

    ScreenBase* screen = Navigator::Show(c.id);

    const QRect display = Desktop::Geometry();
    EXPECT_EQ(screen->geometry(), QRect(QPoint(0, 0), display.size()));
    EXPECT_EQ(screen->frameGeometry(), screen->geometry());  // borderless
    EXPECT_EQ(screen->clientArea()->geometry(), screen->rect());
    expectPlace(c.control(screen), c.place, Desktop::ToTwips(display.width()) / c.designWidth,
                Desktop::ToTwips(display.height()) / c.designHeight);
}

// OtherDisplayTest names this prefix in its filter and expects three passed tests, one for each
// entry of kScreens. A change to the prefix or to the number of entries has to be made there too.
INSTANTIATE_TEST_SUITE_P(ShellScreens, ScreenSizeTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

struct DisplayCase {
    const char* name;
    int width;
    int height;
    int dpi;
    // What the program sees: Qt scales a dense display to 96 DPI.
    const char* logical;
};

void PrintTo(const DisplayCase& d, std::ostream* out) { *out << d.name; }

// Does without ScreenFixture, since the screens are opened in the child process and not here.
class OtherDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

// The offscreen display is 800 x 800 at 96 DPI; a copy of this program started
// on a configured display runs the full-screen tests there.
TEST_P(OtherDisplayTest, FirstActivationFillsIt) {
    const DisplayCase& d = GetParam();
    QTemporaryDir dir;
    QFile config(dir.filePath("display.json"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"screens": [{"name": "display", "x": 0, "y": 0,)"
                                R"( "width": %1, "height": %2, "logicalDpi": %3,)"
                                R"( "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(d.width)
                     .arg(d.height)
                     .arg(d.dpi)
                     .toUtf8());
    // Writes the buffered text to disk before the child reads it. The directory goes with dir at
    // the end of the case, after the child has been waited for.
    config.close();

    QProcess run;
    // The child keeps the surroundings of this process and gets the expected display on top; an
    // environment with that one variable might not let it start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TARVOLO_EXPECTED_DISPLAY", d.logical);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The filter picks the first-activation cases alone. It also keeps the child from running
    // OtherDisplayTest and starting children of its own.
    run.start(QCoreApplication::applicationFilePath(),
              {"-platform", "offscreen:configfile=" + config.fileName(),
               "--gtest_filter=ShellScreens/ScreenSizeTest.FirstActivation*"});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(run.readAll());

    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    // Needed besides the exit code, which is also 0 when the filter matches no test at all.
    EXPECT_TRUE(output.contains("[  PASSED  ] 3 tests.")) << output.toStdString();
}

// For the dense display Qt scales by 120 / 96 = 1.25, so 1600 x 900 is seen as 1280 x 720 at 96
// DPI.
INSTANTIATE_TEST_SUITE_P(Displays, OtherDisplayTest,
                         ::testing::Values(DisplayCase{"Wide", 1280, 1024, 96, "1280x1024@96"},
                                           DisplayCase{"Small", 640, 480, 96, "640x480@96"},
                                           DisplayCase{"Dense", 1600, 900, 120, "1280x720@96"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- window kinds ---------------------------------------------------------

class WindowFlagsTest : public ScreenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WindowFlagsTest, BorderlessAndOnlyTheSplashInTheTaskBar) {
    const auto id = static_cast<ScreenId>(GetParam());
    const std::unique_ptr<ScreenBase> screen(CreateScreen(id));
    const Qt::WindowFlags flags = screen->windowFlags();

    EXPECT_TRUE(screen->isWindow());
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    // windowType() leaves out hints such as the frameless one, so the kind can be compared
    // directly. Tool windows normally get no task bar entry.
    const Qt::WindowType kind = screen->windowType();
    EXPECT_EQ(kind, id == ScreenId::FormAvvio ? Qt::Window : Qt::Tool);
}

// Range leaves out its end, hence the + 1 to include FormMemory. It counts through plain integers,
// so the ids must follow each other without gaps from FormAvvio to FormMemory.
INSTANTIATE_TEST_SUITE_P(EveryScreen, WindowFlagsTest,
                         ::testing::Range(static_cast<int>(ScreenId::FormAvvio),
                                          static_cast<int>(ScreenId::FormMemory) + 1));

}  // namespace

TEST_F(ScreenBaseTest, ClosedByTheWindowManagerTheVoiceScreenUnloadsAndTheMenuComesBack) {
    auto* menu = open<FormMenu>(ScreenId::FormMenu);
    click(menu->button("Voice"));
    ScreenBase* settings = Navigator::Loaded(ScreenId::FormImposta);
    ASSERT_NE(settings, nullptr);
    menu->move(40, 40);

    // Stands for a close that does not come from the screen's own button. The checks follow
    // without settle(), so Navigator must drop the screen and activate the menu within this call.
    settings->close();

    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    EXPECT_EQ(menu->pos(), QPoint(0, 0)) << "the menu ran its activation again";
}
