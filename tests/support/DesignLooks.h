#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "shell/screens/ScreenBase.h"

class ExerciseScreen;
class QWidget;

// One thing a screen's design says of a control, checked on the control as
// it stands.
using Look = std::function<void(const QWidget& control)>;

// Looks told by what a child sees, from the design tables.
namespace look {

// A label's or a button's text.
Look Caption(const char* text);
Look Font(const char* family, double points, bool bold);
Look RightAligned();
Look Centred();
// Painted in this colour (&H00BBGGRR&) at its four corners, inside any border.
Look Back(std::uint32_t colour);
// Shows what lies beneath it: no background of its own.
Look Transparent();
// Painted from `color` at the top to `fincolor` at the bottom.
Look Gradient(std::uint32_t color, std::uint32_t fincolor);
// A thin line around it, or none.
Look SingleBorder();
Look NoBorder();
// A solid border `width` pixels wide in this colour around a transparent inside.
Look Frame(std::uint32_t colour, int width);
// The program's white arrow pointer: 32 x 32, clicking at 3, 1.
Look WhiteArrowPointer();
// The next button's picture, the blue arrow icon, which is also its pointer.
Look BlueArrowPictureAndPointer();
// A face stretched to the control: yellow with a red mouth, or red.
Look SmilingFace();
Look SadFace();
Look Shown();
Look Hidden();
Look Enabled();
Look Disabled();

}  // namespace look

using ControlOf = std::function<QWidget*(ExerciseScreen&)>;

// One control of a screen as its design table gives it: its place relative to
// its container, in twips at the design size, and its looks.
struct ControlDesign {
    std::string name;
    ControlOf control;
    ControlOf container;
    Twips place;
    std::vector<Look> looks;
};

// The screen's inner area, its gradient background and, on a scoring
// screen, its score panel.
ControlOf ClientArea();
ControlOf Background();
ControlOf Panel();

// The controls every exercise screen has, at their places on one screen.
ControlDesign GradientAt(const Twips& place, std::uint32_t color, std::uint32_t fincolor);
ControlDesign MouthAt(const Twips& place);
// `state`: enabled or disabled at design.
ControlDesign NextButtonAt(const Twips& place, std::uint32_t back, const Look& state);
// A scoring screen's own controls, then the score panel at its place with its
// controls, the same on every scoring screen.
std::vector<ControlDesign> WithScorePanelAt(int left, int top, std::vector<ControlDesign> controls);

// The two sizes a design is checked at: as built from the design table, and
// as the layout scaler fits it to the display at the load step.
enum class DesignSize { AsBuilt, Scaled };

// An exercise screen's inner size at design, in twips, and its controls.
struct ScreenDesign {
    int number;
    int width;
    int height;
    std::vector<ControlDesign> controls;
};

// One control of one screen at one of the two sizes.
struct DesignCase {
    int number;
    int width;
    int height;
    ControlDesign control;
    DesignSize size;
};

std::vector<DesignCase> EveryControlAtBothSizes(const std::vector<ScreenDesign>& screens);
std::string CaseName(const ::testing::TestParamInfo<DesignCase>& info);
void PrintTo(const DesignCase& c, std::ostream* out);

// The screen at the case's size, before any activation draws a question (as
// built, or loaded and shown, which sizes it to 75 percent of the display):
// the control stands in its container at its design place as that size
// scales it, and has every look of its design.
void ExpectDesign(const DesignCase& c);
