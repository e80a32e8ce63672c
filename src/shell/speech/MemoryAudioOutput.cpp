/*
 * Records audio in memory under one mutex. Each write appends to the newest take and wakes
 * waitForSamples, while the readers hand out copies that later writes cannot change. Samples are
 * taken only between a successful open and the next close.
 */
#include "shell/speech/MemoryAudioOutput.h"

#include <thread>

namespace speech {

MemoryAudioOutput::MemoryAudioOutput(Options options) : options_(options) {}

bool MemoryAudioOutput::open(int sampleRate) {
    std::lock_guard lock(mutex_);
    // Failed attempts count too, so opens() tells how often the caller tried.
    ++opens_;
    if (!options_.deviceAvailable) return false;
    sampleRate_ = sampleRate;
    open_ = true;
    return true;
}

bool MemoryAudioOutput::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

void MemoryAudioOutput::beginUtterance() {
    std::lock_guard lock(mutex_);
    takes_.emplace_back();
}

bool MemoryAudioOutput::write(const std::int16_t* samples, std::size_t count) {
    const auto at = Clock::now();
    int rate = 0;
    {
        std::lock_guard lock(mutex_);
        if (!open_) return false;
        // After clear, or without beginUtterance, there is no take yet and back() would be
        // undefined.
        if (takes_.empty()) takes_.emplace_back();
        takes_.back().insert(takes_.back().end(), samples, samples + count);
        writes_.push_back({at, count, takes_.size() - 1});
        total_ += count;
        rate = sampleRate_;
    }
    arrived_.notify_all();
    // The lock is already released here, so readers and waiters go on during the sleep. It is
    // measured from the arrival: 480 samples at a rate of 24000 end 20 ms after `at`.
    if (options_.realTime)
        std::this_thread::sleep_until(at + std::chrono::microseconds(count * 1'000'000 / rate));
    return true;
}

void MemoryAudioOutput::flush() {
    const auto at = Clock::now();
    std::lock_guard lock(mutex_);
    flushes_.push_back(at);
}

void MemoryAudioOutput::close() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

int MemoryAudioOutput::sampleRate() const {
    std::lock_guard lock(mutex_);
    return sampleRate_;
}

int MemoryAudioOutput::opens() const {
    std::lock_guard lock(mutex_);
    return opens_;
}

std::vector<MemoryAudioOutput::Clock::time_point> MemoryAudioOutput::flushes() const {
    std::lock_guard lock(mutex_);
    return flushes_;
}

std::vector<std::vector<std::int16_t>> MemoryAudioOutput::takes() const {
    std::lock_guard lock(mutex_);
    return takes_;
}

std::vector<MemoryAudioOutput::Write> MemoryAudioOutput::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

std::size_t MemoryAudioOutput::totalSamples() const {
    std::lock_guard lock(mutex_);
    return total_;
}

// The total runs over all takes since the last clear, not over one utterance.
bool MemoryAudioOutput::waitForSamples(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return total_ >= count; });
}

// Only the recordings go; the device stays open or closed, and the count of opens goes on.
void MemoryAudioOutput::clear() {
    std::lock_guard lock(mutex_);
    takes_.clear();
    writes_.clear();
    total_ = 0;
    flushes_.clear();
}

}  // namespace speech
