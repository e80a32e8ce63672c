/*
 * Renders catalogue drawings into pixmaps. Icon and Cursor both go through Pixmap and need a
 * running QGuiApplication.
 */
#include "shell/controls/Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Artwork {

QPixmap Pixmap(Art art, QSize size) {
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined, and the drawing need not cover all of it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(ArtCatalog::ResourcePath(art));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon Icon(Art art) {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(Pixmap(art, QSize(side, side)));
    }
    return icon;
}

QCursor Cursor(Art art) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    // At a ratio of 1.5 a grid of 32 is rendered with 48 real pixels, and setting the ratio below
    // makes it 32 logical pixels again.
    const int side = qRound(ArtCatalog::kGrid * ratio);
    QPixmap pixmap = Pixmap(art, QSize(side, side));
    pixmap.setDevicePixelRatio(ratio);
    // Like the size, the hot spot is in logical pixels: Qt scales both by the ratio.
    const QPoint hotSpot = ArtCatalog::HotSpot(art);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

}  // namespace Artwork
