#pragma once

#include <array>

#include "shell/screens/ScreenBase.h"

class ARGradient;
class ImageBox;
class Label;

// The splash screen: the title, a date and three random pictures; greets the
// child and waits for a click that opens the main menu.
class FormAvvio : public ScreenBase {
    Q_OBJECT
public:
    FormAvvio();

    ARGradient* ARGradient1;
    ::Bocca* Bocca;
    Label* Label1;
    std::array<Label*, 1> Label2;
    std::array<ImageBox*, 3> Image1;

protected:
    void OnLoad() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApriMenu();
};
