#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "shell/speech/AudioOutput.h"
#include "shell/speech/LevelTimeline.h"
#include "shell/speech/SpeechEngine.h"

namespace speech {

// The process's speech: espeak-ng synthesises on a worker thread, which
// alone talks to the audio output, so no call here waits for the
// synthesiser or the sound card. Only one may exist at a time: espeak-ng
// keeps its state in globals.
class EspeakEngine : public SpeechEngine {
public:
    // Speaks through the system's default sound output.
    EspeakEngine();
    explicit EspeakEngine(std::unique_ptr<AudioOutput> output);
    // Cuts off what is playing and ends the worker.
    ~EspeakEngine() override;

    const std::vector<VoiceInfo>& voices() const override;
    void speak(Speaker speaker, const Utterance& utterance) override;
    void stop(Speaker speaker) override;
    void leaveLastWords() override;
    float level(Speaker speaker) const override;
    bool idle(Speaker speaker) const override;
    bool waitUntilIdle(int ms) override;

    // How many times the synthesiser loaded a voice, the first voice at
    // start-up included; saying more with the loaded voice loads none.
    int voiceLoads() const { return voiceLoads_; }

private:
    struct Queued {
        Speaker speaker = kNoSpeaker;
        Utterance utterance;
        std::uint64_t ticket = 0;
    };

    void run();
    bool startSynthesiser();
    void say(std::uint64_t ticket, const Utterance& utterance);
    void loadVoice(int voice);
    // Where espeak-ng hands over its samples.
    struct Synthesis;
    bool play(const std::int16_t* samples, std::size_t count);
    bool cancelled() const { return cut_ == playing_; }
    // Cuts the text being said; the caller holds the mutex.
    void cutCurrentLocked();
    bool idleLocked() const;

    std::unique_ptr<AudioOutput> output_;
    LevelTimeline timeline_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::deque<Queued> queue_;
    // The text the worker is saying, until its sound has played; ticket 0
    // while it says nothing.
    Queued current_;
    bool quit_ = false;
    std::uint64_t lastTicket_ = 0;
    // The ticket of the text a stop cut off.
    std::atomic<std::uint64_t> cut_{0};
    std::atomic<int> voiceLoads_{0};

    // Worker only.
    std::uint64_t playing_ = 0;
    int sampleRate_ = 0;
    int loadedVoice_ = 0;

    std::thread worker_;
};

}  // namespace speech
