/*
 * Keeps a screen and its controls in memory and writes each interface call to one shared log
 * before acting on it, so a call that throws is logged too. Controls made by the add methods hold
 * the same log as their screen, which puts the calls of both in one order. Tests fill the public
 * fields to set values, plant failures and watch resizes.
 */
#include "support/FakeResizable.h"

#include <charconv>

namespace fakes {

using layout::PropertyError;
using layout::PropertyFailure;

std::string ToText(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 always suffice. No
    // terminator is written, which is why the string is built from both ends.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

FakeControl::FakeControl(std::string name, std::shared_ptr<CallLog> log, bool line)
    : name_(std::move(name)), log_(std::move(log)), line_(line) {}

// Puts the moment the last shared pointer lets go of the control into the log. The log is shared
// as well, so it is still there to write to.
FakeControl::~FakeControl() { record("destroyed"); }

bool FakeControl::isLine() const {
    record("isLine");
    return line_;
}

double FakeControl::get(const QString& measure) const {
    record("get " + measure.toStdString());
    // A planted failure wins over a present value, so a test can make an existing measure
    // unreadable.
    if (const auto failure = readFailures.find(measure); failure != readFailures.end()) {
        throw PropertyFailure(failure->second);
    }
    const auto value = measures.find(measure);
    if (value == measures.end()) throw PropertyFailure(PropertyError::NoSuchProperty);
    return value->second;
}

void FakeControl::set(const QString& measure, double twips) {
    record("set " + measure.toStdString() + " " + ToText(twips));
    // Both throws come before the assignment, so a failed write leaves the old value in place.
    if (const auto failure = writeFailures.find(measure); failure != writeFailures.end()) {
        throw PropertyFailure(failure->second);
    }
    const auto value = measures.find(measure);
    // Setting never adds a measure: writing "Left" to a line, which has only X1, Y1, X2 and Y2,
    // fails with NoSuchProperty.
    if (value == measures.end()) throw PropertyFailure(PropertyError::NoSuchProperty);
    value->second = twips;
}

QString FakeControl::tag() const {
    record("tag");
    // The tag shares the map of read failures under the key "Tag", although its value lives in its
    // own field and not among the measures.
    if (const auto failure = readFailures.find("Tag"); failure != readFailures.end()) {
        throw PropertyFailure(failure->second);
    }
    return Tag;
}

void FakeControl::record(const std::string& call) const { log_->push_back(name_ + "." + call); }

FakeScreen::FakeScreen(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

FakeScreen::~FakeScreen() { record("destroyed"); }

std::shared_ptr<FakeControl> FakeScreen::addControl(const std::string& name, double left,
                                                    double top, double width, double height) {
    auto control = std::make_shared<FakeControl>(name, log_, false);
    control->measures = {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
    controls.push_back(control);
    return control;
}

std::shared_ptr<FakeControl> FakeScreen::addLine(const std::string& name, double x1, double y1,
                                                 double x2, double y2) {
    auto line = std::make_shared<FakeControl>(name, log_, true);
    line->measures = {{"X1", x1}, {"Y1", y1}, {"X2", x2}, {"Y2", y2}};
    controls.push_back(line);
    return line;
}

std::shared_ptr<FakeControl> FakeScreen::addMenuItem(const std::string& name) {
    // It gets no measures, so get and set throw NoSuchProperty on it until a test adds some or
    // plants another failure.
    auto item = std::make_shared<FakeControl>(name, log_, false);
    controls.push_back(item);
    return item;
}

double FakeScreen::innerWidth() const {
    record("innerWidth");
    return inside.width;
}

double FakeScreen::innerHeight() const {
    record("innerHeight");
    return inside.height;
}

void FakeScreen::setTop(double twips) {
    record("setTop " + ToText(twips));
    top = twips;
}

void FakeScreen::setLeft(double twips) {
    record("setLeft " + ToText(twips));
    left = twips;
}

void FakeScreen::setOuterHeight(double twips) {
    record("setOuterHeight " + ToText(twips));
    // The caller gives the outer size but the inner one is kept: 5000 with a frame height of 400
    // stores 4600.
    const double height = twips - frame.height;
    // An unchanged size raises no resize, so a handler that sets the same height again does not
    // call itself without end.
    if (height == inside.height) return;
    // Stored before the callback runs, so a handler that asks for the inner height gets the new
    // one.
    inside.height = height;
    if (onResize) onResize();
}

void FakeScreen::setOuterWidth(double twips) {
    record("setOuterWidth " + ToText(twips));
    const double width = twips - frame.width;
    if (width == inside.width) return;
    inside.width = width;
    if (onResize) onResize();
}

bool FakeScreen::isMinimised() const {
    record("isMinimised");
    return minimised;
}

int FakeScreen::controlCount() const {
    record("controlCount");
    return static_cast<int>(controls.size());
}

std::shared_ptr<layout::ResizableControl> FakeScreen::control(int index) const {
    record("control " + std::to_string(index));
    // An index outside the list throws std::out_of_range, after the call has been logged.
    return controls.at(index);
}

double FakeScreen::displayWidth() const {
    record("displayWidth");
    return display.width;
}

double FakeScreen::displayHeight() const {
    record("displayHeight");
    return display.height;
}

void FakeScreen::freezePainting() { record("freezePainting"); }

void FakeScreen::releasePainting() { record("releasePainting"); }

void FakeScreen::record(const std::string& call) const { log_->push_back("screen." + call); }

}  // namespace fakes
