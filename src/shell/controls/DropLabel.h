#pragma once

#include "shell/controls/Label.h"

class DragLabel;

// A label that takes the drop of a DragLabel and raises DragDrop with the
// dragged label and the drop point. Data from anything but a DragLabel is
// refused; a disabled one takes no drop, as Qt offers drags to enabled
// widgets only.
class DropLabel : public Label {
    Q_OBJECT
public:
    explicit DropLabel(QWidget* parent);

signals:
    void DragDrop(DragLabel* source, QPoint point);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DragLabel* sourceOf(const QDropEvent* event) const;
};
