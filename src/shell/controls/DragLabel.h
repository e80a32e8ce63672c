#pragma once

#include <QMimeData>
#include <QPointer>

#include "shell/controls/Label.h"

class DragLabel;

// What a DragLabel carries while it is dragged: the label itself.
class LabelMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit LabelMimeData(DragLabel* label);

    DragLabel* label() const { return label_; }

private:
    QPointer<DragLabel> label_;
};

// A label that is dragged automatically: pressing the left button on it
// starts the drag at once, showing the label's picture under the pointer,
// while the label itself stays in its place; so does each press of a
// double-click. A disabled one takes no press, so it cannot be dragged.
class DragLabel : public Label {
    Q_OBJECT
public:
    explicit DragLabel(QWidget* parent);

    // The data a drag of this label carries, as a drop target receives it.
    LabelMimeData* MimeData();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
