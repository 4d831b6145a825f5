#pragma once
// The program as it starts, with a probe that prints, for every event that
// starts a measure, the time from that event to both views painted on the
// screen (us), one figure a line. Used by bench/commit-latency and
// bench/drag-latency, which drive the window under Xvfb.
//
// With ICHIJI_BENCH_WORKING set to a kind of working (point, product,
// inverse, curve, eigen), the 「途中式」 window is opened by the key T once
// both views have painted, that kind chosen in it, and the main window
// given the focus back: every measure is then taken with the window open
// and following the board.
//
// With ICHIJI_BENCH_SERVE set to the page's folder, the program serves it on
// 127.0.0.1 (a free port, printed on the standard error as "ichiji-bench:
// serving on port N") for as long as it runs.
#include <QEvent>
#include <QObject>
#include <functional>

class TVarnok_Form;

struct ViewsPaintedTiming {
    // The zoom in per cent the window starts at; asked once the
    // application is up (the kept zoom needs its settings).
    std::function<int()> zoom;
    // The object whose events start the time: its filter is installed
    // after the window's own, and so runs before it.
    std::function<QObject*(TVarnok_Form&)> source;
    // Whether an event on the source starts the time (afresh, when one is
    // running: an event that changes nothing paints nothing).
    std::function<bool(const QEvent&)> starts;
};

// Runs the program with the probe until its window closes; its status.
int RunTimingViewsPainted(int& argc, char** argv, const ViewsPaintedTiming& timing);
