#pragma once

#include <array>
#include <initializer_list>

#include "exercises/ExerciseScreen.h"
#include "shell/Modulo1.h"

class Label;

// The screens where the child clicks the box of the spoken word (exercises 9
// and 10). They differ only in how CaricaPalla draws the five words.
class WordScreen : public ExerciseScreen {
    Q_OBJECT
public:
    // words: the places of Label1(0) to Label1(4).
    WordScreen(const ExerciseDesign& design, const std::array<Twips, 5>& words);

    std::array<Label*, 5> Label1{};
    // The box whose word was spoken: the right answer.
    Modulo1::Integer ParolaGiusta = 0;

protected:
    void Bocca_Click() override;
    void Command1_Click() override;

    // Label1(k) shows the word of this colour and object.
    void MostraParola(int k, int colour, int object);
    // Draws the box of the right word and speaks its caption.
    void DiciParola();
    // A draw from 1 to n, drawn again alone while it equals any of `taken`.
    static Modulo1::Integer DrawOtherThan(int n, std::initializer_list<Modulo1::Integer> taken);

private:
    void Label1_Click(int index);
};
