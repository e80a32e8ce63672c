/*
 * Starts the synthesiser behind a once flag, so calls from several threads share one start and one
 * stored sample rate.
 */
#include "shell/speech/EspeakLibrary.h"

#include <espeak-ng/speak_lib.h>

#include <QtGlobal>
#include <mutex>

namespace speech {

namespace {

// espeak-ng hands samples over in pieces of this length.
constexpr int kSynthesisBufferMs = 20;

}  // namespace

int startEspeak() {
    static std::once_flag started;
    static int sampleRate = 0;
    std::call_once(started, [] {
        // DONT_EXIT keeps espeak-ng from ending the whole process when its data is missing.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kSynthesisBufferMs, nullptr,
                                           espeakINITIALIZE_DONT_EXIT);
        if (rate > 0)
            sampleRate = rate;
        else
            qWarning("speech: espeak-ng has no data, staying silent");
    });
    return sampleRate;
}

}  // namespace speech
