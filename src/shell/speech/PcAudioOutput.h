#pragma once

#include <string>

#include "shell/speech/AudioOutput.h"

struct audio_object;

namespace speech {

// The sound card through pcaudiolib (PulseAudio, else ALSA).
class PcAudioOutput : public AudioOutput {
public:
    // An empty device name picks the system's default output.
    explicit PcAudioOutput(std::string device = {});
    ~PcAudioOutput() override;

    bool open(int sampleRate) override;
    bool isOpen() const override { return device_ != nullptr; }
    bool write(const std::int16_t* samples, std::size_t count) override;
    void flush() override;
    void drain() override;
    void close() override;

private:
    std::string deviceName_;
    audio_object* device_ = nullptr;
    bool warned_ = false;
};

}  // namespace speech
