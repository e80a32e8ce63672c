/*
 * Draws and speaks a question whose pictures all share either their colour or their object.
 * CaricaPalla hides Shape1, draws the numbers, calls Sposta and then speaks the target, which is
 * always picture 0. Estratto1 and Estratto2 keep the target, so Bocca_Click can repeat the same
 * sentence.
 */
#include "exercises/ColourPictureScreen.h"

#include <algorithm>
#include <vector>

#include "exercises/Sentences.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/Shape.h"
#include "shell/speech/Bocca.h"

namespace {

constexpr int kColours = 12;
constexpr int kObjects = 5;
constexpr Modulo1::Integer kOneColour = 1;

}  // namespace

void ColourPictureScreen::CaricaPalla() {
    Shape1->hide();
    EstraiDomanda();
    Sposta();
    Bocca->SpeakText(Sentences::ColourSentence(Modulo1::Estratto1, Modulo1::Estratto2));
}

void ColourPictureScreen::EstraiDomanda() {
    using namespace Modulo1;
    const Integer scelta = Random::DrawFrom1(2);
    Estratto1 = Random::DrawFrom1(kColours);
    Estratto2 = Random::DrawFrom1(kObjects);
    MostraFigura(0, Estratto2, Estratto1);

    // Every further picture differs from the target and from the pictures
    // before it: in its object in a one-colour question, else in its colour.
    const bool oneColour = scelta == kOneColour;
    // The range must not be smaller than the number of pictures, or the redraw loop below would
    // never end; five pictures use up exactly the five objects.
    const int range = oneColour ? kObjects : kColours;
    // With target object 2 a further draw of 2 is repeated; a 4 is kept, and the next picture must
    // avoid both.
    std::vector<Integer> used{oneColour ? Estratto2 : Estratto1};
    for (int k = 1; k < static_cast<int>(Image1.size()); ++k) {
        Integer number = Random::DrawFrom1(range);
        while (std::find(used.begin(), used.end(), number) != used.end()) {
            number = Random::DrawFrom1(range);
        }
        used.push_back(number);
        if (k == 1) Estratto3 = number;
        if (oneColour) {
            MostraFigura(k, number, Estratto1);
        } else {
            MostraFigura(k, Estratto2, number);
        }
    }
}

void ColourPictureScreen::MostraFigura(int k, int object, int colour) {
    CaricaImmagine(k, object, colour);
}

void ColourPictureScreen::Bocca_Click() {
    Bocca->StopSpeech();
    Bocca->SpeakText(Sentences::ColourSentence(Modulo1::Estratto1, Modulo1::Estratto2));
}
