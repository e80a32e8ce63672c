/*
 * Decides at the release whether Click is due; reading the second-press mark also clears it, so it
 * silences one release only.
 */
#include "shell/controls/ClickGesture.h"

#include <QMouseEvent>
#include <QWidget>
#include <utility>

bool ClickGesture::Release(const QMouseEvent* release, const QWidget* control) {
    const bool second = std::exchange(secondPress_, false);
    return !second && release->button() == Qt::LeftButton &&
           control->rect().contains(release->position().toPoint());
}
