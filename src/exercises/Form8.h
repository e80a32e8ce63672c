#pragma once

#include <array>

#include "exercises/ExerciseScreen.h"
#include "shell/Modulo1.h"

class DragLabel;
class DropLabel;
class ImageBox;

// Exercise 8: three coloured objects in a row, an empty target under each and
// the three words below in a shuffled order; the child drags every word onto
// the target under its picture. Word k names picture k, and target k is its
// right place. Estratto1 holds the first colour, then the word order.
class Form8 : public ExerciseScreen {
    Q_OBJECT
public:
    Form8();

    void CaricaPalla() override;
    // Puts the words under the targets in one of six orders and enables them.
    void Sposta();

    std::array<ImageBox*, 3> Image1{};
    std::array<DropLabel*, 3> Label2{};
    std::array<DragLabel*, 3> Label1{};

    // The words placed in the current question, 0 to 3.
    Modulo1::Integer Abbinate = 0;
    // Picture 0's object; in a one-object question the object of all three.
    Modulo1::Integer Primo = 0;
    // Pictures 1 and 2: their objects, or in a one-object question their colours.
    Modulo1::Integer Secondo = 0;
    Modulo1::Integer Terzo = 0;

protected:
    void Command1_Click() override;

private:
    void Label2_DragDrop(int index, const DragLabel* source);
    // Image1(k) shows object o in colour c and Label1(k) names it.
    void Mostra(int k, int object, int colour);
};
