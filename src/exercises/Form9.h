#pragma once

#include "exercises/WordScreen.h"

// Exercise 9: one object in five different colours; click the spoken word.
// Estratto1 to Estratto3 hold the colours of words 0 to 2.
class Form9 : public WordScreen {
    Q_OBJECT
public:
    Form9();

    void CaricaPalla() override;
};
