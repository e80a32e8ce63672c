/*
 * Sets up exercise 4: kDesign fills the shared frame, kPicture places the picture, and Frase names
 * both its colour and its object.
 */
#include "exercises/Form4.h"

#include "exercises/Sentences.h"
#include "shell/Modulo1.h"

namespace {

const ExerciseDesign kDesign{
    .number = 4,
    .width = 8265,
    .height = 4980,
    .gradient = {0, 0, 8295, 5055},
    .color = 0x00FFFFC0,
    .fincolor = 0x00C0C000,
    .bocca = {4920, 1080, 2295, 1575},
    .next = {4800, 3480, 2175, 1095},
    .nextBack = 0x00C0C000,
    .nextEnabled = true,
    .scorePanel = std::nullopt,
    .title = "exercise 4. listen.",
};
constexpr Twips kPicture{480, 360, 3615, 3015};

}  // namespace

Form4::Form4() : ListeningScreen(kDesign, kPicture) {}

// The colour is read from Estratto2 and the object from Estratto3.
QString Form4::Frase() const {
    return Sentences::ColourSentence(Modulo1::Estratto2, Modulo1::Estratto3);
}
