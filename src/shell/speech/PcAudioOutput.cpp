/*
 * Owns one pcaudiolib device, from a successful open until close or a failed write. A null device_
 * means closed, and then write reports false while flush, drain and close do nothing.
 */
#include "shell/speech/PcAudioOutput.h"

#include <pcaudiolib/audio.h>

#include <QtGlobal>
#include <utility>

namespace speech {

PcAudioOutput::PcAudioOutput(std::string device) : deviceName_(std::move(device)) {}

PcAudioOutput::~PcAudioOutput() { close(); }

bool PcAudioOutput::open(int sampleRate) {
    if (device_) return true;
    audio_object* device = create_audio_device_object(
        deviceName_.empty() ? nullptr : deviceName_.c_str(), "Tarvolo", "Tarvolo speech");
    if (!device) {
        // exchange sets the flag and yields its old value, so repeated failures log once until an
        // open succeeds.
        if (!std::exchange(warned_, true)) qWarning("speech: no audio device, staying silent");
        return false;
    }
    const int error = audio_object_open(device, AUDIO_OBJECT_FORMAT_S16LE, sampleRate, 1);
    if (error != 0) {
        if (!std::exchange(warned_, true)) {
            qWarning("speech: cannot open the audio device (%s), staying silent",
                     audio_object_strerror(device, error));
        }
        // The message above needs the device object, so it is destroyed only after that.
        audio_object_destroy(device);
        return false;
    }
    device_ = device;
    warned_ = false;
    return true;
}

bool PcAudioOutput::write(const std::int16_t* samples, std::size_t count) {
    if (!device_) return false;
    // The library takes a length in bytes, not samples.
    const int error = audio_object_write(device_, samples, count * sizeof(std::int16_t));
    if (error == 0) return true;
    qWarning("speech: the audio device failed (%s)", audio_object_strerror(device_, error));
    // After a failure the device is given up, so the next open makes a new one.
    close();
    return false;
}

void PcAudioOutput::flush() {
    if (device_) audio_object_flush(device_);
}

void PcAudioOutput::drain() {
    if (device_) audio_object_drain(device_);
}

void PcAudioOutput::close() {
    if (!device_) return;
    audio_object_close(device_);
    audio_object_destroy(device_);
    device_ = nullptr;
}

}  // namespace speech
