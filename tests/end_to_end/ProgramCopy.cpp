/*
 * Starts a program as a user with empty folders and examines what it printed. FreshUser makes a
 * temporary folder and an environment pointing into it; ProgramCopy runs with that environment and
 * sends its output to a file there, which output and Warnings read anew at each call. The folder
 * goes away with FreshUser, so that object has to outlive its copies.
 */
#include "end_to_end/ProgramCopy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Every message that goes through the toolkit's logging, its own and the
// program's, comes out with its kind in front.
const QString kMessagePattern =
    QStringLiteral("qt %{type}: %{if-category}%{category}: %{endif}%{message}");

}  // namespace

FreshUser::FreshUser(const QString& display) {
    // Without a folder the environment stays empty, so ready() has to be asked first.
    if (!root_.isValid()) return;
    const QDir root(root_.path());
    for (const char* folder : {"home", "config", "runtime"})
        root.mkdir(QString::fromLatin1(folder));
    // A runtime directory must be open to its owner alone.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An empty sound configuration: the program finds no device and stays
    // silent, whatever the machine has.
    QFile alsa(root.filePath(QStringLiteral("asound.conf")));
    alsa.open(QIODevice::WriteOnly);

    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("DISPLAY"), display);
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // With this gone, programs that look for Wayland find no way to the real desktop.
    environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment_.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                        root.filePath(QStringLiteral("runtime")));
    // Nothing is created at this path, so a PulseAudio client finds no server to connect to.
    environment_.insert(QStringLiteral("PULSE_SERVER"), root.filePath(QStringLiteral("no-sound")));
    environment_.insert(QStringLiteral("ALSA_CONFIG_PATH"), alsa.fileName());
    environment_.insert(QStringLiteral("QT_MESSAGE_PATTERN"), kMessagePattern);
}

ProgramCopy::ProgramCopy(const QString& executable, const FreshUser& user, const QString& name)
    : outputPath_(user.file(name + QStringLiteral(".out"))) {
    process_.setProcessEnvironment(user.environment());
    process_.setWorkingDirectory(user.environment().value(QStringLiteral("HOME")));
    // Both streams go to the one file, which keeps them together; this has to be set before the
    // start.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(outputPath_);
    process_.start(executable, {});
    // pid_ stays 0 when the start fails, and started() relies on that.
    if (process_.waitForStarted(30000)) pid_ = process_.processId();
}

ProgramCopy::~ProgramCopy() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(5000);
}

bool ProgramCopy::WaitForEnd(int limitMs) {
    // waitForFinished returns false for a process that is no longer running, so a first success is
    // remembered for later calls.
    if (!ended_) ended_ = process_.waitForFinished(limitMs);
    return ended_;
}

QString ProgramCopy::output() const {
    QFile file(outputPath_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.readAll());
}

QStringList ProgramCopy::Warnings() const {
    // The program's own notices about the sound device are expected here.
    static const QRegularExpression toolkit(QStringLiteral("^qt (warning|critical|fatal): "));
    static const QRegularExpression ownNotice(QStringLiteral("^qt warning: speech: "));
    static const QRegularExpression drag(QStringLiteral("drag"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList warnings;
    for (const QString& line : output().split('\n', Qt::SkipEmptyParts)) {
        // "qt warning: speech: no audio device" matches both patterns and is left out, while "qt
        // warning: qt.qpa.xcb: ..." matches only the first and is kept. A line that mentions
        // dragging is kept in either case.
        const bool fromToolkit =
            toolkit.match(line).hasMatch() && !ownNotice.match(line).hasMatch();
        if (fromToolkit || drag.match(line).hasMatch()) warnings.append(line);
    }
    return warnings;
}
