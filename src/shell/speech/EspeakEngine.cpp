/*
 * Speaks queued texts one after another on a worker thread. A text goes from speak into the queue,
 * run takes it out, say synthesises it, and espeak-ng calls back with samples that play cuts into
 * short chunks for the output. mutex_ guards the queue and the current text, while the atomic cut_
 * lets a stop reach a running synthesis, which compares it with the ticket being played. timeline_
 * holds the loudness of the chunks over time; it moves the mouths and tells run when a text has
 * finished sounding.
 */
#include "shell/speech/EspeakEngine.h"

#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>

#include "shell/speech/EspeakLibrary.h"
#include "shell/speech/PcAudioOutput.h"
#include "shell/speech/Voices.h"

namespace speech {

namespace {

// Short writes keep a stop prompt: the worker looks at the stop between them.
constexpr int kChunkMs = 20;
// The loudness of clearly voiced speech, which opens the mouth wide.
constexpr double kLoudSpeech = 6000;

// The root mean square of the chunk divided by kLoudSpeech, at most 1: samples that all have size
// 3000 give 0.5. It divides by count, which play keeps above zero.
float loudness(const std::int16_t* samples, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
    return float(std::min(1.0, std::sqrt(sum / double(count)) / kLoudSpeech));
}

}  // namespace

struct EspeakEngine::Synthesis {
    // Called on the worker while espeak_Synth runs; 1 ends the synthesis.
    static int onSamples(short* samples, int count, espeak_EVENT* events);
};

EspeakEngine::EspeakEngine() : EspeakEngine(std::make_unique<PcAudioOutput>()) {}

// The thread starts in this initialiser list; worker_ is declared last in the class, so the other
// members exist by then.
EspeakEngine::EspeakEngine(std::unique_ptr<AudioOutput> output)
    : output_(std::move(output)), worker_([this] { run(); }) {}

EspeakEngine::~EspeakEngine() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        queue_.clear();
        cutCurrentLocked();
    }
    wake_.notify_all();
    // Joined without the lock, which the worker needs in order to see quit_ and leave.
    worker_.join();
}

const std::vector<VoiceInfo>& EspeakEngine::voices() const { return englishVoices(); }

void EspeakEngine::speak(Speaker speaker, const Utterance& utterance) {
    {
        std::lock_guard lock(mutex_);
        // Tickets count from 1, so 0 can mean that nothing is being said, and a cut meets one
        // text, not the speaker's next.
        queue_.push_back({speaker, utterance, ++lastTicket_});
    }
    wake_.notify_all();
}

void EspeakEngine::stop(Speaker speaker) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(queue_, [&](const Queued& queued) { return queued.speaker == speaker; });
        if (current_.speaker == speaker) cutCurrentLocked();
    }
    // Also wakes a worker that waits for a sound to end, so the cut text is flushed at once.
    wake_.notify_all();
}

void EspeakEngine::leaveLastWords() {
    {
        std::lock_guard lock(mutex_);
        // With one text being said and two waiting, the last one stays and the others go; with
        // none waiting, the current one plays on. What remains belongs to no speaker, so releasing
        // its mouth does not stop it.
        if (!queue_.empty()) {
            Queued last = queue_.back();
            last.speaker = kNoSpeaker;
            queue_ = {last};
            cutCurrentLocked();
        } else {
            current_.speaker = kNoSpeaker;
        }
    }
    wake_.notify_all();
}

void EspeakEngine::cutCurrentLocked() {
    if (current_.ticket == 0) return;
    cut_ = current_.ticket;
    // What is left of it is flushed; it is no mouth's any more.
    current_.speaker = kNoSpeaker;
    timeline_.clear(0);
}

float EspeakEngine::level(Speaker speaker) const {
    {
        std::lock_guard lock(mutex_);
        if (current_.ticket == 0 || current_.speaker != speaker) return 0;
    }
    return timeline_.levelAt(LevelTimeline::Clock::now());
}

bool EspeakEngine::idle(Speaker speaker) const {
    std::lock_guard lock(mutex_);
    // current_ stays set until its sound has played, so a text that is synthesised but still
    // audible is not idle.
    if (current_.ticket != 0 && current_.speaker == speaker) return false;
    return std::none_of(queue_.begin(), queue_.end(),
                        [&](const Queued& queued) { return queued.speaker == speaker; });
}

