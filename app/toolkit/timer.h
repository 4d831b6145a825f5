#pragma once
#include <QObject>
#include <QTimer>

#include "app/toolkit/event.h"

// A timer that fires OnTimer every Interval milliseconds while Enabled, at
// Qt's precise timing (the animation measures its own time; the timer only
// asks for the next frame). A disabled timer costs nothing.
class TTimer final : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    TNotifyEvent OnTimer;

    void SetInterval(int ms);
    int Interval() const { return timer_.interval(); }
    void SetEnabled(bool enabled);
    bool Enabled() const { return timer_.isActive(); }

private:
    QTimer timer_;
};

// The time between two frames of the display that shows w, in whole
// milliseconds (16 at 60 Hz); 60 Hz when the screen does not say.
int FrameIntervalMs(const QWidget* w);
