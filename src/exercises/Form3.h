#pragma once

#include "exercises/PictureScreen.h"

// Exercise 3: all five objects, two above and three below; click the one
// that is named. Estratto1 holds the target object.
class Form3 : public PictureScreen {
    Q_OBJECT
public:
    Form3();

    void CaricaPalla() override;

protected:
    void Bocca_Click() override;
};
