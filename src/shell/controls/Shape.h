#pragma once

#include <QColor>
#include <QWidget>

// A rectangle with a solid border and a transparent inside, lying over other
// controls without taking their clicks.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QColor border, int borderWidth, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    int borderWidth_;
};
