#pragma once

class QCursor;
class QWidget;

// Gives a control its own mouse pointer, shown while the control is enabled;
// a disabled control shows the pointer of what lies beneath it. (Qt clears
// the pointer of a disabled control instead, which leaves the window
// system's bare one.)
void SetMousePointer(QWidget* control, const QCursor& pointer);
