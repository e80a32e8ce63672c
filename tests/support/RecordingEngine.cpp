/*
 * Models speech as one queue shared by all speakers, whose front is the text being said. Speaking
 * appends to it; finishing, stopping or releasing takes texts off and notes in played_ what was
 * heard and whether it was whole. Requests are kept apart in events_, so a test can compare what
 * was asked with what was heard.
 */
#include "support/RecordingEngine.h"

#include <algorithm>
#include <ostream>
#include <utility>

RecordingEngine::RecordingEngine()
    : RecordingEngine({{QStringLiteral("Voice A"), 1, QStringLiteral("a")},
                       {QStringLiteral("Voice B"), 2, QStringLiteral("b")},
                       {QStringLiteral("Voice C"), 1, QStringLiteral("c")}}) {}

RecordingEngine::RecordingEngine(std::vector<speech::VoiceInfo> voices)
    : voices_(std::move(voices)) {}

RecordingEngine::~RecordingEngine() {
    // Uninstalls only itself: an engine installed since then stays in place.
    if (&speech::engine() == this) speech::setEngine(nullptr);
}

void RecordingEngine::speak(speech::Speaker speaker, const speech::Utterance& utterance) {
    if (onSpeak) onSpeak(utterance);
    events_.push_back({SpeechEvent::Speak, utterance.text, utterance.voice, utterance.speed});
    stream_.push_back({speaker, utterance.text});
}

void RecordingEngine::stop(speech::Speaker speaker) {
    if (onStop) onStop();
    events_.push_back({SpeechEvent::Stop, {}, 0, 0});
    cutAndDrop(speaker);
}

// Cuts as a stop does, but adds no event and does not run onStop.
void RecordingEngine::release(speech::Speaker speaker) { cutAndDrop(speaker); }

void RecordingEngine::cutAndDrop(speech::Speaker speaker) {
    // Only a text at the front has been heard, so only that one is kept as cut off. With A1, B1,
    // A2 queued, cutting A records A1 as not whole, drops A2 unheard and leaves B1 at the front.
    if (!stream_.empty() && stream_.front().speaker == speaker) {
        played_.push_back({stream_.front().text, speaker, false});
        stream_.pop_front();
    }
    std::erase_if(stream_, [&](const Queued& queued) { return queued.speaker == speaker; });
}

void RecordingEngine::leaveLastWords() {
    if (stream_.empty()) return;
    Queued last = stream_.back();
    // With a single text nothing is cut and it goes on playing. With more, the front is recorded
    // as cut off and those between it and the last vanish unheard.
    if (stream_.size() > 1) {
        played_.push_back({stream_.front().text, stream_.front().speaker, false});
    }
    // Without its speaker the text no longer counts against that mouth in idle, and a later stop
    // or release of that mouth does not cut it.
    last.speaker = speech::kNoSpeaker;
    stream_ = {last};
}

float RecordingEngine::level(speech::Speaker speaker) const {
    // A mouth whose texts are still waiting behind another's gets 0, so only the one speaking
    // moves.
    return !stream_.empty() && stream_.front().speaker == speaker ? level_ : 0;
}

bool RecordingEngine::idle(speech::Speaker speaker) const {
    return std::none_of(stream_.begin(), stream_.end(),
                        [&](const Queued& queued) { return queued.speaker == speaker; });
}

bool RecordingEngine::finishText() {
    if (stream_.empty()) return false;
    played_.push_back({stream_.front().text, stream_.front().speaker, true});
    stream_.pop_front();
    return true;
}

void RecordingEngine::playAll() {
    // The condition does the work, finishing one text each time until the queue is empty.
    while (finishText()) {
    }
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

QStringList RecordingEngine::stream() const {
    QStringList texts;
    for (const Queued& queued : stream_) texts << queued.text;
    return texts;
}

void RecordingEngine::clear() {
    events_.clear();
    played_.clear();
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
