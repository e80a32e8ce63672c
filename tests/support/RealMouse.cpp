/*
 * Sends mouse events to a widget's top-level window instead of the widget itself, so Qt does the
 * routing.
 */
#include "support/RealMouse.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QWindow* WindowOf(const QWidget* widget) { return widget->window()->windowHandle(); }

QPoint Middle(const QWidget* widget) {
    // The event goes to the window, so the point must be in window coordinates.
    return widget->mapTo(widget->window(), widget->rect().center());
}

}  // namespace

namespace RealMouse {

void Click(const QWidget* widget) {
    QTest::mouseClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, Middle(widget));
}

void DoubleClick(const QWidget* widget) {
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, Middle(widget));
}

}  // namespace RealMouse
