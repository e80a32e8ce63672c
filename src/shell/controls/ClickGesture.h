#pragma once

class QMouseEvent;
class QWidget;

// When a label or a picture raises Click: at the release of a left press
// over it. The second press of a double-click reaches the control as a
// double-click, not as a press, and its release raises no second Click, so a
// double-click is one Click. Command buttons don't use this: they take both
// presses as two clicks.
class ClickGesture {
public:
    void Press() { secondPress_ = false; }
    void SecondPress() { secondPress_ = true; }
    // True when this release raises Click.
    bool Release(const QMouseEvent* release, const QWidget* control);

private:
    bool secondPress_ = false;
};
