#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace speech {

// A voice as the speech control offers it. `gender` is its attribute:
// 1 male, 2 female. `espeakName` is what the synthesiser selects.
struct VoiceInfo {
    QString name;
    int gender = 1;
    QString espeakName;
};

// One text handed to the engine, with the voice (1-based) and speed
// (the control's scale, 135 a calm pace) its control had at that moment.
struct Utterance {
    QString text;
    int voice = 1;
    int speed = 135;

    bool operator==(const Utterance&) const = default;
};

// Which talking mouth handed a text over. 0 is no mouth: a text the program
// leaves to finish after its screens are gone.
using Speaker = std::uint64_t;
inline constexpr Speaker kNoSpeaker = 0;

// A new number for a mouth, never handed out before.
Speaker NewSpeaker();

// The one audio stream of the process. Every mouth's texts are said one
// after another in the order they were handed over, never two at once, each
// once; a mouth's stop touches only what that mouth handed over.
// Nothing here waits for the synthesiser or the sound card.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    virtual const std::vector<VoiceInfo>& voices() const = 0;
    // Queues the text behind everything handed over before, by any mouth.
    virtual void speak(Speaker speaker, const Utterance& utterance) = 0;
    // Cuts the text being said if this speaker handed it over, and drops
    // this speaker's queued texts; the others' go on.
    virtual void stop(Speaker speaker) = 0;
    // The speaker goes away with its screen: the same cut and drop.
    virtual void release(Speaker speaker) { stop(speaker); }
    // The program ends: the last text handed over may finish, by no mouth's
    // leave; every other text is cut or dropped.
    virtual void leaveLastWords() = 0;
    // Loudness of what is playing now when this speaker handed it over, else
    // 0; drives that speaker's mouth.
    virtual float level(Speaker speaker) const = 0;
    // True when nothing of this speaker is queued or being said.
    virtual bool idle(Speaker speaker) const = 0;
    // Waits at most `ms` milliseconds until nothing is queued, being said or
    // still sounding; true when it got there. For the program's last words.
    virtual bool waitUntilIdle(int ms) = 0;
};

// The engine every mouth talks to. The program installs the real one at
// start-up, tests a recording one; without either a silent engine answers.
SpeechEngine& engine();
void setEngine(SpeechEngine* engine);

}  // namespace speech
