/*
 * Lets in drags that carry a living DragLabel and passes that label on through DragDrop. Enter,
 * move and drop all ask sourceOf, so they follow one rule.
 */
#include "shell/controls/DropLabel.h"

#include <QDropEvent>

#include "shell/controls/DragLabel.h"

DropLabel::DropLabel(QWidget* parent) : Label(QString(), parent) { setAcceptDrops(true); }

DragLabel* DropLabel::sourceOf(const QDropEvent* event) const {
    // The cast gives null for other data. The label is held in a QPointer, so it is null too once
    // the label has been deleted.
    const auto* data = qobject_cast<const LabelMimeData*>(event->mimeData());
    return data ? data->label() : nullptr;
}

void DropLabel::dragEnterEvent(QDragEnterEvent* event) {
    if (sourceOf(event)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DropLabel::dragMoveEvent(QDragMoveEvent* event) {
    if (sourceOf(event)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DropLabel::dropEvent(QDropEvent* event) {
    DragLabel* source = sourceOf(event);
    if (!source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit DragDrop(source, event->position().toPoint());
}
