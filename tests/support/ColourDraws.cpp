/*
 * Turns the draws a test wants into the random numbers that produce them, in the order the struct
 * lists them, with the caller's own numbers last.
 */
#include "support/ColourDraws.h"

#include "shell/Random.h"

std::vector<double> NumbersOf(const ColourDraws& draws, int slotCount, std::vector<double> after) {
    std::vector<double> numbers{Random::ForDraw1(draws.scelta, 2),
                                Random::ForDraw1(draws.colour, 12),
                                Random::ForDraw1(draws.object, 5)};
    // Further objects are drawn out of 5, further colours out of 12.
    const int range = draws.scelta == 1 ? 5 : 12;
    for (int number : draws.further) numbers.push_back(Random::ForDraw1(number, range));
    numbers.push_back(Random::ForDraw1(draws.posto, slotCount));
    numbers.insert(numbers.end(), after.begin(), after.end());
    return numbers;
}
