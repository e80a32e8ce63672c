#include <QApplication>

#include "shell/Modulo1.h"
#include "shell/screens/Navigator.h"
#include "shell/speech/EspeakEngine.h"
#include "shell/speech/SpeechEngine.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolo"));
    QApplication::setQuitOnLastWindowClosed(false);
    speech::EspeakEngine engine;
    speech::setEngine(&engine);
    Modulo1::Main();
    if (Navigator::Ended() || Navigator::LoadedScreens().empty()) return 0;
    const int status = app.exec();
    // The screens are gone already; let the last words ("bye!") be heard.
    engine.waitUntilIdle(3000);
    return status;
}
