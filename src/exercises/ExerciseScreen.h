#pragma once

#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "exercises/ScorePanel.h"
#include "shell/screens/ScreenBase.h"

class ARGradient;
class CommandButton;
class QAction;
class QMenu;

// What one exercise screen fills into the frame: its number, sizes, colours,
// the places of the mouth, the next button and the score panel, its title.
struct ExerciseDesign {
    int number;
    int width;
    int height;
    Twips gradient;
    std::uint32_t color;
    std::uint32_t fincolor;
    Twips bocca;
    Twips next;
    std::uint32_t nextBack;
    bool nextEnabled;
    std::optional<QPoint> scorePanel;
    const char* title;
};

// The frame every exercise screen shares: the background, the talking mouth,
// the next button, the score panel on the scoring screens, the menus, the
// activation sequence and the recording of answers.
class ExerciseScreen : public ScreenBase {
    Q_OBJECT
public:
    explicit ExerciseScreen(const ExerciseDesign& design);

    // Draws a new question and speaks it.
    virtual void CaricaPalla() = 0;

    const int number;
    ARGradient* ARGradient1;
    ::Bocca* Bocca;
    CommandButton* Command1;
    std::unique_ptr<ScorePanel> score;
    QAction* mnuImposta;
    QMenu* mnuEsercizi;
    // Items 1 to 10; index 0 stays empty.
    std::array<QAction*, 11> mnuEs{};
    QAction* mnuEsci;

protected:
    void OnActivate() override;
    // Measures the slot grid; runs at the first activation only.
    virtual void MisuraGriglia() {}
    virtual void Bocca_Click() {}
    virtual void Command1_Click() {}

    // The smile shows, Esatti goes up and its label shows it.
    void RegistraEsatto();
    // The sad face shows, Errati goes up and its label shows it, "No! repeat!".
    void RegistraErrore();
    // The same recordings in exercise 8's order: the count and its label
    // first, then the faces.
    void ContaEsatto();
    void ContaErrore();

private:
    void BuildMenus();
    void mnuImposta_Click();
    void mnuEs_Click(int index);
    void mnuEsci_Click();

    const char* title_;
    bool gridMeasured_ = false;
};
