#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// How a label's caption stands in a width: broken into lines at blanks, each
// line taking words while they fit, the blanks at a break dropped. A word
// wider than the width makes the font smaller until it fits, so it stays
// readable instead of being cut off.
struct CaptionLines {
    QFont font;
    QStringList lines;
};

CaptionLines LayOutCaption(const QString& caption, const QFont& font, int width);
