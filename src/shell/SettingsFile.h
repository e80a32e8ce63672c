#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

// The bytes of the settings file: the voice number, then the speed, each as a
// sign position, the digits, one blank and CR LF.
namespace SettingsFile {

QByteArray Encode(std::int16_t voice, std::int16_t speed);

struct Values {
    std::optional<std::int16_t> voice;
    std::optional<std::int16_t> speed;
};

// Reads the first two numbers; blanks and line ends around a number are
// skipped, a number ends at a blank, a comma or a line end. A value that is
// missing, not a whole number or beyond 16 bits comes back empty.
Values Parse(const QByteArray& bytes);

// One whole number with the sign position: " 3", "-2".
QByteArray FormatInteger(std::int16_t value);

}  // namespace SettingsFile
