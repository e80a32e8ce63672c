/*
 * Scales design twips to the display by one ratio per axis, taken from the client area when the
 * object is built, so a later resize does not change the answers.
 */
#include "support/DesignPlaces.h"

#include "shell/screens/Desktop.h"

DesignPlaces::DesignPlaces(const ScreenBase& screen, int designWidth, int designHeight)
    : xRatio_(Desktop::ToTwips(screen.clientArea()->width()) / designWidth),
      yRatio_(Desktop::ToTwips(screen.clientArea()->height()) / designHeight) {}

double DesignPlaces::Left(int twips) const {
    // Going through pixels and back gives the place after rounding to the pixel grid.
    return Desktop::ToTwips(Desktop::ToPixels(twips * xRatio_));
}

double DesignPlaces::Top(int twips) const {
    return Desktop::ToTwips(Desktop::ToPixels(twips * yRatio_));
}

QRect DesignPlaces::Rect(const Twips& place) const {
    return {Desktop::ToPixels(place.left * xRatio_), Desktop::ToPixels(place.top * yRatio_),
            Desktop::ToPixels(place.width * xRatio_), Desktop::ToPixels(place.height * yRatio_)};
}
