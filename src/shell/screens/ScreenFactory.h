#pragma once

#include "shell/screens/Navigator.h"

// Makes a new, not yet loaded instance of a screen.
ScreenBase* CreateScreen(ScreenId id);
