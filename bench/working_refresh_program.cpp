// Where a drag's time goes in the open 「途中式」 window: the window of the
// program (app/working/working_window.h), shown, refreshed as a drag
// refreshes it, the curve's image of y = x² under the matrices a drag of
// the red tip goes back and forth between, (1, 0; 0, 1) and (3／2, 0; 0, 1).
// Each refresh is timed in its pieces: the working (algebra/working.h and
// the window's lines), the view's Render (layout, picture, fixed size),
// and the events that follow until the window is painted and flushed.
// Beside it, in the same loop and in alternating order, the same refresh
// with lines that never change their picture's size (the matrix (3／2, 0;
// 0, 1) against (5／2, 0; 0, 1)), so that what the change of size costs
// stands out. Median of 201 refreshes of each, microseconds.
//
//   bench/working-refresh [BUILD_DIR]   (under Xvfb)
#include <QApplication>
#include <QScrollArea>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "algebra/working.h"
#include "app/toolkit/application.h"
#include "app/working/working_part.h"
#include "app/working/working_window.h"

TApplication Application;

namespace {

using Clock = std::chrono::steady_clock;
using Texts = std::array<std::string, 4>;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Pieces {
    std::vector<double> work, render, events, size;
};

// The time each kind of receiver takes over each kind of event, its own
// (what the events it sends on take is theirs), while `on` is set: where
// «events to painted» goes.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool on = false;
    std::map<std::string, double> own;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!on) return QApplication::notify(receiver, event);
        const auto start = Clock::now();
        const double outer = inner_;
        inner_ = 0;
        const bool done = QApplication::notify(receiver, event);
        const double took = Us(Clock::now() - start);
        own[std::string(receiver->metaObject()->className()) + " " + EventName(event->type())] += took - inner_;
        inner_ = outer + took;
        return done;
    }

private:
    static std::string EventName(QEvent::Type t) {
        switch (t) {
            case QEvent::Paint: return "Paint";
            case QEvent::UpdateRequest: return "UpdateRequest";
            case QEvent::LayoutRequest: return "LayoutRequest";
            case QEvent::Resize: return "Resize";
            case QEvent::Move: return "Move";
            default: return std::to_string(static_cast<int>(t));
        }
    }
    double inner_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    TimedApplication app(argc, argv);
    RegisterFontSubstitutions();
    const Texts parabola = {"0", "1", "0", "0"};
    const std::array<std::array<Texts, 2>, 2> pairs = {{
        {{{"1", "0", "0", "1"}, {"3／2", "0", "0", "1"}}},  // as the drag goes
        {{{"3／2", "0", "0", "1"}, {"5／2", "0", "0", "1"}}},
    }};
    const Texts* current = &pairs[0][0];
    Clock::duration worked{};
    WorkingWindow window(nullptr, [&](WorkingKind) {
        const auto t = Clock::now();
        std::vector<math::Node> lines = WorkingLines(CurveImageWorking(parabola, *current));
        worked = Clock::now() - t;
        return lines;
    });
    window.SetKind(WorkingKind::CurveImage);
    window.resize(560, 420);
    window.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    // In blocks of eleven refreshes of one side, the sides taking turns,
    // the first of each block (the change from the other side's lines)
    // left out.
    Pieces pieces[2];
    std::map<std::string, double> own[2];
    for (int block = 0; block < 42; ++block) {
        const int k = block % 2;
        for (int i = 0; i < 11; ++i) {
            current = &pairs[static_cast<std::size_t>(k)][static_cast<std::size_t>(i % 2)];
            const QSize before = window.Lines()->size();
            app.on = block >= 2 && i > 0;
            const auto t0 = Clock::now();
            window.Refresh();
            const auto t1 = Clock::now();
            // What a drag's move leaves for the event loop: the layout the
            // new fixed size asks for, then the paint and the flush.
            for (int n = 0; n < 3; ++n) {
                QApplication::sendPostedEvents();
                QApplication::processEvents();
            }
            const auto t2 = Clock::now();
            if (!app.on) continue;  // the first blocks load faces and caches
            app.on = false;
            for (const auto& [what, us] : app.own) own[k][what] += us;
            app.own.clear();
            Pieces& p = pieces[k];
            p.work.push_back(Us(worked));
            p.render.push_back(Us(t1 - t0) - Us(worked));
            p.events.push_back(Us(t2 - t1));
            p.size.push_back(before != window.Lines()->size() ? 1 : 0);
        }
    }
    const char* names[] = {"(1, 0; 0, 1) and (3／2, 0; 0, 1), as the drag",
                           "(3／2, 0; 0, 1) and (5／2, 0; 0, 1), same size"};
    for (int k : {0, 1}) {
        const Pieces& p = pieces[k];
        double changed = 0;
        for (double s : p.size) changed += s;
        std::vector<double> all;
        for (std::size_t i = 0; i < p.work.size(); ++i) all.push_back(p.work[i] + p.render[i] + p.events[i]);
        std::printf("%s: working %.0f us, render %.0f us, events to painted %.0f us, all %.0f us "
                    "(medians of %zu); the view's size changed in %.0f of them\n",
                    names[k], Median(p.work), Median(p.render), Median(p.events), Median(all), p.work.size(),
                    changed);
        std::vector<std::pair<double, std::string>> most;
        for (const auto& [what, us] : own[k]) most.push_back({us / static_cast<double>(p.work.size()), what});
        std::sort(most.rbegin(), most.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(most.size(), 8); ++i)
            std::printf("  %6.0f us a refresh (mean)  %s\n", most[i].first, most[i].second.c_str());
    }
    return 0;
}
