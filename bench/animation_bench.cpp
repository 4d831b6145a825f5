// One frame of the motion (the transformed view alone, drawn by the repaint
// pass's transformed half with the frame's matrix) beside one normal pass
// (both views), at zoom 100 % (420 x 420 views) and 200 % (840 x 840, pens
// widened by the paint boxes' own device scale). Each iteration times one of
// each, in alternating order, on the rotation by 30 degrees with every
// figure placed; the frame's time steps through the whole motion. Ends with
// the medians in milliseconds and the ratio frame/pass at each zoom.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "app/toolkit/paintbox.h"
#include "bench/median_runs.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/motion.h"
#include "plane/repaint.h"

namespace {

// Worked out in double and then rounded to float: about 0.8660 here and 0.5 for the sine, so the
// matrix below reads 0.8660, -0.5, 0.5, 0.8660.
const float kCos30 = static_cast<float>(std::cos(std::numbers::pi / 6));
const float kSin30 = static_cast<float>(std::sin(std::numbers::pi / 6));
const Gyoretsu kRotation{kCos30, -kSin30, kSin30, kCos30};
constexpr BuhinChecked kAll{true, true, true, true};
constexpr int kHaba = 20;
constexpr float kA = 0.25f, kB = 0, kC = -3, kD = 0;
// 120 frames: two seconds at 60 Hz.
constexpr int kFrames = 120;

// The pair of views and the figure tables for one zoom. Everything is set up in the constructor,
// so that loading the tables and showing the boxes stay out of the timed part.
struct Surfaces {
    explicit Surfaces(int zoomPercent) {
        // Whole-number arithmetic: 420 * 200 / 100 gives 840, while SetZoom below takes the same
        // zoom as a factor, 2.0.
        const int size = 420 * zoomPercent / 100;
        for (TPaintBox* b : {&box1, &box2}) {
            b->SetBounds(0, 0, size, size);
            b->SetZoom(zoomPercent / 100.0);
            b->show();
        }
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }
    // Image() is asked of both boxes inside the timed call, so work a box might put off until its
    // picture is wanted would be counted as well.
    void Pass() {
        ZahyoHeimen_Draw(box1, box2, kHaba);
        Kyokusen_Dsp(box1, box2, kHaba, kRotation, tables, kAll, kA, kB, kC, kD);
        box1.Image();
        box2.Image();
    }
    // n runs from 0 to kFrames, which puts the motion at 0 to 1; n = 60 is the halfway matrix.
    // Only box2's picture is asked for, as a frame changes the transformed view alone.
    void Frame(int n) {
        const Gyoretsu m = MotionFrame(kRotation, static_cast<double>(n) / kFrames);
        DrawGrid(box2, box1, kHaba);
        DrawTransformedHalf(box1, box2, kHaba, m, tables, kAll, kA, kB, kC, kD);
        box2.Image();
    }
    TPaintBox box1{nullptr}, box2{nullptr};
    FigureTables tables;
};

// Points at objects that live in main: widgets need the QApplication, so they cannot be built as
// globals. Must be filled before the benchmarks run, since at() throws for a zoom that is not in
// it.
std::map<int, Surfaces*> surfaces;

// Timing both in one iteration exposes them to the same load on the machine, which keeps their
// ratio steadier than two separate benchmarks would.
void BM_FrameBesidePass(benchmark::State& state) {
    Surfaces& s = *surfaces.at(static_cast<int>(state.range(0)));
    double pass = 0, frame = 0, passCpu = 0, frameCpu = 0;
    int n = 0;
    bool frameFirst = false;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const std::clock_t c0 = std::clock();
        const auto t0 = Clock::now();
        // Swapping the order each time keeps the effect of running second, such as warm caches,
        // from falling on one side only.
        if (frameFirst) s.Frame(n); else s.Pass();
        // Read once and used twice, as the end of the first half and the start of the second.
        const auto t1 = Clock::now();
        const std::clock_t c1 = std::clock();
        if (frameFirst) s.Pass(); else s.Frame(n);
        const auto t2 = Clock::now();
        const std::clock_t c2 = std::clock();
        (frameFirst ? frameCpu : passCpu) += double(c1 - c0) / CLOCKS_PER_SEC;
        (frameFirst ? passCpu : frameCpu) += double(c2 - c1) / CLOCKS_PER_SEC;
        const double first = std::chrono::duration<double>(t1 - t0).count();
        const double second = std::chrono::duration<double>(t2 - t1).count();
        (frameFirst ? frame : pass) += first;
        (frameFirst ? pass : frame) += second;
        // The manual time is the pair's sum, so the library chooses its iteration count by both
        // together; the separate times travel in the counters.
        state.SetIterationTime(first + second);
        frameFirst = !frameFirst;
        // The modulus is 121, so both ends of the motion are drawn. Being odd against the order's
        // period of two, it lets each n come first and second in turn over 242 iterations.
        n = (n + 1) % (kFrames + 1);
    }
    // The sums are seconds; 1e6 turns them into microseconds and kAvgIterations divides by the
    // iterations. A sum of 0.5 s over 100 iterations gives 5000.
    state.counters["pass_us"] = benchmark::Counter(pass * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["frame_us"] = benchmark::Counter(frame * 1e6, benchmark::Counter::kAvgIterations);
    // Processor time as well: on a machine shared with other work the wall
    // clock also counts the time the process waited for a core.
    state.counters["pass_cpu_us"] = benchmark::Counter(passCpu * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["frame_cpu_us"] = benchmark::Counter(frameCpu * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameBesidePass)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    MedianRuns runs(argc, argv);
    Surfaces at100(100), at200(200);
    surfaces = {{100, &at100}, {200, &at200}};
    const MedianReporter& reporter = runs.Run();
    for (int zoom : {100, 200}) {
        const auto* m = reporter.Find("BM_FrameBesidePass/" + std::to_string(zoom),
                                      {"pass_us", "frame_us", "pass_cpu_us", "frame_cpu_us"});
        if (!m || m->at("pass_us") <= 0) continue;
        const double pass = m->at("pass_us"), frame = m->at("frame_us");
        const double passCpu = m->at("pass_cpu_us"), frameCpu = m->at("frame_cpu_us");
        std::printf("zoom %d %%: frame %.3f ms, pass %.3f ms, frame/pass %.3f (wall clock); "
                    "frame %.3f ms, pass %.3f ms, frame/pass %.3f (processor time); medians\n",
                    zoom, frame / 1000, pass / 1000, frame / pass, frameCpu / 1000, passCpu / 1000,
                    passCpu > 0 ? frameCpu / passCpu : 0.0);
    }
    return 0;
}
