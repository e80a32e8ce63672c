/*
 * Drives the main menu by clicking its buttons and checks what follows: spoken phrases, message
 * boxes, loaded screens and the single-instance lock. The fixture records speech in `speech` and
 * message boxes in `boxes`, so a typical test opens the menu, clears the speech its loading
 * caused, scripts an answer if a question will come, clicks and compares. The voice and speed in
 * Modulo1 are shared between screens and must be set before the menu opens, because it takes them
 * over while loading. The closing tests hold the buttons against a table of design places, both
 * unscaled and scaled to the display.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "ScreenFactory.h"
#include "shell/AppSettings.h"
#include "shell/Modulo1.h"
#include "shell/SingleInstance.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormImposta.h"
#include "shell/screens/FormMenu.h"
#include "shell/speech/Bocca.h"
#include "support/LockingChild.h"
#include "support/QtPrinters.h"
#include "support/ScreenFixture.h"

// Readable failure messages.
using speech::Utterance;
using Utterances = std::vector<Utterance>;

namespace {

// A stop carries no text, voice or speed, so the empty and zero fields let a test compare the
// whole event.
const SpeechEvent kStop{SpeechEvent::Stop, {}, 0, 0};

// Speaks through the recording engine, and lets a test look at the screens
// at the moment the speech is stopped.
class FormMenuTest : public ScreenFixture {
protected:
    // The test does not own the returned menu. It is destroyed when the menu unloads, so tests
    // that outlive it keep a QPointer instead.
    FormMenu* openMenu() { return open<FormMenu>(ScreenId::FormMenu); }
};

// ---- load -----------------------------------------------------------------

TEST_F(FormMenuTest, LoadStopsTheSpeechThenAppliesTheSavedVoiceAndSpeed) {
    RecordingEngine watching;
    speech::setEngine(&watching);
    Modulo1::NumeroVoce = 3;
    Modulo1::Velocita = 180;
    // Zero is neither the expected voice nor the expected speed, so the checks below fail if no
    // stop ever reaches the callback.
    std::int32_t voiceAtStop = 0;
    std::int32_t speedAtStop = 0;
    // Runs inside openMenu(), before that call has returned a pointer, so the menu has to be
    // looked up through the Navigator. A failed ASSERT_NE leaves only this lambda; the two values
    // then stay 0 and the checks after loading fail as well.
    watching.onStop = [&] {
        const auto* menu = dynamic_cast<FormMenu*>(Navigator::Loaded(ScreenId::FormMenu));
        ASSERT_NE(menu, nullptr);
        voiceAtStop = menu->Bocca->CurrentVoice();
        speedAtStop = menu->Bocca->SpeechSpeed();
    };

    FormMenu* menu = openMenu();

    // The new menu sends one stop and says nothing while it loads.
    EXPECT_EQ(watching.events(), std::vector<SpeechEvent>{kStop});
    EXPECT_EQ(voiceAtStop, 1);  // the new mouth's own voice and speed, not yet the saved ones
    EXPECT_EQ(speedAtStop, 135);
    EXPECT_EQ(menu->Bocca->CurrentVoice(), 3);
    EXPECT_EQ(menu->Bocca->SpeechSpeed(), 180);
    EXPECT_TRUE(menu->Bocca->isHidden());
}

// ---- buttons that open a screen -------------------------------------------

struct OpenCase {
    const char* caption;
    ScreenId opens;
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << '"' << c.caption << '"'; }

class MenuOpenTest : public FormMenuTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MenuOpenTest, OpensItsScreenAndLeavesOnlyThatScreenLoaded) {
    // A QPointer turns null when its object is destroyed, which is how the test sees that the menu
    // was deleted and not just hidden.
    QPointer<FormMenu> menu = openMenu();
    CommandButton* button = menu->button(GetParam().caption);
    ASSERT_NE(button, nullptr);

    click(button);
    // Lets the pending deletion of the menu run. `button` belongs to the menu, so it must not be
    // used after this call.
    settle();

    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{GetParam().opens});
    EXPECT_TRUE(menu.isNull());
    ScreenBase* opened = Navigator::Loaded(GetParam().opens);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->geometry(), Desktop::Geometry());
    EXPECT_TRUE(boxes.shown.empty());
}

// The caption becomes part of the test name, as in Button_10. Test names allow only letters,
// digits and underscores, so a caption such as "?" could not be listed here.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuOpenTest,
    ::testing::Values(OpenCase{"1", ScreenId::Form1}, OpenCase{"2", ScreenId::Form2},
                      OpenCase{"3", ScreenId::Form3}, OpenCase{"4", ScreenId::Form4},
                      OpenCase{"5", ScreenId::Form5}, OpenCase{"6", ScreenId::Form6},
                      OpenCase{"7", ScreenId::Form7}, OpenCase{"8", ScreenId::Form8},
                      OpenCase{"9", ScreenId::Form9}, OpenCase{"10", ScreenId::Form10},
                      OpenCase{"Memory", ScreenId::FormMemory}),
    [](const auto& info) { return std::string("Button_") + info.param.caption; });

// ---- "Voice" --------------------------------------------------------------

TEST_F(FormMenuTest, VoiceSpeaksOpensTheSettingsAboveAndConfirmReturnsToTheMenu) {
    // One value per line with blanks around it: voice 1, then speed 135, the pair the phrases
    // below are expected to carry.
    folders.writeSettings(" 1 \r\n 135 \r\n");
    FormMenu* menu = openMenu();
    speech.clear();

    click(menu->button("Voice"));

    FormImposta* settings = voiceScreen();
    ASSERT_NE(settings, nullptr);
    // The menu announces the button first, then the settings screen speaks its own phrase as it
    // opens.
    EXPECT_EQ(speech.utterances(), (Utterances{{"Voice", 1, 135}, {"click here", 1, 135}}));
    EXPECT_EQ(Navigator::LoadedScreens(),
              (std::vector<ScreenId>{ScreenId::FormMenu, ScreenId::FormImposta}));
    EXPECT_EQ(settings->geometry(), Desktop::Geometry());
    EXPECT_TRUE(menu->isVisible());  // beneath, covered

    // The menu is put aside, so its return to the corner shows its activation.
    menu->move(25, 35);
    click(settings->BottoneEsci);
    settle();

    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    // The same object as before: the menu stayed loaded under the settings and was not built a
    // second time.
    EXPECT_EQ(Navigator::Loaded(ScreenId::FormMenu), menu);
    EXPECT_EQ(menu->geometry(), Desktop::Geometry());
}

// A mouth gets its voice and speed when its screen loads, so a menu that is already open does not
// follow a later change. The settings screen is built anew on each opening and does pick up the
// new voice 2, though its phrase is still spoken at 135 and not at 150.
TEST_F(FormMenuTest, AfterAVoiceChangeTheMenuKeepsSpeakingWithItsOldVoiceAndSpeed) {
    folders.writeSettings(" 1 \r\n 135 \r\n");
    FormMenu* menu = openMenu();
    click(menu->button("Voice"));
    FormImposta* settings = voiceScreen();
    ASSERT_NE(settings, nullptr);
    // The list counts from 0 and the voices from 1, so index 1 selects voice 2.
    settings->Combo1->setCurrentIndex(1);
    settings->HScroll1->setValue(150);
    click(settings->BottoneEsci);
    settle();
    // Without these two values in place the rest of the test would prove nothing, so it stops here
    // if the change was not taken over.
    ASSERT_EQ(Modulo1::NumeroVoce, 2);
    ASSERT_EQ(Modulo1::Velocita, 150);
    speech.clear();

    click(menu->button("Voice"));
    // Fetched afresh, because `settings` points to the first settings screen, which is already
    // closed.
    click(voiceScreen()->BottoneEsci);
    click(menu->button("Exit"));

    const Utterances said = speech.utterances();
    // Must hold before the phrases are indexed. Three also means that no "bye!" followed "Exit?",
    // though no answer was scripted.
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], (Utterance{"Voice", 1, 135}));
    EXPECT_EQ(said[1], (Utterance{"click here", 2, 135}));  // the settings' own new mouth
    EXPECT_EQ(said[2], (Utterance{"Exit?", 1, 135}));
}

// ---- "?" ------------------------------------------------------------------

TEST_F(FormMenuTest, InformationBoxEachTimeAndTheMenuUnchanged) {
    FormMenu* menu = openMenu();
    speech.clear();

    click(menu->button("?"));
    click(menu->button("?"));

    // Checked first, since the loop below would pass without testing anything if no box had been
    // shown.
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const ScriptedMessageBoxes::Shown& box : boxes.shown) {
        const QStringList lines = box.text.split("\r\n");
        ASSERT_EQ(lines.size(), 4);
        // The blanks are part of the text: two after the name, and one on either side of the
        // dashes in the next line.
        EXPECT_EQ(lines[0], QString::fromLatin1(AppSettings::kAuthorName) + "  ");
        EXPECT_EQ(lines[1], " ----------------------- ");
        EXPECT_EQ(lines[2], AppSettings::kWebAddress);
        EXPECT_EQ(lines[3], QStringLiteral("mail: ") + AppSettings::kMailAddress);
        EXPECT_EQ(box.title, "Tarvolo");
        EXPECT_EQ(box.icon, MessageIcon::Information);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
    }
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    EXPECT_EQ(menu->geometry(), Desktop::Geometry());
    for (const CommandButton* button : menu->buttons) EXPECT_TRUE(button->isEnabled());
}

// ---- "Exit" ---------------------------------------------------------------

TEST_F(FormMenuTest, ExitAnsweredNoAsksAndLeavesTheMenuAsItWas) {
    // Set before the menu opens, and different from a new mouth's 1 and 135, so a phrase spoken
    // with those values would fail the check.
    Modulo1::NumeroVoce = 2;
    Modulo1::Velocita = 120;
    FormMenu* menu = openMenu();
    speech.clear();
    // The answer has to be ready before the click, because the question is asked and answered
    // within it.
    boxes.answer(MessageAnswer::No);

    click(menu->button("Exit"));

    // Compares the full list of events, so a "bye!" or a stop after the question would fail here.
    EXPECT_EQ(speech.events(), (std::vector<SpeechEvent>{{SpeechEvent::Speak, "Exit?", 2, 120}}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "exit?");
    EXPECT_EQ(boxes.shown[0].title, "Tarvolo");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    EXPECT_FALSE(Navigator::Ended());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(FormMenuTest, ExitAnsweredYesSaysByeAndEndsTheProgramAtOnce) {
    Modulo1::NumeroVoce = 2;
    Modulo1::Velocita = 120;
    QPointer<FormMenu> menu = openMenu();
    speech.clear();
    boxes.answer(MessageAnswer::Yes);

    click(menu->button("Exit"));

    EXPECT_EQ(speech.events(), (std::vector<SpeechEvent>{{SpeechEvent::Speak, "Exit?", 2, 120},
                                                         {SpeechEvent::Speak, "bye!", 2, 120}}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(Navigator::Ended());
    EXPECT_TRUE(Navigator::LoadedScreens().empty());
    // The menu outlives the click that ended the program. It is hidden and off the list of loaded
    // screens at once, but is destroyed only when settle() runs.
    ASSERT_FALSE(menu.isNull());
    EXPECT_FALSE(menu->isVisible());  // gone from the display at once
    settle();
    EXPECT_TRUE(menu.isNull());
}

TEST_F(FormMenuTest, ExitAnsweredYesGivesTheLockBackAsTheScreensGo) {
    ASSERT_FALSE(SingleInstance::AnotherCopyRunning());
    FormMenu* menu = openMenu();
    // The child process cannot get the lock, which shows that this process holds it before "Exit"
    // is clicked. Without this the final check could pass on a lock that was never taken.
    ASSERT_FALSE(LockingChild(folders.lockPath()).holds());
    boxes.answer(MessageAnswer::Yes);

    click(menu->button("Exit"));

    ASSERT_TRUE(Navigator::LoadedScreens().empty());
    // No settle() comes first, so the lock must already be free when the click returns.
    EXPECT_TRUE(LockingChild(folders.lockPath()).holds());
}

// ---- the design -----------------------------------------------------------

struct ButtonCase {
    const char* name;
    const char* caption;
    // Left and top are in twips, 1440 to the inch, measured on the unscaled design.
    int left;
    int top;
    double points;
    bool bold;
    bool picture;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

// The places form a grid of three columns 2520 twips apart and five rows 1080 apart. With buttons
// of 2175 by 975 that leaves gaps of 345 across and 105 down. The cell at 5160, 2400 stays empty.
// The table also gives the expected number of buttons, so a new button needs a row here.
const ButtonCase kButtons[] = {
    {"Command2", "1", 120, 240, 20.25, false, false},
    {"Command3", "2", 120, 1320, 20.25, false, false},
    {"Command4", "3", 120, 2400, 20.25, false, false},
    {"Command5", "4", 120, 3480, 20.25, false, false},
    {"Command6", "5", 120, 4560, 20.25, false, false},
    {"Command7", "6", 2640, 240, 20.25, false, false},
    {"Command8", "7", 2640, 1320, 20.25, false, false},
    {"Command9", "8", 2640, 2400, 20.25, false, false},
    {"Command10", "9", 2640, 3480, 20.25, false, false},
    {"Command11", "10", 2640, 4560, 20.25, false, false},
    {"Command12", "Memory", 5160, 240, 20.25, false, false},
    {"Command1", "Voice", 5160, 1320, 14.25, false, false},
    {"Command13", "?", 5160, 3480, 14.25, false, false},
    {"BottoneEsci", "Exit", 5160, 4560, 14.25, true, true},
};

class MenuButtonTest : public FormMenuTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButtonTest, StandsAtItsDesignPlaceWithItsCaptionAndFont) {
    const ButtonCase& c = GetParam();
    // Built by the factory but not opened, so nothing has scaled it yet and the design measures
    // can be read directly. The test owns this screen.
    const std::unique_ptr<ScreenBase> screen(CreateScreen(ScreenId::FormMenu));
    const auto& menu = static_cast<const FormMenu&>(*screen);
    const CommandButton* button = menu.button(c.caption);
    ASSERT_NE(button, nullptr);

    EXPECT_EQ(button->objectName(), c.name);
    EXPECT_EQ(button->parentWidget(), menu.ARGradient1);
    EXPECT_EQ(Desktop::LeftOf(button), c.left);
    EXPECT_EQ(Desktop::TopOf(button), c.top);
    // At 96 dots per inch a pixel is 15 twips, which makes the button exactly 145 by 65 pixels.
    EXPECT_EQ(Desktop::ToTwips(button->width()), 2175);
    EXPECT_EQ(Desktop::ToTwips(button->height()), 975);
    EXPECT_EQ(button->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), c.points);
    EXPECT_EQ(button->font().bold(), c.bold);
    EXPECT_EQ(button->picture().isNull(), !c.picture);
    EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
}

TEST_P(MenuButtonTest, IsScaledToTheFullDisplay) {
    const ButtonCase& c = GetParam();
    FormMenu* menu = openMenu();
    const CommandButton* button = menu->button(c.caption);
    ASSERT_NE(button, nullptr);
    // The design is 7740 by 5850 twips, and each axis is stretched by its own ratio. A button at
    // left 5160 stands two thirds across (5160 / 7740), so at pixel 1280 on a display 1920 wide.
    const double xRatio = Desktop::ToTwips(Desktop::Geometry().width()) / 7740;
    const double yRatio = Desktop::ToTwips(Desktop::Geometry().height()) / 5850;
    // Widgets stand on whole pixels, so a scaled measure may be off by up to half a pixel from
    // rounding.
    const double halfPixel = Desktop::ToTwips(1) / 2;
    EXPECT_NEAR(Desktop::LeftOf(button), c.left * xRatio, halfPixel);
    EXPECT_NEAR(Desktop::TopOf(button), c.top * yRatio, halfPixel);
    EXPECT_NEAR(Desktop::ToTwips(button->width()), 2175 * xRatio, halfPixel);
    EXPECT_NEAR(Desktop::ToTwips(button->height()), 975 * yRatio, halfPixel);
}

// Named after the control and not the caption, because "?" is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Design, MenuButtonTest, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts both the menu's own list and the buttons found in the widget tree, so a button missing
// from either one is noticed.
TEST_F(FormMenuTest, HasExactlyTheFourteenButtons) {
    const std::unique_ptr<ScreenBase> screen(CreateScreen(ScreenId::FormMenu));
    EXPECT_EQ(static_cast<const FormMenu&>(*screen).buttons.size(), std::size(kButtons));
    EXPECT_EQ(screen->findChildren<CommandButton*>().size(),
              static_cast<qsizetype>(std::size(kButtons)));
}

}  // namespace