bool EspeakEngine::idleLocked() const { return queue_.empty() && current_.ticket == 0; }

bool EspeakEngine::waitUntilIdle(int ms) {
    std::unique_lock lock(mutex_);
    // False when the time runs out with a text still waiting or being said.
    return settled_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return idleLocked(); });
}

void EspeakEngine::run() {
    const bool ready = startSynthesiser();
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (quit_) break;
        current_ = queue_.front();
        queue_.pop_front();
        const std::uint64_t ticket = current_.ticket;
        const Utterance utterance = current_.utterance;
        // Synthesis and blocking writes run without the mutex, so speak and stop need not wait for
        // them. Ticket and text are copied beforehand because other threads may change current_.
        lock.unlock();
        // If the synthesiser did not start, texts are taken off the queue unspoken instead of
        // piling up.
        if (ready) say(ticket, utterance);
        lock.lock();
        // The text is said until the device has played its end, so the next
        // one never sounds over it and a stop may still cut that end.
        wake_.wait_until(lock, timeline_.end(), [&] { return quit_ || cut_ == ticket; });
        // Flushes only after a cut; a text that ended by itself has already played out.
        if (cut_ == ticket && output_->isOpen()) {
            lock.unlock();
            output_->flush();
            lock.lock();
        }
        current_ = {};
        if (queue_.empty()) settled_.notify_all();
    }
    lock.unlock();
    if (output_->isOpen()) {
        output_->flush();
        output_->close();
    }
}

bool EspeakEngine::startSynthesiser() {
    sampleRate_ = startEspeak();
    if (sampleRate_ == 0) return false;
    espeak_SetSynthCallback(&Synthesis::onSamples);
    loadVoice(1);
    return true;
}

void EspeakEngine::say(std::uint64_t ticket, const Utterance& utterance) {
    const QByteArray text = utterance.text.toUtf8();
    if (text.trimmed().isEmpty()) return;
    // A failed open drops this text alone; the next one tries again.
    if (!output_->isOpen() && !output_->open(sampleRate_)) return;
    loadVoice(utterance.voice);
    espeak_SetParameter(espeakRATE, wordsPerMinute(utterance.speed), 0);
    playing_ = ticket;
    timeline_.clear(ticket);
    // Catches a stop that came after run took the text but before synthesis began.
    if (cancelled()) return;
    output_->beginUtterance();
    // The size includes the closing zero byte, and the last argument comes back to onSamples as
    // user_data.
    espeak_Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, this);
}

void EspeakEngine::loadVoice(int voice) {
    const auto& table = voices();
    // A number outside the table falls back to voice 1, so the text is still spoken.
    if (voice < 1 || voice > int(table.size())) voice = 1;
    if (voice == loadedVoice_) return;
    const QByteArray name = table[voice - 1].espeakName.toUtf8();
    // A voice whose accent is not installed keeps the one loaded before.
    espeak_SetVoiceByName(name.constData());
    loadedVoice_ = voice;
    ++voiceLoads_;
}

int EspeakEngine::Synthesis::onSamples(short* samples, int count, espeak_EVENT* events) {
    auto* self = static_cast<EspeakEngine*>(events->user_data);
    if (self->cancelled()) return 1;
    // espeak-ng also calls without samples when a synthesis ends; that is no failure, so the
    // answer is 0.
    if (!samples || count <= 0) return 0;
    return self->play(samples, std::size_t(count)) ? 0 : 1;
}

bool EspeakEngine::play(const std::int16_t* samples, std::size_t count) {
    // At 22050 samples a second a chunk is 22050 * 20 / 1000 = 441 samples.
    const std::size_t chunk = std::size_t(sampleRate_) * kChunkMs / 1000;
    for (std::size_t at = 0; at < count; at += chunk) {
        if (cancelled()) return false;
        const std::size_t n = std::min(chunk, count - at);
        // An output that does not play at real pace adds nothing to the timeline, so run does not
        // wait for its sound.
        if (output_->realTime()) {
            timeline_.append(playing_,
                             std::chrono::microseconds(n * 1'000'000 / std::size_t(sampleRate_)),
                             loudness(samples + at, n));
        }
        // A failed device ends the whole synthesis, since onSamples turns this false into 1.
        if (!output_->write(samples + at, n)) return false;
    }
    return true;
}

}  // namespace speech
