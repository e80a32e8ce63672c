/*
 * Stands in for the message boxes: each box is recorded and answered at once, so the code that
 * asks runs on with nobody there to click.
 */
#include "support/ScriptedMessageBoxes.h"

#include <utility>

MessageAnswer ScriptedMessageBoxes::show(const QString& text, const QString& title,
                                         MessageIcon icon, MessageButtons buttons) {
    shown.push_back({text, title, icon, buttons});
    // Emptied before the call, so a box opened from inside the hook does not run it again.
    if (const auto hook = std::exchange(whileShown, nullptr)) hook();
    if (!answers_.empty()) {
        const MessageAnswer next = answers_.front();
        answers_.pop_front();
        return next;
    }
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}
