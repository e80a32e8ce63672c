#pragma once

#include "shell/screens/ScreenBase.h"

class CommandButton;
class Label;
class QComboBox;
class QScrollBar;

// The voice settings screen: choose a voice and a speed, hear a preview, and
// save both with the confirm button, which returns to the screen beneath.
class FormImposta : public ScreenBase {
    Q_OBJECT
public:
    FormImposta();

    ::Bocca* Bocca;
    QScrollBar* HScroll1;
    Label* Label1;
    QComboBox* Combo1;
    CommandButton* BottoneEsci;

    // "Velocità = " and the speed with its sign position.
    static QString SpeedLabel(int speed);

protected:
    void OnLoad() override;

private:
    void SceltaVoce();
    void CambioVelocita();
    void Anteprima();
    void Conferma();
};
