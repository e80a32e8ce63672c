#include "shell/speech/SpeechEngine.h"

#include "shell/speech/Voices.h"

namespace speech {

namespace {

// Answers while no engine is installed: offers the usual voices, says nothing.
class SilentEngine : public SpeechEngine {
public:
    const std::vector<VoiceInfo>& voices() const override { return englishVoices(); }
    void speak(const Utterance&) override {}
    void stop() override {}
    float level() const override { return 0; }
    bool idle() const override { return true; }
    bool waitUntilIdle(int) override { return true; }
};

SilentEngine silent;
SpeechEngine* installed = nullptr;

}  // namespace

SpeechEngine& engine() { return installed ? *installed : silent; }

void setEngine(SpeechEngine* engine) { installed = engine; }

}  // namespace speech
