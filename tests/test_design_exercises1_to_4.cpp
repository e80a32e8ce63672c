/*
 * Checks that the controls of exercises 1 to 4 stand where the design puts them and look as it
 * says. Small builders turn a place into a ControlDesign, which carries a name, a function that
 * finds the control on a screen, and the expected looks. Exercises1To4 gathers these into one
 * table, and the parameterised test runs ExpectDesign on each case drawn from it.
 */
#include "exercises/ListeningScreen.h"
#include "exercises/PictureScreen.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Shape.h"
#include "support/DesignLooks.h"
#include "support/ScreenFixture.h"

namespace {

using namespace look;

// Shared by the answer pictures and the red frame, so that the frame exactly covers the picture it
// stands on.
constexpr int kW = 3015;
constexpr int kH = 2895;

ControlDesign OnePictureAt(const Twips& place) {
    return {"Image1",
            [](ExerciseScreen& screen) -> QWidget* {
                // The function is handed a general ExerciseScreen, so the cast yields null when
                // the screen is of another kind, and so does the finder.
                auto* listening = dynamic_cast<ListeningScreen*>(&screen);
                return listening ? listening->Image1 : nullptr;
            },
            Background(),
            place,
            {Shown()}};
}

ControlDesign AnswerPictureAt(int k, int left, int top) {
    return {"Image1_" + std::to_string(k),
            [k](ExerciseScreen& screen) -> QWidget* {
                auto* pictures = dynamic_cast<PictureScreen*>(&screen);
                // The number of pictures differs between the screens of this type, three in
                // exercise 2 and five in exercise 3, so k is checked before it is used as an
                // index.
                if (!pictures || k >= static_cast<int>(pictures->Image1.size())) return nullptr;
                return pictures->Image1[k];
            },
            Background(),
            {left, top, kW, kH},
            {WhiteArrowPointer(), Enabled(), Shown()}};
}

// The frame starts on one of the pictures: in exercise 2 at 120, 480, the place of picture 0, and
// in exercise 3 at 120, 840, the place of picture 1. Move such a pair together.
ControlDesign RedFrameAt(int left, int top) {
    return {"Shape1",
            [](ExerciseScreen& screen) -> QWidget* {
                auto* pictures = dynamic_cast<PictureScreen*>(&screen);
                return pictures ? pictures->Shape1 : nullptr;
            },
            Background(),
            {left, top, kW, kH},
            {Frame(0x000000FF, 9), Shown()}};
}

// Exercises 2 and 3 pass their list through WithScorePanelAt, which takes the panel's place; 1 and
// 4 give a plain list.
std::vector<ScreenDesign> Exercises1To4() {
    return {
        {1,
         7620,
         5160,
         {
             GradientAt({0, 0, 8295, 5175}, 0x00C0C0FF, 0x000000C0),
             OnePictureAt({360, 360, 3975, 3495}),
             NextButtonAt({4920, 3240, 2175, 1095}, 0x000000FF, Enabled()),
             MouthAt({5400, 840, 1935, 1455}),
         }},
        {2, 10020, 6345,
         WithScorePanelAt(240, 3960,
                          {
                              GradientAt({120, 0, 9975, 6375}, 0x00C0FFFF, 0x0000C0C0),
                              AnswerPictureAt(0, 120, 480),
                              AnswerPictureAt(1, 3360, 480),
                              AnswerPictureAt(2, 6600, 480),
                              RedFrameAt(120, 480),
                              NextButtonAt({7440, 4080, 1935, 1095}, 0x0000FFFF, Disabled()),
                              MouthAt({3960, 3960, 2775, 1575}),
                          })},
        {3, 10290, 7950,
         WithScorePanelAt(6720, 360,
                          {
                              GradientAt({0, 0, 10335, 7935}, 0x00C0FFC0, 0x00008000),
                              AnswerPictureAt(0, 3480, 4680),
                              AnswerPictureAt(1, 120, 840),
                              AnswerPictureAt(2, 120, 4680),
                              AnswerPictureAt(3, 6840, 4680),
                              AnswerPictureAt(4, 3480, 840),
                              RedFrameAt(120, 840),
                              NextButtonAt({7200, 3240, 1935, 1095}, 0x0000C000, Disabled()),
                              MouthAt({7560, 1800, 1575, 855}),
                          })},
        {4,
         8265,
         4980,
         {
             GradientAt({0, 0, 8295, 5055}, 0x00FFFFC0, 0x00C0C000),
             OnePictureAt({480, 360, 3615, 3015}),
             NextButtonAt({4800, 3480, 2175, 1095}, 0x00C0C000, Enabled()),
             MouthAt({4920, 1080, 2295, 1575}),
         }},
    };
}

class Design : public ScreenFixture, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(Design, ControlStandsInItsPlaceWithItsLook) { ExpectDesign(GetParam()); }

// The table holds finder functions instead of widget pointers because the cases are generated
// before any test has built its screen.
INSTANTIATE_TEST_SUITE_P(Exercises1To4, Design,
                         ::testing::ValuesIn(EveryControlAtBothSizes(Exercises1To4())), CaseName);

}  // namespace
