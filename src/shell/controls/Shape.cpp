/*
 * Draws a border that stays inside the widget, insetting it because a pen straddles its line:
 * width 3 insets by 1 at the left.
 */
#include "shell/controls/Shape.h"

#include <QPainter>

Shape::Shape(QColor border, int borderWidth, QWidget* parent)
    : QWidget(parent), border_(border), borderWidth_(borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = borderWidth_ / 2;
    QPen pen(border_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
}
