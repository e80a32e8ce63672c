/*
 * Turns the opening into a gap, splits it into a lift of the upper lip and a drop of the lower
 * one, and builds closed paths from these offsets. The dark inside goes down first, then teeth and
 * tongue clipped to it, and the lips last, so their outlines cover the seams.
 */
#include "shell/speech/MouthPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace speech {

namespace {

// The mouth is drawn in its own units: x from -1 to 1 between the corners,
// y downwards, the closed mouth's line near 0.
constexpr double kLeft = -1.17, kRight = 1.17, kTop = -0.6, kBottom = 0.86;
constexpr double kCornerY = -0.12;
constexpr double kLineY = 0.1;
// How far the lips part at opening 1; the jaw takes most of it.
constexpr double kWidestGap = 0.55;
constexpr double kUpperShare = 0.35;

const QColor kLipLight(0xe8, 0x5d, 0x75);
const QColor kLipDark(0xc2, 0x2f, 0x4e);
const QColor kOutline(0x8a, 0x1c, 0x35);
const QColor kInside(0x4f, 0x0c, 0x1b);
const QColor kTeeth(0xfb, 0xf8, 0xf0);
const QColor kTongue(0xf0, 0x7f, 0x8c);

// A smile-shaped edge from corner to corner whose middle lies at `middleY`.
void smileTo(QPainterPath& path, double fromX, double middleY) {
    // A cubic curve at its halfway point is a quarter the mean of its ends plus three quarters the
    // mean of its controls. Solved for the control: a middle of 0.1 with corners at -0.12 needs
    // (0.1 + 0.03) / 0.75, about 0.173. The path must already stand at (fromX, kCornerY).
    const double control = (middleY - 0.25 * kCornerY) / 0.75;
    path.cubicTo(fromX * 0.45, control, -fromX * 0.45, control, -fromX, kCornerY);
}

}  // namespace

void paintMouth(QPainter& painter, const QRectF& area, float opening) {
    if (area.width() <= 0 || area.height() <= 0) return;
    // The smaller ratio keeps the proportions and fits both ways: the mouth is 2.34 by 1.46 units,
    // so an area of 234 by 200 gets scale 100 from its width.
    const double scale =
        std::min(area.width() / (kRight - kLeft), area.height() / (kBottom - kTop));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center());
    painter.scale(scale, scale);
    // The vertical range is not centred on 0, so its middle, 0.13, is moved to the area's centre;
    // left and right are symmetric.
    painter.translate(0, -(kTop + kBottom) / 2);

    // Opening 1 gives a gap of 0.55, a lift of 0.1925 and a drop of 0.3575; values outside 0 to 1
    // are clamped.
    const double gap = std::clamp(double(opening), 0.0, 1.0) * kWidestGap;
    const double lift = gap * kUpperShare;
    const double drop = gap - lift;
    const double upperInner = kLineY - lift;
    const double lowerInner = kLineY + drop;

    QPainterPath upperLip(QPointF(-1, kCornerY));
    upperLip.cubicTo(-0.75, -0.24 - lift, -0.5, -0.39 - lift, -0.3, -0.36 - lift);
    upperLip.cubicTo(-0.15, -0.34 - lift, -0.06, -0.27 - lift, 0, -0.23 - lift);
    upperLip.cubicTo(0.06, -0.27 - lift, 0.15, -0.34 - lift, 0.3, -0.36 - lift);
    upperLip.cubicTo(0.5, -0.39 - lift, 0.75, -0.24 - lift, 1, kCornerY);
    // The outer edge ended at the right corner, so the inner edge runs back to the left one.
    smileTo(upperLip, 1, upperInner);
    upperLip.closeSubpath();

    QPainterPath lowerLip(QPointF(-1, kCornerY));
    smileTo(lowerLip, -1, lowerInner);
    lowerLip.cubicTo(0.7, 0.3 + drop, 0.4, 0.46 + drop, 0, 0.46 + drop);
    lowerLip.cubicTo(-0.4, 0.46 + drop, -0.7, 0.3 + drop, -1, kCornerY);
    lowerLip.closeSubpath();

    // Uses the same inner edges as the lips, so no background shows between them.
    QPainterPath inside(QPointF(-1, kCornerY));
    smileTo(inside, -1, upperInner);
    smileTo(inside, 1, lowerInner);
    inside.closeSubpath();

    const QPen outline(kOutline, 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInside);
    painter.drawPath(inside);
    // A nearly closed mouth shows no teeth or tongue.
    if (gap > 0.02) {
        painter.save();
        painter.setClipPath(inside);
        painter.setBrush(kTeeth);
        // The upper 0.2 reaches above the lip's edge, where the clip cuts it off.
        const QRectF teeth(-0.62, upperInner - 0.2, 1.24, 0.2 + gap * 0.3);
        painter.drawRoundedRect(teeth, 0.08, 0.08);
        painter.setPen(QPen(kInside, 0.02));
        painter.drawLine(QPointF(0, teeth.top()), QPointF(0, teeth.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTongue);
        painter.drawEllipse(QPointF(0, lowerInner + 0.02), 0.5, 0.08 + gap * 0.35);
        painter.restore();
    }

    QLinearGradient lipShade(0, -0.4 - lift, 0, 0.46 + drop);
    lipShade.setColorAt(0, kLipDark);
    lipShade.setColorAt(0.45, kLipLight);
    lipShade.setColorAt(1, kLipDark);
    painter.setPen(outline);
    painter.setBrush(lipShade);
    painter.drawPath(upperLip);
    painter.drawPath(lowerLip);

    // A shine on the lower lip and dimples at the corners make it friendly.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 80));
    painter.drawEllipse(QPointF(-0.2, 0.3 + drop), 0.2, 0.05);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, hence the factor 16.
    painter.drawArc(QRectF(-1.12, kCornerY - 0.2, 0.16, 0.24), 110 * 16, 110 * 16);
    painter.drawArc(QRectF(0.96, kCornerY - 0.2, 0.16, 0.24), -40 * 16, 110 * 16);
    painter.restore();
}

}  // namespace speech
