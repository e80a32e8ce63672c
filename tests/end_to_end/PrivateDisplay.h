#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

// An Xvfb server of the test's own, on the first display number that is free.
class PrivateDisplay {
public:
    explicit PrivateDisplay(QSize size);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N" once the server takes clients; empty when it could not start.
    QString name() const { return name_; }
    // Why the server could not start.
    QString failure() const { return failure_; }

private:
    QProcess server_;
    QString name_;
    QString failure_;
};
