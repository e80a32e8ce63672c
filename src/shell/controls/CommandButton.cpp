/*
 * Paints the button itself, from back to front: fill, bevel, then picture and caption as one
 * block. Presses and clicks stay with QToolButton, whose isDown() picks the sunk or raised look.
 */
#include "shell/controls/CommandButton.h"

#include <QPainter>

namespace {

constexpr int kPictureSize = 32;
constexpr int kGap = 4;
constexpr int kBevel = 2;

}  // namespace

CommandButton::CommandButton(const QString& caption, QColor backColour, QWidget* parent)
    : QToolButton(parent), back_(backColour) {
    setText(caption);
    // Neither a click nor the Tab key moves the keyboard focus here.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole area first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CommandButton::SetPicture(const QIcon& picture) {
    picture_ = picture;
    update();
}

void CommandButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, back_);

    // Raised when up, sunk while pressed.
    const bool down = isDown();
    const QColor light = back_.lighter(150);
    const QColor dark = back_.darker(200);
    painter.fillRect(0, 0, area.width(), kBevel, down ? dark : light);
    painter.fillRect(0, 0, kBevel, area.height(), down ? dark : light);
    // The bottom and right edges come last and so win the corners they share with the other two.
    painter.fillRect(0, area.height() - kBevel, area.width(), kBevel, down ? light : dark);
    painter.fillRect(area.width() - kBevel, 0, kBevel, area.height(), down ? light : dark);

    const QFontMetrics metrics(font());
    const bool hasPicture = !picture_.isNull();
    const bool hasCaption = !text().isEmpty();
    const int pictureHeight = hasPicture ? kPictureSize : 0;
    const int captionHeight = hasCaption ? metrics.height() : 0;
    const int gap = hasPicture && hasCaption ? kGap : 0;
    // While pressed, picture and caption move one pixel right and down with the sunk bevel.
    const int offset = down ? 1 : 0;
    // With a height of 80 and a caption 16 high, the block takes 32 + 4 + 16 = 52, so it starts at
    // 14, or at 15 while pressed.
    int top = (area.height() - pictureHeight - gap - captionHeight) / 2 + offset;

    if (hasPicture) {
        const QRect place((area.width() - kPictureSize) / 2 + offset, top, kPictureSize,
                          kPictureSize);
        picture_.paint(&painter, place, Qt::AlignCenter,
                       isEnabled() ? QIcon::Normal : QIcon::Disabled);
        top += kPictureSize + gap;
    }
    if (hasCaption) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? Qt::black : dark);
        painter.drawText(QRect(offset, top, area.width(), captionHeight), Qt::AlignHCenter, text());
    }
}
