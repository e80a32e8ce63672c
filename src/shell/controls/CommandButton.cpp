#include "shell/controls/CommandButton.h"

namespace {

QString buttonStyle(const QColor& back) {
    const QColor light = back.lighter(160);
    const QColor dark = back.darker(220);
    return QStringLiteral(
               "QToolButton { background-color: %1; color: black; border: 2px solid;"
               " border-color: %2 %3 %3 %2; }"
               "QToolButton:pressed { border-color: %3 %2 %2 %3; }"
               "QToolButton:disabled { color: %4; }")
        .arg(back.name(), light.name(), dark.name(), dark.name());
}

}  // namespace

CommandButton::CommandButton(const QString& caption, QColor backColour, QWidget* parent)
    : QToolButton(parent) {
    setText(caption);
    setStyleSheet(buttonStyle(backColour));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

void CommandButton::SetPicture(const QIcon& picture) {
    setIcon(picture);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}
