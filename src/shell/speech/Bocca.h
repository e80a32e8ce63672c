#pragma once

#include <QWidget>
#include <cstdint>
#include <stdexcept>

#include "shell/speech/SpeechEngine.h"

class QTimer;

// Thrown when the mouth refuses a voice number.
class VoiceRefused : public std::runtime_error {
public:
    VoiceRefused() : std::runtime_error("voice refused") {}
};

// The talking mouth: every utterance of a screen goes through its own Bocca,
// which hands it to the process's speech engine with this control's voice
// and speed. Its texts are its own: its stop cuts and drops only them, and
// they go when it goes. Visible, it is a mouth that moves while one of its
// own texts is being said.
class Bocca : public QWidget {
    Q_OBJECT
public:
    explicit Bocca(QWidget* parent = nullptr);
    ~Bocca() override;

    void SpeakText(const QString& text);
    void StopSpeech();
    void SetSpeechSpeed(std::int32_t speed);
    std::int32_t SpeechSpeed() const { return speed_; }
    std::int32_t VoiceCount() const;
    QString VoiceName(std::int32_t voice) const;
    // Throws VoiceRefused for a number outside 1..VoiceCount; the voice stays.
    void SetCurrentVoice(std::int32_t voice);
    std::int32_t CurrentVoice() const { return voice_; }
    // The voice's gender: 1 male, 2 female; 0 for a number that is no voice.
    std::int32_t VoiceAttribute(std::int32_t voice) const;
    void SetVoiceFlag(std::int16_t& flag);
    std::int16_t VoiceFlag() const { return flag_; }

    // Its screen is closed: what it still has to say is cut and dropped.
    void Release();
    speech::Speaker speaker() const { return speaker_; }

signals:
    void Click(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void animate();

    const speech::Speaker speaker_;
    std::int32_t voice_ = 1;
    std::int32_t speed_ = 135;
    std::int16_t flag_ = 0;
    float opening_ = 0;
    QTimer* animation_;
};
