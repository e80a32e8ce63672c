#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <cstdint>

// Colours are kept as the screens store them: &H00BBGGRR&.
inline QColor VbColor(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The desktop's colours that the screens name, as the toolkit's palette has
// them: the window colour &H80000005& and the window text colour &H80000008&.
inline QColor SystemWindowColour() { return QGuiApplication::palette().color(QPalette::Base); }
inline QColor SystemWindowTextColour() { return QGuiApplication::palette().color(QPalette::Text); }
