#pragma once

#include <QColor>
#include <QToolButton>

// A command button in graphical style: its back colour fills it, and a
// picture, when it has one, stands centred above the caption.
class CommandButton : public QToolButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QColor backColour, QWidget* parent);
    void SetPicture(const QIcon& picture);
};
