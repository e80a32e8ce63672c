/*
 * Redirects the environment variables that name the user's folders, then works out each path when
 * it is asked for, so the paths follow the redirected values.
 */
#include "support/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "shell/Modulo1.h"

UserFolders::UserFolders()
    : oldHome_(qgetenv("HOME")),
      oldConfig_(qgetenv("XDG_CONFIG_HOME")),
      oldRuntime_(qgetenv("XDG_RUNTIME_DIR")) {
    // The XDG rules want a runtime folder that its owner alone can enter.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
}

// The body runs before the members are destroyed, so the variables have stopped naming the
// temporary folders by the time those are deleted.
UserFolders::~UserFolders() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_RUNTIME_DIR", oldRuntime_);
}

QString UserFolders::settingsFolder() const { return Modulo1::SettingsFolder(); }

QString UserFolders::readmePath() const { return settingsFolder() + "/leggimi.txt"; }

QString UserFolders::settingsPath() const { return settingsFolder() + "/brivolenti.ini"; }

QString UserFolders::lockPath() const { return runtime_.path() + "/tarvolo.lock"; }

void UserFolders::writeSettings(const QByteArray& bytes) const {
    // In a fresh home the folder may not exist yet, and opening a file for writing does not create
    // it.
    QDir().mkpath(settingsFolder());
    QFile file(settingsPath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// A file that cannot be opened reads as empty, just like an empty one.
QByteArray UserFolders::readFile(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
