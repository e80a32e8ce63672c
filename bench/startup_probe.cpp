// Starts the program as a user does and ends as soon as its first screen is
// on the display; `bare` does the same with an empty Qt window. Timed from
// outside (e.g. /usr/bin/time), the two give the start-up's own cost.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "ScreenFactory.h"
#include "shell/Modulo1.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/ScreenBase.h"
#include "shell/speech/EspeakEngine.h"
#include "shell/speech/SpeechEngine.h"

namespace {

// Runs events until the window is on the display, for at most five seconds.
bool waitUntilExposed(QWidget* window) {
    QElapsedTimer clock;
    clock.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
        if (clock.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QWidget window;
        window.show();
        return waitUntilExposed(&window) ? 0 : 1;
    }
    speech::EspeakEngine engine;
    speech::setEngine(&engine);
    Navigator::SetScreenMaker(&CreateScreen);
    Modulo1::Main();
    ScreenBase* splash = Navigator::Loaded(ScreenId::FormAvvio);
    const bool shown = splash && waitUntilExposed(splash);
    Navigator::EndProgram();
    return shown ? 0 : 1;
}
