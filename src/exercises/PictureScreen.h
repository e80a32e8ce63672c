#pragma once

#include <vector>

#include "exercises/ExerciseScreen.h"

class ImageBox;
class Shape;

// The slots the answer pictures stand on: three in one row, or two above and
// three below.
enum class SlotLayout { ThreeInRow, FiveInTwoRows };

// The screens where the child clicks the named picture (exercises 2, 3, 5, 6
// and 7). The target is always loaded into Image1(0); Sposta moves it into a
// random slot, so a click is right exactly when it hits picture 0.
class PictureScreen : public ExerciseScreen {
    Q_OBJECT
public:
    PictureScreen(const ExerciseDesign& design, SlotLayout layout,
                  const std::vector<Twips>& pictures, const Twips& frame);

    // Puts the target into a random slot and every other picture on its home
    // slot, or swapped with the target.
    virtual void Sposta();

    std::vector<ImageBox*> Image1;
    Shape* Shape1;

    // The slot grid in twips, measured at the first activation.
    double Sinistra = 0;
    double Passo = 0;
    double RigaAlta = 0;
    double RigaBassa = 0;

protected:
    void MisuraGriglia() override;
    void Command1_Click() override;
    // Image1(k) shows object o in colour c, loaded from its file now.
    void CaricaImmagine(int k, int object, int colour);

private:
    void Image1_Click(int index);
    void SpostaTre();
    void SpostaCinque();
    double Colonna(int column) const;

    SlotLayout layout_;
};
