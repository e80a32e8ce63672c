/*
 * Gives each of five pictures its own object and a random colour, then speaks the object of
 * picture 0. The objects are drawn into a local array, and the first three are copied to the
 * shared Estratto variables. Bocca_Click reads Estratto1 to repeat the question.
 */
#include "exercises/Form3.h"

#include <array>

#include "exercises/Sentences.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/Shape.h"
#include "shell/speech/Bocca.h"

namespace {

const ExerciseDesign kDesign{
    .number = 3,
    .width = 10290,
    .height = 7950,
    .gradient = {0, 0, 10335, 7935},
    .color = 0x00C0FFC0,
    .fincolor = 0x00008000,
    .bocca = {7560, 1800, 1575, 855},
    .next = {7200, 3240, 1935, 1095},
    .nextBack = 0x0000C000,
    .nextEnabled = false,
    .scorePanel = QPoint(6720, 360),
    .title = "exercise 3. click on the objet.",
};
constexpr int kW = 3015;
constexpr int kH = 2895;
// Not in reading order: the first entry is the lower middle place, the second the upper left one.
const std::vector<Twips> kPictures{{3480, 4680, kW, kH},
                                   {120, 840, kW, kH},
                                   {120, 4680, kW, kH},
                                   {6840, 4680, kW, kH},
                                   {3480, 840, kW, kH}};
constexpr Twips kFrame{120, 840, kW, kH};

}  // namespace

Form3::Form3() : PictureScreen(kDesign, SlotLayout::FiveInTwoRows, kPictures, kFrame) {}

void Form3::CaricaPalla() {
    using namespace Modulo1;
    Shape1->hide();
    // The objects of Image1(0) .. Image1(4); the first is the target.
    std::array<Integer, 5> objects{};
    for (int k = 0; k < 5; ++k) {
        const Integer colour = Random::DrawFrom1(12);
        // Compares only with pictures before k, as the later entries are not drawn yet. For k = 0
        // nothing is compared and the first draw stands.
        auto taken = [&](Integer object) {
            for (int before = 0; before < k; ++before) {
                if (objects[before] == object) return true;
            }
            return false;
        };
        // After 3 and 1, a draw of 3 is thrown away and a 5 is kept.
        Integer object = Random::DrawFrom1(5);
        while (taken(object)) object = Random::DrawFrom1(5);
        objects[k] = object;
        CaricaImmagine(k, object, colour);
    }
    Estratto1 = objects[0];
    Estratto2 = objects[1];
    Estratto3 = objects[2];
    Sposta();
    Bocca->SpeakText(Sentences::ObjectSentence(Estratto1));
}

void Form3::Bocca_Click() {
    Bocca->StopSpeech();
    Bocca->SpeakText(Sentences::ObjectSentence(Modulo1::Estratto1));
}
