#pragma once

#include "shell/screens/ScreenBase.h"

// A screen whose exercise is not built yet: its background and a way back
// to the main menu.
class PlainScreen : public ScreenBase {
    Q_OBJECT
public:
    explicit PlainScreen(ScreenId id);
};
