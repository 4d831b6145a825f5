// One frame of the motion (the transformed view alone, drawn by the repaint
// pass's transformed half with the frame's matrix) beside one normal pass
// (both views), at zoom 100 % (420 x 420 views) and 200 % (840 x 840, pens
// widened by the paint boxes' own device scale). Each iteration times one of
// each, in alternating order, on the rotation by 30 degrees with every
// figure placed; the frame's time steps through the whole motion. Ends with
// the medians in milliseconds and the ratio frame/pass at each zoom.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "app/toolkit/paintbox.h"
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

// Prints the usual console table and also keeps the medians for the summary in main.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    struct Medians {
        double pass = 0, frame = 0, passCpu = 0, frameCpu = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Aggregates exist only with more than one repetition; single runs, means and
            // deviations are passed over.
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
            const auto pass = r.counters.find("pass_us");
            const auto frame = r.counters.find("frame_us");
            const auto passCpu = r.counters.find("pass_cpu_us");
            const auto frameCpu = r.counters.find("frame_cpu_us");
            if (pass != r.counters.end() && frame != r.counters.end() &&
                passCpu != r.counters.end() && frameCpu != r.counters.end())
                medians[r.run_name.args] = {pass->second.value, frame->second.value,
                                            passCpu->second.value, frameCpu->second.value};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Medians> medians;
};

// Compares the start of the argument only, so "--benchmark_min_time=0.5" counts as giving
// "--benchmark_min_time".
bool Given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform when constructed. A platform set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Holds bare pointers into the strings below, so these must stay alive and unchanged while the
    // arguments are read.
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=31";
    std::string only = "--benchmark_report_aggregates_only=true";
    std::string shuffle = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.1";
    // The defaults give way to the caller's flags. An odd count such as 31 makes the median one of
    // the measured values.
    if (!Given(argc, argv, "--benchmark_repetitions")) {
        args.push_back(reps.data());
        if (!Given(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(only.data());
    }
    // Mixes the repetitions of the two zooms, so a slow drift of the machine touches both.
    if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(shuffle.data());
    if (!Given(argc, argv, "--benchmark_min_time")) args.push_back(minTime.data());
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());

    // Declared after the QApplication and so destroyed before it, as widgets require.
    Surfaces at100(100), at200(200);
    surfaces = {{100, &at100}, {200, &at200}};
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (int zoom : {100, 200}) {
        const auto m = reporter.medians.find(std::to_string(zoom));
        // A zoom has no median when it was filtered out or run once; the test on pass also guards
        // the division below.
        if (m == reporter.medians.end() || m->second.pass <= 0) continue;
        const auto& v = m->second;
        // The medians are in microseconds, hence the division by 1000. Processor time can measure
        // as zero, and its ratio is then printed as 0.
        std::printf("zoom %d %%: frame %.3f ms, pass %.3f ms, frame/pass %.3f (wall clock); "
                    "frame %.3f ms, pass %.3f ms, frame/pass %.3f (processor time); medians\n",
                    zoom, v.frame / 1000, v.pass / 1000, v.frame / v.pass, v.frameCpu / 1000,
                    v.passCpu / 1000, v.passCpu > 0 ? v.frameCpu / v.passCpu : 0.0);
    }
    return 0;
}
