/*
 * Ties a cursor to a widget's enabled state through an event filter that sets the cursor when
 * enabled and unsets it when disabled.
 */
#include "shell/controls/MousePointer.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace {

// Lives as the control's child and follows its enabled state.
class PointerKeeper : public QObject {
public:
    PointerKeeper(QWidget* control, const QCursor& pointer)
        : QObject(control), control_(control), pointer_(pointer) {
        control->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) Apply();
        // False lets the control handle the event itself as well.
        return false;
    }

private:
    void Apply() {
        if (control_->isEnabled()) {
            control_->setCursor(pointer_);
        } else {
            control_->unsetCursor();
        }
    }

    QWidget* control_;
    QCursor pointer_;
};

}  // namespace

void SetMousePointer(QWidget* control, const QCursor& pointer) {
    // Not leaked: the control is its parent and deletes it.
    new PointerKeeper(control, pointer);
}
