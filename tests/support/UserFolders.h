#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points the user's configuration and runtime folders at fresh temporary
// folders for one test, so the settings folder and the lock are the test's.
class UserFolders {
public:
    UserFolders();
    ~UserFolders();

    QString settingsFolder() const;
    QString readmePath() const;
    QString settingsPath() const;
    // Where a running copy holds its lock.
    QString lockPath() const;
    void writeSettings(const QByteArray& bytes) const;
    QByteArray readFile(const QString& path) const;

private:
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QByteArray oldRuntime_;
};
