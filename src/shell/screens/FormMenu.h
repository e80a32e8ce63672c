#pragma once

#include <vector>

#include "shell/screens/ScreenBase.h"

class ARGradient;
class CommandButton;

// The main menu: the ten exercises, the memory game, the voice settings, the
// information box and the way out.
class FormMenu : public ScreenBase {
    Q_OBJECT
public:
    FormMenu();

    ARGradient* ARGradient1;
    ::Bocca* Bocca;
    // Command1 .. Command13 in name order, then BottoneEsci.
    std::vector<CommandButton*> buttons;
    CommandButton* button(const QString& caption) const;

protected:
    void OnLoad() override;

private:
    void Apri(ScreenId id);
    void Voce();
    void Esci();
};
