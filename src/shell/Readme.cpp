/*
 * Builds the readme's bytes in memory, line by line, and leaves the writing to the caller.
 */
#include "shell/Readme.h"

#include <QString>

#include "shell/AppSettings.h"

namespace Readme {

namespace {

// Latin-1 and Windows-1252 agree on every character of the readme.
QByteArray singleByte(const QString& text) { return text.toLatin1(); }

}  // namespace

QByteArray Bytes() {
    const QString lines[] = {
        QStringLiteral("Questa cartella contiene i files di impostazione dei programmi presenti "
                       "nel sito ") +
            QString::fromLatin1(AppSettings::kReadmeHost) + QStringLiteral("."),
        QStringLiteral(" "),
        QStringLiteral("Se qualche programma presenta problemi di funzionamento pu\u00f2 essere "
                       "utile cancellare il file *.ini relativo al programma in quata cartella."),
        QStringLiteral(" "),
        QStringLiteral("Non cancellare questo file."),
    };
    QByteArray bytes;
    // The line ends are already part of the bytes, so the file must be opened without text mode,
    // which on Windows would add a second CR. A line of one blank becomes three bytes.
    for (const QString& line : lines) bytes += singleByte(line) + "\r\n";
    return bytes;
}

}  // namespace Readme
