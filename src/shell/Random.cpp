/*
 * Hands out fed numbers first and then those of a 64-bit Mersenne Twister. Both draws go through
 * Rnd(), so a fed number steers them too.
 */
#include "shell/Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace {
std::mt19937_64 generator{1};
std::deque<double> fed;
}  // namespace

namespace Random {

void SeedFromClock() {
    Seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void Seed(std::uint64_t seed) {
    generator.seed(seed);
    // Numbers still waiting would otherwise come out before the new sequence.
    fed.clear();
}

void Feed(std::vector<double> numbers) { fed.assign(numbers.begin(), numbers.end()); }

double Rnd() {
    if (!fed.empty()) {
        const double next = fed.front();
        fed.pop_front();
        return next;
    }
    // 53 random bits scaled into [0, 1): never 1, unlike some distributions.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

std::int16_t DrawFrom1(int n) { return static_cast<std::int16_t>(Rnd() * n) + 1; }

std::int16_t DrawFrom0(int n) { return static_cast<std::int16_t>(Rnd() * n); }

// Aims at the middle of k's share, away from rounding at its edges: k = 3 of n = 10 gives 0.25,
// and DrawFrom1 cuts 2.5 to 2 and adds 1.
double ForDraw1(int k, int n) { return (k - 0.5) / n; }

}  // namespace Random
