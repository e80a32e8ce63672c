#pragma once

#include <vector>

#include "shell/speech/SpeechEngine.h"

namespace speech {

// The English voices every mouth offers, voice 1 first. A fixed table, so the
// list is there at once without asking the synthesiser.
const std::vector<VoiceInfo>& englishVoices();

// The control's speed (50 slow .. 200 fast, 135 a calm pace) in words per
// minute for the synthesiser; any other value is taken as the nearest end.
int wordsPerMinute(int speed);

}  // namespace speech
