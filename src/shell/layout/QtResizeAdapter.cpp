/*
 * Lets the scaler work on live Qt widgets by converting between its twips and Qt's pixels on every
 * read and write. QtScreen wraps the window and holds one control adapter per item, made once at
 * construction. Everything is watched through QPointer and nothing is owned, so widgets may be
 * deleted at any time while the scaler still holds the adapters.
 */
#include "shell/layout/QtResizeAdapter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <algorithm>
#include <stdexcept>

namespace layout {

namespace {

// Rounds to the nearest pixel: at 96 DPI a pixel is 15 twips, so 100 twips give 7 pixels, which
// read back as 105.
int ToPixels(double twips) { return qRound(twips / twipsPerPixel()); }
double ToTwips(int pixels) { return pixels * twipsPerPixel(); }

// An object without a "Tag" property gives an empty string, just as a deleted one does.
QString TagOf(const QObject* object) {
    return object ? object->property("Tag").toString() : QString();
}

// A widget placed in its parent widget; a widget that is gone has no measures.
class WidgetControl : public ResizableControl {
public:
    explicit WidgetControl(QWidget* widget) : widget_(widget) {}

    bool isLine() const override { return false; }

    double get(const QString& measure) const override {
        const QRect place = geometryOrFail();
        if (measure == "Left") return ToTwips(place.x());
        if (measure == "Top") return ToTwips(place.y());
        if (measure == "Width") return ToTwips(place.width());
        if (measure == "Height") return ToTwips(place.height());
        throw PropertyFailure(PropertyError::NoSuchProperty);
    }

    void set(const QString& measure, double twips) override {
        // The current geometry supplies the values that must not change, since move and resize
        // each take a pair. It also makes a deleted widget fail before anything is touched.
        const QRect place = geometryOrFail();
        const int pixels = ToPixels(twips);
        if (measure == "Left") {
            widget_->move(pixels, place.y());
        } else if (measure == "Top") {
            widget_->move(place.x(), pixels);
        } else if (measure == "Width") {
            widget_->resize(pixels, place.height());
        } else if (measure == "Height") {
            widget_->resize(place.width(), pixels);
        } else {
            throw PropertyFailure(PropertyError::NoSuchProperty);
        }
    }

    QString tag() const override { return TagOf(widget_); }

private:
    QRect geometryOrFail() const {
        // The same failure as an unknown measure, so the scaler skips the step instead of giving
        // up on the control.
        if (!widget_) throw PropertyFailure(PropertyError::NoSuchProperty);
        return widget_->geometry();
    }

    QPointer<QWidget> widget_;
};

// A menu item has a tag but no place or size.
class MenuItemControl : public ResizableControl {
public:
    explicit MenuItemControl(QAction* action) : action_(action) {}

    bool isLine() const override { return false; }
    double get(const QString&) const override {
        // NoSuchProperty makes the scaler record 0 when reading and skip the step when setting.
        throw PropertyFailure(PropertyError::NoSuchProperty);
    }
    void set(const QString&, double) override {
        throw PropertyFailure(PropertyError::NoSuchProperty);
    }
    QString tag() const override { return TagOf(action_); }

private:
    QPointer<QAction> action_;
};

std::shared_ptr<ResizableControl> MakeControl(const ScreenItem& item) {
    // The action wins if an item has both.
    if (item.action) return std::make_shared<MenuItemControl>(item.action);
    return std::make_shared<WidgetControl>(item.widget);
}

// A closed screen (window or client gone) reports no controls and ignores
// every change, since its scaler may still be asked to resize; a deleted
// widget or menu item is no longer one of its controls.
class QtScreen : public ResizableScreen {
public:
    QtScreen(QWidget* window, QWidget* client, const std::vector<ScreenItem>& items)
        : window_(window), client_(client) {
        for (const ScreenItem& item : items) {
            // Must choose in the same order as MakeControl, so that the pointer watched for
            // deletion belongs to the object the adapter drives.
            QObject* object =
                item.action ? static_cast<QObject*>(item.action.data()) : item.widget.data();
            controls_.push_back({object, MakeControl(item)});
        }
    }

    // The window's size less the client's offset (the menu bar): right even
    // before a hidden window has laid its client out anew.
    double innerWidth() const override {
        // For example, a window 600 pixels high with its client at y = 20 gives 580 pixels, or
        // 8700 twips at 96 DPI.
        return isOpen() ? ToTwips(window_->width() - clientOffset().x()) : 0;
    }
    double innerHeight() const override {
        return isOpen() ? ToTwips(window_->height() - clientOffset().y()) : 0;
    }

    void setTop(double twips) override {
        // The setters need only the window, not the client, and each keeps the other coordinate or
        // dimension as it is.
        if (window_) window_->move(window_->x(), ToPixels(twips));
    }
    void setLeft(double twips) override {
        if (window_) window_->move(ToPixels(twips), window_->y());
    }
    void setOuterHeight(double twips) override {
        if (window_) window_->resize(window_->width(), ToPixels(twips));
    }
    void setOuterWidth(double twips) override {
        if (window_) window_->resize(ToPixels(twips), window_->height());
    }

    bool isMinimised() const override { return window_ && window_->isMinimized(); }

    int controlCount() const override {
        if (!isOpen()) return 0;
        // Counted afresh on each call, because items vanish as their widgets are deleted.
        return static_cast<int>(
            std::count_if(controls_.begin(), controls_.end(),
                          [](const Item& item) { return !item.object.isNull(); }));
    }
    // The index counts only the items still there.
    std::shared_ptr<ResizableControl> control(int index) const override {
        for (const Item& item : controls_) {
            // The index drops only on living items, as the null test comes first. With the second
            // of three items gone, index 1 skips it and returns the third.
            if (item.object && index-- == 0) return item.control;
        }
        throw std::out_of_range("no such control");
    }

    double displayWidth() const override { return ToTwips(displayGeometry().width()); }
    double displayHeight() const override { return ToTwips(displayGeometry().height()); }

    void freezePainting() override {
        if (window_) window_->setUpdatesEnabled(false);
    }
    void releasePainting() override {
        if (!window_) return;
        // Freezes are not counted: one release ends them, however many came before.
        window_->setUpdatesEnabled(true);
        window_->update();
    }

private:
    bool isOpen() const { return window_ && client_; }
    // When the client is the window itself, pos() would be its place on the desktop, not an offset
    // inside it, so the offset is zero.
    QPoint clientOffset() const { return client_ == window_ ? QPoint() : client_->pos(); }
    static QRect displayGeometry() { return QGuiApplication::primaryScreen()->geometry(); }

    struct Item {
        QPointer<QObject> object;
        std::shared_ptr<ResizableControl> control;
    };

    QPointer<QWidget> window_;
    QPointer<QWidget> client_;
    std::vector<Item> controls_;
};

}  // namespace

// 1440 twips make an inch, so 96 DPI gives 15 and 120 DPI gives 12. It is read on each call and
// needs a running QGuiApplication.
double twipsPerPixel() { return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInch(); }

std::shared_ptr<ResizableScreen> makeQtScreen(QWidget* window, QWidget* client,
                                              std::vector<ScreenItem> items) {
    return std::make_shared<QtScreen>(window, client, items);
}

}  // namespace layout
