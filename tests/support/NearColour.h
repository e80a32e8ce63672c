#pragma once

#include <gtest/gtest.h>

#include <QColor>

// A painted colour against the one stored: gradients and shading round off
// a little.
inline void ExpectNear(const QColor& actual, const QColor& expected) {
    EXPECT_NEAR(actual.red(), expected.red(), 4);
    EXPECT_NEAR(actual.green(), expected.green(), 4);
    EXPECT_NEAR(actual.blue(), expected.blue(), 4);
}
