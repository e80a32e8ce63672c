#pragma once

#include "shell/screens/ScreenBase.h"

class CommandButton;
class Label;
class QComboBox;
class QScrollBar;

// The voice settings screen: choose a voice and a speed, hear a preview, and
// save both on leaving, which returns to the screen beneath.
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
    // Leaving by any way saves, as the confirm button does.
    void OnCloseRequest() override;

private:
    void SceltaVoce();
    void CambioVelocita();
    void Anteprima();
    void Conferma();

    // Set by the first confirm: a close asked while its failure box is up
    // must not save or close a second time.
    bool confirmed_ = false;
};
