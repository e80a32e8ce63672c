#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// The real mouse and keyboard of one X display, and what its windows are,
// through the xdotool command.
class Xdotool {
public:
    explicit Xdotool(QString display) : display_(std::move(display)) {}

    // The mapped windows of one process, as the X server lists them.
    QList<qulonglong> VisibleWindows(qint64 pid) const;
    QRect Geometry(qulonglong window) const;
    QString Name(qulonglong window) const;

    void Click(QPoint at) const;
    // A drag with the left button, in parts: the press, each move, the release.
    void Press(QPoint at) const;
    void MoveTo(QPoint at) const;
    void Release() const;
    // Gives the window the keyboard focus, then types one key.
    void Key(qulonglong window, const QString& key) const;

    // The last command's failure, empty when it ran.
    QString failure() const { return failure_; }

private:
    QString Run(const QStringList& arguments) const;

    QString display_;
    mutable QString failure_;
};
