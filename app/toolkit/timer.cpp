/*
 * Runs a handler at a set interval and derives a frame interval from a display's refresh rate.
 */
#include "app/toolkit/timer.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

TTimer::TTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { RunGuarded(OnTimer, this); });
}

void TTimer::SetInterval(int ms) { timer_.setInterval(ms); }

void TTimer::SetEnabled(bool enabled) {
    // Starting a running QTimer would begin its interval again and delay the next tick.
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

int FrameIntervalMs(const QWidget* w) {
    const QScreen* screen = w ? w->screen() : nullptr;
    double hz = screen ? screen->refreshRate() : 0;
    // Negated so that NaN falls back to 60 too.
    if (!(hz >= 10 && hz <= 1000)) hz = 60;
    return std::max(1, static_cast<int>(std::floor(1000 / hz)));
}
