#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "shell/controls/MessageBoxes.h"

// Answers message boxes from a script and keeps every box shown.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    ScriptedMessageBoxes() { setMessageBoxes(this); }
    ~ScriptedMessageBoxes() override { setMessageBoxes(nullptr); }

    // The next boxes answer these, in order; then Ok or No.
    void answer(MessageAnswer next) { answers_.push_back(next); }

    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;

    std::vector<Shown> shown;
    // Runs once, while the next box is up.
    std::function<void()> whileShown;

private:
    std::deque<MessageAnswer> answers_;
};
