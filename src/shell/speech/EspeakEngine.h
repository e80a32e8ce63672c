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
    void speak(const Utterance& utterance) override;
    void stop() override;
    float level() const override;
    bool idle() const override;
    bool waitUntilIdle(int ms) override;

    // How many times the synthesiser loaded a voice, the first voice at
    // start-up included; saying more with the loaded voice loads none.
    int voiceLoads() const { return voiceLoads_; }

private:
    struct Queued {
        Utterance utterance;
        std::uint64_t generation;
    };

    void run();
    bool startSynthesiser();
    void say(const Queued& queued);
    void loadVoice(int voice);
    // Where espeak-ng hands over its samples.
    struct Synthesis;
    bool play(const std::int16_t* samples, std::size_t count);
    bool cancelled() const { return generation_ != playing_; }
    bool idleLocked() const;

    std::unique_ptr<AudioOutput> output_;
    LevelTimeline timeline_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::deque<Queued> queue_;
    bool busy_ = false;
    bool quit_ = false;
    // Every stop starts a new generation; what was queued before is void.
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<int> voiceLoads_{0};

    // Worker only.
    std::uint64_t playing_ = 0;
    int sampleRate_ = 0;
    int loadedVoice_ = 0;

    std::thread worker_;
};

}  // namespace speech
