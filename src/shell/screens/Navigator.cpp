#include "shell/screens/Navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <map>

#include "shell/screens/ScreenBase.h"
#include "shell/screens/ScreenFactory.h"

ScreenId ExerciseScreenId(int number) {
    return static_cast<ScreenId>(static_cast<int>(ScreenId::Form1) + number - 1);
}

namespace {

std::map<ScreenId, QPointer<ScreenBase>> loaded;
// The screen that FormImposta was opened above.
QPointer<ScreenBase> beneath;
bool ended = false;

ScreenBase* topmost() {
    if (ScreenBase* settings = Navigator::Loaded(ScreenId::FormImposta)) return settings;
    for (const auto& [id, screen] : loaded) {
        if (screen) return screen;
    }
    return nullptr;
}

}  // namespace

namespace Navigator {

ScreenBase* Show(ScreenId id) {
    ScreenBase* screen = Loaded(id);
    if (!screen) {
        if (id == ScreenId::FormImposta) beneath = topmost();
        screen = CreateScreen(id);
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
    loaded.erase(id);
    screen->hide();
    screen->deleteLater();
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
    for (auto& [id, screen] : loaded) {
        if (!screen) continue;
        screen->hide();
        screen->deleteLater();
    }
    loaded.clear();
    beneath = nullptr;
    ended = true;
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
