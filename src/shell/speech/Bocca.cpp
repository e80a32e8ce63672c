/*
 * Hands a control's texts to the shared speech engine under its own speaker and draws a mouth that
 * follows the loudness the engine reports. A timer drives the drawing: it starts when a visible
 * mouth gets a text or a mouth with pending text is shown, and animate stops it once the mouth is
 * shut and the engine has nothing left for it.
 */
#include "shell/speech/Bocca.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "shell/speech/MouthPainter.h"
#include "shell/speech/SpeechEngine.h"

namespace {

constexpr int kFrameMs = 40;
// Share of the way to the engine's level the mouth moves in one frame.
constexpr float kFollow = 0.55f;
// Closer than this the mouth settles on the level, so it comes to rest.
constexpr float kStill = 0.01f;

}  // namespace

Bocca::Bocca(QWidget* parent)
    : QWidget(parent), speaker_(speech::NewSpeaker()), animation_(new QTimer(this)) {
    animation_->setInterval(kFrameMs);
    connect(animation_, &QTimer::timeout, this, &Bocca::animate);
}

// Covers a mouth deleted without Navigator::Close, as Navigator::Reset does.
Bocca::~Bocca() { Release(); }

void Bocca::SpeakText(const QString& text) {
    // Voice and speed travel with the text, so a later change affects only later texts.
    speech::engine().speak(speaker_, {text, voice_, speed_});
    if (isVisible()) animation_->start();
}

void Bocca::StopSpeech() { speech::engine().stop(speaker_); }

void Bocca::Release() { speech::engine().release(speaker_); }

void Bocca::SetSpeechSpeed(std::int32_t speed) { speed_ = speed; }

std::int32_t Bocca::VoiceCount() const { return std::int32_t(speech::engine().voices().size()); }

QString Bocca::VoiceName(std::int32_t voice) const {
    if (voice < 1 || voice > VoiceCount()) return {};
    // Voice numbers start at 1 and the table at 0, so voice 1 reads entry 0.
    return speech::engine().voices()[voice - 1].name;
}

void Bocca::SetCurrentVoice(std::int32_t voice) {
    if (voice < 1 || voice > VoiceCount()) throw VoiceRefused();
    voice_ = voice;
}

std::int32_t Bocca::VoiceAttribute(std::int32_t voice) const {
    if (voice < 1 || voice > VoiceCount()) return 0;
    return speech::engine().voices()[voice - 1].gender;
}

void Bocca::SetVoiceFlag(std::int16_t& flag) { flag_ = flag; }

void Bocca::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    speech::paintMouth(painter, rect(), opening_);
}

void Bocca::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes Qt send the release here as well, which Click depends on.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void Bocca::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at)) {
        emit Click(at.x(), at.y());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Bocca::showEvent(QShowEvent*) {
    // A text given while the mouth was hidden did not start the timer, so it starts here.
    if (!speech::engine().idle(speaker_)) animation_->start();
}

void Bocca::hideEvent(QHideEvent*) {
    animation_->stop();
    opening_ = 0;
}

void Bocca::animate() {
    // The square root lets quieter sounds still open the mouth visibly.
    const float target = std::sqrt(std::clamp(speech::engine().level(speaker_), 0.0f, 1.0f));
    // From shut towards a level of 0.25 the target is 0.5: the first frame opens to 0.275, the
    // second to about 0.4.
    float next = opening_ + (target - opening_) * kFollow;
    if (std::abs(target - next) < kStill) next = target;
    if (next != opening_) {
        opening_ = next;
        update();
    }
    // Level 0 alone is not enough, as a text that still waits in the queue has no level either.
    if (opening_ == 0 && speech::engine().idle(speaker_)) animation_->stop();
}
