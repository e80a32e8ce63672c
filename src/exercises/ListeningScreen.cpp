/*
 * Draws a colour from 1 to 12 and an object from 1 to 5, shows their picture and speaks the
 * sentence that a subclass supplies through Frase.
 */
#include "exercises/ListeningScreen.h"

#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/ImageBox.h"
#include "shell/speech/Bocca.h"

ListeningScreen::ListeningScreen(const ExerciseDesign& design, const Twips& picture)
    : ExerciseScreen(design) {
    Image1 = Place(new ImageBox(ARGradient1), picture);
    // The picture lies beneath the mouth and the next button, as designed.
    Image1->lower();
}

void ListeningScreen::CaricaPalla() {
    using namespace Modulo1;
    Estratto2 = Random::DrawFrom1(12);
    Estratto3 = Random::DrawFrom1(5);
    Image1->LoadPicture(PictureFile(Estratto3, Estratto2));
    // Frase works from the numbers of the current question, so both draws have to come first.
    Bocca->SpeakText(Frase());
}

void ListeningScreen::Bocca_Click() {
    Bocca->StopSpeech();
    Bocca->SpeakText(Frase());
}

void ListeningScreen::Command1_Click() {
    Bocca->StopSpeech();
    CaricaPalla();
}
