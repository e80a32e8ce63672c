#include "shell/screens/FormImposta.h"

#include <QComboBox>
#include <QScrollBar>

#include "shell/AppSettings.h"
#include "shell/Modulo1.h"
#include "shell/controls/Artwork.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/Fonts.h"
#include "shell/controls/Label.h"
#include "shell/controls/MessageBoxes.h"
#include "shell/controls/VbColor.h"
#include "shell/speech/Bocca.h"

namespace {

constexpr Twips kBocca{240, 480, 3855, 2655};
constexpr Twips kScroll{4440, 1680, 3495, 375};
constexpr Twips kSpeed{5040, 2400, 2415, 375};
constexpr Twips kVoices{3000, 3840, 4815, 315};
constexpr Twips kConfirm{5520, 4680, 1935, 1215};
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
// The system's button face, the confirm button having no colour of its own.
const QColor kButtonFace(0xF0, 0xF0, 0xF0);

}  // namespace

FormImposta::FormImposta() : ScreenBase(ScreenId::FormImposta, 8400, 6255) {
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, VbColor(kLightCyan));
    setPalette(back);

    Bocca = Place(new ::Bocca(clientArea()), kBocca);
    setBocca(Bocca);

    HScroll1 = Place(new QScrollBar(Qt::Horizontal, clientArea()), kScroll);
    HScroll1->setRange(50, 200);
    HScroll1->setSingleStep(5);
    // Only the small step is the screen's own: a click on the track moves by one.
    HScroll1->setPageStep(1);
    HScroll1->setValue(50);
    // A drag of the thumb counts once, when it is let go.
    HScroll1->setTracking(false);

    Label1 = Place(new Label(QStringLiteral("Velocità"), clientArea()), kSpeed);
    Label1->setFont(DesignFont("Arial", 14.25));

    Combo1 = Place(new QComboBox(clientArea()), kVoices);
    Combo1->setEditable(false);

    BottoneEsci =
        Place(new CommandButton(QStringLiteral("conferma"), kButtonFace, clientArea()), kConfirm);
    BottoneEsci->SetPicture(Artwork::Icon(Art::Tick));
    BottoneEsci->setFont(DesignFont("Arial", 14.25, true));
    BottoneEsci->setCursor(Artwork::Cursor(Art::ArrowWhite));

    connect(Bocca, &::Bocca::Click, this, &FormImposta::Anteprima);
    connect(BottoneEsci, &CommandButton::clicked, this, &FormImposta::Conferma);
}

QString FormImposta::SpeedLabel(int speed) {
    return QStringLiteral("Velocità = ") + Modulo1::CounterText(speed);
}

void FormImposta::OnLoad() {
    using namespace Modulo1;
    const std::int32_t count = Bocca->VoiceCount();
    for (std::int32_t i = 1; i <= count; ++i) Combo1->addItem(Bocca->VoiceName(i));
    // The list starts without a selection, so selecting the saved voice
    // always runs the voice choice.
    Combo1->setCurrentIndex(-1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &FormImposta::SceltaVoce);
    // A saved number that is no voice of the list shows the first voice.
    const bool known = NumeroVoce >= 1 && NumeroVoce <= count;
    Combo1->setCurrentIndex(known ? NumeroVoce - 1 : 0);

    Bocca->StopSpeech();
    Label1->setText(SpeedLabel(Velocita));
    connect(HScroll1, &QScrollBar::valueChanged, this, &FormImposta::CambioVelocita);
    HScroll1->setValue(Velocita);
    // A saved speed beyond the bar's ends shows, and keeps, the nearest end.
    if (HScroll1->value() != Velocita) CambioVelocita();
    Bocca->SpeakText(QStringLiteral("click here"));
}

void FormImposta::SceltaVoce() {
    using namespace Modulo1;
    NumeroVoce = static_cast<Integer>(Combo1->currentIndex() + 1);
    try {
        Bocca->SetCurrentVoice(NumeroVoce);
        const std::int32_t voice = Bocca->CurrentVoice();
        const std::int32_t attribute = Bocca->VoiceAttribute(voice);
        TipoVoce = attribute != 1 ? 1 : 0;
        Bocca->SetVoiceFlag(TipoVoce);
    } catch (const VoiceRefused&) {
        messageBoxes().show(QStringLiteral("non posso selezionare questa voce"),
                            QStringLiteral("Tarvolo"), MessageIcon::None, MessageButtons::Ok);
    }
}

void FormImposta::CambioVelocita() {
    Modulo1::Velocita = static_cast<Modulo1::Integer>(HScroll1->value());
    Label1->setText(SpeedLabel(Modulo1::Velocita));
}

void FormImposta::Anteprima() {
    Bocca->SetSpeechSpeed(Modulo1::Velocita);
    Bocca->SpeakText(QStringLiteral("welcome "));
}

void FormImposta::OnCloseRequest() { Conferma(); }

void FormImposta::Conferma() {
    if (confirmed_) return;
    confirmed_ = true;
    // The values chosen stay in use for this run either way.
    if (!Modulo1::SalvaImpostazioni()) {
        messageBoxes().show(QStringLiteral("non posso salvare le impostazioni"),
                            QString::fromLatin1(AppSettings::kProductTitle), MessageIcon::Critical,
                            MessageButtons::Ok);
    }
    Navigator::Close(this);
}
