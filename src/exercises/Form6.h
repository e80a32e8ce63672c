#pragma once

#include "exercises/ColourPictureScreen.h"

// Exercise 6: five pictures, two above and three below, one of them the named
// coloured object.
class Form6 : public ColourPictureScreen {
    Q_OBJECT
public:
    Form6();
};
