#pragma once

#include <QPoint>
#include <QString>

// The icons and mouse pointers compiled into the program, each drawn on a
// square grid of kGrid units.
enum class Art { OpenBox, ArrowWhite, WavingPerson, Tick, ArrowBlue, FaceSmile, FaceSad };

namespace ArtCatalog {

inline constexpr int kGrid = 32;

// The drawing's resource path, e.g. ":/art/tick.svg".
QString ResourcePath(Art art);

// Where a pointer made of the drawing clicks, in grid units: the tip of the
// arrows, the middle of anything else.
QPoint HotSpot(Art art);

}  // namespace ArtCatalog
