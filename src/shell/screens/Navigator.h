#pragma once

#include <vector>

class ScreenBase;

enum class ScreenId {
    FormAvvio,
    FormMenu,
    FormImposta,
    Form1,
    Form2,
    Form3,
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    Form9,
    Form10,
    FormMemory,
};

// The exercise screen of number 1..10.
ScreenId ExerciseScreenId(int number);

// Opens and closes the program's screens: one instance per screen, loaded
// when shown and deleted when closed. It raises the program's own activation:
// when a screen is shown, and when FormImposta closes above it.
namespace Navigator {

// Makes a new, not yet loaded instance of a screen.
using ScreenMaker = ScreenBase* (*)(ScreenId id);
// Where Show gets its screens from; the program sets it once at start-up.
void SetScreenMaker(ScreenMaker maker);

// Loads the screen when it is not loaded, shows it and activates it. FormImposta
// is shown above the screen that was active, which stays loaded beneath it.
ScreenBase* Show(ScreenId id);
// Closes and deletes the screen, cutting what its mouth still says; closing
// FormImposta activates the one beneath.
void Close(ScreenBase* screen);
ScreenBase* Loaded(ScreenId id);
std::vector<ScreenId> LoadedScreens();
// Every screen goes away at once and the lock of the single copy is given
// back; only the last words handed over may still be heard.
void EndProgram();
// True once EndProgram ran or the last screen closed.
bool Ended();
// Forget every screen, for tests.
void Reset();

}  // namespace Navigator
