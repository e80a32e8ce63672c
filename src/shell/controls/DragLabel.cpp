/*
 * Starts a drag inside the press itself and sends the label along as LabelMimeData, from which a
 * drop target gets it back.
 */
#include "shell/controls/DragLabel.h"

#include <QDrag>
#include <QMouseEvent>

LabelMimeData::LabelMimeData(DragLabel* label) : label_(label) {}

DragLabel::DragLabel(QWidget* parent) : Label(QString(), parent) {}

// Each call makes a new object; in a drag, QDrag takes ownership of it.
LabelMimeData* DragLabel::MimeData() { return new LabelMimeData(this); }

void DragLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(MimeData());
    drag->setPixmap(grab());
    // The picture hangs from the point that was pressed, so it doesn't jump.
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}

// The second press of a double-click drags as the first one did.
void DragLabel::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
