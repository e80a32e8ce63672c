/*
 * Shows three different objects in colours drawn at random and speaks the name of the first one
 * drawn. CaricaPalla puts the target in picture 0 before Sposta is called, and Estratto2 keeps its
 * object so that Bocca_Click can say it again.
 */
#include "exercises/Form2.h"

#include "exercises/Sentences.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/Shape.h"
#include "shell/speech/Bocca.h"

namespace {

const ExerciseDesign kDesign{
    .number = 2,
    .width = 10020,
    .height = 6345,
    .gradient = {120, 0, 9975, 6375},
    .color = 0x00C0FFFF,
    .fincolor = 0x0000C0C0,
    .bocca = {3960, 3960, 2775, 1575},
    .next = {7440, 4080, 1935, 1095},
    .nextBack = 0x0000FFFF,
    .nextEnabled = false,
    .scorePanel = QPoint(240, 3960),
    .title = "exercise 2. click on the objet.",
};
constexpr int kW = 3015;
constexpr int kH = 2895;
const std::vector<Twips> kPictures{{120, 480, kW, kH}, {3360, 480, kW, kH}, {6600, 480, kW, kH}};
constexpr Twips kFrame{120, 480, kW, kH};

}  // namespace

Form2::Form2() : PictureScreen(kDesign, SlotLayout::ThreeInRow, kPictures, kFrame) {}

void Form2::CaricaPalla() {
    using namespace Modulo1;
    Shape1->hide();
    Estratto1 = Random::DrawFrom1(12);
    Estratto2 = Random::DrawFrom1(5);
    CaricaImmagine(0, Estratto2, Estratto1);
    // Estratto1 is reused for each picture's colour and ends up with that of picture 2. Colours
    // may repeat, since only the objects have to differ.
    Estratto1 = Random::DrawFrom1(12);
    Estratto3 = Random::DrawFrom1(5);
    while (Estratto3 == Estratto2) Estratto3 = Random::DrawFrom1(5);
    CaricaImmagine(1, Estratto3, Estratto1);
    Estratto1 = Random::DrawFrom1(12);
    // With Estratto2 at 4 and Estratto3 at 1, a draw of 2, 3 or 5 is accepted.
    Integer terzo = Random::DrawFrom1(5);
    while (terzo == Estratto2 || terzo == Estratto3) terzo = Random::DrawFrom1(5);
    CaricaImmagine(2, terzo, Estratto1);
    Sposta();
    Bocca->SpeakText(Sentences::ObjectSentence(Estratto2));
}

void Form2::Bocca_Click() {
    Bocca->StopSpeech();
    Bocca->SpeakText(Sentences::ObjectSentence(Modulo1::Estratto2));
}
