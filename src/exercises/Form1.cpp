/*
 * Sets up exercise 1: kDesign fills the shared frame, kPicture places the picture, and Frase
 * builds the sentence from the object number in Estratto3.
 */
#include "exercises/Form1.h"

#include "exercises/Sentences.h"
#include "shell/Modulo1.h"

namespace {

const ExerciseDesign kDesign{
    .number = 1,
    .width = 7620,
    .height = 5160,
    .gradient = {0, 0, 8295, 5175},
    .color = 0x00C0C0FF,
    .fincolor = 0x000000C0,
    .bocca = {5400, 840, 1935, 1455},
    .next = {4920, 3240, 2175, 1095},
    .nextBack = 0x000000FF,
    .nextEnabled = true,
    .scorePanel = std::nullopt,
    .title = "exercise 1. listen.",
};
// Left, top, width and height, in that order.
constexpr Twips kPicture{360, 360, 3975, 3495};

}  // namespace

Form1::Form1() : ListeningScreen(kDesign, kPicture) {}

QString Form1::Frase() const { return Sentences::ObjectSentence(Modulo1::Estratto3); }
