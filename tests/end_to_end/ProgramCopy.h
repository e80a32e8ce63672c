#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The folders of a user who never ran the program, and the surroundings a
// copy of the program gets: a private display and no sound device.
class FreshUser {
public:
    explicit FreshUser(const QString& display);

    bool ready() const { return root_.isValid(); }
    QProcessEnvironment environment() const { return environment_; }
    // A file of the user's folder for one copy's output.
    QString file(const QString& name) const { return root_.filePath(name); }

private:
    QTemporaryDir root_;
    QProcessEnvironment environment_;
};

// One running copy of the program, everything it prints kept in a file.
class ProgramCopy {
public:
    ProgramCopy(const QString& executable, const FreshUser& user, const QString& name);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool started() const { return pid_ != 0; }
    qint64 pid() const { return pid_; }
    // Waits until the copy ends by itself; true when it did within the limit.
    bool WaitForEnd(int limitMs);
    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }

    // Standard output and error, merged.
    QString output() const;
    // The toolkit's warnings among them, and every mention of dragging.
    QStringList Warnings() const;

private:
    QProcess process_;
    QString outputPath_;
    qint64 pid_ = 0;
    bool ended_ = false;
};
