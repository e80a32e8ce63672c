/*
 * Runs a matching game in which three words are dragged onto the targets under three pictures.
 * Index k ties everything together: Label1[k] names what Image1[k] shows and belongs on Label2[k].
 * CaricaPalla draws the pictures and words, and Sposta shuffles only where the words stand, so the
 * pairing by index survives. Each drop is judged in Label2_DragDrop, which counts matches in
 * Abbinate; the third one scores the question and enables the next button, whose click starts
 * another round.
 */
#include "exercises/Form8.h"

#include <algorithm>

#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/DragLabel.h"
#include "shell/controls/DropLabel.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/MousePointer.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/Desktop.h"
#include "shell/speech/Bocca.h"

namespace {

const ExerciseDesign kDesign{
    .number = 8,
    .width = 10095,
    .height = 6495,
    .gradient = {0, 0, 10095, 6495},
    .color = 0x00FFFFFF,
    .fincolor = 0x00FFFF00,
    .bocca = {4080, 4560, 2415, 1575},
    .next = {7320, 4800, 1935, 1095},
    .nextBack = 0x00FFFF00,
    .nextEnabled = true,
    .scorePanel = QPoint(360, 4560),
    .title = "exercise 8. combine the words to the sketches.",
};
constexpr Twips kPictures[3]{
    {480, 120, 2535, 2295}, {3600, 120, 2655, 2295}, {6720, 120, 2535, 2295}};
constexpr Twips kTargets[3]{
    {360, 2640, 2955, 645}, {3510, 2640, 2955, 645}, {6720, 2640, 2955, 645}};
constexpr Twips kWords[3]{{360, 3480, 2955, 750}, {3600, 3480, 2955, 750}, {6720, 3480, 2955, 750}};
constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// For each order number, the word standing under targets 0, 1 and 2.
constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}};

// Works for both DragLabel and DropLabel, giving words and targets the same alignment, font and
// pointer; only the place and the background come from the caller.
template <class L>
L* WordBox(ScreenBase& screen, QWidget* parent, const Twips& place, std::uint32_t back) {
    auto* label = screen.Place(new L(parent), place);
    label->SetBackColor(VbColor(back));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(DesignFont("MS Sans Serif", 18, true));
    SetMousePointer(label, Artwork::Cursor(Art::ArrowWhite));
    return label;
}

}  // namespace

Form8::Form8() : ExerciseScreen(kDesign) {
    for (int k = 0; k < 3; ++k) {
        Image1[k] = Place(new ImageBox(ARGradient1), kPictures[k]);
        SetMousePointer(Image1[k], Artwork::Cursor(Art::ArrowWhite));
    }
    for (int k = 0; k < 3; ++k) {
        Label2[k] = WordBox<DropLabel>(*this, ARGradient1, kTargets[k], kLightYellow);
        Label2[k]->SetSingleBorder();
        // The lambda copies k, so the handler learns which target received the word.
        connect(Label2[k], &DropLabel::DragDrop, this,
                [this, k](DragLabel* source) { Label2_DragDrop(k, source); });
    }
    for (int k = 0; k < 3; ++k) {
        Label1[k] = WordBox<DragLabel>(*this, ARGradient1, kWords[k], kWhite);
        Label1[k]->setText(QStringLiteral("Label1"));
    }
}

// Sets picture and word from the same two numbers, which keeps the pair with index k matching.
void Form8::Mostra(int k, int object, int colour) {
    Image1[k]->LoadPicture(Modulo1::PictureFile(object, colour));
    Label1[k]->setText(Modulo1::WordCaption(colour, object));
}

void Form8::CaricaPalla() {
    using namespace Modulo1;
    // The count has to start at zero, or the question would be scored before all three words are
    // placed.
    Abbinate = 0;
    for (int i = 0; i < 3; ++i) {
        Label1[i]->setText(QString());
        Label2[i]->setText(QString());
    }
    const Integer scelta = Random::DrawFrom1(2);
    Estratto1 = Random::DrawFrom1(12);
    Primo = Random::DrawFrom1(5);
    Mostra(0, Primo, Estratto1);
    // With 1 the pictures share a colour and Secondo and Terzo hold objects; with 2 they share the
    // object Primo, and Secondo and Terzo hold colours. The ranges of 5 and 12 follow from that.
    if (scelta == 1) {
        Secondo = Random::DrawFrom1(5);
        while (Secondo == Primo) Secondo = Random::DrawFrom1(5);
        Mostra(1, Secondo, Estratto1);
        Terzo = Random::DrawFrom1(5);
        while (Terzo == Primo || Terzo == Secondo) Terzo = Random::DrawFrom1(5);
        Mostra(2, Terzo, Estratto1);
    } else {
        Secondo = Random::DrawFrom1(12);
        while (Secondo == Estratto1) Secondo = Random::DrawFrom1(12);
        Mostra(1, Primo, Secondo);
        Terzo = Random::DrawFrom1(12);
        while (Terzo == Estratto1 || Terzo == Secondo) Terzo = Random::DrawFrom1(12);
        Mostra(2, Primo, Terzo);
    }
    // The second order stands.
    Sposta();
    Sposta();
}

// Overwrites Estratto1, which held the first picture's colour until now, with the order number.
// CaricaPalla must therefore finish its drawing before it calls this.
void Form8::Sposta() {
    Modulo1::Estratto1 = Random::DrawFrom0(6);
    // Order 3 is {1, 2, 0}: word 1 moves to target 0's left of 360, word 2 to 3510 and word 0 to
    // 6720.
    const int* order = kOrders[Modulo1::Estratto1];
    for (int column = 0; column < 3; ++column) {
        Desktop::SetLeft(Label1[order[column]], Desktop::LeftOf(Label2[column]));
    }
    // Words matched in the round before were disabled and have to be draggable again.
    for (DragLabel* word : Label1) word->setEnabled(true);
}

// A wrong drop counts as an error and changes neither the labels nor Abbinate, so the word can be
// tried again.
void Form8::Label2_DragDrop(int index, const DragLabel* source) {
    const auto word = std::find(Label1.begin(), Label1.end(), source);
    // The position in Label1 is the word's number. A source that is not found gives 3, which
    // equals no target index and counts as an error.
    if (word - Label1.begin() != index) {
        ContaErrore();
        return;
    }
    Bocca->StopSpeech();
    // From here on source is Label1[index], so its text must be spoken and copied before it is
    // cleared below.
    Bocca->SpeakText(source->text());
    Label2[index]->setText(Label1[index]->text());
    Label1[index]->setText(QString());
    ++Abbinate;
    // A placed word can no longer be dragged, so it cannot raise Abbinate twice.
    Label1[index]->setEnabled(false);
    if (Abbinate < 3) return;
    ContaEsatto();
    Command1->setEnabled(true);
    // The targets take no more drops until Command1_Click enables them for the next question.
    for (DropLabel* target : Label2) target->setEnabled(false);
}

// Only the targets are enabled here; the words are enabled by Sposta, which CaricaPalla calls.
void Form8::Command1_Click() {
    Command1->setEnabled(false);
    for (DropLabel* target : Label2) target->setEnabled(true);
    CaricaPalla();
}
