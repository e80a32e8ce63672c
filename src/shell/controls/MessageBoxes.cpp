/*
 * Shows modal message boxes through one replaceable object: callers reach it by messageBoxes(),
 * and Qt's own box serves until another is set.
 */
#include "shell/controls/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

MessageAnswer QtMessageBoxes::show(const QString& text, const QString& title, MessageIcon icon,
                                   MessageButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any result but Yes counts as No, including a box dismissed with Escape.
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

namespace {
QtMessageBoxes qtBoxes;
MessageBoxes* current = &qtBoxes;
}  // namespace

MessageBoxes& messageBoxes() { return *current; }

// Null brings Qt's box back. The pointer is kept but not owned, so the object must outlive its use
// here or be replaced first.
void setMessageBoxes(MessageBoxes* boxes) { current = boxes ? boxes : &qtBoxes; }
