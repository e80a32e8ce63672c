#pragma once

#include <QLabel>

#include "shell/controls/ClickGesture.h"

// A label, with a transparent background unless it is given a back colour. It
// takes the mouse itself, so a click on it never reaches the background
// beneath, and raises Click, once for a double-click, which a screen may or
// may not handle. A caption
// too wide for the label is drawn in a smaller size of its font instead of
// being cut off.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent);

    void SetForeColor(const QColor& colour);
    void SetBackColor(const QColor& colour);
    // A thin line in the text colour around the label.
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
