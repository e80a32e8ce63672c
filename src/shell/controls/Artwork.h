#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "ArtCatalog.h"

// The program's icons and mouse pointers, rendered from their drawings at the
// size asked for, so they stay crisp at any size and screen density.
namespace Artwork {

// The drawing fitted into size (its square kept), on a transparent background.
QPixmap Pixmap(Art art, QSize size);

QIcon Icon(Art art);

// A 32 x 32 pointer (sharper on high-density screens) clicking at the drawing's hot spot.
QCursor Cursor(Art art);

}  // namespace Artwork
