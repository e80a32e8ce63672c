/*
 * Supplies the design and five picture places for exercise 6; ColourPictureScreen draws and speaks
 * the question.
 */
#include "exercises/Form6.h"

namespace {

const ExerciseDesign kDesign{
    .number = 6,
    .width = 10455,
    .height = 7755,
    .gradient = {0, 0, 10455, 7815},
    .color = 0x00FFC0FF,
    .fincolor = 0x00C000C0,
    .bocca = {7560, 1560, 1695, 975},
    .next = {7320, 3120, 1935, 1095},
    .nextBack = 0x00C000C0,
    .nextEnabled = false,
    .scorePanel = QPoint(6960, 240),
    .title = "exercise 6. click on the objet.",
};
constexpr int kW = 3015;
constexpr int kH = 2895;
// The upper row ends at 600 + 2895 = 3495, above the lower row's top of 4440.
const std::vector<Twips> kPictures{{3600, 4440, kW, kH},
                                   {240, 600, kW, kH},
                                   {240, 4440, kW, kH},
                                   {6960, 4440, kW, kH},
                                   {3600, 600, kW, kH}};
constexpr Twips kFrame{0, 600, kW, kH};

}  // namespace

Form6::Form6() : ColourPictureScreen(kDesign, SlotLayout::FiveInTwoRows, kPictures, kFrame) {}
