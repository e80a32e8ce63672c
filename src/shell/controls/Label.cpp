#include "shell/controls/Label.h"

#include <QMouseEvent>
#include <QPainter>

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    SetForeColor(Qt::black);
}

void Label::SetForeColor(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void Label::SetBackColor(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

void Label::SetSingleBorder() { setFrameStyle(QFrame::Box | QFrame::Plain); }

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont fitted = font();
    const QRect area = contentsRect();
    const int wide = QFontMetrics(fitted).horizontalAdvance(text());
    if (wide > area.width() && area.width() > 0) {
        fitted.setPointSizeF(fitted.pointSizeF() * area.width() / wide);
    }
    painter.setFont(fitted);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()), text());
}

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.Press();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    click_.SecondPress();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.Release(event, this)) emit Click();
}
