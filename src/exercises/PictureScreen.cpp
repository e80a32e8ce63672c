/*
 * Runs the questions answered by clicking a picture. MisuraGriglia records the slot grid, Sposta
 * spreads the pictures over it, and Image1_Click judges the choice by picture index, wherever the
 * picture stands. A right answer frames the picture, locks all of them and frees the next button,
 * which unlocks them and loads a new question through CaricaPalla.
 */
#include "exercises/PictureScreen.h"

#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/MousePointer.h"
#include "shell/controls/Shape.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/Desktop.h"
#include "shell/speech/Bocca.h"

namespace {

constexpr std::uint32_t kRed = 0x000000FF;
constexpr int kFrameWidth = 9;

// Which picture stands on slots 1, 2, 3 (and 4, 5) for each `Posto`.
constexpr int kThreeSlots[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
// Each row is the order 0 to 4 with the target, picture 0, exchanged with at most one other. Row
// 4, {3, 1, 2, 0, 4}, puts picture 3 on slot 0 and the target on slot 3.
constexpr int kFiveSlots[5][5] = {
    {0, 1, 2, 3, 4}, {1, 0, 2, 3, 4}, {2, 1, 0, 3, 4}, {3, 1, 2, 0, 4}, {4, 1, 2, 3, 0}};

// Places are handed to the controls in single precision.
double single(double value) { return static_cast<float>(value); }

}  // namespace

PictureScreen::PictureScreen(const ExerciseDesign& design, SlotLayout layout,
                             const std::vector<Twips>& pictures, const Twips& frame)
    : ExerciseScreen(design), layout_(layout) {
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        auto* picture = Place(new ImageBox(ARGradient1), pictures[k]);
        SetMousePointer(picture, Artwork::Cursor(Art::ArrowWhite));
        connect(picture, &ImageBox::Click, this, [this, k] { Image1_Click(static_cast<int>(k)); });
        Image1.push_back(picture);
    }
    Shape1 = Place(new Shape(VbColor(kRed), kFrameWidth, ARGradient1), frame);
}

void PictureScreen::CaricaImmagine(int k, int object, int colour) {
    Image1[k]->LoadPicture(Modulo1::PictureFile(object, colour));
}

// Reads the grid from where the pictures stand, so it has to run before the first Sposta moves
// them. With three in a row the two row heights stay 0, as SpostaTre changes only the lefts.
void PictureScreen::MisuraGriglia() {
    if (layout_ == SlotLayout::ThreeInRow) {
        Sinistra = Desktop::LeftOf(Image1[0]);
        Passo = Desktop::LeftOf(Image1[1]) - Desktop::LeftOf(Image1[0]);
        return;
    }
    Sinistra = Desktop::LeftOf(Image1[1]);
    Passo = Desktop::LeftOf(Image1[4]) - Desktop::LeftOf(Image1[1]);
    RigaAlta = Desktop::TopOf(Image1[1]);
    RigaBassa = Desktop::TopOf(Image1[0]);
}

double PictureScreen::Colonna(int column) const {
    switch (column) {
        case 0:
            return Sinistra;
        case 1:
            return Sinistra + Passo;
        default:
            return (Passo + Passo) + Sinistra;
    }
}

void PictureScreen::Sposta() {
    if (layout_ == SlotLayout::ThreeInRow) {
        SpostaTre();
    } else {
        SpostaCinque();
    }
}

void PictureScreen::SpostaTre() {
    const int posto = Random::DrawFrom1(3);
    // kThreeSlots gives the picture on each slot; here each picture's slot.
    for (int picture = 0; picture < 3; ++picture) {
        for (int slot = 0; slot < 3; ++slot) {
            // For posto 2 the row is {1, 0, 2}: picture 0 is found on slot 1 and goes to Sinistra
            // + Passo, picture 1 to Sinistra. A row names each picture once, so each is moved
            // once.
            if (kThreeSlots[posto - 1][slot] == picture) {
                Desktop::SetLeft(Image1[picture], single(Colonna(slot)));
            }
        }
    }
}

void PictureScreen::SpostaCinque() {
    const int posto = Random::DrawFrom1(5);
    struct Slot {
        int column;
        bool upper;
    };
    // Slots 0 and 1 form the upper row, 2 to 4 the lower one; slot 3 therefore means RigaBassa and
    // Sinistra + Passo.
    constexpr Slot kSlots[5] = {{0, true}, {1, true}, {0, false}, {1, false}, {2, false}};
    const int* onSlot = kFiveSlots[posto - 1];
    for (int slot = 0; slot < 5; ++slot) {
        Desktop::SetTop(Image1[onSlot[slot]], single(kSlots[slot].upper ? RigaAlta : RigaBassa));
    }
    for (int slot = 0; slot < 5; ++slot) {
        Desktop::SetLeft(Image1[onSlot[slot]], single(Colonna(kSlots[slot].column)));
    }
}

void PictureScreen::Image1_Click(int index) {
    Bocca->StopSpeech();
    // A wrong choice leaves the pictures enabled, so the child can try again on the same question.
    if (index != 0) {
        RegistraErrore();
        return;
    }
    Modulo1::ScegliComplimento();
    Bocca->SpeakText(Modulo1::Complimento);
    RegistraEsatto();
    Shape1->show();
    Desktop::SetTop(Shape1, Desktop::TopOf(Image1[index]));
    Desktop::SetLeft(Shape1, Desktop::LeftOf(Image1[index]));
    // Disabled pictures keep an answered question from being counted twice.
    for (ImageBox* picture : Image1) picture->setEnabled(false);
    Command1->setEnabled(true);
}

void PictureScreen::Command1_Click() {
    for (ImageBox* picture : Image1) picture->setEnabled(true);
    CaricaPalla();
    Command1->setEnabled(false);
}
