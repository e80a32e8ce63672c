/*
 * Paints its caption through LayOutCaption in place of QLabel's own drawing, and raises Click as
 * ClickGesture decides. The mouse handlers accept their events, because an ignored release would
 * go on to the parent, and an ARGradient there would raise its own Click.
 */
#include "shell/controls/Label.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/controls/CaptionLines.h"

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetForeColor(const QColor& colour) {
    // The disabled group keeps the desktop's greyed text.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    setPalette(palette);
}

void Label::SetBackColor(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    // Without this the palette's window colour would not be painted behind the label.
    setAutoFillBackground(true);
}

void Label::SetSingleBorder() { setFrameStyle(QFrame::Box | QFrame::Plain); }

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frameShape() == QFrame::Box) {
        // The frame takes the active colour even when the label is disabled; the caption below
        // follows the current state and turns grey.
        painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        // A one-pixel outline reaches one pixel beyond the rectangle's size, so a 100 x 20 label
        // needs 99 x 19 to keep its right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = contentsRect();
    const CaptionLines caption = LayOutCaption(text(), font(), area.width());
    // Lines that run past the bottom are cut here; only width makes the font shrink.
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(caption.font);
    painter.setPen(palette().color(QPalette::WindowText));
    const int pitch = QFontMetrics(caption.font).lineSpacing();
    // Only the horizontal alignment counts: the lines always start at the top.
    const Qt::Alignment place = (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    QRect line(area.left(), area.top(), area.width(), pitch);
    for (const QString& words : caption.lines) {
        painter.drawText(line, static_cast<int>(place), words);
        line.translate(0, pitch);
    }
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
