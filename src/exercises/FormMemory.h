#pragma once

#include <array>
#include <cstdint>

#include "shell/screens/ScreenBase.h"

class ARGradient;
class CommandButton;
class ImageBox;
class Label;
class QAction;
class QTimer;

// The memory game: twelve pictures and the twelve word cards naming them lie
// face down in four rows of six. Card j is the cover Label2(j) above its face:
// the picture Image1(j) for j below 12, else the word Label1(j - 12); cards j
// and j + 12 are a pair. Two cards turned make one turn; after a wait a pair
// stays face up and is praised, any other two turn back.
class FormMemory : public ScreenBase {
    Q_OBJECT
public:
    FormMemory();

    // Counter to 0, every card face down, a running wait dropped, a new deal.
    // Leaves PuoGirare to the caller.
    void Ricomincia();
    // Deals the 24 cards over the 24 slots of the grid.
    void mescola();
    // The end of the wait after the second card.
    void Timer1_Timer();

    ARGradient* ARGradient1;
    ::Bocca* Bocca;
    std::array<ImageBox*, 12> Image1{};
    std::array<Label*, 12> Label1{};
    std::array<Label*, 24> Label2{};
    Label* Label3;
    CommandButton* Command1;
    QTimer* Timer1;
    QAction* mnuEsci;

    // One card of the turn is up and the second is awaited.
    bool PrimaGirata = false;
    std::int16_t Carta1 = 0;
    std::int16_t Carta2 = 0;
    // Clicks on the covers are taken; false during the wait.
    bool PuoGirare = false;
    // Turns since the last restart, pairs or not.
    std::int16_t Volte = 0;
    // The grid in twips, measured from the faces at every activation.
    double Riga1 = 0;
    double Riga2 = 0;
    double Riga3 = 0;
    double Riga4 = 0;
    double Sinistra = 0;
    double Passo = 0;

protected:
    void OnActivate() override;

private:
    void Label2_Click(int index);
    void Command1_Click();
    void MostraVolte();
    QWidget* Faccia(int card) const;
};
