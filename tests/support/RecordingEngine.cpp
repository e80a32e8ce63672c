#include "support/RecordingEngine.h"

#include <ostream>
#include <utility>

RecordingEngine::RecordingEngine()
    : RecordingEngine({{QStringLiteral("Voice A"), 1, QStringLiteral("a")},
                       {QStringLiteral("Voice B"), 2, QStringLiteral("b")},
                       {QStringLiteral("Voice C"), 1, QStringLiteral("c")}}) {}

RecordingEngine::RecordingEngine(std::vector<speech::VoiceInfo> voices)
    : voices_(std::move(voices)) {}

RecordingEngine::~RecordingEngine() {
    if (&speech::engine() == this) speech::setEngine(nullptr);
}

void RecordingEngine::speak(const speech::Utterance& utterance) {
    if (onSpeak) onSpeak(utterance);
    events_.push_back({SpeechEvent::Speak, utterance.text, utterance.voice, utterance.speed});
}

void RecordingEngine::stop() {
    if (onStop) onStop();
    events_.push_back({SpeechEvent::Stop, {}, 0, 0});
}

QStringList RecordingEngine::spokenTexts() const {
    QStringList texts;
    for (const SpeechEvent& event : events_) {
        if (event.kind == SpeechEvent::Speak) texts << event.text;
    }
    return texts;
}

std::vector<speech::Utterance> RecordingEngine::utterances() const {
    std::vector<speech::Utterance> spoken;
    for (const SpeechEvent& event : events_) {
        if (event.kind == SpeechEvent::Speak)
            spoken.push_back({event.text, event.voice, event.speed});
    }
    return spoken;
}

void PrintTo(const SpeechEvent& event, std::ostream* out) {
    if (event.kind == SpeechEvent::Stop) {
        *out << "Stop";
        return;
    }
    *out << "Speak \"" << event.text.toStdString() << "\" voice " << event.voice << " speed "
         << event.speed;
}

namespace speech {

void PrintTo(const Utterance& utterance, std::ostream* out) {
    *out << "\"" << utterance.text.toStdString() << "\" voice " << utterance.voice << " speed "
         << utterance.speed;
}

}  // namespace speech

SpeechEvent Said(const QString& text, int voice, int speed) {
    return {SpeechEvent::Speak, text, voice, speed};
}

SpeechEvent Stopped() { return {SpeechEvent::Stop, {}, 0, 0}; }
