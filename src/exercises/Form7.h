#pragma once

#include <vector>

#include "exercises/ColourPictureScreen.h"

class Label;

// Exercise 7: exercise 5 with a word label under each picture naming what it
// shows. Label3(k) belongs to Image1(k): it names its picture and follows it
// from slot to slot.
class Form7 : public ColourPictureScreen {
    Q_OBJECT
public:
    Form7();

    void Sposta() override;

    std::vector<Label*> Label3;

protected:
    void MostraFigura(int k, int object, int colour) override;
};
