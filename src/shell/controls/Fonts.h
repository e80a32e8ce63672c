#pragma once

#include <QFont>

// A font as the screens name it; fontconfig finds the nearest face here.
inline QFont DesignFont(const char* family, double points, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
