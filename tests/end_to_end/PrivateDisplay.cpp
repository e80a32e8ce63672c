/*
 * Runs an X server for as long as the object lives. The constructor blocks until the server has
 * reported its display number; if it gives up, name_ stays empty and failure_ holds the reason.
 */
#include "end_to_end/PrivateDisplay.h"

#include <QStandardPaths>

namespace {
constexpr int kStartLimitMs = 30000;
}

PrivateDisplay::PrivateDisplay(QSize size) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        failure_ = QStringLiteral("Xvfb is not installed (scripts/install-deps installs it)");
        return;
    }
    // The server picks a free display number itself and writes it on the
    // given file descriptor once it takes clients.
    const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    server_.start(
        program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(kStartLimitMs)) {
        failure_ = QStringLiteral("Xvfb did not start: ") + server_.errorString();
        return;
    }
    QByteArray number;
    // The number can arrive in parts, and only the newline shows that it is complete. The time
    // limit applies to each wait, not to the whole loop.
    while (!number.endsWith('\n')) {
        if (!server_.waitForReadyRead(kStartLimitMs)) {
            failure_ = QStringLiteral("Xvfb gave no display number: ") +
                       QString::fromLocal8Bit(server_.readAllStandardError());
            return;
        }
        number += server_.readAllStandardOutput();
    }
    // Descriptor 1 is standard output, so "99" and a newline read there become ":99".
    name_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

PrivateDisplay::~PrivateDisplay() {
    if (server_.state() == QProcess::NotRunning) return;
    // Asks politely first and kills only after five seconds.
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}
