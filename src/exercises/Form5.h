#pragma once

#include "exercises/ColourPictureScreen.h"

// Exercise 5: three pictures in a row, one of them the named coloured object.
class Form5 : public ColourPictureScreen {
    Q_OBJECT
public:
    Form5();
};
