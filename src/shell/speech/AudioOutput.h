#pragma once

#include <cstddef>
#include <cstdint>

namespace speech {

// Where the speech worker sends its samples: 16-bit mono. Only the worker
// calls it, so an implementation may block in write() at playback pace.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // False when there is no device; the worker tries again later.
    virtual bool open(int sampleRate) = 0;
    virtual bool isOpen() const = 0;
    // False for an output that takes samples faster than they would play;
    // nothing then waits for them to sound.
    virtual bool realTime() const { return true; }
    // The next samples belong to a new utterance. Devices ignore it.
    virtual void beginUtterance() {}
    // False when the device failed; it is closed then.
    virtual bool write(const std::int16_t* samples, std::size_t count) = 0;
    // Drops what the device still holds, so the sound stops at once.
    virtual void flush() = 0;
    // Waits until what the device holds has been played.
    virtual void drain() = 0;
    virtual void close() = 0;
};

}  // namespace speech
