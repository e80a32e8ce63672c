/*
 * Runs the questions answered by clicking one of five word boxes. CaricaPalla fills the captions,
 * then DiciParola picks the right box and speaks it; a right click turns that box red, locks all
 * five and frees the next button, which undoes this and loads a new question.
 */
#include "exercises/WordScreen.h"

#include <algorithm>

#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/Label.h"
#include "shell/controls/VbColor.h"
#include "shell/speech/Bocca.h"

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0x000000FF;

}  // namespace

WordScreen::WordScreen(const ExerciseDesign& design, const std::array<Twips, 5>& words)
    : ExerciseScreen(design) {
    for (int k = 0; k < 5; ++k) {
        auto* box = Place(new Label(QStringLiteral("Label1"), ARGradient1), words[k]);
        box->SetBackColor(VbColor(kWhite));
        box->SetSingleBorder();
        box->setFont(DesignFont("Arial", 21.75, true));
        box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        connect(box, &Label::Click, this, [this, k] { Label1_Click(k); });
        Label1[k] = box;
    }
}

void WordScreen::MostraParola(int k, int colour, int object) {
    Label1[k]->setText(Modulo1::WordCaption(colour, object));
}

void WordScreen::DiciParola() {
    ParolaGiusta = Random::DrawFrom0(5);
    // Speaks what the box shows, so the captions have to be set before the call.
    Bocca->SpeakText(Label1[ParolaGiusta]->text());
}

// Ends only if some number from 1 to n is not in the list; at most 4 of 12 are excluded in
// exercise 9.
Modulo1::Integer WordScreen::DrawOtherThan(int n, std::initializer_list<Modulo1::Integer> taken) {
    Modulo1::Integer drawn = Random::DrawFrom1(n);
    while (std::find(taken.begin(), taken.end(), drawn) != taken.end()) {
        drawn = Random::DrawFrom1(n);
    }
    return drawn;
}

void WordScreen::Label1_Click(int index) {
    Bocca->StopSpeech();
    // A mistake leaves the boxes enabled and ParolaGiusta unchanged, so the same word can be tried
    // again.
    if (index != ParolaGiusta) {
        RegistraErrore();
        return;
    }
    Modulo1::ScegliComplimento();
    Bocca->SpeakText(Modulo1::Complimento);
    RegistraEsatto();
    Label1[index]->SetBackColor(VbColor(kRed));
    for (Label* box : Label1) box->setEnabled(false);
    Command1->setEnabled(true);
}

void WordScreen::Command1_Click() {
    for (Label* box : Label1) {
        box->setEnabled(true);
        box->SetBackColor(VbColor(kWhite));
    }
    Command1->setEnabled(false);
    CaricaPalla();
}

void WordScreen::Bocca_Click() {
    Bocca->StopSpeech();
    Bocca->SpeakText(Label1[ParolaGiusta]->text());
}
