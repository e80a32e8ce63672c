#pragma once

#include <QRect>

#include "shell/screens/ScreenBase.h"

// Where the layout scaler puts the design places of a screen that fills the
// display: each measure scaled by the screen's ratio and rounded to pixels.
class DesignPlaces {
public:
    DesignPlaces(const ScreenBase& screen, int designWidth, int designHeight);

    // A design left edge or top as the control then reports it, in twips.
    double Left(int twips) const;
    double Top(int twips) const;
    // A design place in pixels, relative to the control's container.
    QRect Rect(const Twips& place) const;

private:
    double xRatio_;
    double yRatio_;
};
