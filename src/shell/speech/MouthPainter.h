#pragma once

class QPainter;
class QRectF;

namespace speech {

// Draws a friendly cartoon mouth filling `area`: closed in a smile at
// opening 0, wide open showing teeth and tongue at opening 1.
void paintMouth(QPainter& painter, const QRectF& area, float opening);

}  // namespace speech
