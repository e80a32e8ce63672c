#pragma once

#include "exercises/WordScreen.h"

// Exercise 10: one colour on the five objects; click the spoken word.
// Estratto1 holds the colour, Estratto2 and Estratto3 the objects of words 1
// and 2.
class Form10 : public WordScreen {
    Q_OBJECT
public:
    Form10();

    void CaricaPalla() override;
};
