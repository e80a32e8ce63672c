#include "shell/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>

namespace {
int lockFile = -1;

QString lockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/tarvolo.lock");
}
}  // namespace

namespace SingleInstance {

bool AnotherCopyRunning() {
    Release();
    // Read-only is enough for the lock, and opens a leftover file of any mode
    // that is ours to read; close-on-exec keeps it out of spawned programs.
    lockFile =
        ::open(QFile::encodeName(lockPath()).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) return false;
    if (::flock(lockFile, LOCK_EX | LOCK_NB) == 0) return false;
    const bool held = errno == EWOULDBLOCK;
    Release();
    return held;
}

void Release() {
    if (lockFile >= 0) ::close(lockFile);
    lockFile = -1;
}

}  // namespace SingleInstance
