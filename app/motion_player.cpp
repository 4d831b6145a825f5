/*
 * Turns elapsed clock time into frames of a sequence of motion legs and hands each frame's matrix
 * to the draw callback. PlayLegs switches on the timer and an application-wide event filter, and
 * Stop switches both off, with playing_ telling which state holds. A timer tick runs Step, which
 * draws the present frame or, once the time is used up, goes through Finish, as a key or mouse
 * press does.
 */
#include "app/motion_player.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

MotionPlayer::MotionPlayer(QWidget* window, DrawFrame draw)
    : QObject(window), window_(window), draw_(std::move(draw)), timer_(this) {
    timer_.OnTimer = [this](TObject*) { Step(); };
}

MotionPlayer::~MotionPlayer() { Stop(); }

void MotionPlayer::Play(const Gyoretsu& target) {
    MotionLeg leg;
    leg.Step = target;
    PlayLegs({std::move(leg)});
}

void MotionPlayer::PlayLegs(std::vector<MotionLeg> legs) {
    if (legs.empty()) return;
    legs_ = std::move(legs);
    // Playing again during a motion swaps the legs and restarts the clock, but the filter is
    // already in place.
    if (!playing_) {
        playing_ = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    elapsed_.start();
    timer_.SetInterval(FrameIntervalMs(window_));
    timer_.SetEnabled(true);
    shown_ = LegFrame(legs_.front(), 0);
    draw_(shown_);
}

void MotionPlayer::Stop() {
    if (!playing_) return;
    playing_ = false;
    timer_.SetEnabled(false);
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void MotionPlayer::Finish() {
    if (!playing_) return;
    // Stopped before the last frame is drawn, so a Finish reached from within draw_ returns at
    // once.
    Stop();
    shown_ = LegFrame(legs_.back(), 1);
    draw_(shown_);
}

void MotionPlayer::Step() {
    if (!playing_) return;
    const qint64 ms = testClock_ ? testClock_() : elapsed_.elapsed();
    const qint64 total = kDurationMs * static_cast<qint64>(legs_.size());
    if (ms >= total) {
        Finish();
        return;
    }
    const std::size_t leg = static_cast<std::size_t>(ms / kDurationMs);
    // The check against total keeps leg inside legs_. With kDurationMs at 2000 and two legs, 2500
    // ms gives leg 1 at 0.25.
    shown_ = LegFrame(legs_[leg], static_cast<double>(ms % kDurationMs) / kDurationMs);
    draw_(shown_);
}

bool MotionPlayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // A key bound to an action arrives as a shortcut override before
        // any key press; either ends the motion.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            // Never let an error of the drawing escape into Qt's loop.
            RunGuarded([this](TObject*) { Finish(); }, this);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);  // the event goes on as usual
}
