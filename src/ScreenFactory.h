#pragma once

#include "shell/screens/Navigator.h"

// The one place that knows every screen: makes a new, not yet loaded
// instance of one. The program hands it to the navigator at start-up.
ScreenBase* CreateScreen(ScreenId id);
