#include <QApplication>

#include "ScreenFactory.h"
#include "shell/Modulo1.h"
#include "shell/screens/Navigator.h"
#include "shell/speech/EspeakEngine.h"
#include "shell/speech/SpeechEngine.h"

namespace {
// How long the last words ("bye!") may go on after the screens are gone.
constexpr int kLastWordsMs = 700;
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolo"));
    QApplication::setQuitOnLastWindowClosed(false);
    speech::EspeakEngine engine;
    speech::setEngine(&engine);
    Navigator::SetScreenMaker(&CreateScreen);
    Modulo1::Main();
    if (Navigator::Ended() || Navigator::LoadedScreens().empty()) return 0;
    const int status = app.exec();
    engine.waitUntilIdle(kLastWordsMs);
    return status;
}
