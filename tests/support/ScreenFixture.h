#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "shell/screens/Navigator.h"
#include "support/RecordingEngine.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/UserFolders.h"

class FormImposta;
class QAction;
class QWidget;

// A number no question draws by chance: fed after a question's numbers, it
// shows whether a step drew one more.
inline constexpr double kUntouched = 0.123456789;
// True when the next number drawn is kUntouched: nothing drew since it was fed.
bool NothingDrawn();

// A started program without the splash: the vocabulary loaded, voice 1 and
// speed 135, the settings folder the test's own, speech recorded, message
// boxes scripted. Every screen is gone after the test.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // Shows a screen as the program does and returns it.
    template <class Screen>
    Screen* open(ScreenId id) {
        return dynamic_cast<Screen*>(Navigator::Show(id));
    }

    // A left click in the middle of a widget.
    static void click(QWidget* widget);
    // A menu item chosen by the child.
    static void choose(QAction* item);
    // Runs the posted events: deferred deletes of closed screens among them.
    static void settle();

    QStringList spoken() const;
    // The voice screen while it is loaded, else null.
    static FormImposta* voiceScreen();

    // The screen's voice menu, then the voice screen's confirm, with these
    // numbers fed for the question the screen draws on its return.
    void returnFromVoiceScreen(QAction* voiceMenu, const std::vector<double>& question);

    UserFolders folders;
    ScriptedMessageBoxes boxes;
    RecordingEngine speech;
};
