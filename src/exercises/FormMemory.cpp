/*
 * Plays a game of pairs with 24 covers lying over 12 pictures and 12 words. A deal moves each
 * cover together with its face, so card indices, not positions, decide what matches. The first
 * click of a turn is only remembered; the second locks the covers through PuoGirare and starts
 * Timer1, whose handler judges the turn and unlocks them. NEW can restart the game at any moment,
 * even during that wait.
 */
#include "exercises/FormMemory.h"

#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <cmath>

#include "exercises/GoBack.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/Desktop.h"
#include "shell/speech/Bocca.h"

namespace {

constexpr int kDesignWidth = 9180;
constexpr int kDesignHeight = 6465;
constexpr std::uint32_t kBack = 0x00800080;
constexpr Twips kGradient{0, 0, 9255, 6495};
constexpr std::uint32_t kLightOrange = 0x00C0E0FF;
constexpr std::uint32_t kYellow = 0x0000FFFF;

constexpr int kCards = 24;
constexpr int kPairs = 12;
constexpr int kColumns = 6;
constexpr int kCardWidth = 1215;
constexpr int kCardHeight = 1095;
// Columns start 1320 twips apart, a card width of 1215 plus a gap of 105; rows start 1200 apart, a
// height of 1095 plus the same gap.
constexpr int kLefts[kColumns] = {120, 1440, 2760, 4080, 5400, 6720};
// Picture faces in rows 1 and 2, word faces in rows 3 and 4.
constexpr int kPictureTops[2] = {240, 1440};
constexpr int kWordTops[2] = {2640, 3840};
// At design every cover lies here; the first deal puts each on its card.
constexpr Twips kCoverPile{120, 5160, kCardWidth, kCardHeight};
constexpr std::uint32_t kPaleYellow = 0x0080FFFF;

constexpr Twips kCounter{1800, 5400, 2295, 615};
constexpr Twips kNew{5400, 5400, 2055, 735};
constexpr std::uint32_t kOrange = 0x000080FF;
constexpr Twips kBocca{3120, 5400, 1335, 855};
constexpr int kWait = 1500;

// Picture i and its word card; the captions are shown exactly so.
struct Pair {
    const char* picture;
    const char* caption;
};

// Row i supplies both faces of a pair, Image1[i] and Label1[i], so a picture and its caption have
// to share a row. With fewer than kPairs rows the last entries would hold null pointers.
constexpr Pair kPairTable[kPairs] = {
    {"book_red.jpg", "red book"},
    {"box_yellow.jpg", "yellow box"},
    {"car_green.jpg", "green car"},
    {"pencil_grey.bmp", "gray pencil"},
    {"t-shirt_purple.jpg", " purple t-shirt"},
    {"t-shirt_brown.jpg", "brown t-shirt"},
    {"book_green.jpg", "green book"},
    {"box_pink.jpg", "pink box"},
    {"car_blue.jpg", "bleu car"},
    {"pencil_light_blue.jpg", "light bleu pencil"},
    {"book_orange.jpg", "orange book"},
    {"box_black.jpg", "black box"},
};

// Takes an index from 0 to 11. Index 7 gives column 7 % 6 = 1 and row 7 / 6 = 1, so a picture
// lands at left 1440, top 1440 and a word at left 1440, top 3840.
Twips CardPlace(int index, const int (&tops)[2]) {
    return {kLefts[index % kColumns], tops[index / kColumns], kCardWidth, kCardHeight};
}

// Whole twips, a half going to the even neighbour. Wider than 16 bits, so a
// very large display still gets its slots.
std::int32_t Whole(double twips) { return static_cast<std::int32_t>(std::nearbyint(twips)); }

// A cover's mark during a deal: empty for a card not dealt yet, else its slot.
QString Tag(const Label* cover) { return cover->property("Tag").toString(); }
void SetTag(Label* cover, const QString& mark) { cover->setProperty("Tag", mark); }

}  // namespace

