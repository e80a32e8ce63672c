#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "shell/speech/AudioOutput.h"

namespace speech {

// Keeps what the worker hands over, one take per utterance, for tests and
// benchmarks that run the real synthesiser without a sound card. Readable
// from any thread while the worker writes.
class MemoryAudioOutput : public AudioOutput {
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        // False plays a machine without a sound card: every open fails.
        bool deviceAvailable = true;
        // True blocks each write for as long as its samples would play.
        bool realTime = false;
    };

    // One write: when it was handed over, how many samples, to which take.
    struct Write {
        Clock::time_point at;
        std::size_t samples = 0;
        std::size_t take = 0;
    };

    explicit MemoryAudioOutput(Options options);

    bool open(int sampleRate) override;
    bool isOpen() const override;
    bool realTime() const override { return options_.realTime; }
    void beginUtterance() override;
    bool write(const std::int16_t* samples, std::size_t count) override;
    void flush() override;
    void drain() override {}
    void close() override;

    int sampleRate() const;
    int opens() const;
    // When the worker flushed the device, in order.
    std::vector<Clock::time_point> flushes() const;
    std::vector<std::vector<std::int16_t>> takes() const;
    std::vector<Write> writes() const;
    std::size_t totalSamples() const;
    // Waits until at least `count` samples came in; false after `timeout`.
    bool waitForSamples(std::size_t count, std::chrono::milliseconds timeout) const;
    void clear();

private:
    const Options options_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    int sampleRate_ = 0;
    bool open_ = false;
    int opens_ = 0;
    std::vector<Clock::time_point> flushes_;
    std::vector<std::vector<std::int16_t>> takes_;
    std::vector<Write> writes_;
    std::size_t total_ = 0;
};

}  // namespace speech
