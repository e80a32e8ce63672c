#pragma once

#include <QString>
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

// The one speech engine of the process, shared by every talking mouth.
// speak() and stop() return at once; texts are said in order, each once.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    virtual const std::vector<VoiceInfo>& voices() const = 0;
    virtual void speak(const Utterance& utterance) = 0;
    virtual void stop() = 0;
    // Loudness of what is playing now, 0 when silent; drives the mouth.
    virtual float level() const = 0;
    // True when nothing is queued, being said or still sounding.
    virtual bool idle() const = 0;
    // Waits at most `ms` milliseconds for idle(); true when it got there.
    // For the program's last words before it ends.
    virtual bool waitUntilIdle(int ms) = 0;
};

// The engine every mouth talks to. The program installs the real one at
// start-up, tests a recording one; without either a silent engine answers.
SpeechEngine& engine();
void setEngine(SpeechEngine* engine);

}  // namespace speech
