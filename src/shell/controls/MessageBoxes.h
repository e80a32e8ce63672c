#pragma once

#include <QString>

enum class MessageIcon { None, Critical, Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Every message box of the program goes through this: Qt's box in the
// program, a scripted one in tests.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

// Modal QMessageBox over the active screen.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;
};

MessageBoxes& messageBoxes();
void setMessageBoxes(MessageBoxes* boxes);
