/*
 * Tests the settings screen, where a voice is picked in Combo1 and a speed on HScroll1, a click on
 * the mouth speaks a preview and leaving saves both. The choice lives in Modulo1: NumeroVoce,
 * counted from 1, and Velocita can be set before the screen opens, change as the controls are
 * worked and are written to the settings file on the way out. Tests open the screen directly when
 * only the screen matters, and through the menu when the file or the return to the menu does. They
 * compare the controls, Modulo1, the recorded speech, the message boxes and the file's bytes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>
#include <memory>

#include "ScreenFactory.h"
#include "shell/Modulo1.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/Label.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormImposta.h"
#include "shell/screens/FormMenu.h"
#include "shell/speech/Bocca.h"
#include "support/QtPrinters.h"
#include "support/ScreenFixture.h"

// Readable failure messages.
using speech::Utterance;
using Utterances = std::vector<Utterance>;

namespace {

const SpeechEvent kStop{SpeechEvent::Stop, {}, 0, 0};
// The voices a default-built RecordingEngine offers. Their order matters, as a voice's number is
// its index here plus one.
const QStringList kVoiceNames{"Voice A", "Voice B", "Voice C"};

// Two blanks stand before the digits: one belongs to the label's own text, the other comes with
// the number, as Modulo1::CounterText() puts a blank before it.
QString speedLabel(const char* digits) { return QStringLiteral("Velocità =  ") + digits; }

// Speaks through the recording engine, and lets a test look at the screen at
// the moment the speech is stopped or a text is handed over.
class FormImpostaTest : public ScreenFixture {
protected:
    FormImposta* openSettings() { return open<FormImposta>(ScreenId::FormImposta); }

    // As the program opens it: from the menu's "Voice".
    FormImposta* openFromMenu() {
        // The older file is longer than what a save writes, so a save that overwrote it without
        // cutting it short would leave a tail in savedSettings().
        folders.writeSettings("an older file, longer than any settings\r\n");
        click(open<FormMenu>(ScreenId::FormMenu)->button("Voice"));
        return dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    }

    QByteArray savedSettings() const { return folders.readFile(folders.settingsPath()); }
};

// What the screen shows and holds right now.
struct Shown {
    QStringList voices;
    // Outside what a combo box reports, where -1 already means nothing chosen, so a look that was
    // never taken cannot pass for an empty list.
    int selected = -2;
    int mouthVoice = 0;
    QString label;
    int bar = 0;
};

// Takes copies, since the load goes on changing the controls after a hook has looked; a comparison
// made after the load would otherwise see only the end state.
Shown look(const FormImposta* screen) {
    Shown shown;
    for (int i = 0; i < screen->Combo1->count(); ++i) shown.voices << screen->Combo1->itemText(i);
    shown.selected = screen->Combo1->currentIndex();
    shown.mouthVoice = screen->Bocca->CurrentVoice();
    shown.label = screen->Label1->text();
    shown.bar = screen->HScroll1->value();
    return shown;
}

// Where a part of the scroll bar (an arrow, the thumb, the groove) stands now.
QRect partOf(const QScrollBar* bar, QStyle::SubControl part) {
    // The style needs the bar's whole state to lay out its parts, and QScrollBar's own
    // initStyleOption() is protected, so the option is filled in by hand. The thumb's place
    // depends on range, page step and position, so a rectangle holds only until the bar moves.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// ---- load -----------------------------------------------------------------

struct LoadCase {
    const char* name;
    int voice;
    int speed;
    const char* digits;
    // The flag expected for this voice: 1 for voice 2, 0 for voices 1 and 3.
    int tipoVoce;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class SettingsLoadTest : public FormImpostaTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoadTest, ListVoiceStopSpeedThenClickHere) {
    const LoadCase& c = GetParam();
    RecordingEngine watching;
    speech::setEngine(&watching);
    Modulo1::NumeroVoce = static_cast<Modulo1::Integer>(c.voice);
    Modulo1::Velocita = static_cast<Modulo1::Integer>(c.speed);
    // Starts from the opposite flag, so the load has to set it: for voice 2, which expects 1, it
    // begins at 0.
    Modulo1::TipoVoce = static_cast<Modulo1::Integer>(1 - c.tipoVoce);
    // Looks the screen up on each call, because the hooks run before openSettings() has returned
    // it.
    const auto screen = [] {
        return dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    };
    Shown atStop;
    Shown atClickHere;
    // The two hooks cut the load into steps. At the stop the list is filled and the voice chosen,
    // while label and bar still stand at "Velocità" and 50; when "click here" is handed over, the
    // speed has reached both.
    watching.onStop = [&] { atStop = look(screen()); };
    watching.onSpeak = [&](const Utterance&) { atClickHere = look(screen()); };

    FormImposta* settings = openSettings();

    // The speed is not handed over at load: "click here" comes at the new mouth's own.
    EXPECT_EQ(watching.events(),
              (std::vector<SpeechEvent>{kStop, {SpeechEvent::Speak, "click here", c.voice, 135}}));
    EXPECT_EQ(atStop.voices, kVoiceNames);
    // The list counts from 0 and voices from 1: voice 3 is index 2.
    EXPECT_EQ(atStop.selected, c.voice - 1);
    EXPECT_EQ(atStop.mouthVoice, c.voice);
    EXPECT_EQ(atStop.label, "Velocità");
    EXPECT_EQ(atStop.bar, 50);
    EXPECT_EQ(atClickHere.label, speedLabel(c.digits));
    EXPECT_EQ(atClickHere.bar, c.speed);
    EXPECT_EQ(Modulo1::NumeroVoce, c.voice);
    EXPECT_EQ(Modulo1::Velocita, c.speed);
    EXPECT_EQ(Modulo1::TipoVoce, c.tipoVoce);
    EXPECT_EQ(settings->Bocca->VoiceFlag(), c.tipoVoce);
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Saved, SettingsLoadTest,
                         ::testing::Values(LoadCase{"Voice2Speed135", 2, 135, "135", 1},
                                           LoadCase{"Voice1Speed200", 1, 200, "200", 0},
                                           LoadCase{"Voice3Speed60", 3, 60, "60", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- speed ----------------------------------------------------------------

struct StepCase {
    const char* name;
    // Works the bar from 135, the speed the screen opens with here. A single step is 5 and a page
    // 1, so an arrow gives 140 or 130 and a click on the track 136 or 134.
    std::function<void(QScrollBar*)> step;
    int speed;
    const char* digits;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class SpeedStepTest : public FormImpostaTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpeedStepTest, MovesBarAndLabelTogetherAndSaysNothing) {
    FormImposta* settings = openSettings();
    speech.clear();

    GetParam().step(settings->HScroll1);

    EXPECT_EQ(settings->HScroll1->value(), GetParam().speed);
    EXPECT_EQ(Modulo1::Velocita, GetParam().speed);
    EXPECT_EQ(settings->Label1->text(), speedLabel(GetParam().digits));
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(settings->Bocca->SpeechSpeed(), 135);  // handed over only by the preview
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SpeedStepTest,
    ::testing::Values(
        StepCase{"ArrowRight",
                 [](QScrollBar* bar) {
                     QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                       partOf(bar, QStyle::SC_ScrollBarAddLine).center());
                 },
                 140, "140"},
        StepCase{"ArrowLeft",
                 [](QScrollBar* bar) {
                     QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                       partOf(bar, QStyle::SC_ScrollBarSubLine).center());
                 },
                 130, "130"},
        StepCase{"TrackRightOfTheThumb",
                 [](QScrollBar* bar) {
                     QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                       partOf(bar, QStyle::SC_ScrollBarAddPage).center());
                 },
                 136, "136"},
        StepCase{"TrackLeftOfTheThumb",
                 [](QScrollBar* bar) {
                     QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                       partOf(bar, QStyle::SC_ScrollBarSubPage).center());
                 },
                 134, "134"},
        StepCase{"StepRight",
                 [](QScrollBar* bar) { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
                 140, "140"},
        StepCase{"ThreeStepsRight",
                 [](QScrollBar* bar) {
                     for (int i = 0; i < 3; ++i) {
                         bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                     }
                 },
                 150, "150"},
        StepCase{"ToTheRightEnd",
                 [](QScrollBar* bar) { bar->triggerAction(QAbstractSlider::SliderToMaximum); }, 200,
                 "200"}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar does not track, so during a drag sliderPosition() moves while value() and its signal
// wait for the release.
TEST_F(FormImpostaTest, DraggingTheThumbCountsOnlyWhenItIsLetGo) {
    FormImposta* settings = openSettings();
    QScrollBar* bar = settings->HScroll1;
    const QPoint thumb = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = partOf(bar, QStyle::SC_ScrollBarGroove);
    const QPoint further(groove.right() - 2, thumb.y());
    speech.clear();

    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
    QTest::mouseMove(bar, (thumb + further) / 2);
    QTest::mouseMove(bar, further);
    ASSERT_TRUE(bar->isSliderDown());
    // Proves that the thumb did move; without it, an unchanged Velocita would say nothing about
    // the drag.
    ASSERT_GT(bar->sliderPosition(), 135);
    EXPECT_EQ(Modulo1::Velocita, 135);
    EXPECT_EQ(settings->Label1->text(), speedLabel("135"));

    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, further);

    EXPECT_GT(bar->value(), 135);
    EXPECT_EQ(Modulo1::Velocita, bar->value());
    // Where the drag ends depends on the bar's width in pixels, so the label is worked out from
    // the value reached and not from a fixed number.
    EXPECT_EQ(settings->Label1->text(),
              QStringLiteral("Velocità = ") + Modulo1::CounterText(bar->value()));
    EXPECT_TRUE(speech.events().empty());
}

// ---- the preview ----------------------------------------------------------

TEST_F(FormImpostaTest, EachClickOnTheMouthSaysWelcomeAtTheSpeedShown) {
    Modulo1::NumeroVoce = 2;
    FormImposta* settings = openSettings();
    // One step from 135 makes 140, which differs from the mouth's own 135, so the preview shows
    // that it takes the speed on the bar.
    settings->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    speech.clear();

    click(settings->Bocca);
    click(settings->Bocca);

    EXPECT_EQ(speech.events(),
              (std::vector<SpeechEvent>{{SpeechEvent::Speak, "welcome ", 2, 140},
                                        {SpeechEvent::Speak, "welcome ", 2, 140}}));
    EXPECT_TRUE(settings->Bocca->isVisible());
}

// ---- choosing a voice -----------------------------------------------------

struct ChoiceCase {
    const char* name;
    // Voice numbers from 1, not list indexes: "from" is set before the screen opens, "to" is where
    // one arrow key leads.
    int from;
    Qt::Key key;
    int to;
    int tipoVoce;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class VoiceChoiceTest : public FormImpostaTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(VoiceChoiceTest, AppliesTheVoiceAtOnceAndThePreviewUsesIt) {
    const ChoiceCase& c = GetParam();
    Modulo1::NumeroVoce = static_cast<Modulo1::Integer>(c.from);
    // Differs from the mouth's own 135, so it shows when the speed is handed over: choosing a
    // voice leaves the mouth at 135, and the preview click after it speaks at 160.
    Modulo1::Velocita = 160;
    FormImposta* settings = openSettings();
    speech.clear();

    QTest::keyClick(settings->Combo1, c.key);

    EXPECT_EQ(settings->Combo1->currentIndex(), c.to - 1);
    EXPECT_EQ(Modulo1::NumeroVoce, c.to);
    EXPECT_EQ(Modulo1::TipoVoce, c.tipoVoce);
    EXPECT_EQ(settings->Bocca->CurrentVoice(), c.to);
    EXPECT_EQ(settings->Bocca->VoiceFlag(), c.tipoVoce);
    EXPECT_EQ(settings->Bocca->SpeechSpeed(), 135);  // the speed is not touched
    EXPECT_TRUE(speech.events().empty());
    EXPECT_TRUE(boxes.shown.empty());

    click(settings->Bocca);
    EXPECT_EQ(speech.utterances(), (Utterances{{"welcome ", c.to, 160}}));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, VoiceChoiceTest,
                         ::testing::Values(ChoiceCase{"OneToTwo", 1, Qt::Key_Down, 2, 1},
                                           ChoiceCase{"TwoToThree", 2, Qt::Key_Down, 3, 0},
                                           ChoiceCase{"ThreeToTwo", 3, Qt::Key_Up, 2, 1},
                                           ChoiceCase{"TwoToOne", 2, Qt::Key_Up, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormImpostaTest, ARefusedVoiceIsToldStaysChosenAndIsSaved) {
    FormImposta* settings = openFromMenu();
    ASSERT_NE(settings, nullptr);
    // The engine loses its third voice after the list was filled.
    RecordingEngine twoVoices({{"Voice A", 1, "a"}, {"Voice B", 2, "b"}});
    speech::setEngine(&twoVoices);
    Modulo1::TipoVoce = 0;

    // Index 2 means voice 3, which the engine no longer has. The choice and the mouth then part:
    // Combo1 and NumeroVoce keep 3, and 3 is what gets saved, while the mouth stays with voice 1
    // and the preview speaks with it.
    settings->Combo1->setCurrentIndex(2);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "non posso selezionare questa voce");
    EXPECT_EQ(boxes.shown[0].title, "Tarvolo");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(settings->Combo1->currentIndex(), 2);
    EXPECT_EQ(Modulo1::NumeroVoce, 3);
    EXPECT_EQ(Modulo1::TipoVoce, 0);
    EXPECT_EQ(settings->Bocca->CurrentVoice(), 1);
    EXPECT_EQ(settings->Bocca->SpeechSpeed(), 135);
    EXPECT_TRUE(twoVoices.events().empty());

    click(settings->Bocca);  // still usable
    EXPECT_EQ(twoVoices.utterances(), (Utterances{{"welcome ", 1, 135}}));
    click(settings->BottoneEsci);
    EXPECT_EQ(savedSettings(), QByteArray(" 3 \r\n 135 \r\n"));
}

// ---- the ways out ----------------------------------------------------------

struct WayOutCase {
    const char* name;
    std::function<void(FormImposta*)> leave;
};

void PrintTo(const WayOutCase& c, std::ostream* out) { *out << c.name; }

// The ways out share one set of expectations: every test of WayOutTest runs once for each entry,
// so a new way out needs only an entry here.
const WayOutCase kWaysOut[] = {
    {"ConfirmButton",
     [](FormImposta* s) {
         QTest::mouseClick(s->BottoneEsci, Qt::LeftButton, Qt::NoModifier,
                           s->BottoneEsci->rect().center());
     }},
    // As the window manager asks (Alt+F4, the frame's close button).
    {"WindowManagerClose",
     [](FormImposta* s) {
         QCloseEvent close;
         QCoreApplication::sendEvent(s->windowHandle(), &close);
     }},
    // As a logout asks every window.
    {"CloseRequest", [](FormImposta* s) { s->close(); }},
};

// chooseVoice2Speed150() comes first in each test, as it fills settings and menu and leaves a
// settings file in place. The helpers return void because googletest's ASSERT_ macros need that.
class WayOutTest : public FormImpostaTest, public ::testing::WithParamInterface<WayOutCase> {
protected:
    // Voice 2 and speed 150 chosen on the screen opened from the menu, which
    // stands moved so that its activation shows.
    void chooseVoice2Speed150() {
        settings = openFromMenu();
        ASSERT_FALSE(settings.isNull());
        menu = dynamic_cast<FormMenu*>(Navigator::Loaded(ScreenId::FormMenu));
        // One key down goes from voice 1 to 2, and three steps of 5 go from 135 to 150.
        QTest::keyClick(settings->Combo1, Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            settings->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        ASSERT_EQ(settings->Label1->text(), speedLabel("150"));
        menu->move(40, 40);
    }

    // A folder, with a file of its own, where the settings file should be.
    void putAFolderInPlaceOfTheSettingsFile() {
        // The file has to go first, since a folder cannot be made where a file of that name
        // stands. The file placed inside keeps the folder from being empty, so a save can neither
        // rename over it nor remove it with a plain rmdir. That file is closed, with its text
        // written, when the helper returns.
        ASSERT_TRUE(QFile::remove(folders.settingsPath()));
        ASSERT_TRUE(QDir().mkpath(folders.settingsPath()));
        QFile inside(folders.settingsPath() + "/mine.txt");
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        inside.write("mine");
    }

    // The settings screen must be deleted, not just hidden, and the menu must be the one screen
    // left and the active window. chooseVoice2Speed150() moved the menu to 40, 40, so finding it
    // at 0, 0 means that it was placed again.
    void expectTheMenuActiveAgain() {
        EXPECT_TRUE(settings.isNull());
        EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
        EXPECT_EQ(menu->pos(), QPoint(0, 0)) << "the menu ran its activation again";
        EXPECT_EQ(menu->geometry(), Desktop::Geometry());
        EXPECT_EQ(QApplication::activeWindow(), menu);
    }

    QPointer<FormImposta> settings;
    FormMenu* menu = nullptr;
};

TEST_P(WayOutTest, WritesExactlyTheSettingsAndReturnsToTheScreenBeneath) {
    chooseVoice2Speed150();

    GetParam().leave(settings);
    settle();

    // Compared as raw bytes, so blanks, line ends and leftovers of the longer older file all
    // count.
    EXPECT_EQ(savedSettings(), QByteArray::fromHex("2032200D0A20313530200D0A"));
    EXPECT_TRUE(boxes.shown.empty());
    expectTheMenuActiveAgain();
}

TEST_P(WayOutTest, AFailedSaveIsToldThenTheScreenClosesAndTheValuesStay) {
    chooseVoice2Speed150();
    putAFolderInPlaceOfTheSettingsFile();
    bool shownAboveTheSettings = false;
    // Runs while the box is up. A non-null result means that the settings screen was still loaded
    // beneath the message, so the close waits for the answer.
    boxes.whileShown = [&] { shownAboveTheSettings = Navigator::Loaded(ScreenId::FormImposta); };

    GetParam().leave(settings);
    settle();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "non posso salvare le impostazioni");
    EXPECT_EQ(boxes.shown[0].title, "Tarvolo");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(shownAboveTheSettings);
    EXPECT_TRUE(QFileInfo(folders.settingsPath()).isDir());
    EXPECT_EQ(QDir(folders.settingsPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"mine.txt"});
    EXPECT_EQ(folders.readFile(folders.settingsPath() + "/mine.txt"), "mine");
    // A save that writes to a temporary file first must not leave it behind on failure, so hidden
    // entries are listed as well.
    EXPECT_EQ(QDir(folders.settingsFolder())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"brivolenti.ini"})
        << "nothing written aside is left";
    expectTheMenuActiveAgain();

    EXPECT_EQ(Modulo1::NumeroVoce, 2);
    EXPECT_EQ(Modulo1::Velocita, 150);
    // The failed save costs only the file: the values live on in Modulo1, and the reopened screen
    // shows voice 2, at index 1, and speed 150 again.
    click(menu->button("Voice"));
    const auto* again = dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Combo1->currentIndex(), 1);
    EXPECT_EQ(again->Label1->text(), speedLabel("150"));
}

TEST_P(WayOutTest, ACloseRequestWhileTheFailureIsToldRunsNothingTwice) {
    chooseVoice2Speed150();
    putAFolderInPlaceOfTheSettingsFile();
    // Asks for another close while the first one is still waiting in the message box. A second
    // pass through the save would fail too and add a second box.
    boxes.whileShown = [&] { settings->close(); };

    GetParam().leave(settings);
    settle();

    EXPECT_EQ(boxes.shown.size(), 1u);
    expectTheMenuActiveAgain();
}

INSTANTIATE_TEST_SUITE_P(Leaving, WayOutTest, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- settings outside the screen's ranges ---------------------------------

struct BadCase {
    const char* name;
    int savedVoice;
    int savedSpeed;
    int voice;  // what the screen shows and holds
    int speed;
    const char* digits;
    const char* file;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class BadSettingsTest : public FormImpostaTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSettingsTest, OpensConsistentAndConfirmSavesWhatItShows) {
    const BadCase& c = GetParam();
    folders.writeSettings("");
    Modulo1::NumeroVoce = static_cast<Modulo1::Integer>(c.savedVoice);
    Modulo1::Velocita = static_cast<Modulo1::Integer>(c.savedSpeed);
    FormMenu* menu = open<FormMenu>(ScreenId::FormMenu);
    speech.clear();

    click(menu->button("Voice"));
    auto* settings = dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    ASSERT_NE(settings, nullptr);

    EXPECT_EQ(settings->Combo1->currentIndex(), c.voice - 1);
    EXPECT_EQ(Modulo1::NumeroVoce, c.voice);
    EXPECT_EQ(settings->Bocca->CurrentVoice(), c.voice);
    EXPECT_EQ(settings->HScroll1->value(), c.speed);
    EXPECT_EQ(Modulo1::Velocita, c.speed);
    EXPECT_EQ(settings->Label1->text(), speedLabel(c.digits));
    // The first text comes from the menu's button, the second from the load of the settings
    // screen; nothing is said about the corrected values.
    EXPECT_EQ(speech.spokenTexts(), (QStringList{"Voice", "click here"}));
    EXPECT_TRUE(boxes.shown.empty());

    click(settings->BottoneEsci);
    EXPECT_EQ(savedSettings(), QByteArray(c.file));
}

// A voice outside 1 to 3 becomes voice 1, so 99 does not turn into 3, while a speed goes to the
// nearer end of the bar: 20 becomes 50 and 500 becomes 200. The last case starts where the bar
// already stands: setting 50 on a bar at 50 emits no valueChanged(), and the label must still get
// its number.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, BadSettingsTest,
    ::testing::Values(BadCase{"VoiceZero", 0, 135, 1, 135, "135", " 1 \r\n 135 \r\n"},
                      BadCase{"VoiceNegative", -3, 135, 1, 135, "135", " 1 \r\n 135 \r\n"},
                      BadCase{"VoiceBeyondTheList", 99, 135, 1, 135, "135", " 1 \r\n 135 \r\n"},
                      BadCase{"SpeedTooLow", 2, 20, 2, 50, "50", " 2 \r\n 50 \r\n"},
                      BadCase{"SpeedTooHigh", 3, 500, 3, 200, "200", " 3 \r\n 200 \r\n"},
                      BadCase{"SpeedAtTheBarsDesignValue", 2, 50, 2, 50, "50", " 2 \r\n 50 \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormImpostaTest, WithoutAnyVoiceTheScreenOpensEmptyAndSavesWhatItHeld) {
    // The empty list is given outright, as a default-built engine would offer the three
    // kVoiceNames.
    RecordingEngine mute(std::vector<speech::VoiceInfo>{});
    speech::setEngine(&mute);
    Modulo1::NumeroVoce = 2;
    FormImposta* settings = openFromMenu();
    ASSERT_NE(settings, nullptr);

    EXPECT_EQ(settings->Combo1->count(), 0);
    EXPECT_EQ(settings->Combo1->currentIndex(), -1);
    // With no list to choose from, voice 2 is kept and later saved, where a voice missing from a
    // filled list would become 1.
    EXPECT_EQ(Modulo1::NumeroVoce, 2);
    EXPECT_EQ(settings->Label1->text(), speedLabel("135"));
    EXPECT_EQ(mute.spokenTexts(), (QStringList{"Voice", "click here"}));
    EXPECT_TRUE(boxes.shown.empty());

    click(settings->BottoneEsci);
    EXPECT_EQ(savedSettings(), QByteArray(" 2 \r\n 135 \r\n"));
}

// ---- the design -----------------------------------------------------------

struct ControlCase {
    const char* name;
    std::function<QWidget*(const FormImposta&)> control;
    Twips place;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

const ControlCase kControls[] = {
    {"Bocca", [](const FormImposta& s) { return s.Bocca; }, {240, 480, 3855, 2655}},
    {"HScroll1", [](const FormImposta& s) { return s.HScroll1; }, {4440, 1680, 3495, 375}},
    {"Label1", [](const FormImposta& s) { return s.Label1; }, {5040, 2400, 2415, 375}},
    {"Combo1", [](const FormImposta& s) { return s.Combo1; }, {3000, 3840, 4815, 315}},
    {"BottoneEsci", [](const FormImposta& s) { return s.BottoneEsci; }, {5520, 4680, 1935, 1215}},
};

class SettingsControlTest : public FormImpostaTest,
                            public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SettingsControlTest, StandsAtItsDesignPlace) {
    // The factory builds the screen without opening it, so the controls still have their unscaled
    // design places.
    const std::unique_ptr<ScreenBase> screen(CreateScreen(ScreenId::FormImposta));
    const QWidget* control = GetParam().control(static_cast<const FormImposta&>(*screen));
    const Twips& place = GetParam().place;
    EXPECT_EQ(control->parentWidget(), screen->clientArea());
    EXPECT_EQ(Desktop::LeftOf(control), place.left);
    EXPECT_EQ(Desktop::TopOf(control), place.top);
    EXPECT_EQ(Desktop::ToTwips(control->width()), place.width);
    EXPECT_EQ(Desktop::ToTwips(control->height()), place.height);
}

TEST_P(SettingsControlTest, IsScaledToTheFullDisplay) {
    const FormImposta* settings = openSettings();
    const QWidget* control = GetParam().control(*settings);
    const Twips& place = GetParam().place;
    // The design of this screen measures 8400 by 6255 twips. A display 16800 twips wide gives a
    // ratio of 2 and moves Label1 from 5040 to 10080; rounding to whole pixels explains the
    // tolerance of half a pixel.
    const double xRatio = Desktop::ToTwips(Desktop::Geometry().width()) / 8400;
    const double yRatio = Desktop::ToTwips(Desktop::Geometry().height()) / 6255;
    const double halfPixel = Desktop::ToTwips(1) / 2;
    EXPECT_NEAR(Desktop::LeftOf(control), place.left * xRatio, halfPixel);
    EXPECT_NEAR(Desktop::TopOf(control), place.top * yRatio, halfPixel);
    EXPECT_NEAR(Desktop::ToTwips(control->width()), place.width * xRatio, halfPixel);
    EXPECT_NEAR(Desktop::ToTwips(control->height()), place.height * yRatio, halfPixel);
}

INSTANTIATE_TEST_SUITE_P(Controls, SettingsControlTest, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormImpostaTest, ControlsAsDesigned) {
    // Shows the screen before its load: the bar at its minimum of 50 and the label without a
    // number, the state that SettingsLoadTest sees at the stop.
    const std::unique_ptr<ScreenBase> screen(CreateScreen(ScreenId::FormImposta));
    const auto& settings = static_cast<const FormImposta&>(*screen);

    EXPECT_EQ(settings.HScroll1->orientation(), Qt::Horizontal);
    EXPECT_EQ(settings.HScroll1->minimum(), 50);
    EXPECT_EQ(settings.HScroll1->maximum(), 200);
    EXPECT_EQ(settings.HScroll1->singleStep(), 5);
    EXPECT_EQ(settings.HScroll1->value(), 50);
    // The dragging test rests on this: with tracking on, each move of the thumb would already
    // change the speed.
    EXPECT_FALSE(settings.HScroll1->hasTracking());
    EXPECT_EQ(settings.Label1->text(), "Velocità");
    EXPECT_EQ(settings.Label1->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(settings.Label1->font().pointSizeF(), 14.25);
    EXPECT_FALSE(settings.Label1->autoFillBackground());
    EXPECT_EQ(settings.Label1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(settings.Combo1->isEditable());
    EXPECT_EQ(settings.BottoneEsci->text(), "conferma");
    EXPECT_FALSE(settings.BottoneEsci->picture().isNull());
    EXPECT_EQ(settings.BottoneEsci->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(settings.BottoneEsci->font().pointSizeF(), 14.25);
    EXPECT_TRUE(settings.BottoneEsci->font().bold());
    EXPECT_EQ(settings.BottoneEsci->cursor().shape(), Qt::BitmapCursor);
    // isHidden() tells whether the mouth itself was hidden; isVisible() would be false here, as
    // the screen was never shown.
    EXPECT_FALSE(settings.Bocca->isHidden());
    EXPECT_EQ(settings.palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
    // findChildren() searches the whole tree, so no gradient may sit at any depth.
    EXPECT_TRUE(screen->findChildren<ARGradient*>().isEmpty());
}

}  // namespace
