#pragma once

#include <QColor>
#include <cstdint>

// Colours are kept as the screens store them: &H00BBGGRR&.
inline QColor VbColor(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
