#pragma once

#include "exercises/ExerciseScreen.h"

class ImageBox;

// Exercises 1 and 4: one picture and its sentence; the next button shows
// another, a click on the mouth says the sentence again. Nothing is counted.
// Estratto2 holds the picture's colour, Estratto3 its object.
class ListeningScreen : public ExerciseScreen {
    Q_OBJECT
public:
    ListeningScreen(const ExerciseDesign& design, const Twips& picture);

    void CaricaPalla() override;

    ImageBox* Image1;

protected:
    // The sentence of the question on show, built from its numbers.
    virtual QString Frase() const = 0;
    void Bocca_Click() override;
    void Command1_Click() override;
};
