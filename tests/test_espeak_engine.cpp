/*
 * Runs EspeakEngine with the real espeak-ng synthesiser, whose sound goes into a MemoryAudioOutput
 * instead of a sound card. Each text that gets as far as sounding becomes one take there, so tests
 * judge order, cuts and drops by the number and length of takes. Lengths are compared with the
 * same text spoken alone. Since speaking happens in the background, a test waits for idle or for
 * the first samples before it looks or steps in.
 */
#include <espeak-ng/speak_lib.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "shell/speech/EspeakEngine.h"
#include "shell/speech/EspeakLibrary.h"
#include "shell/speech/MemoryAudioOutput.h"
#include "shell/speech/PcAudioOutput.h"
#include "shell/speech/Voices.h"

using speech::EspeakEngine;
using speech::MemoryAudioOutput;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::int16_t>;
using namespace std::chrono_literals;

namespace {

// The mouth that hands the texts over.
constexpr speech::Speaker kMouth = 1;
const QString kBox = QStringLiteral("this is a box.");
const QString kShort = QStringLiteral("one.");
const QString kLong = QStringLiteral(
    "the red ball is next to the green box, and the yellow car is far away from the blue "
    "house.");

// The real synthesiser speaking into memory.
struct Rig {
    // The engine takes ownership of the output, so its address is kept before the move. That
    // pointer is good only as long as the engine lives.
    explicit Rig(MemoryAudioOutput::Options options = {}) {
        auto memory = std::make_unique<MemoryAudioOutput>(options);
        output = memory.get();
        engine = std::make_unique<EspeakEngine>(std::move(memory));
    }
    // Returns at once; the text is only queued.
    void say(const QString& text, int voice = 1, int speed = 135) {
        engine->speak(kMouth, {text, voice, speed});
    }
    // Old takes are cleared first, so exactly one must remain. Otherwise the result is empty, and
    // checks for a minimum length or loudness fail on it.
    Samples sayAlone(const QString& text, int voice = 1, int speed = 135) {
        output->clear();
        say(text, voice, speed);
        EXPECT_TRUE(engine->waitUntilIdle(10000));
        const auto takes = output->takes();
        return takes.size() == 1 ? takes[0] : Samples{};
    }

