/*
 * Draws one object from 1 to 5 and five different colours from 1 to 12, writes each colour with
 * that object into a word box, then lets DiciParola choose and speak one of the five. Because the
 * object is shared, only the colour tells the words apart, so each draw excludes every colour
 * drawn before it.
 */
#include "exercises/Form9.h"

#include "shell/Modulo1.h"
#include "shell/Random.h"

namespace {

const ExerciseDesign kDesign{
    .number = 9,
    .width = 9510,
    .height = 5955,
    .gradient = {0, 0, 9495, 6015},
    .color = 0x00FF8080,
    .fincolor = 0x00FF0000,
    .bocca = {5760, 2280, 2295, 1335},
    .next = {6000, 4320, 1935, 1095},
    .nextBack = 0x00FF0000,
    .nextEnabled = true,
    .scorePanel = QPoint(5280, 120),
    .title = "exercise 9. click on the word.",
};
constexpr int kW = 3975;
constexpr int kH = 975;
// Word 1 stands at the top, word 0 below it.
constexpr std::array<Twips, 5> kWords{{{360, 1200, kW, kH},
                                       {360, 120, kW, kH},
                                       {360, 2280, kW, kH},
                                       {360, 3360, kW, kH},
                                       {360, 4440, kW, kH}}};

}  // namespace

Form9::Form9() : WordScreen(kDesign, kWords) {}

void Form9::CaricaPalla() {
    using namespace Modulo1;
    const Integer oggetto = Random::DrawFrom1(5);
    Estratto1 = Random::DrawFrom1(12);
    MostraParola(0, Estratto1, oggetto);
    Estratto2 = DrawOtherThan(12, {Estratto1});
    MostraParola(1, Estratto2, oggetto);
    Estratto3 = DrawOtherThan(12, {Estratto1, Estratto2});
    MostraParola(2, Estratto3, oggetto);
    // The last two colours stay local, as only their captions and the next exclusion list need
    // them.
    const Integer colore3 = DrawOtherThan(12, {Estratto1, Estratto2, Estratto3});
    MostraParola(3, colore3, oggetto);
    const Integer colore4 = DrawOtherThan(12, {Estratto1, Estratto2, Estratto3, colore3});
    MostraParola(4, colore4, oggetto);
    // Has to come last, since it speaks the caption a box already holds.
    DiciParola();
}
