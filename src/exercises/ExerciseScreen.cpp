/*
 * Builds the frame of an exercise from its ExerciseDesign and runs what the exercises have in
 * common. The constructor creates the menus, the background, the mouth, the next button and, where
 * the design asks for one, the score panel, and routes clicks to virtual handlers that subclasses
 * fill in. Each activation then speaks the title and calls the subclass's CaricaPalla for a
 * question. Answers are counted in Modulo1's Esatti and Errati, which all exercises share, so an
 * activation with a score panel sets them back to zero.
 */
#include "exercises/ExerciseScreen.h"

#include <QMenu>
#include <QMenuBar>

#include "exercises/GoBack.h"
#include "shell/Modulo1.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/Label.h"
#include "shell/controls/MousePointer.h"
#include "shell/controls/VbColor.h"
#include "shell/speech/Bocca.h"

namespace {

// Exercises 1 and 4 get their own menu captions and an extra "." spoken after the title.
bool isListening(int number) { return number == 1 || number == 4; }

// The trailing blanks widen the menu titles.
struct MenuCaptions {
    const char* voice;
    const char* exercises;
    const char* goBack;
};

constexpr MenuCaptions kListeningMenus{"Voice              ", "Esercises                    ",
                                       "Go back"};
constexpr MenuCaptions kScoringMenus{"Voice                ", "Exercises                       ",
                                     "Go back                     "};

}  // namespace

// The order matters: BuildMenus reads number, which the initialiser list has already set, and
// ARGradient1 must exist before the mouth, the button and the score panel that are built on it.
ExerciseScreen::ExerciseScreen(const ExerciseDesign& design)
    : ScreenBase(ExerciseScreenId(design.number), design.width, design.height),
      number(design.number),
      title_(design.title) {
    BuildMenus();
    ARGradient1 =
        Place(new ARGradient(VbColor(design.color), VbColor(design.fincolor), clientArea()),
              design.gradient);
    Bocca = Place(new ::Bocca(ARGradient1), design.bocca);
    setBocca(Bocca);
    connect(Bocca, &::Bocca::Click, this, [this] { Bocca_Click(); });

    Command1 =
        Place(new CommandButton(QString(), VbColor(design.nextBack), ARGradient1), design.next);
    Command1->SetPicture(Artwork::Icon(Art::ArrowBlue));
    SetMousePointer(Command1, Artwork::Cursor(Art::ArrowBlue));
    Command1->setEnabled(design.nextEnabled);
    connect(Command1, &CommandButton::clicked, this, [this] { Command1_Click(); });

    // Without a panel score stays null. OnActivate tests for that, but the four recording methods
    // do not, so only a screen whose design has a panel may call them.
    if (design.scorePanel)
        score = std::make_unique<ScorePanel>(*this, ARGradient1, *design.scorePanel);
}

void ExerciseScreen::BuildMenus() {
    const MenuCaptions& captions = isListening(number) ? kListeningMenus : kScoringMenus;
    QMenuBar* bar = ensureMenuBar();
    mnuImposta = bar->addAction(QString::fromLatin1(captions.voice));
    RegisterMenuItem(mnuImposta);
    connect(mnuImposta, &QAction::triggered, this, &ExerciseScreen::mnuImposta_Click);

    mnuEsercizi = bar->addMenu(QString::fromLatin1(captions.exercises));
    RegisterMenuItem(mnuEsercizi->menuAction());
    // The loop counter is both the exercise number and the index into mnuEs; the lambda copies it,
    // so each item passes its own number to mnuEs_Click.
    for (int k = 1; k <= 10; ++k) {
        QAction* item = mnuEsercizi->addAction(QString::number(k));
        // Only the screen's own item carries a check mark.
        item->setCheckable(k == number);
        item->setChecked(k == number);
        RegisterMenuItem(item);
        connect(item, &QAction::triggered, this, [this, k] { mnuEs_Click(k); });
        mnuEs[k] = item;
    }

    mnuEsci = bar->addAction(QString::fromLatin1(captions.goBack));
    RegisterMenuItem(mnuEsci);
    connect(mnuEsci, &QAction::triggered, this, &ExerciseScreen::mnuEsci_Click);
}

void ExerciseScreen::OnActivate() {
    if (score) {
        Modulo1::Esatti = 0;
        Modulo1::Errati = 0;
    }
    // Done before CaricaPalla, so the grid is already measured when the first question is laid
    // out.
    if (!gridMeasured_) {
        MisuraGriglia();
        gridMeasured_ = true;
    }
    Bocca->StopSpeech();
    ImpostaVoce();
    Bocca->SpeakText(QString::fromLatin1(title_));
    // Queued between the title and the first sentence that CaricaPalla speaks.
    if (isListening(number)) Bocca->SpeakText(QStringLiteral("."));
    CaricaPalla();
}

// Needs a score panel. The label is written from the raised counter, so the two agree after each
// answer.
void ExerciseScreen::RegistraEsatto() {
    score->ShowSmile();
    Modulo1::Esatti = Modulo1::Raised(Modulo1::Esatti);
    score->EtichettaEsatti->setText(Modulo1::CounterText(Modulo1::Esatti));
}

void ExerciseScreen::RegistraErrore() {
    score->ShowSad();
    Modulo1::Errati = Modulo1::Raised(Modulo1::Errati);
    score->EtichettaErrati->setText(Modulo1::CounterText(Modulo1::Errati));
    Bocca->SpeakText(QStringLiteral("No! repeat!"));
}

void ExerciseScreen::ContaEsatto() {
    Modulo1::Esatti = Modulo1::Raised(Modulo1::Esatti);
    score->EtichettaEsatti->setText(Modulo1::CounterText(Modulo1::Esatti));
    score->ShowSmile();
}

void ExerciseScreen::ContaErrore() {
    Modulo1::Errati = Modulo1::Raised(Modulo1::Errati);
    score->EtichettaErrati->setText(Modulo1::CounterText(Modulo1::Errati));
    score->ShowSad();
    Bocca->SpeakText(QStringLiteral("No! repeat!"));
}

void ExerciseScreen::mnuImposta_Click() {
    Bocca->SpeakText(QStringLiteral("VOICE"));
    Navigator::Show(ScreenId::FormImposta);
}

// Qt toggles a checkable item before it emits triggered, so choosing the screen's own item would
// clear its mark if it were not set again here. That choice then ends the method; any other one
// shows the new exercise before this screen closes.
void ExerciseScreen::mnuEs_Click(int index) {
    // The check marks never change, whatever item was chosen.
    mnuEs[index]->setChecked(index == number);
    if (index == number) return;
    Navigator::Show(ExerciseScreenId(index));
    Navigator::Close(this);
}

void ExerciseScreen::mnuEsci_Click() { AskGoBack(this, Bocca, true); }