    MemoryAudioOutput* output;
    std::unique_ptr<EspeakEngine> engine;
};

// With realTime the output takes as long as the sound lasts, which gives a test time to stop a
// text while it is playing.
constexpr MemoryAudioOutput::Options kRealTime{.deviceAvailable = true, .realTime = true};
constexpr MemoryAudioOutput::Options kNoDevice{.deviceAvailable = false, .realTime = false};

double rms(const Samples& samples) {
    double sum = 0;
    for (const std::int16_t s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The median pitch of the voiced 40 ms frames, by autocorrelation.
double pitchHz(const Samples& samples, int rate) {
    // A 25th of a second: at a rate of 22050 a frame has 882 samples. A shorter rest at the end is
    // left out.
    const std::size_t frame = std::size_t(rate) / 25;
    std::vector<double> pitches;
    for (std::size_t at = 0; at + frame <= samples.size(); at += frame) {
        const Samples piece(samples.begin() + long(at), samples.begin() + long(at + frame));
        // Quiet frames are pauses or weak consonants without a clear pitch, and would only disturb
        // the median.
        if (rms(piece) < 1500) continue;
        std::size_t bestLag = 0;
        double best = 0;
        // The lag is the length of one period in samples, so these bounds search from 500 Hz down
        // to 70 Hz. At a rate of 22050 that means lags from 44 to 314; a best lag of 220 would
        // stand for about 100 Hz.
        for (std::size_t lag = std::size_t(rate) / 500; lag < std::size_t(rate) / 70; ++lag) {
            double sum = 0;
            for (std::size_t i = 0; i + lag < frame; ++i) sum += double(piece[i]) * piece[i + lag];
            if (sum > best) best = sum, bestLag = lag;
        }
        pitches.push_back(double(rate) / double(bestLag));
    }
    if (pitches.empty()) return 0;
    // Only the middle element has to be in its sorted place, so a full sort is not needed. The
    // median shrugs off single frames where the search hit double or half the pitch.
    std::nth_element(pitches.begin(), pitches.begin() + long(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

// Measures on the steady clock, which a change of the system time can't disturb.
template <class Call>
Clock::duration timed(Call call) {
    const auto start = Clock::now();
    call();
    return Clock::now() - start;
}

}  // namespace

TEST(EspeakEngine, SaysABoxAloud) {
    Rig rig;
    const Samples box = rig.sayAlone(kBox);
    const double seconds = double(box.size()) / rig.output->sampleRate();
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 3.0);
    EXPECT_GT(rms(box), 500);
}

// The first and third text are the same, so their lengths must agree within 5 percent, and the
// long one between them must be over three times as long. A text lost, repeated or out of order
// breaks the count or this pattern.
TEST(EspeakEngine, SaysTextsInTheOrderHandedOverEachOnce) {
    Rig rig;
    rig.say(kShort);
    rig.say(kLong);
    rig.say(kShort);
    ASSERT_TRUE(rig.engine->waitUntilIdle(10000));
    const auto takes = rig.output->takes();
    ASSERT_EQ(takes.size(), 3u);
    EXPECT_NEAR(double(takes[2].size()), double(takes[0].size()), takes[0].size() * 0.05);
    EXPECT_GT(takes[1].size(), 3 * takes[0].size());
    for (const Samples& take : takes) EXPECT_GT(rms(take), 500);
}

TEST(EspeakEngine, AStopCutsThePlayingTextShortDropsTheQueueAndTheNextStartsAtOnce) {
    // Measured without real-time playing, so finding the full length takes little time.
    const std::size_t wholeLong = Rig().sayAlone(kLong).size();
    Rig rig(kRealTime);
    rig.say(kLong);
    rig.say(kShort);
    rig.say(kShort);
    // The stop must hit a text that is already sounding; stopped earlier, the long text might
    // leave no take at all.
    ASSERT_TRUE(rig.output->waitForSamples(1, 2s));
    std::this_thread::sleep_for(150ms);
    rig.engine->stop(kMouth);
    const auto stopped = Clock::now();
    rig.say(kBox);
    ASSERT_TRUE(rig.engine->waitUntilIdle(10000));

    const auto takes = rig.output->takes();
    // Four texts were handed over but only two sounded: the start of the long one and the box.
    // Both short ones were dropped from the queue.
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_LT(takes[0].size(), wholeLong / 4);
    EXPECT_GT(double(takes[1].size()) / rig.output->sampleRate(), 0.5);
    ASSERT_EQ(rig.output->flushes().size(), 1u);
    EXPECT_LT(rig.output->flushes().front() - stopped, 30ms);
    const auto writes = rig.output->writes();
    // Takes count from 0, so take 1 is the box, and its first write shows how soon speech resumed
    // after the stop.
    const auto firstOfBox = std::find_if(writes.begin(), writes.end(),
                                         [](const auto& write) { return write.take == 1; });
    ASSERT_NE(firstOfBox, writes.end());
    EXPECT_LT(firstOfBox->at - stopped, 50ms);
}

// A second mouth on the same stream.
constexpr speech::Speaker kOtherMouth = 2;

TEST(EspeakEngine, TextsOfTwoMouthsAreSaidInTheOrderHandedOver) {
    // The three texts differ in length, so the length of a take tells which text it was. Each is
    // measured alone first.
    Rig lengths;
    const std::size_t shortLength = lengths.sayAlone(kShort).size();
    const std::size_t boxLength = lengths.sayAlone(kBox).size();
    const std::size_t longLength = lengths.sayAlone(kLong).size();
    Rig rig;
    rig.engine->speak(kMouth, {kShort, 1, 135});
    rig.engine->speak(kOtherMouth, {kBox, 1, 135});
    rig.engine->speak(kMouth, {kLong, 1, 135});
    ASSERT_TRUE(rig.engine->waitUntilIdle(10000));
    const auto takes = rig.output->takes();
    ASSERT_EQ(takes.size(), 3u);
    EXPECT_NEAR(double(takes[0].size()), double(shortLength), shortLength * 0.05);
    EXPECT_NEAR(double(takes[1].size()), double(boxLength), boxLength * 0.05);
    EXPECT_NEAR(double(takes[2].size()), double(longLength), longLength * 0.05);
}

// The stopped mouth has only a waiting text, so that text is dropped and nothing that is playing
// may be touched. The missing flush proves it, along with the full length of the first take.
TEST(EspeakEngine, AStopOfOneMouthLeavesTheOtherMouthsTextAndQueue) {
    Rig lengths;
    const std::size_t boxLength = lengths.sayAlone(kBox).size();
    const std::size_t shortLength = lengths.sayAlone(kShort).size();
    Rig rig(kRealTime);
    rig.engine->speak(kMouth, {kBox, 1, 135});
    rig.engine->speak(kOtherMouth, {kBox, 1, 135});
    rig.engine->speak(kMouth, {kShort, 1, 135});
    ASSERT_TRUE(rig.output->waitForSamples(1, 2s));
    std::this_thread::sleep_for(150ms);

    rig.engine->stop(kOtherMouth);
    EXPECT_TRUE(rig.engine->idle(kOtherMouth));
    EXPECT_FALSE(rig.engine->idle(kMouth));
    ASSERT_TRUE(rig.engine->waitUntilIdle(10000));

    const auto takes = rig.output->takes();
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_NEAR(double(takes[0].size()), double(boxLength), boxLength * 0.05);
    EXPECT_NEAR(double(takes[1].size()), double(shortLength), shortLength * 0.05);
    EXPECT_TRUE(rig.output->flushes().empty());
}

// When last words are left, the playing long text is cut and the waiting short one dropped; only
// the box, handed over last, is said in full. It no longer belongs to a mouth: the stop that
// follows doesn't cut it, and kMouth already counts as idle while it is still being spoken.
TEST(EspeakEngine, OnlyTheLastWordsAreLeftToFinishAndNoMouthCanStopThem) {
    const std::size_t boxLength = Rig().sayAlone(kBox).size();
    Rig rig(kRealTime);
    rig.engine->speak(kMouth, {kLong, 1, 135});
    rig.engine->speak(kOtherMouth, {kShort, 1, 135});
    rig.engine->speak(kMouth, {kBox, 1, 135});
    ASSERT_TRUE(rig.output->waitForSamples(1, 2s));

    rig.engine->leaveLastWords();
    rig.engine->stop(kMouth);
    EXPECT_TRUE(rig.engine->idle(kMouth));
    ASSERT_TRUE(rig.engine->waitUntilIdle(10000));

    const auto takes = rig.output->takes();
    ASSERT_EQ(takes.size(), 2u);
    // The long text would outlast the box if played to its end, so being shorter shows it was cut.
    EXPECT_LT(takes[0].size(), takes[1].size());
    EXPECT_NEAR(double(takes[1].size()), double(boxLength), boxLength * 0.05);
    EXPECT_EQ(rig.output->flushes().size(), 1u);
}

TEST(EspeakEngine, TheLevelFollowsOnlyTheMouthBeingHeard) {
    Rig rig(kRealTime);
    rig.engine->speak(kMouth, {kBox, 1, 135});
    rig.engine->speak(kOtherMouth, {kBox, 1, 135});
    float first = 0, other = 0;
    const auto until = Clock::now() + 3s;
    // The loop ends as soon as the second take begins. Up to then only the first mouth is heard,
    // so the other's level must have been exactly 0 although its text is waiting. The time limit
    // keeps a silent engine from hanging the test.
    while (rig.output->takes().size() < 2 && Clock::now() < until) {
        first = std::max(first, rig.engine->level(kMouth));
        other = std::max(other, rig.engine->level(kOtherMouth));
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GT(first, 0.5f);
    EXPECT_EQ(other, 0);
}

TEST(EspeakEngine, TheLevelFollowsWhatIsPlayingAndDropsAtAStop) {
    Rig rig(kRealTime);
    EXPECT_EQ(rig.engine->level(kMouth), 0);
    rig.say(kBox);
    float loudest = 0;
    const auto until = Clock::now() + 3s;
    while (!rig.engine->idle(kMouth) && Clock::now() < until) {
        loudest = std::max(loudest, rig.engine->level(kMouth));
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(rig.engine->idle(kMouth));
    EXPECT_GT(loudest, 0.5f);
    EXPECT_EQ(rig.engine->level(kMouth), 0);

    rig.say(kLong);
    // The box has already left samples in the total, so waiting for one more than that is what
    // shows that the long text has begun.
    ASSERT_TRUE(rig.output->waitForSamples(rig.output->totalSamples() + 1, 2s));
    rig.engine->stop(kMouth);
    EXPECT_EQ(rig.engine->level(kMouth), 0);
}

// The counts fit a load of voice 1 before the first text: {1, 1, 1} needs no other, {2, 2} adds
// one for voice 2, and {1, 1, 3, 3, 1} adds one for 3 and one for the return to 1. Repeats of a
// voice cost nothing.
TEST(EspeakEngine, LoadsAVoiceOnlyWhenTheTextsVoiceDiffers) {
    struct Case {
        std::vector<int> voices;
        int loads;
    };
    for (const Case& c : {Case{{1, 1, 1}, 1}, Case{{1, 1, 3, 3, 1}, 3}, Case{{2, 2}, 2}}) {
        Rig rig;
        for (const int voice : c.voices) rig.say(kShort, voice);
        ASSERT_TRUE(rig.engine->waitUntilIdle(10000));
        EXPECT_EQ(rig.output->takes().size(), c.voices.size());
        EXPECT_EQ(rig.engine->voiceLoads(), c.loads) << c.voices.size();
    }
}

TEST(EspeakEngine, EveryVoiceSoundsAsItsGenderSays) {
    Rig rig;
    const auto& voices = rig.engine->voices();
    // Voices are numbered from 1 while the table is indexed from 0, hence the voice - 1 below.
    for (int voice = 1; voice <= int(voices.size()); ++voice) {
        const Samples box = rig.sayAlone(kBox, voice);
        const double pitch = pitchHz(box, rig.output->sampleRate());
        const std::string name = voices[voice - 1].name.toStdString();
        // The limits leave a gap of 10 Hz between the two groups, so a voice that falls between
        // them fails either way.
        if (voices[voice - 1].gender == 2) {
            EXPECT_GT(pitch, 150) << name;
        } else {
            EXPECT_LT(pitch, 140) << name;
        }
    }
}

// Speeds outside 50 to 200 act like the nearer end, which is why the two extreme values are
// compared with the slow and the fast length.
TEST(EspeakEngine, ASlowerSpeedGivesLongerAudioAndOddSpeedsAreClamped) {
    Rig rig;
    const double slow = double(rig.sayAlone(kLong, 1, 50).size());
    const double calm = double(rig.sayAlone(kLong, 1, 135).size());
    const double fast = double(rig.sayAlone(kLong, 1, 200).size());
    EXPECT_GT(slow, calm * 1.3);
    EXPECT_GT(calm, fast * 1.3);
    EXPECT_NEAR(double(rig.sayAlone(kLong, 1, -32768).size()), slow, slow * 0.03);
    EXPECT_NEAR(double(rig.sayAlone(kLong, 1, 32767).size()), fast, fast * 0.03);
}

// The values fit two straight lines that meet at speed 135 and 150 words, with fractions cut off.
// Speed 92 gives 90 + 42 x 60 / 85 = 119.6, so 119; speed 170 gives 150 + 35 x 100 / 65 = 203.8,
// so 203.
TEST(Voices, SpeedsMapOntoANaturalRangeOfWordsPerMinute) {
    struct Case {
        int speed;
        int wpm;
    };
    for (const Case& c : {Case{50, 90}, Case{92, 119}, Case{135, 150}, Case{170, 203},
                          Case{200, 250}, Case{0, 90}, Case{-32768, 90}, Case{32767, 250}}) {
        EXPECT_EQ(speech::wordsPerMinute(c.speed), c.wpm) << c.speed;
    }
    // Cutting fractions may give neighbouring speeds the same rate, but a higher speed must never
    // be slower.
    for (int speed = 50; speed < 200; ++speed) {
        EXPECT_LE(speech::wordsPerMinute(speed), speech::wordsPerMinute(speed + 1)) << speed;
    }
}

TEST(Voices, TheTableOffersInstalledEnglishVoicesOfBothGenders) {
    // The library has to be started before its voices can be listed, so a failure here ends the
    // test.
    ASSERT_GT(speech::startEspeak(), 0);
    QStringList languages, variants;
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); *v; ++v)
        languages << QString::fromUtf8((*v)->identifier).section('/', -1).toLower();
    // The plain listing leaves variants out; they are returned only when asked for by this
    // language name.
    espeak_VOICE variantSpec{};
    variantSpec.languages = "variant";
    for (const espeak_VOICE** v = espeak_ListVoices(&variantSpec); *v; ++v)
        variants << QString::fromUtf8((*v)->identifier).section('/', -1);

    const auto& voices = speech::englishVoices();
    ASSERT_GE(voices.size(), 6u);
    EXPECT_EQ(voices[0].gender, 1);
    EXPECT_GE(
        std::count_if(voices.begin(), voices.end(), [](const auto& v) { return v.gender == 2; }),
        2);
    QStringList names;
    for (const auto& voice : voices) {
        names << voice.name;
        EXPECT_TRUE(voice.name.startsWith(QStringLiteral("English ("))) << voice.name.toStdString();
        // An espeakName is a language, optionally followed by "+" and a variant. Both parts are
        // compared with the last piece of the installed identifiers, the language in lower case.
        EXPECT_TRUE(languages.contains(voice.espeakName.section('+', 0, 0)))
            << voice.espeakName.toStdString();
        const QString variant = voice.espeakName.section('+', 1);
        if (!variant.isEmpty()) {
            EXPECT_TRUE(variants.contains(variant)) << variant.toStdString();
        }
    }
    // If two voices shared a name, removing duplicates would make the list shorter than the table.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), qsizetype(voices.size()));
}

// Each limit is far below the length of the long text, so a call that waited for speech to end
// would break it. The last one destroys the engine in the middle of a text, which must therefore
// be cut, not finished.
TEST(EspeakEngine, TheCallingThreadNeverWaits) {
    std::unique_ptr<Rig> rig;
    EXPECT_LT(timed([&] { rig = std::make_unique<Rig>(kRealTime); }), 20ms);
    EXPECT_LT(timed([&] { rig->say(kLong); }), 2ms);
    ASSERT_TRUE(rig->output->waitForSamples(1, 2s));
    EXPECT_LT(timed([&] { rig->engine->stop(kMouth); }), 2ms);
    rig->say(kLong);
    ASSERT_TRUE(rig->output->waitForSamples(rig->output->totalSamples() + 1, 2s));
    EXPECT_LT(timed([&] { rig.reset(); }), 200ms);
}

// A device that is missing must not leave the queue stuck: the engine turns idle without a sample
// written. Two opens for two texts show that a failure is not remembered and the next text tries
// again.
TEST(EspeakEngine, WithoutAnAudioDeviceItStaysSilentAndTriesAgainNextTime) {
    Rig rig(kNoDevice);
    EXPECT_LT(timed([&] { rig.say(kBox); }), 2ms);
    ASSERT_TRUE(rig.engine->waitUntilIdle(2000));
    EXPECT_LT(timed([&] { rig.engine->stop(kMouth); }), 2ms);
    rig.say(kBox);
    ASSERT_TRUE(rig.engine->waitUntilIdle(2000));
    EXPECT_EQ(rig.output->totalSamples(), 0u);
    EXPECT_EQ(rig.output->opens(), 2);
    EXPECT_EQ(rig.engine->level(kMouth), 0);
}

// Uses the real sound card output with a device name that doesn't exist. The text must be given up
// within the wait, and destroying the engine afterwards must not hang.
TEST(EspeakEngine, ASoundCardThatWillNotOpenLeavesTheProgramRunning) {
    auto engine = std::make_unique<EspeakEngine>(
        std::make_unique<speech::PcAudioOutput>("tarvolo-no-such-device"));
    engine->speak(kMouth, {kBox, 1, 135});
    EXPECT_TRUE(engine->waitUntilIdle(3000));
    EXPECT_LT(timed([&] { engine.reset(); }), 500ms);
}

// espeak-ng starts once per process, so this runs in a fresh one.
TEST(EspeakEngine, WithoutSpeechDataItStaysSilent) {
    // In this style the child runs the test program anew instead of just forking, so it starts
    // with no library loaded and no threads carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir empty;
    // The data directory exists but holds nothing, so the library is pointed at a place without
    // speech data.
    ASSERT_TRUE(QDir(empty.path()).mkdir(QStringLiteral("espeak-ng-data")));
    // The child can report only through its exit code: 0 means the engine became idle and wrote no
    // samples, while 1, or a crash, fails the test.
    EXPECT_EXIT(
        {
            setenv("ESPEAK_DATA_PATH", empty.path().toLocal8Bit().constData(), 1);
            Rig rig;
            rig.say(kBox);
            const bool idle = rig.engine->waitUntilIdle(2000);
            std::exit(idle && rig.output->totalSamples() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
