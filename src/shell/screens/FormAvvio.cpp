/*
 * Builds the opening screen and leads from it to the main menu. The constructor lays a gradient
 * over the client area and places the other controls on it; OnLoad then draws the random pictures
 * and speaks the greeting. Clicks from the gradient, title, pictures and Bocca, and left releases
 * that reach the form itself, all end in ApriMenu.
 */
#include "shell/screens/FormAvvio.h"

#include <QMouseEvent>

#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/controls/VbColor.h"
#include "shell/speech/Bocca.h"

namespace {

// Slightly larger than the 9960 by 8025 form, so the gradient leaves no uncovered edge.
constexpr Twips kGradient{0, 0, 9975, 8055};
constexpr Twips kBocca{6000, 240, 3015, 2055};
constexpr Twips kDate{4080, 5640, 2655, 735};
constexpr Twips kTitle{1200, 600, 7935, 5415};
constexpr Twips kPictures[] = {
    {240, 360, 2535, 2295}, {480, 4920, 2895, 2775}, {6840, 4800, 2895, 2775}};

// Blue is the high byte: 0x00FFFF00 has red 0, green 255 and blue 255.
constexpr std::uint32_t kCyan = 0x00FFFF00;
constexpr std::uint32_t kYellow = 0x0000FFFF;

void styleCaption(Label* label, Qt::Alignment alignment, const QFont& font) {
    label->setFont(font);
    label->setAlignment(alignment);
    label->SetForeColor(VbColor(kYellow));
}

}  // namespace

FormAvvio::FormAvvio() : ScreenBase(ScreenId::FormAvvio, 9960, 8025) {
    setWindowTitle(QStringLiteral("Tarvolo"));
    QPalette back = palette();
    back.setColor(QPalette::Window, VbColor(kCyan));
    setPalette(back);
    setWindowIcon(Artwork::Icon(Art::OpenBox));
    setCursor(Artwork::Cursor(Art::OpenBox));

    ARGradient1 =
        Place(new ARGradient(QColor(16, 64, 168), QColor(0, 210, 235), clientArea()), kGradient);
    // The leading :: is needed because the member Bocca hides the class of that name.
    Bocca = Place(new ::Bocca(ARGradient1), kBocca);
    Bocca->hide();
    setBocca(Bocca);
    // Label1 gets no Click connection, and since a label keeps its clicks, clicking the date opens
    // nothing.
    Label1 = Place(new Label(QStringLiteral("05 ottobre 2003"), ARGradient1), kDate);
    styleCaption(Label1, Qt::AlignHCenter | Qt::AlignTop, DesignFont("Comic Sans MS", 14.25, true));
    Label2[0] = Place(new Label(QStringLiteral("Tarvolo"), ARGradient1), kTitle);
    styleCaption(Label2[0], Qt::AlignRight | Qt::AlignTop,
                 DesignFont("Comic Sans MS", 99.75, true));
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        Image1[i] = Place(new ImageBox(ARGradient1), kPictures[i]);
        connect(Image1[i], &ImageBox::Click, this, &FormAvvio::ApriMenu);
    }

    connect(ARGradient1, &ARGradient::Click, this, &FormAvvio::ApriMenu);
    connect(Label2[0], &Label::Click, this, &FormAvvio::ApriMenu);
    connect(Bocca, &::Bocca::Click, this, &FormAvvio::ApriMenu);
}

void FormAvvio::OnLoad() {
    using namespace Modulo1;
    Estratto1 = Random::DrawFrom1(5);
    Estratto2 = Random::DrawFrom1(12);
    Image1[0]->LoadPicture(PictureFile(Estratto1, Estratto2));

    // Estratto1 is drawn anew for each picture and may repeat; the redraw loops keep only the
    // second number different across the three.
    Estratto1 = Random::DrawFrom1(5);
    Estratto3 = Random::DrawFrom1(12);
    while (Estratto3 == Estratto2) Estratto3 = Random::DrawFrom1(10);
    Image1[1]->LoadPicture(PictureFile(Estratto1, Estratto3));

    Estratto1 = Random::DrawFrom1(5);
    Integer colour = Random::DrawFrom1(12);
    while (colour == Estratto2 || colour == Estratto3) colour = Random::DrawFrom1(10);
    Image1[2]->LoadPicture(PictureFile(Estratto1, colour));

    ImpostaVoce();
    Bocca->SpeakText(QStringLiteral("welcome. quorra. tarvolo"));
}

void FormAvvio::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ApriMenu();
}

void FormAvvio::ApriMenu() {
    // The menu is shown before this screen closes, as Qt by default quits once the last window is
    // closed.
    Navigator::Show(ScreenId::FormMenu);
    Navigator::Close(this);
}
