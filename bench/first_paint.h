#pragma once
// Reports, on standard output, the wall-clock time (ns since the epoch) at
// which two widgets have both been painted for the first time, and the
// resident memory then; then ends the event loop. Used by bench/startup.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class FirstPaintProbe final : public QObject {
public:
    FirstPaintProbe(QWidget* a, QWidget* b) : a_(a), b_(b) {
        a->installEventFilter(this);
        b->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            if (o == a_) seenA_ = true;
            if (o == b_) seenB_ = true;
            if (seenA_ && seenB_ && !done_) {
                done_ = true;
                // After the paint events have been handled and flushed.
                QTimer::singleShot(0, [] {
                    timespec ts;
                    clock_gettime(CLOCK_REALTIME, &ts);
                    long rssKb = 0;
                    QFile status(QStringLiteral("/proc/self/status"));
                    if (status.open(QIODevice::ReadOnly))
                        for (const QByteArray& line : status.readAll().split('\n'))
                            if (line.startsWith("VmRSS:"))
                                rssKb = line.mid(6).trimmed().split(' ').first().toLong();
                    std::printf("%lld %ld\n",
                                static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec,
                                rssKb);
                    std::fflush(stdout);
                    QApplication::quit();
                });
            }
        }
        return false;
    }

private:
    QWidget *a_, *b_;
    bool seenA_ = false, seenB_ = false, done_ = false;
};
