/*
 * Fills five word labels with one shared colour and five different objects, then calls DiciParola.
 * Each draw after the first excludes the objects already given out, so the order of the draws and
 * their exclusion lists must be kept in step.
 */
#include "exercises/Form10.h"

#include "shell/Modulo1.h"
#include "shell/Random.h"

namespace {

const ExerciseDesign kDesign{
    .number = 10,
    .width = 8730,
    .height = 6540,
    .gradient = {0, 0, 8775, 6615},
    .color = 0x00C0E0FF,
    .fincolor = 0x000040C0,
    .bocca = {5400, 2520, 2295, 1335},
    .next = {5280, 4800, 1935, 1095},
    .nextBack = 0x000080FF,
    .nextEnabled = true,
    .scorePanel = QPoint(4680, 360),
    .title = "exercise 10. click on the word.",
};
constexpr int kW = 3975;
constexpr int kH = 975;
// Word 1 stands at the top, word 0 below it.
constexpr std::array<Twips, 5> kWords{{{120, 1440, kW, kH},
                                       {120, 360, kW, kH},
                                       {120, 2520, kW, kH},
                                       {120, 3600, kW, kH},
                                       {120, 4680, kW, kH}}};

}  // namespace

Form10::Form10() : WordScreen(kDesign, kWords) {}

void Form10::CaricaPalla() {
    using namespace Modulo1;
    // Held in a local because Estratto1 to Estratto3 are taken by the colour and the objects of
    // words 1 and 2.
    const Integer oggetto0 = Random::DrawFrom1(5);
    Estratto1 = Random::DrawFrom1(12);
    MostraParola(0, Estratto1, oggetto0);
    Estratto2 = DrawOtherThan(5, {oggetto0});
    MostraParola(1, Estratto1, Estratto2);
    Estratto3 = DrawOtherThan(5, {Estratto2, oggetto0});
    MostraParola(2, Estratto1, Estratto3);
    const Integer oggetto3 = DrawOtherThan(5, {oggetto0, Estratto2, Estratto3});
    MostraParola(3, Estratto1, oggetto3);
    // Four of the five objects are gone by now, so one is left: after 3, 1, 5 and 2 it is 4.
    const Integer oggetto4 = DrawOtherThan(5, {oggetto0, Estratto2, Estratto3, oggetto3});
    MostraParola(4, Estratto1, oggetto4);
    DiciParola();
}
