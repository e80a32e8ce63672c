#pragma once

#include <QLabel>

#include "shell/controls/ClickGesture.h"

// A label, with a transparent background unless it is given a back colour. Its
// text stands at the top, left, centred or right as its horizontal alignment
// says (a vertical one is not used), and wraps at blanks onto further lines
// when it is wider than the label. Its colours are the desktop's until it is
// given its own; a disabled one draws its text greyed. It takes the mouse
// itself, so a click on it never reaches the background beneath, and raises
// Click, once for a double-click, which a screen may or may not handle.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent);

    // The text colour while the label is enabled.
    void SetForeColor(const QColor& colour);
    void SetBackColor(const QColor& colour);
    // A thin line in the enabled text colour around the label.
    void SetSingleBorder();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickGesture click_;
};
