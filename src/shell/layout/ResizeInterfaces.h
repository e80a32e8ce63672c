#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

namespace layout {

// The kinds of failure a control can report when a measure or its tag is
// read or set; clsResize treats the first four alike and the last apart.
enum class PropertyError { ReadOnly, NotPermitted, NotAtRunTime, NoSuchProperty, Other };

class PropertyFailure : public std::runtime_error {
public:
    explicit PropertyFailure(PropertyError kind)
        : std::runtime_error("control property failure"), kind(kind) {}
    PropertyError kind;
};

// One control of a screen as the scaler sees it. Measures are read and set by
// name ("Left", "Top", "Width", "Height", or "X1", "Y1", "X2", "Y2" on a line)
// in twips relative to the control's container. Failures throw PropertyFailure.
class ResizableControl {
public:
    virtual ~ResizableControl() = default;
    virtual bool isLine() const = 0;
    virtual double get(const QString& measure) const = 0;
    virtual void set(const QString& measure, double twips) = 0;
    virtual QString tag() const = 0;
};

// The screen as the scaler sees it; sizes and places in twips.
class ResizableScreen {
public:
    virtual ~ResizableScreen() = default;
    virtual double innerWidth() const = 0;
    virtual double innerHeight() const = 0;
    virtual void setTop(double twips) = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setOuterHeight(double twips) = 0;
    virtual void setOuterWidth(double twips) = 0;
    virtual bool isMinimised() const = 0;
    virtual int controlCount() const = 0;
    virtual std::shared_ptr<ResizableControl> control(int index) const = 0;
    virtual double displayWidth() const = 0;
    virtual double displayHeight() const = 0;
    virtual void freezePainting() = 0;
    virtual void releasePainting() = 0;
};

}  // namespace layout
