/*
 * Controls an X display by starting one xdotool process per request and waiting until it ends.
 * Each query and action here builds an argument list and hands it to Run, which points the process
 * at display_; queries parse the returned text, actions drop it. Errors never show in the return
 * values themselves: failure_ holds them, and each command clears it, so a caller reads it before
 * the next call.
 */
#include "end_to_end/Xdotool.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

constexpr int kCommandLimitMs = 30000;

QString Number(qulonglong value) { return QString::number(value); }

}  // namespace

QString Xdotool::Run(const QStringList& arguments) const {
    QProcess command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces the inherited DISPLAY for the child alone; this process keeps its own.
    environment.insert(QStringLiteral("DISPLAY"), display_);
    command.setProcessEnvironment(environment);
    command.start(QStringLiteral("xdotool"), arguments);
    failure_.clear();
    // False both on a timeout and when xdotool could not be started at all.
    if (!command.waitForFinished(kCommandLimitMs)) {
        // The error text is taken before kill(), which would turn it into a report of a crash.
        failure_ = QStringLiteral("xdotool %1: %2").arg(arguments.join(' '), command.errorString());
        command.kill();
        command.waitForFinished();
        return {};
    }
    if (command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0) {
        failure_ = QStringLiteral("xdotool %1: %2")
                       .arg(arguments.join(' '),
                            QString::fromLocal8Bit(command.readAllStandardError()).trimmed());
    }
    // A command that failed still returns whatever it printed.
    return QString::fromLocal8Bit(command.readAllStandardOutput());
}

QList<qulonglong> Xdotool::VisibleWindows(qint64 pid) const {
    // A search that finds nothing ends with status 1: that is an empty list.
    const QString found = Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--pid"), QString::number(pid)});
    QList<qulonglong> windows;
    for (const QString& line : found.split('\n', Qt::SkipEmptyParts)) {
        windows.append(line.toULongLong());
    }
    return windows;
}

QRect Xdotool::Geometry(qulonglong window) const {
    const QString shell =
        Run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), Number(window)});
    // Zeros remain when nothing could be read, so a failed command gives an empty rectangle at the
    // origin.
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString& line : shell.split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section('=', 0, 0);
        const int value = line.section('=', 1).toInt();
        if (name == QLatin1String("X")) x = value;
        if (name == QLatin1String("Y")) y = value;
        if (name == QLatin1String("WIDTH")) width = value;
        if (name == QLatin1String("HEIGHT")) height = value;
    }
    return {x, y, width, height};
}

QString Xdotool::Name(qulonglong window) const {
    return Run({QStringLiteral("getwindowname"), Number(window)}).trimmed();
}

void Xdotool::Click(QPoint at) const {
    Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Xdotool::Press(QPoint at) const {
    // The button stays down after this process has ended, so each MoveTo drags until Release.
    Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
         QString::number(at.y()), QStringLiteral("mousedown"), QStringLiteral("1")});
}

void Xdotool::MoveTo(QPoint at) const {
    Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
         QString::number(at.y())});
}

void Xdotool::Release() const { Run({QStringLiteral("mouseup"), QStringLiteral("1")}); }

void Xdotool::Key(qulonglong window, const QString& key) const {
    // One command chain: the key goes to whatever has the focus, so --sync waits for the focus to
    // arrive first.
    Run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Number(window),
         QStringLiteral("key"), key});
}
