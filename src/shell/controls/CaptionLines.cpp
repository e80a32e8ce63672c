/*
 * Wraps a caption word by word and shrinks the font when a line is still too wide. The caption is
 * then wrapped again, since the smaller letters may let more words share a line.
 */
#include "shell/controls/CaptionLines.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

QStringList WrapAtBlanks(const QString& caption, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    bool lineHasWord = false;
    const qsizetype end = caption.size();
    qsizetype at = 0;
    while (at < end) {
        qsizetype wordStart = at;
        while (wordStart < end && caption[wordStart] == u' ') ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < end && caption[wordEnd] != u' ') ++wordEnd;
        const QString blanks = caption.mid(at, wordStart - at);
        const QString word = caption.mid(wordStart, wordEnd - wordStart);
        // A line's first word goes in whatever its width, so no empty line comes before it;
        // LayOutCaption deals with the excess by shrinking.
        if (lineHasWord && !word.isEmpty() &&
            metrics.horizontalAdvance(line + blanks + word) > width) {
            lines << line;
            line = word;
        } else {
            line += blanks + word;
            lineHasWord = lineHasWord || !word.isEmpty();
        }
        at = wordEnd;
    }
    // An empty caption still gives one empty line.
    lines << line;
    return lines;
}

int Widest(const QStringList& lines, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

}  // namespace

CaptionLines LayOutCaption(const QString& caption, const QFont& font, int width) {
    CaptionLines laid{font, WrapAtBlanks(caption, QFontMetrics(font), width)};
    const int widest = Widest(laid.lines, QFontMetrics(font));
    if (width > 0 && widest > width) {
        // A 12-point font whose widest line takes 200 in a width of 150 becomes 12 * 150 / 200 = 9
        // points.
        laid.font.setPointSizeF(font.pointSizeF() * width / widest);
        laid.lines = WrapAtBlanks(caption, QFontMetrics(laid.font), width);
    }
    return laid;
}
