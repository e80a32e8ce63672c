/*
 * Builds the main menu from one table: the constructor turns each row into a button, and the row's
 * action decides which handler its click reaches. An exercise replaces the menu, while the voice
 * settings open above it and leave it loaded. The menu speaks through a hidden Bocca, which OnLoad
 * gives the saved voice and speed. Leaving asks first and says goodbye before the program ends.
 */
#include "shell/screens/FormMenu.h"

#include "shell/Modulo1.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/MessageBoxes.h"
#include "shell/controls/VbColor.h"
#include "shell/speech/Bocca.h"

namespace {

// Reaches 75 twips past the design width of 7740 and 45 past the height of 5850, so the background
// covers the client area to its edges.
constexpr Twips kGradient{0, 0, 7815, 5895};
constexpr Twips kBocca{7080, 3000, 3015, 1935};
// The table's rows start 1080 twips apart and its columns 2520, so this size leaves 105 twips free
// between rows and 345 between columns.
constexpr int kButtonWidth = 2175;
constexpr int kButtonHeight = 975;
constexpr std::uint32_t kGreen = 0x0000FF00;

enum class Action { Open, Voice, Information, Exit };

struct ButtonDesign {
    const char* name;
    const char* caption;
    int left;
    int top;
    double points;
    bool bold;
    Action action;
    // Read only for Action::Open. The other rows fill it too, but their handlers do not use it:
    // Voce names its screen itself.
    ScreenId opens;
};

// Three columns, five rows; the third column leaves its middle row empty.
constexpr ButtonDesign kButtons[] = {
    {"Command1", "Voice", 5160, 1320, 14.25, false, Action::Voice, ScreenId::FormImposta},
    {"Command2", "1", 120, 240, 20.25, false, Action::Open, ScreenId::Form1},
    {"Command3", "2", 120, 1320, 20.25, false, Action::Open, ScreenId::Form2},
    {"Command4", "3", 120, 2400, 20.25, false, Action::Open, ScreenId::Form3},
    {"Command5", "4", 120, 3480, 20.25, false, Action::Open, ScreenId::Form4},
    {"Command6", "5", 120, 4560, 20.25, false, Action::Open, ScreenId::Form5},
    {"Command7", "6", 2640, 240, 20.25, false, Action::Open, ScreenId::Form6},
    {"Command8", "7", 2640, 1320, 20.25, false, Action::Open, ScreenId::Form7},
    {"Command9", "8", 2640, 2400, 20.25, false, Action::Open, ScreenId::Form8},
    {"Command10", "9", 2640, 3480, 20.25, false, Action::Open, ScreenId::Form9},
    {"Command11", "10", 2640, 4560, 20.25, false, Action::Open, ScreenId::Form10},
    {"Command12", "Memory", 5160, 240, 20.25, false, Action::Open, ScreenId::FormMemory},
    {"Command13", "?", 5160, 3480, 14.25, false, Action::Information, ScreenId::FormMenu},
    {"BottoneEsci", "Exit", 5160, 4560, 14.25, true, Action::Exit, ScreenId::FormMenu},
};

}  // namespace

FormMenu::FormMenu() : ScreenBase(ScreenId::FormMenu, 7740, 5850) {
    ARGradient1 =
        Place(new ARGradient(VbColor(0x0000FFFF), VbColor(0x0000C000), clientArea()), kGradient);
    Bocca = Place(new ::Bocca(ARGradient1), kBocca);
    // A hidden mouth still speaks; SpeakText merely leaves its animation off.
    Bocca->hide();
    // ImpostaVoce works on the control registered here, and Navigator releases it when the menu
    // closes.
    setBocca(Bocca);

    for (const ButtonDesign& design : kButtons) {
        auto* button = Place(
            new CommandButton(QString::fromLatin1(design.caption), VbColor(kGreen), ARGradient1),
            {design.left, design.top, kButtonWidth, kButtonHeight});
        button->setObjectName(QString::fromLatin1(design.name));
        button->setFont(DesignFont("Arial", design.points, design.bold));
        button->setCursor(Artwork::Cursor(Art::ArrowWhite));
        switch (design.action) {
            case Action::Open:
                connect(button, &CommandButton::clicked, this,
                        [this, id = design.opens] { Apri(id); });
                break;
            case Action::Voice:
                connect(button, &CommandButton::clicked, this, &FormMenu::Voce);
                break;
            case Action::Information:
                connect(button, &CommandButton::clicked, this,
                        [] { Modulo1::MostraInformazioni(); });
                break;
            case Action::Exit:
                button->SetPicture(Artwork::Icon(Art::WavingPerson));
                connect(button, &CommandButton::clicked, this, &FormMenu::Esci);
                break;
        }
        buttons.push_back(button);
    }
}

// Compares the whole caption, so "1" finds Command2 and not Command11, whose caption is "10". Null
// when no button has it.
CommandButton* FormMenu::button(const QString& caption) const {
    for (CommandButton* candidate : buttons) {
        if (candidate->text() == caption) return candidate;
    }
    return nullptr;
}

void FormMenu::OnLoad() {
    Bocca->StopSpeech();
    ImpostaVoce();
}

void FormMenu::Apri(ScreenId id) {
    Navigator::Show(id);
    // The menu closes second: closing it first could leave no screen loaded, and Navigator::Close
    // would then end the program.
    Navigator::Close(this);
}

void FormMenu::Voce() {
    Bocca->SpeakText(QStringLiteral("Voice"));
    Navigator::Show(ScreenId::FormImposta);
}

void FormMenu::Esci() {
    Bocca->SpeakText(QStringLiteral("Exit?"));
    const MessageAnswer answer =
        messageBoxes().show(QStringLiteral("exit?"), QStringLiteral("Tarvolo"),
                            MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return;
    // Must come right before EndProgram, which keeps just the newest text: "bye!" is still said,
    // while an unfinished "Exit?" is cut.
    Bocca->SpeakText(QStringLiteral("bye!"));
    Navigator::EndProgram();
}
