#pragma once

#include <QStringList>
#include <functional>
#include <iosfwd>
#include <vector>

#include "shell/speech/SpeechEngine.h"

// One thing a screen asked of the speech engine.
struct SpeechEvent {
    enum Kind { Speak, Stop };
    Kind kind = Speak;
    // For Speak: the text and the voice and speed it was handed over with.
    QString text;
    int voice = 0;
    int speed = 0;

    bool operator==(const SpeechEvent&) const = default;
};

// A speech engine for tests: says nothing and keeps every utterance and
// every stop in order. Install it with speech::setEngine; it uninstalls
// itself when it goes away.
class RecordingEngine : public speech::SpeechEngine {
public:
    // Three voices: "Voice A" male, "Voice B" female, "Voice C" male.
    RecordingEngine();
    explicit RecordingEngine(std::vector<speech::VoiceInfo> voices);
    ~RecordingEngine() override;

    const std::vector<speech::VoiceInfo>& voices() const override { return voices_; }
    void speak(const speech::Utterance& utterance) override;
    void stop() override;
    float level() const override { return level_; }
    // Idle while the level is 0, as if the level were what is being said.
    bool idle() const override { return level_ == 0; }
    bool waitUntilIdle(int) override { return idle(); }

    // Plays a voice of this loudness, for the moving mouth.
    void setLevel(float level) { level_ = level; }

    const std::vector<SpeechEvent>& events() const { return events_; }
    // The texts handed over, in order.
    QStringList spokenTexts() const;
    // What was handed over with the voice and speed of each text, in order.
    std::vector<speech::Utterance> utterances() const;
    void clear() { events_.clear(); }

    // Run as a text is handed over or a stop asked for, before it is kept:
    // a test can look at the screens at that moment.
    std::function<void(const speech::Utterance&)> onSpeak;
    std::function<void()> onStop;

private:
    std::vector<speech::VoiceInfo> voices_;
    std::vector<SpeechEvent> events_;
    float level_ = 0;
};

// What a mouth hands over (by default with voice 1 and speed 135), and a stop.
SpeechEvent Said(const QString& text, int voice = 1, int speed = 135);
SpeechEvent Stopped();

// Readable failure messages in tests.
void PrintTo(const SpeechEvent& event, std::ostream* out);
namespace speech {
void PrintTo(const Utterance& utterance, std::ostream* out);
}
