/*
 * Asks by voice and message box whether to leave a screen, and on yes opens the menu before
 * closing that screen. Any other answer leaves the screen open.
 */
#include "exercises/GoBack.h"

#include "shell/controls/MessageBoxes.h"
#include "shell/screens/Navigator.h"
#include "shell/speech/Bocca.h"

void AskGoBack(ScreenBase* screen, Bocca* mouth, bool stopSpeechFirst) {
    if (stopSpeechFirst) mouth->StopSpeech();
    mouth->SpeakText(QStringLiteral("go back?"));
    const MessageAnswer answer =
        messageBoxes().show(QStringLiteral("go back? "), QStringLiteral("Tarvolo"),
                            MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return;
    Navigator::Show(ScreenId::FormMenu);
    Navigator::Close(screen);
}
