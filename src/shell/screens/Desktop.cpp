/*
 * Converts between design twips and pixels, and places widgets by twips with the primary display's
 * scale.
 */
#include "shell/screens/Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "shell/layout/QtResizeAdapter.h"

namespace Desktop {

QRect Geometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

int ToPixels(double twips) {
    // Halves round away from zero; at 96 DPI 9960 twips become 664 pixels.
    return static_cast<int>(std::lround(twips / layout::twipsPerPixel()));
}

double ToTwips(int pixels) { return pixels * layout::twipsPerPixel(); }

double LeftOf(const QWidget* control) { return ToTwips(control->x()); }

double TopOf(const QWidget* control) { return ToTwips(control->y()); }

// The pixel y is passed back unconverted, so moving sideways cannot shift the control vertically
// through rounding.
void SetLeft(QWidget* control, double twips) { control->move(ToPixels(twips), control->y()); }

void SetTop(QWidget* control, double twips) { control->move(control->x(), ToPixels(twips)); }

}  // namespace Desktop
