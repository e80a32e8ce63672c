#pragma once

#include <vector>

// The numbers one question of exercises 5, 6 and 7 draws, in their order.
struct ColourDraws {
    // 1 for a question in one colour, 2 for one of one object.
    int scelta;
    int colour;
    int object;
    // Every further picture's number, its re-draws included: objects in a
    // one-colour question, colours in a one-object question.
    std::vector<int> further;
    // The slot of the target.
    int posto;
};

// The random numbers that make the screen draw exactly these, then `after`.
std::vector<double> NumbersOf(const ColourDraws& draws, int slotCount,
                              std::vector<double> after = {});
