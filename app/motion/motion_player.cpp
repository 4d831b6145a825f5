#include "app/motion/motion_player.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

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

void MotionPlayer::PlayLegs(std::vector<MotionLeg> legs, std::function<void()> ended) {
    if (legs.empty()) return;
    legs_ = std::move(legs);
    ended_ = std::move(ended);
    if (!playing_) {
        playing_ = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    elapsed_.start();
    timer_.SetInterval(FrameIntervalMs(window_));
    timer_.SetEnabled(true);
    Show(legs_.front(), 0);
}

void MotionPlayer::Stop() {
    if (!playing_) return;
    playing_ = false;
    timer_.SetEnabled(false);
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void MotionPlayer::Finish() {
    if (!playing_) return;
    Stop();
    Show(legs_.back(), 1);
    // Taken out first: what it draws may start the motion again.
    if (std::function<void()> ended = std::exchange(ended_, {})) ended();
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
    Show(legs_[leg], static_cast<double>(ms % kDurationMs) / kDurationMs);
}

void MotionPlayer::Show(const MotionLeg& leg, double t) {
    shown_ = LegFrame(leg, t);
    shownPoints_ = LegPointFrame(leg, t);
    draw_(shown_, shownPoints_);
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
