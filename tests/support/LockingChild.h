#pragma once

#include <sys/types.h>

#include <QString>

// Another process that takes the kernel lock on a file, as a running copy of
// the program does, and keeps it until it is killed.
class LockingChild {
public:
    explicit LockingChild(const QString& path);
    ~LockingChild();
    LockingChild(const LockingChild&) = delete;
    LockingChild& operator=(const LockingChild&) = delete;

    // True when the child got the lock, false when someone else held it.
    bool holds() const { return holds_; }
    // Ends the child with SIGKILL, giving it no chance to clean up, and waits
    // until it is gone.
    void kill();

private:
    pid_t pid_ = -1;
    bool holds_ = false;
};
