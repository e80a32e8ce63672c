#pragma once

#include <QColor>
#include <QWidget>

// The background of a screen: paints its area from `color` at the top to
// `fincolor` at the bottom, holds the screen's other controls and raises
// Click when the background itself is clicked.
class ARGradient : public QWidget {
    Q_OBJECT
public:
    ARGradient(QColor color, QColor fincolor, QWidget* parent);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_;
    QColor fincolor_;
};
