/*
 * Keeps the loaded screens in a map and moves between them: Show makes, loads and activates a
 * screen, and Close takes it out and ends the program when none is left. SetScreenMaker must run
 * before the first Show. A closed screen is deleted later by the event loop, so it may close
 * itself from its own handler.
 */
#include "shell/screens/Navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <map>

#include "shell/SingleInstance.h"
#include "shell/screens/ScreenBase.h"
#include "shell/speech/Bocca.h"
#include "shell/speech/SpeechEngine.h"

// Relies on Form1 to Form10 standing in sequence in ScreenId: number 3 gives Form1 plus 2, which
// is Form3.
ScreenId ExerciseScreenId(int number) {
    return static_cast<ScreenId>(static_cast<int>(ScreenId::Form1) + number - 1);
}

namespace {

std::map<ScreenId, QPointer<ScreenBase>> loaded;
// The screen that FormImposta was opened above.
QPointer<ScreenBase> beneath;
bool ended = false;
Navigator::ScreenMaker makeScreen = nullptr;

ScreenBase* topmost() {
    if (ScreenBase* settings = Navigator::Loaded(ScreenId::FormImposta)) return settings;
    for (const auto& [id, screen] : loaded) {
        if (screen) return screen;
    }
    return nullptr;
}

// The screen goes at once: its mouth's texts with it, its window from the
// display; the object itself after the handler that closed it.
void unload(ScreenBase* screen) {
    if (screen->bocca()) screen->bocca()->Release();
    screen->hide();
    screen->deleteLater();
}

}  // namespace

namespace Navigator {

void SetScreenMaker(ScreenMaker maker) { makeScreen = maker; }

ScreenBase* Show(ScreenId id) {
    ScreenBase* screen = Loaded(id);
    if (!screen) {
        if (id == ScreenId::FormImposta) beneath = topmost();
        screen = makeScreen(id);
        // Entered before Load, so whatever the screen's own load step calls already finds it
        // through Loaded.
        loaded[id] = screen;
        screen->Load();
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
    screen->Activate();
    return screen;
}

void Close(ScreenBase* screen) {
    if (!screen) return;
    const ScreenId id = screen->id();
    // Taken out first, so a Show of the same id makes a new screen even while the old object still
    // awaits deletion.
    loaded.erase(id);
    unload(screen);
    if (id == ScreenId::FormImposta && beneath) {
        ScreenBase* below = beneath;
        beneath = nullptr;
        below->raise();
        below->activateWindow();
        below->Activate();
    }
    if (LoadedScreens().empty()) EndProgram();
}

ScreenBase* Loaded(ScreenId id) {
    const auto found = loaded.find(id);
    return found == loaded.end() ? nullptr : found->second.data();
}

std::vector<ScreenId> LoadedScreens() {
    std::vector<ScreenId> ids;
    for (const auto& [id, screen] : loaded) {
        if (screen) ids.push_back(id);
    }
    return ids;
}

void EndProgram() {
    // Must precede the loop: unload releases each mouth and so stops its texts, and this first
    // detaches the last text from its mouth.
    speech::engine().leaveLastWords();
    for (auto& [id, screen] : loaded) {
        if (screen) unload(screen);
    }
    loaded.clear();
    beneath = nullptr;
    ended = true;
    SingleInstance::Release();
    QCoreApplication::exit(0);
}

bool Ended() { return ended; }

void Reset() {
    for (auto& [id, screen] : loaded) delete screen.data();
    loaded.clear();
    beneath = nullptr;
    ended = false;
}

}  // namespace Navigator
