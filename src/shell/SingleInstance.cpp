#include "shell/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace {
std::unique_ptr<QLockFile> lock;

QString lockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/tarvolo.lock");
}
}  // namespace

namespace SingleInstance {

bool AnotherCopyRunning() {
    lock = std::make_unique<QLockFile>(lockPath());
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return false;
    return lock->error() == QLockFile::LockFailedError;
}

void Release() { lock.reset(); }

}  // namespace SingleInstance
