/*
 * Blends two colours from top to bottom over the whole widget and turns a left release inside it
 * into Click.
 */
#include "shell/controls/ARGradient.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

ARGradient::ARGradient(QColor color, QColor fincolor, QWidget* parent)
    : QWidget(parent), color_(color), fincolor_(fincolor) {
    // Painted whole every time, so Qt need not clear it first: no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ARGradient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The blend is built from the current height, so it still reaches both edges after a resize.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, color_);
    gradient.setColorAt(1, fincolor_);
    painter.fillRect(rect(), gradient);
}

void ARGradient::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Click();
    }
}
