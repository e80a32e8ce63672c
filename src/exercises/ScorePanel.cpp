/*
 * Builds the white score panel out of two faces in one place and two captioned counts, and
 * switches between the faces. It sets both counts to "0" and leaves later changes to the code
 * holding the labels. The widgets belong to their Qt parents; the pointers kept here own nothing.
 */
#include "exercises/ScorePanel.h"

#include "shell/controls/Artwork.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/controls/VbColor.h"
#include "shell/screens/ScreenBase.h"

namespace {

constexpr int kPanelWidth = 3375;
constexpr int kPanelHeight = 1335;
constexpr Twips kFace{120, 120, 1095, 975};
constexpr Twips kCorrect{1440, 225, 1215, 375};
constexpr Twips kRight{2520, 120, 615, 615};
constexpr Twips kMistake{1440, 720, 975, 405};
constexpr Twips kWrong{2520, 600, 615, 615};

// The alignment passed in is the horizontal part only, as the top alignment is added here.
Label* caption(ScreenBase& screen, QWidget* panel, const char* text, const Twips& place,
               double points, Qt::Alignment alignment) {
    auto* label = screen.Place(new Label(QString::fromLatin1(text), panel), place);
    label->setFont(DesignFont("Arial", points, true));
    label->setAlignment(alignment | Qt::AlignTop);
    label->SetForeColor(SystemWindowTextColour());
    return label;
}

// Both faces get the same place, so one of them has to be hidden at any time.
ImageBox* face(ScreenBase& screen, QWidget* panel, Art art) {
    auto* image = screen.Place(new ImageBox(panel), kFace);
    image->SetPicture(Artwork::Pixmap(art, QSize(128, 128)));
    return image;
}

}  // namespace

ScorePanel::ScorePanel(ScreenBase& screen, QWidget* parent, QPoint place) {
    PicturesattiErrati =
        screen.Place(new QWidget(parent), {place.x(), place.y(), kPanelWidth, kPanelHeight});
    // A plain QWidget does not paint its palette's window colour by itself; without this the white
    // would not show.
    PicturesattiErrati->setAutoFillBackground(true);
    QPalette white = PicturesattiErrati->palette();
    white.setColor(QPalette::Window, Qt::white);
    PicturesattiErrati->setPalette(white);

    ComandoIconaSi = face(screen, PicturesattiErrati, Art::FaceSmile);
    ComandoIconaNo = face(screen, PicturesattiErrati, Art::FaceSad);
    // The panel starts with the smile, before any answer is given.
    ComandoIconaNo->hide();
    LabelEst = caption(screen, PicturesattiErrati, "Correct", kCorrect, 12, Qt::AlignLeft);
    EtichettaEsatti = caption(screen, PicturesattiErrati, "0", kRight, 20.25, Qt::AlignRight);
    LabelErt = caption(screen, PicturesattiErrati, "Mistake", kMistake, 12, Qt::AlignLeft);
    EtichettaErrati = caption(screen, PicturesattiErrati, "0", kWrong, 20.25, Qt::AlignRight);
}

void ScorePanel::ShowSmile() {
    ComandoIconaSi->show();
    ComandoIconaNo->hide();
}

void ScorePanel::ShowSad() {
    ComandoIconaSi->hide();
    ComandoIconaNo->show();
}
