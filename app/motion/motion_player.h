#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>

#include "app/toolkit/timer.h"
#include "plane/chain_product.h"
#include "plane/motion.h"

class QWidget;

// Plays the transformed view from the identity to a matrix over two seconds,
// one frame per frame of the display; a chain's steps one after the other,
// two seconds each, or any legs (MotionLeg), such as the way back. The time comes from a clock, not from
// counting ticks, so a slow frame makes the next one later in the motion,
// never the motion longer. Any key or mouse press anywhere in the program
// ends the motion at its last frame first and is then handled as usual.
// Nothing runs while nothing plays: the timer is off and no event filter is
// installed.
class MotionPlayer final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDurationMs = 2000;
    using Clock = std::function<qint64()>;  // milliseconds since Play
    // The frame's matrix, and the one that takes the points put down on the
    // source view to where that frame shows them.
    using DrawFrame = std::function<void(const Gyoretsu& frame, const Gyoretsu& points)>;

    // draw paints the transformed view with a frame; window gives the
    // display whose frame rate is followed.
    MotionPlayer(QWidget* window, DrawFrame draw);
    ~MotionPlayer() override;

    // Starts again from the identity (also while playing).
    void Play(const Gyoretsu& target);
    // Plays the legs one after the other (at least one), also while playing.
    // `ended`, when given, runs once after the last frame however the motion
    // ends (by itself, by a key or a press), so that a motion whose last
    // frame is not the picture of the state, such as the way back, can hand
    // the view back to the window's own repaint. Playing again drops it.
    void PlayLegs(std::vector<MotionLeg> legs, std::function<void()> ended = {});
    // Jumps to the last frame (the last leg at its end), stops, and runs
    // the `ended` of PlayLegs.
    void Finish();
    bool Playing() const { return playing_; }
    // The matrix of the frame on show while playing.
    const Gyoretsu& Shown() const { return shown_; }
    // Where the points ride on that frame (see LegPointFrame).
    const Gyoretsu& ShownPointFrame() const { return shownPoints_; }
    // Draws the frame of the clock's present time (the timer calls it).
    void Step();

    const TTimer& Timer() const { return timer_; }
    // Test hook: a clock of the test's own; the default is a steady clock
    // started by Play.
    void SetClockForTesting(Clock clock) { testClock_ = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();
    void Show(const MotionLeg& leg, double t);

    QWidget* window_;
    DrawFrame draw_;
    TTimer timer_;
    QElapsedTimer elapsed_;
    Clock testClock_;
    std::vector<MotionLeg> legs_;
    std::function<void()> ended_;
    Gyoretsu shown_{1, 0, 0, 1};
    Gyoretsu shownPoints_{1, 0, 0, 1};
    bool playing_ = false;
};
