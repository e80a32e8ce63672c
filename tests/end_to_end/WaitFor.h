#pragma once

#include <QElapsedTimer>
#include <QThread>
#include <chrono>

// Polls a condition until it holds or the limit passes; true when it held.
// The limits are generous so that a slow machine only makes the test slower.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.hasExpired(limit.count())) return false;
        QThread::msleep(50);
    }
    return true;
}
