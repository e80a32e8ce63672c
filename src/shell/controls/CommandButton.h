#pragma once

#include <QColor>
#include <QIcon>
#include <QToolButton>

// A command button in graphical style: its back colour fills it, and a
// picture, when it has one, stands above the caption, both centred together.
class CommandButton : public QToolButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QColor backColour, QWidget* parent);
    void SetPicture(const QIcon& picture);
    const QIcon& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
    QIcon picture_;
};
