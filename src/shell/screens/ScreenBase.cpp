/*
 * Gives a screen its frame: a borderless window with an optional menu bar and, below it, the
 * client area. Derived constructors place their controls and menu items, which fills items_; Load
 * then hands that list to a new resizer, and later resize events rescale the controls through it.
 * Activate stretches the window over the display.
 */
#include "shell/screens/ScreenBase.h"

#include <QMenuBar>
#include <QResizeEvent>

#include "shell/Modulo1.h"
#include "shell/layout/clsResize.h"
#include "shell/screens/Desktop.h"
#include "shell/speech/Bocca.h"

namespace {

Qt::WindowFlags screenFlags(ScreenId id) {
    // Only the splash screen shows in the task bar.
    const Qt::WindowFlags base = Qt::Window | Qt::FramelessWindowHint;
    return id == ScreenId::FormAvvio ? base : base | Qt::Tool;
}

}  // namespace

ScreenBase::ScreenBase(ScreenId id, int designWidth, int designHeight)
    : QWidget(nullptr, screenFlags(id)), id_(id), client_(new QWidget(this)) {
    resize(Desktop::ToPixels(designWidth), Desktop::ToPixels(designHeight));
    // Called directly, because Qt holds back the resize event of a window that is not shown yet.
    layoutFrame();
}

ScreenBase::~ScreenBase() = default;

void ScreenBase::Load() {
    Modulo1::objResize = std::make_shared<clsResize>();
    Modulo1::objResize->SetSourceForm(layout::makeQtScreen(this, client_, items_));
    Modulo1::objResize->SizeFormToScreen(75);
    OnLoad();
}

void ScreenBase::Activate() {
    const QRect display = Desktop::Geometry();
    move(x(), 0);
    move(0, y());
    resize(width(), display.height());
    resize(display.width(), height());
    OnActivate();
}

void ScreenBase::ImpostaVoce() {
    try {
        bocca_->SetCurrentVoice(Modulo1::NumeroVoce);
    } catch (const VoiceRefused&) {
        // The control keeps the voice it had; the program goes on.
    }
    // Read back instead of taken from NumeroVoce, since a refused number leaves the former voice
    // in place.
    const std::int32_t voice = bocca_->CurrentVoice();
    const std::int32_t attribute = bocca_->VoiceAttribute(voice);
    // A male voice, attribute 1, gives 0; a female one, attribute 2, gives 1.
    Modulo1::TipoVoce = attribute != 1 ? 1 : 0;
    bocca_->SetVoiceFlag(Modulo1::TipoVoce);
    bocca_->SetSpeechSpeed(Modulo1::Velocita);
}

QMenuBar* ScreenBase::ensureMenuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // The design size is the inner size: the menu bar adds to the outer one.
        resize(width(), height() + menuBar_->sizeHint().height());
        layoutFrame();
    }
    return menuBar_;
}

void ScreenBase::RegisterMenuItem(QAction* item) { items_.push_back({nullptr, item}); }

void ScreenBase::placeWidget(QWidget* control, const Twips& place) {
    control->setGeometry(Desktop::ToPixels(place.left), Desktop::ToPixels(place.top),
                         Desktop::ToPixels(place.width), Desktop::ToPixels(place.height));
    items_.push_back({control, nullptr});
}

void ScreenBase::layoutFrame() {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void ScreenBase::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // A screen that Navigator has already taken out no longer matches, so a late close event does
    // not close it twice.
    if (Navigator::Loaded(id_) == this) OnCloseRequest();
}

void ScreenBase::OnCloseRequest() { Navigator::Close(this); }

void ScreenBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutFrame();
    // Before the first Load there is no resizer, and only the frame is laid out.
    if (Modulo1::objResize) Modulo1::objResize->ResizeControls();
}
