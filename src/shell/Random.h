#pragma once

#include <cstdint>
#include <vector>

// The program's one random generator. Main seeds it from the clock once;
// tests seed it or hand it the exact numbers a question must draw.
namespace Random {

void SeedFromClock();
void Seed(std::uint64_t seed);
// From now on Rnd() returns these numbers in order, then falls back to the
// generator.
void Feed(std::vector<double> numbers);

// A uniform number in [0, 1).
double Rnd();
// The integer part of Rnd() * n, plus 1: a whole number from 1 to n.
std::int16_t DrawFrom1(int n);
// The integer part of Rnd() * n: a whole number from 0 to n - 1.
std::int16_t DrawFrom0(int n);

// The number that makes DrawFrom1(n) give k (1 <= k <= n): for feeding tests.
double ForDraw1(int k, int n);

}  // namespace Random
