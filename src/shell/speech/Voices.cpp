/*
 * Holds the voice table and the mapping from the control's speed to words per minute.
 */
#include "shell/speech/Voices.h"

#include <algorithm>

namespace speech {

namespace {

constexpr int kMale = 1;
constexpr int kFemale = 2;

}  // namespace

// Only variants that sound clearly apart: the female variants raise the pitch
// to about 180-200 Hz against the male 100 Hz.
const std::vector<VoiceInfo>& englishVoices() {
    // Voices are numbered from 1 by their place here, so inserting or reordering rows changes what
    // a stored number means.
    static const std::vector<VoiceInfo> voices{
        {QStringLiteral("English (Great Britain)"), kMale, QStringLiteral("en")},
        {QStringLiteral("English (America)"), kMale, QStringLiteral("en-us")},
        {QStringLiteral("English (Great Britain), female"), kFemale, QStringLiteral("en+f3")},
        {QStringLiteral("English (America), female"), kFemale, QStringLiteral("en-us+f2")},
        {QStringLiteral("English (Scotland)"), kMale, QStringLiteral("en-gb-scotland")},
        {QStringLiteral("English (Scotland), female"), kFemale,
         QStringLiteral("en-gb-scotland+f5")},
        {QStringLiteral("English (Caribbean)"), kMale, QStringLiteral("en-029")},
        {QStringLiteral("English (Received Pronunciation), female"), kFemale,
         QStringLiteral("en-gb-x-rp+f4")},
    };
    return voices;
}

// Two straight lines meet at the calm pace, 135 giving 150 words. Speed 100 gives 90 + 50 * 60 /
// 85 = 125, and 170 gives 150 + 35 * 100 / 65 = 203; integer division drops the fraction.
int wordsPerMinute(int speed) {
    constexpr int kSlow = 50, kCalm = 135, kFast = 200;
    constexpr int kSlowWpm = 90, kCalmWpm = 150, kFastWpm = 250;
    const int s = std::clamp(speed, kSlow, kFast);
    if (s <= kCalm) return kSlowWpm + (s - kSlow) * (kCalmWpm - kSlowWpm) / (kCalm - kSlow);
    return kCalmWpm + (s - kCalm) * (kFastWpm - kCalmWpm) / (kFast - kCalm);
}

}  // namespace speech
