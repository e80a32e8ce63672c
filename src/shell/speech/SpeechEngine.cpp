/*
 * Holds the process-wide engine pointer and the speaker counter. engine() falls back to a silent
 * engine while none is installed, so callers need no null check.
 */
#include "shell/speech/SpeechEngine.h"

#include <atomic>

#include "shell/speech/Voices.h"

namespace speech {

namespace {

// Answers while no engine is installed: offers the usual voices, says nothing.
class SilentEngine : public SpeechEngine {
public:
    const std::vector<VoiceInfo>& voices() const override { return englishVoices(); }
    void speak(Speaker, const Utterance&) override {}
    void stop(Speaker) override {}
    void leaveLastWords() override {}
    float level(Speaker) const override { return 0; }
    bool idle(Speaker) const override { return true; }
    bool waitUntilIdle(int) override { return true; }
};

SilentEngine silent;
SpeechEngine* installed = nullptr;
std::atomic<Speaker> lastSpeaker{kNoSpeaker};

}  // namespace

// Counts up before returning, so the first speaker is 1 and 0 stays kNoSpeaker.
Speaker NewSpeaker() { return ++lastSpeaker; }

SpeechEngine& engine() { return installed ? *installed : silent; }

void setEngine(SpeechEngine* engine) { installed = engine; }

}  // namespace speech
