#pragma once

class QWidget;

// Presses of the left button in the middle of a widget, handed to its window
// as the window system hands them over: Qt finds the widget under the
// pointer, routes each event as for a person's mouse, and tells a
// double-click from two clicks by their timing (press, release, double-click,
// release).
namespace RealMouse {

// One click, followed by a pause longer than a double-click's.
void Click(const QWidget* widget);
// Two quick clicks at one place.
void DoubleClick(const QWidget* widget);

}  // namespace RealMouse