FormMemory::FormMemory() : ScreenBase(ScreenId::FormMemory, kDesignWidth, kDesignHeight) {
    mnuEsci = ensureMenuBar()->addAction(QStringLiteral("Go back"));
    RegisterMenuItem(mnuEsci);
    connect(mnuEsci, &QAction::triggered, this, [this] { AskGoBack(this, Bocca, false); });

    QPalette back = clientArea()->palette();
    back.setColor(QPalette::Window, VbColor(kBack));
    clientArea()->setPalette(back);
    clientArea()->setAutoFillBackground(true);

    ARGradient1 =
        Place(new ARGradient(VbColor(kLightOrange), VbColor(kYellow), clientArea()), kGradient);

    for (int i = 0; i < kPairs; ++i) {
        Image1[i] = Place(new ImageBox(ARGradient1), CardPlace(i, kPictureTops));
        Image1[i]->LoadPicture(QStringLiteral(":/memory/") + QLatin1String(kPairTable[i].picture));
    }
    for (int i = 0; i < kPairs; ++i) {
        Label1[i] = Place(new Label(QString::fromLatin1(kPairTable[i].caption), ARGradient1),
                          CardPlace(i, kWordTops));
        Label1[i]->SetBackColor(SystemWindowColour());
        Label1[i]->SetForeColor(SystemWindowTextColour());
        Label1[i]->SetSingleBorder();
        Label1[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label1[i]->setFont(DesignFont("Arial", 15.75, true));
    }
    // Made after the faces, so every cover lies above every face.
    for (int j = 0; j < kCards; ++j) {
        Label2[j] = Place(new Label(QString(), ARGradient1), kCoverPile);
        Label2[j]->SetBackColor(VbColor(kPaleYellow));
        Label2[j]->SetSingleBorder();
        connect(Label2[j], &Label::Click, this, [this, j] { Label2_Click(j); });
    }

    Label3 = Place(new Label(QStringLiteral("Times = 0"), ARGradient1), kCounter);
    Label3->SetBackColor(Qt::white);
    Label3->SetSingleBorder();
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setFont(DesignFont("Arial", 12, true));

    Command1 = Place(new CommandButton(QStringLiteral("NEW"), VbColor(kOrange), ARGradient1), kNew);
    Command1->setFont(DesignFont("Arial", 14.25));
    connect(Command1, &CommandButton::clicked, this, &FormMemory::Command1_Click);

    Timer1 = new QTimer(this);
    // A coarse timer may fire early; a wrong pair stays up the whole wait.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(kWait);
    connect(Timer1, &QTimer::timeout, this, &FormMemory::Timer1_Timer);

    Bocca = Place(new ::Bocca(ARGradient1), kBocca);
    // Out of sight but still in use: the greeting and the praise are spoken through it.
    Bocca->hide();
    setBocca(Bocca);
}

void FormMemory::OnActivate() {
    Riga1 = Desktop::TopOf(Image1[0]);
    Riga2 = Desktop::TopOf(Image1[6]);
    Riga3 = Desktop::TopOf(Label1[0]);
    Riga4 = Desktop::TopOf(Label1[6]);
    Sinistra = Desktop::LeftOf(Label1[0]);
    Passo = Desktop::LeftOf(Label1[1]) - Desktop::LeftOf(Label1[0]);
    ImpostaVoce();
    Bocca->SpeakText(QStringLiteral("Play  with  me."));
    // Comes after the measuring, because the deal computes its slots from those six values.
    Ricomincia();
    PuoGirare = true;
}

void FormMemory::Ricomincia() {
    PrimaGirata = false;
    Volte = 0;
    MostraVolte();
    for (Label* cover : Label2) cover->show();
    // A wait left running would end in the new game, judging two cards of the old one and counting
    // a turn nobody made.
    Timer1->stop();
    mescola();
}

// Goes through the slots row by row and draws a card for each. While slot k is being filled only k
// of the 24 covers are marked, so a free one exists and the search ends. If card 23 is drawn but
// already dealt, the search goes on at (23 + 1) % 24 = 0.
void FormMemory::mescola() {
    struct Slot {
        std::int32_t top;
        std::int32_t left;
    };
    std::array<Slot, kCards> Posizioni{};
    const double rows[] = {Riga1, Riga2, Riga3, Riga4};
    // Slot 8 takes rows[8 / 6], which is Riga2, and in the next loop column 8 % 6 = 2, so its left
    // is 2 * Passo + Sinistra.
    for (int k = 0; k < kCards; ++k) Posizioni[k].top = Whole(rows[k / kColumns]);
    for (int k = 0; k < kCards; ++k) Posizioni[k].left = Whole((k % kColumns) * Passo + Sinistra);

    // The marks of the previous deal have to go first; with all 24 still set, the search for a
    // free card would never end.
    for (Label* cover : Label2) SetTag(cover, QString());
    for (int k = 0; k < kCards; ++k) {
        // One draw per slot; a card already dealt passes on to the next free one.
        int j = Random::DrawFrom0(kCards);
        while (!Tag(Label2[j]).isEmpty()) j = (j + 1) % kCards;
        Desktop::SetTop(Label2[j], Posizioni[k].top);
        Desktop::SetLeft(Label2[j], Posizioni[k].left);
        SetTag(Label2[j], Modulo1::CounterText(k));
        // The face follows its cover into the same slot, so hiding cover j uncovers face j and no
        // other.
        QWidget* face = Faccia(j);
        Desktop::SetTop(face, Posizioni[k].top);
        Desktop::SetLeft(face, Posizioni[k].left);
    }
}

void FormMemory::Label2_Click(int index) {
    if (!PuoGirare) return;
    // A hidden widget receives no mouse clicks, so the first card of a turn cannot also be picked
    // as the second.
    Label2[index]->hide();
    if (!PrimaGirata) {
        PrimaGirata = true;
        Carta1 = static_cast<std::int16_t>(index);
        return;
    }
    Carta2 = static_cast<std::int16_t>(index);
    // PrimaGirata stays true until the timeout, so without this lock a third click would overwrite
    // Carta2, leave the earlier card uncovered and restart the wait.
    PuoGirare = false;
    Timer1->start();
}

void FormMemory::Timer1_Timer() {
    // Cards 3 and 15 match in either order, since 15 = 3 + 12. Two pictures or two words never do,
    // as their indices differ by less than 12.
    if (Carta1 == Carta2 + kPairs || Carta2 == Carta1 + kPairs) {
        Modulo1::ScegliComplimento();
        Bocca->SpeakText(Modulo1::Complimento);
    } else {
        Label2[Carta1]->show();
        Label2[Carta2]->show();
    }
    Volte = Modulo1::Raised(Volte);
    MostraVolte();
    // QTimer repeats unless told otherwise; without the stop the same turn would be judged and
    // counted again after another 1.5 seconds.
    Timer1->stop();
    PuoGirare = true;
    PrimaGirata = false;
}

void FormMemory::Command1_Click() {
    Ricomincia();
    // NEW may be pressed during the wait, when PuoGirare is false and the restart has just stopped
    // the timer that would have set it.
    PuoGirare = true;
}

void FormMemory::MostraVolte() {
    Label3->setText(QStringLiteral("times = ") + Modulo1::CounterText(Volte));
}

// Cards 0 to 11 are pictures and 12 to 23 are words: card 14 gives Label1[2], "green car", the
// partner of card 2.
QWidget* FormMemory::Faccia(int card) const {
    if (card < kPairs) return Image1[card];
    return Label1[card - kPairs];
}
