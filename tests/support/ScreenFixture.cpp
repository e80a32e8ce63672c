/*
 * Gives each test a fresh program state with a recording speech engine, and drives screens by
 * clicks and menu choices. Teardown runs in order: screens go first, while the engine is still
 * installed, then the engine, then the global state.
 */
#include "support/ScreenFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/CommandButton.h"
#include "shell/screens/FormImposta.h"
#include "shell/speech/SpeechEngine.h"

ScreenFixture::ScreenFixture() {
    Modulo1::Reset();
    Modulo1::CaricaParole();
    // Voice 1 and speed 135 match the defaults of Said, so expected events need not name them.
    Modulo1::NumeroVoce = 1;
    Modulo1::Velocita = 135;
    Modulo1::FileImpostazioni = folders.settingsPath();
    speech::setEngine(&speech);
}

ScreenFixture::~ScreenFixture() {
    Navigator::Reset();
    settle();
    speech::setEngine(nullptr);
    Modulo1::Reset();
}

void ScreenFixture::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ScreenFixture::choose(QAction* item) { item->trigger(); }

void ScreenFixture::settle() {
    // Deferred deletions are asked for by name, since processEvents alone may leave them pending
    // outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList ScreenFixture::spoken() const { return speech.spokenTexts(); }

FormImposta* ScreenFixture::voiceScreen() {
    return dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
}

void ScreenFixture::returnFromVoiceScreen(QAction* voiceMenu, const std::vector<double>& question) {
    choose(voiceMenu);
    FormImposta* settings = voiceScreen();
    ASSERT_NE(settings, nullptr);
    // Fed before the click, so the numbers are ready for whatever is drawn on the way back.
    Random::Feed(question);
    click(settings->BottoneEsci);
    settle();
}

bool NothingDrawn() { return Random::Rnd() == kUntouched; }
