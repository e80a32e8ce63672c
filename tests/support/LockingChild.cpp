/*
 * Forks a child that takes the file lock, reports one byte through a pipe and then sleeps until
 * killed.
 */
#include "support/LockingChild.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

LockingChild::LockingChild(const QString& path) {
    // Encoded before the fork, because allocating memory is not allowed in the child.
    const QByteArray name = QFile::encodeName(path);
    int report[2];
    if (::pipe(report) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls after a fork.
        ::close(report[0]);
        const int fd = ::open(name.constData(), O_RDONLY | O_CREAT, 0600);
        const char got = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
        (void)!::write(report[1], &got, 1);
        // Exiting would close the file and drop the lock.
        for (;;) ::pause();
    }
    ::close(report[1]);
    char got = 0;
    if (pid_ > 0 && ::read(report[0], &got, 1) == 1) holds_ = got == 1;
    ::close(report[0]);
}

LockingChild::~LockingChild() { kill(); }

void LockingChild::kill() {
    // Also keeps -1 from ::kill, where it means every process.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
