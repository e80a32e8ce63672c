/*
 * Turns voice and speed into text and back. Parse calls one Reader twice, and order alone tells
 * the two numbers apart; a bad first number doesn't keep the second from being read.
 */
#include "shell/SettingsFile.h"

#include <limits>

namespace SettingsFile {

QByteArray FormatInteger(std::int16_t value) {
    // -32768 has no positive counterpart in 16 bits, so the sign is turned in an int.
    QByteArray digits = QByteArray::number(value < 0 ? -static_cast<int>(value) : value);
    return (value < 0 ? QByteArray("-") : QByteArray(" ")) + digits;
}

QByteArray Encode(std::int16_t voice, std::int16_t speed) {
    return FormatInteger(voice) + " \r\n" + FormatInteger(speed) + " \r\n";
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool endsNumber(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }

std::optional<std::int16_t> toInteger(const QByteArray& token) {
    bool ok = false;
    const qlonglong value = token.toLongLong(&ok);
    // The range is checked before narrowing: 40000 would otherwise wrap to -25536.
    if (!ok || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<std::int16_t> next() {
        while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
        if (pos_ >= bytes_.size()) return std::nullopt;
        const qsizetype start = pos_;
        while (pos_ < bytes_.size() && !endsNumber(bytes_[pos_])) ++pos_;
        const QByteArray token = bytes_.mid(start, pos_ - start);
        while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
        // One comma belongs to the number just read. In "3 , 120" the next call then starts behind
        // it; left in place, the comma would come back as an empty number.
        if (pos_ < bytes_.size() && bytes_[pos_] == ',') ++pos_;
        return toInteger(token);
    }

private:
    // Only a reference, so the bytes must outlive the reader.
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

}  // namespace

Values Parse(const QByteArray& bytes) {
    Reader reader(bytes);
    Values values;
    values.voice = reader.next();
    values.speed = reader.next();
    return values;
}

}  // namespace SettingsFile
