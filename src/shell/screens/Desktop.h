#pragma once

#include <QRect>

class QWidget;

// The display the screens fill, and the conversion of design places.
namespace Desktop {

// The whole primary display, in pixels.
QRect Geometry();
int ToPixels(double twips);
double ToTwips(int pixels);

// A control's left edge and top in twips, relative to its container.
double LeftOf(const QWidget* control);
double TopOf(const QWidget* control);
void SetLeft(QWidget* control, double twips);
void SetTop(QWidget* control, double twips);

}  // namespace Desktop
