/*
 * Adds a caption to each picture of a ColourPictureScreen. The base class draws the question and
 * calls MostraFigura for each picture, where the override also writes the matching words. Sposta
 * then lets the base class act first and lines the captions up with the pictures.
 */
#include "exercises/Form7.h"

#include "shell/Modulo1.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/screens/Desktop.h"

namespace {

const ExerciseDesign kDesign{
    .number = 7,
    .width = 10215,
    .height = 7230,
    .gradient = {0, 0, 10215, 7215},
    .color = 0x0080FFFF,
    .fincolor = 0x000000FF,
    .bocca = {4200, 4560, 2535, 1695},
    .next = {7320, 5040, 1935, 1095},
    .nextBack = 0x000000FF,
    .nextEnabled = true,
    .scorePanel = QPoint(480, 4680),
    .title = "exercise 7. click on the objet.",
};
constexpr int kW = 3015;
constexpr int kH = 2895;
const std::vector<Twips> kPictures{{480, 360, kW, kH}, {3720, 360, kW, kH}, {6960, 360, kW, kH}};
constexpr Twips kFrame{360, 240, kW, kH};
// The lefts match kPictures. The pictures end at 360 + 2895 = 3255, so each word starts 105 below
// its picture.
const std::vector<Twips> kWords{{480, 3360, kW, 855}, {3720, 3360, kW, 855}, {6960, 3360, kW, 855}};

}  // namespace

Form7::Form7() : ColourPictureScreen(kDesign, SlotLayout::ThreeInRow, kPictures, kFrame) {
    // MostraFigura indexes Label3 by picture number, so there must be one label for each picture,
    // in the same order.
    for (const Twips& place : kWords) {
        auto* word = Place(new Label(QStringLiteral("Label3"), ARGradient1), place);
        word->SetBackColor(Qt::white);
        word->SetSingleBorder();
        word->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        word->setFont(DesignFont("Arial", 18, true));
        Label3.push_back(word);
    }
}

void Form7::MostraFigura(int k, int object, int colour) {
    ColourPictureScreen::MostraFigura(k, object, colour);
    Label3[k]->setText(Modulo1::WordCaption(colour, object));
}

void Form7::Sposta() {
    PictureScreen::Sposta();
    // Must follow the base call, because the lefts are copied from where the pictures stand now.
    for (std::size_t k = 0; k < Label3.size(); ++k) {
        Desktop::SetLeft(Label3[k], Desktop::LeftOf(Image1[k]));
    }
}
