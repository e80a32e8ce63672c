// How quickly speech reacts: the real espeak-ng into memory, timed where the
// samples are handed over.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "shell/speech/EspeakEngine.h"
#include "shell/speech/MemoryAudioOutput.h"

using speech::EspeakEngine;
using speech::MemoryAudioOutput;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// The mouth that hands the texts over.
constexpr speech::Speaker kMouth = 1;
const QString kBox = QStringLiteral("this is a box.");
const QString kLong = QStringLiteral(
    "the red ball is next to the green box, and the yellow car is far away from the blue "
    "house.");

struct Rig {
    explicit Rig(MemoryAudioOutput::Options options) {
        auto memory = std::make_unique<MemoryAudioOutput>(options);
        output = memory.get();
        engine = std::make_unique<EspeakEngine>(std::move(memory));
        engine->speak(kMouth, {kBox, 1, 135});
        engine->waitUntilIdle(5000);
        output->clear();
    }
    MemoryAudioOutput* output;
    std::unique_ptr<EspeakEngine> engine;
};

constexpr MemoryAudioOutput::Options kInstant{.deviceAvailable = true, .realTime = false};
constexpr MemoryAudioOutput::Options kRealTime{.deviceAvailable = true, .realTime = true};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each iteration's time is the measured span; "worst_ms" the longest.
void record(benchmark::State& state, Clock::duration span, double& worst) {
    state.SetIterationTime(seconds(span));
    worst = std::max(worst, seconds(span) * 1000);
    state.counters["worst_ms"] = worst;
}

// SpeakText to the first samples handed to the device; with `switching`
// every text asks for another voice than the one loaded.
void SpeakToFirstSamples(benchmark::State& state, bool switching) {
    Rig rig(kInstant);
    const int voices = int(rig.engine->voices().size());
    int voice = 1;
    double worst = 0;
    for (auto _ : state) {
        if (switching) voice = voice % voices + 1;
        rig.output->clear();
        const auto start = Clock::now();
        rig.engine->speak(kMouth, {kBox, voice, 135});
        rig.output->waitForSamples(1, 5s);
        record(state, rig.output->writes().front().at - start, worst);
        rig.engine->waitUntilIdle(5000);
    }
}
BENCHMARK_CAPTURE(SpeakToFirstSamples, voice_loaded, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpeakToFirstSamples, voice_switched, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// StopSpeech mid-sentence to the last samples handed to a device that plays
// in real time (0 when none went out after the stop); "flush_ms" is when the
// device was told to drop what it holds, so the sound stops.
void StopToLastSample(benchmark::State& state) {
    Rig rig(kRealTime);
    double worst = 0, worstFlush = 0;
    for (auto _ : state) {
        rig.output->clear();
        rig.engine->speak(kMouth, {kLong, 1, 135});
        rig.output->waitForSamples(1, 5s);
        std::this_thread::sleep_for(70ms);
        const auto stopped = Clock::now();
        rig.engine->stop(kMouth);
        rig.engine->waitUntilIdle(5000);
        auto last = stopped;
        for (const auto& write : rig.output->writes()) last = std::max(last, write.at);
        record(state, last - stopped, worst);
        const auto flushes = rig.output->flushes();
        if (!flushes.empty())
            worstFlush = std::max(worstFlush, seconds(flushes.front() - stopped) * 1000);
        state.counters["flush_worst_ms"] = worstFlush;
    }
}
BENCHMARK(StopToLastSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// What SpeakText costs the calling thread while the worker is speaking.
void SpeakCall(benchmark::State& state) {
    Rig rig(kRealTime);
    rig.engine->speak(kMouth, {kLong, 1, 135});
    double worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        rig.engine->speak(kMouth, {kBox, 2, 135});
        record(state, Clock::now() - start, worst);
    }
    rig.engine->stop(kMouth);
}
BENCHMARK(SpeakCall)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

// What StopSpeech costs the calling thread while a text is playing.
void StopCall(benchmark::State& state) {
    Rig rig(kRealTime);
    double worst = 0;
    for (auto _ : state) {
        rig.engine->speak(kMouth, {kLong, 1, 135});
        rig.output->waitForSamples(rig.output->totalSamples() + 1, 5s);
        const auto start = Clock::now();
        rig.engine->stop(kMouth);
        record(state, Clock::now() - start, worst);
    }
}
BENCHMARK(StopCall)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
