/*
 * Supplies the design and the places of exercise 5; drawing and speaking the question come from
 * ColourPictureScreen.
 */
#include "exercises/Form5.h"

namespace {

const ExerciseDesign kDesign{
    .number = 5,
    .width = 9915,
    .height = 6615,
    .gradient = {0, 0, 9975, 6615},
    .color = 0x00FFC0C0,
    .fincolor = 0x00C00000,
    .bocca = {3840, 3840, 3015, 2055},
    .next = {7440, 4440, 1935, 1095},
    .nextBack = 0x00C00000,
    .nextEnabled = false,
    .scorePanel = QPoint(120, 4200),
    .title = "exercise 5. click on the objet.",
};
constexpr int kW = 3015;
constexpr int kH = 2895;
// The lefts are 3240 apart and the pictures 3015 wide, which leaves a gap of 225.
const std::vector<Twips> kPictures{{120, 480, kW, kH}, {3360, 480, kW, kH}, {6600, 480, kW, kH}};
constexpr Twips kFrame{120, 480, kW, kH};

}  // namespace

Form5::Form5() : ColourPictureScreen(kDesign, SlotLayout::ThreeInRow, kPictures, kFrame) {}
