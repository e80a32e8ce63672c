#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "shell/layout/ResizeInterfaces.h"

namespace layout {

// One entry of a screen's control collection: a widget or a menu item.
struct ScreenItem {
    QPointer<QWidget> widget;
    QPointer<QAction> action;
};

// Twips per pixel of the primary display (1440 / logical DPI).
double twipsPerPixel();

// Maps a real Qt screen onto the scaler: `window` is the top-level widget
// (outer size and place), `client` its inner area, filling the window below
// its fixed offset (the menu bar), `items` its controls in
// collection order. Widgets that are gone report no controls.
std::shared_ptr<ResizableScreen> makeQtScreen(QWidget* window, QWidget* client,
                                              std::vector<ScreenItem> items);

}  // namespace layout
