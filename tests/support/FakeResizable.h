#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/layout/ResizeInterfaces.h"

// A screen and its controls in memory for the layout scaler's tests. Every call
// made on them is written to one shared log, in order, such as
// "screen.setTop 1200" or "label.set Left 150.5".
namespace fakes {

using CallLog = std::vector<std::string>;

class FakeControl : public layout::ResizableControl {
public:
    FakeControl(std::string name, std::shared_ptr<CallLog> log, bool line);
    ~FakeControl() override;

    bool isLine() const override;
    double get(const QString& measure) const override;
    void set(const QString& measure, double twips) override;
    QString tag() const override;

    // Present values by name; a measure missing here fails with NoSuchProperty.
    std::map<QString, double> measures;
    QString Tag;
    // Failures to raise when a measure (or "Tag") is read, or a measure is set.
    std::map<QString, layout::PropertyError> readFailures;
    std::map<QString, layout::PropertyError> writeFailures;

private:
    void record(const std::string& call) const;

    std::string name_;
    std::shared_ptr<CallLog> log_;
    bool line_;
};

struct Size {
    double width = 0;
    double height = 0;
};

class FakeScreen : public layout::ResizableScreen {
public:
    explicit FakeScreen(std::shared_ptr<CallLog> log);
    ~FakeScreen() override;

    std::shared_ptr<FakeControl> addControl(const std::string& name, double left, double top,
                                            double width, double height);
    std::shared_ptr<FakeControl> addLine(const std::string& name, double x1, double y1, double x2,
                                         double y2);
    std::shared_ptr<FakeControl> addMenuItem(const std::string& name);

    double innerWidth() const override;
    double innerHeight() const override;
    void setTop(double twips) override;
    void setLeft(double twips) override;
    void setOuterHeight(double twips) override;
    void setOuterWidth(double twips) override;
    bool isMinimised() const override;
    int controlCount() const override;
    std::shared_ptr<layout::ResizableControl> control(int index) const override;
    double displayWidth() const override;
    double displayHeight() const override;
    void freezePainting() override;
    void releasePainting() override;

    Size inside;
    // What the border and menu bar add to the inner size.
    Size frame;
    Size display;
    double top = 0;
    double left = 0;
    bool minimised = false;
    std::vector<std::shared_ptr<FakeControl>> controls;
    // Runs when the outer size changes, as the screen's resize event does.
    std::function<void()> onResize;

private:
    void record(const std::string& call) const;

    std::shared_ptr<CallLog> log_;
};

// Shortest text that reads back as the same double ("150.5", "1200").
std::string ToText(double value);

}  // namespace fakes
