#pragma once

#include "exercises/PictureScreen.h"

// Exercise 2: three different objects in a row; click the one that is named.
// Estratto2 holds the target object, Estratto3 the object of Image1(1).
class Form2 : public PictureScreen {
    Q_OBJECT
public:
    Form2();

    void CaricaPalla() override;

protected:
    void Bocca_Click() override;
};
