#pragma once

#include <QStringList>
#include <deque>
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

// A text that was heard: by which mouth, and whether to its end or cut off.
struct PlayedText {
    QString text;
    speech::Speaker speaker = speech::kNoSpeaker;
    bool whole = true;
};

// A speech engine for tests: says nothing and keeps every utterance and
// every stop in order. It plays one stream as the real engine does: the
// first text handed over is being said until the test lets it finish or a
// stop of its mouth cuts it, and what was heard is kept in the order of
// play. Install it with speech::setEngine; it uninstalls itself when it
// goes away.
class RecordingEngine : public speech::SpeechEngine {
public:
    // Three voices: "Voice A" male, "Voice B" female, "Voice C" male.
    RecordingEngine();
    explicit RecordingEngine(std::vector<speech::VoiceInfo> voices);
    ~RecordingEngine() override;

    const std::vector<speech::VoiceInfo>& voices() const override { return voices_; }
    void speak(speech::Speaker speaker, const speech::Utterance& utterance) override;
    void stop(speech::Speaker speaker) override;
    void release(speech::Speaker speaker) override;
    void leaveLastWords() override;
    float level(speech::Speaker speaker) const override;
    bool idle(speech::Speaker speaker) const override;
    bool waitUntilIdle(int) override { return stream_.empty(); }

    // Plays a voice of this loudness, for the moving mouth.
    void setLevel(float level) { level_ = level; }
    // The text being said plays to its end and the next one begins; false
    // when nothing was being said.
    bool finishText();
    // Everything handed over plays to its end.
    void playAll();

    const std::vector<SpeechEvent>& events() const { return events_; }
    // The texts handed over, in order.
    QStringList spokenTexts() const;
    // What was handed over with the voice and speed of each text, in order.
    std::vector<speech::Utterance> utterances() const;
    // What was heard, in the order of play.
    const std::vector<PlayedText>& played() const { return played_; }
    // What waits to be said, the one being said first.
    QStringList stream() const;
    // Forgets the events and what was heard; what waits stays.
    void clear();

    // Run as a text is handed over or a stop asked for, before it is kept:
    // a test can look at the screens at that moment.
    std::function<void(const speech::Utterance&)> onSpeak;
    std::function<void()> onStop;

private:
    struct Queued {
        speech::Speaker speaker;
        QString text;
    };
    void cutAndDrop(speech::Speaker speaker);

    std::vector<speech::VoiceInfo> voices_;
    std::vector<SpeechEvent> events_;
    std::deque<Queued> stream_;
    std::vector<PlayedText> played_;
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
