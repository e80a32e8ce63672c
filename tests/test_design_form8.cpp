/*
 * Checks the place and look of the controls on the screen of exercise 8, which has three pictures,
 * three targets and three words. Member makes the function that finds control k of a Form8 array,
 * the builders add the looks each kind shares, and Exercise8 lists the places. The parameterised
 * test then checks one control per case.
 */
#include "exercises/Form8.h"
#include "shell/controls/DragLabel.h"
#include "shell/controls/DropLabel.h"
#include "shell/controls/ImageBox.h"
#include "support/DesignLooks.h"
#include "support/ScreenFixture.h"

namespace {

using namespace look;

// Form8's control arrays, each control k of one.
template <class Array>
ControlOf Member(Array Form8::*array, int k) {
    // The array's member pointer and k are captured by value, as the function runs long after
    // Member has returned. Another kind of screen gives null; k itself is not checked and must lie
    // within the array.
    return [array, k](ExerciseScreen& screen) -> QWidget* {
        auto* form8 = dynamic_cast<Form8*>(&screen);
        return form8 ? (form8->*array)[k] : nullptr;
    };
}

ControlDesign PictureAt(int k, const Twips& place) {
    return {"Image1_" + std::to_string(k),
            Member(&Form8::Image1, k),
            Background(),
            place,
            {WhiteArrowPointer(), Shown()}};
}

// Targets share all but their left edge. They end at 2640 + 645 = 3285, which leaves 195 twips
// above the words at 3480.
ControlDesign TargetAt(int k, int left) {
    return {"Label2_" + std::to_string(k),
            Member(&Form8::Label2, k),
            Background(),
            {left, 2640, 2955, 645},
            {Back(0x00C0FFFF), SingleBorder(), Centred(), Font("MS Sans Serif", 18, true),
             Caption(""), WhiteArrowPointer(), Enabled(), Shown()}};
}

// All three words are expected to carry the same caption, "Label1".
ControlDesign WordAt(int k, int left) {
    return {"Label1_" + std::to_string(k),
            Member(&Form8::Label1, k),
            Background(),
            {left, 3480, 2955, 750},
            {Back(0x00FFFFFF), NoBorder(), Centred(), Font("MS Sans Serif", 18, true),
             Caption("Label1"), WhiteArrowPointer(), Enabled(), Shown()}};
}

// The middle target stands at 3510 and the middle word at 3600, so the two rows are not aligned
// there.
std::vector<ScreenDesign> Exercise8() {
    return {{8, 10095, 6495,
             WithScorePanelAt(360, 4560,
                              {
                                  GradientAt({0, 0, 10095, 6495}, 0x00FFFFFF, 0x00FFFF00),
                                  PictureAt(0, {480, 120, 2535, 2295}),
                                  PictureAt(1, {3600, 120, 2655, 2295}),
                                  PictureAt(2, {6720, 120, 2535, 2295}),
                                  TargetAt(0, 360),
                                  TargetAt(1, 3510),
                                  TargetAt(2, 6720),
                                  WordAt(0, 360),
                                  WordAt(1, 3600),
                                  WordAt(2, 6720),
                                  NextButtonAt({7320, 4800, 1935, 1095}, 0x00FFFF00, Enabled()),
                                  MouthAt({4080, 4560, 2415, 1575}),
                              })}};
}

class Design : public ScreenFixture, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(Design, ControlStandsInItsPlaceWithItsLook) { ExpectDesign(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Exercise8, Design,
                         ::testing::ValuesIn(EveryControlAtBothSizes(Exercise8())), CaseName);

}  // namespace
