// One full repaint pass (grid of both views, then every figure checked) on
// the paint boxes' own surfaces, beside the same calls drawn by a plain port:
// one QPainter per view, every segment handed to Qt as it is, the same pens.
// Before timing, both must give exactly the same pixels. Each scene is drawn
// at zoom 100 % (420 x 420 views) and 200 % (840 x 840 device pixels, pens
// twice as wide). The program ends with one line per scene and zoom:
// pass/plain <scene> <zoom>%: <ratio of the medians>. The first two scenes
// have the invariant lines off, the third has them on. Beside it, the pass
// with a chain of three rotations by 30° as the window draws it (the product
// computed from the steps, the source view after the two earlier ones, kept
// while the last step is typed, or drawn anew as after a change of what it
// shows) against the pass of the rotation by 90° alone, and the pass right
// after Ctrl+K has started the third step (the two rotations and the
// identity) against the pass of the two rotations' product alone, and undo
// and redo across that Ctrl+K by turns (the chain of two with its second step
// typed, the chain of three) against the products alone by turns:
// chain/single <zoom>% <kept|anew|continued|undo-redo>: <ratio of the medians>.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/chain/chain_source_view.h"
#include "app/toolkit/paintbox.h"
#include "bench/median_runs.h"
#include "plane/chain_product.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/repaint.h"
#include "tests/support/plain_canvas.h"

namespace {

struct Scene {
    const char* name;
    Gyoretsu m;
    float a, b, c, d;
    std::span<const InvariantDirection> lines;  // the invariant lines drawn, none when off
};

constexpr InvariantDirection kDiagonals[] = {{1, 1}, {1, -1}};

const float kCos30 = static_cast<float>(std::cos(std::numbers::pi / 6));
const float kSin30 = static_cast<float>(std::sin(std::numbers::pi / 6));

const Scene kScenes[] = {
    {"identity", {1, 0, 0, 1}, 0, 1, 0, 0, {}},                            // y = x^2
    {"rotation30", {kCos30, -kSin30, kSin30, kCos30}, 0.25f, 0, -3, 0, {}},  // y = x^3/4 - 3x
    // The reflection in y = x with its two invariant lines y = x and y = -x.
    {"reflection_lines", {0, 1, 1, 0}, 0, 1, 0, 0, kDiagonals},
};

constexpr BuhinChecked kAll{true, true, true, true};
constexpr int kHaba = 20;

struct Surfaces {
    explicit Surfaces(int percent = 100)
        : plain1(420 * percent / 100, percent / 100.0), plain2(420 * percent / 100, percent / 100.0) {
        for (TPaintBox* b : {&box1, &box2}) {
            b->SetZoom(percent / 100.0);
            b->SetBounds(0, 0, 420 * percent / 100, 420 * percent / 100);
            b->show();  // a hidden widget gets its size only when shown
        }
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }

    void Pass(const Scene& s) {
        ZahyoHeimen_Draw(box1, box2, kHaba);
        Kyokusen_Dsp(box1, box2, kHaba, s.m, tables, kAll, s.a, s.b, s.c, s.d, s.lines);
        box1.QtCanvas().Flush();
        box2.QtCanvas().Flush();
    }

    void Plain(const Scene& s) {
        plain1.canvas.Begin();
        plain2.canvas.Begin();
        ZahyoHeimen_Draw(plain1, plain2, kHaba);
        Kyokusen_Dsp(plain1, plain2, kHaba, s.m, tables, kAll, s.a, s.b, s.c, s.d, s.lines);
        plain1.canvas.End();
        plain2.canvas.End();
    }

    TPaintBox box1{nullptr}, box2{nullptr};
    PlainBox plain1, plain2;
    FigureTables tables;
};

constexpr int kZooms[] = {100, 200};

// The chain: three rotations by 30°, each step's singles as committed.
const Gyoretsu kRotation30{kCos30, -kSin30, kSin30, kCos30};
const Gyoretsu kChain[] = {kRotation30, kRotation30, kRotation30};
const Scene kQuarterTurn{"rotation90", {0, -1, 1, 0}, 0.25f, 0, -3, 0, {}};

ChainSourceView chainSources[2];

enum ChainCase { kKept, kAnew, kContinued, kUndoRedo };
const char* const kChainCases[] = {"kept", "anew", "continued", "undo-redo"};

// The single matrix each chain case is set beside: the product it draws
// (`undone`: the chain of two of undo and redo by turns).
const Scene kTwoTurns{"rotation60", ProductOfSteps(std::span(kChain, 2)), 0.25f, 0, -3, 0, {}};
const Scene& SingleOf(ChainCase c, bool undone) {
    return c == kContinued || (c == kUndoRedo && undone) ? kTwoTurns : kQuarterTurn;
}

void ChainPass(Surfaces& s, ChainSourceView& source, ChainCase c, bool undone) {
    // What the window does for a pass with a chain: the two products, then
    // both views drawn. Right after Ctrl+K the new step is the identity;
    // undone, the chain is of two steps again.
    const Gyoretsu identity{1, 0, 0, 1};
    const Gyoretsu steps[] = {kChain[0], kChain[1], c == kContinued ? identity : kChain[2]};
    const std::size_t n = c == kUndoRedo && undone ? 2 : 3;
    const Gyoretsu before = ProductOfSteps(std::span(steps, n - 1));
    const Gyoretsu m = ProductOfSteps(std::span(steps, n));
    if (c == kAnew || c == kContinued) source.Forget();
    const Scene& q = kQuarterTurn;
    DrawChainPass(source, s.box1, s.box2, kHaba, before, m, s.tables, kAll, q.a, q.b, q.c, q.d, {});
    s.box1.QtCanvas().Flush();
    s.box2.QtCanvas().Flush();
}
Surfaces* surfaces[2] = {nullptr, nullptr};

// Each iteration draws the scene once by the pass and once by the plain
// port, in alternating order, and times both: the two medians then come
// from the same moments of the run, so a change in the machine's load
// (other programs, clock changes) cannot fall on one side only.
void BM_Repaint(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Scene& s = kScenes[state.range(0)];
    Surfaces* const surfaces = ::surfaces[state.range(1)];
    state.SetLabel(std::string(s.name) + " " + std::to_string(kZooms[state.range(1)]) + "%");
    double pass = 0, plain = 0;
    bool passFirst = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (passFirst) surfaces->Pass(s); else surfaces->Plain(s);
        const auto t1 = Clock::now();
        if (passFirst) surfaces->Plain(s); else surfaces->Pass(s);
        const auto t2 = Clock::now();
        const double first = std::chrono::duration<double>(t1 - t0).count();
        const double second = std::chrono::duration<double>(t2 - t1).count();
        (passFirst ? pass : plain) += first;
        (passFirst ? plain : pass) += second;
        state.SetIterationTime(first + second);
        passFirst = !passFirst;
    }
    // Microseconds per iteration.
    state.counters["pass_us"] = benchmark::Counter(pass * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["plain_us"] =
        benchmark::Counter(plain * 1e6, benchmark::Counter::kAvgIterations);
}

// The pass with the chain and the pass of its product alone, alternating as
// above.
void BM_ChainPass(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Surfaces* const surfaces = ::surfaces[state.range(0)];
    ChainSourceView& source = chainSources[state.range(0)];
    const auto c = static_cast<ChainCase>(state.range(1));
    bool undone = false;
    state.SetLabel("chain " + std::to_string(kZooms[state.range(0)]) + "% " + kChainCases[c]);
    double chain = 0, single = 0;
    bool chainFirst = true;
    long iteration = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const Scene& alone = SingleOf(c, undone);
        if (chainFirst) ChainPass(*surfaces, source, c, undone); else surfaces->Pass(alone);
        const auto t1 = Clock::now();
        if (chainFirst) surfaces->Pass(alone); else ChainPass(*surfaces, source, c, undone);
        const auto t2 = Clock::now();
        const double first = std::chrono::duration<double>(t1 - t0).count();
        const double second = std::chrono::duration<double>(t2 - t1).count();
        (chainFirst ? chain : single) += first;
        (chainFirst ? single : chain) += second;
        state.SetIterationTime(first + second);
        // Undo and redo by turns, at every pass, each drawn first and second
        // alike: the order turns every other iteration.
        if (c == kUndoRedo) {
            undone = !undone;
            if (++iteration % 2 == 0) chainFirst = !chainFirst;
        } else {
            chainFirst = !chainFirst;
        }
    }
    state.counters["pass_us"] = benchmark::Counter(chain * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["plain_us"] =
        benchmark::Counter(single * 1e6, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_ChainPass)
    ->ArgsProduct({{0, 1}, {kKept, kAnew, kContinued, kUndoRedo}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Repaint)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int Differences(const QImage& a, const QImage& b, int* firstX, int* firstY) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(ra, rb, sizeof(QRgb) * static_cast<std::size_t>(a.width())) == 0) continue;
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x] && n++ == 0) *firstX = x, *firstY = y;
    }
    return n;
}

bool SameAfterPass(Surfaces& s, const Scene& scene) {
    s.Pass(scene);
    s.Plain(scene);
    const QImage* pass[] = {&s.box1.Image(), &s.box2.Image()};
    const QImage* plain[] = {&s.plain1.image, &s.plain2.image};
    bool same = true;
    for (int v = 0; v < 2; ++v) {
        int x = -1, y = -1;
        const int n = Differences(*pass[v], *plain[v], &x, &y);
        if (n != 0) {
            std::fprintf(stderr, "%s, view %d: %d pixels differ, first at (%d, %d)\n", scene.name,
                         v + 1, n, x, y);
            same = false;
        }
    }
    return same;
}

// The timed scenes twice each, so that what a pass leaves on the canvases is
// covered too, then a few hundred more: reflections, singular and random
// matrices with random curves, all within the range where Qt itself draws
// true lines.
bool SamePixels(Surfaces& s, int randomScenes) {
    std::vector<Scene> scenes;
    for (const Scene& scene : kScenes) scenes.insert(scenes.end(), 2, scene);
    scenes.push_back({"reflection", {1, 0, 0, -1}, 0, 1, 0, 0, {}});
    scenes.push_back({"singular", {1, 2, 0.5f, 1}, 0.25f, 0, -3, 0, {}});
    scenes.push_back({"double", {2, 0, 0, 2}, 0, 1, 0, 0, {}});
    scenes.push_back({"quarter", {0.25f, 0, 0, 0.25f}, -0.5f, 0.5f, 2, -1, {}});
    scenes.push_back({"zero", {0, 0, 0, 0}, 0, 1, 0, 0, {}});
    // Invariant lines of every slope class: steep, shallow, axes, irrational.
    static const InvariantDirection kSlopes[] = {{0, 1}, {1, 0}, {1, 3}, {3, -1}, {1, 1.618034}};
    scenes.push_back({"lines", {2, 1, 1, 2}, 0, 1, 0, 0, kSlopes});
    std::mt19937 lineRng(9);
    std::uniform_real_distribution<double> direction(-3, 3);
    std::vector<std::vector<InvariantDirection>> randomLines;
    randomLines.reserve(static_cast<std::size_t>(randomScenes));
    std::mt19937 rng(20);
    std::uniform_real_distribution<float> entry(-3, 3), coefficient(-1, 1);
    for (int i = 0; i < randomScenes; ++i) {
        // Every third random scene also with two random lines, from a source
        // of their own so that the matrices and curves stay as they were.
        randomLines.emplace_back();
        if (i % 3 == 0)
            randomLines.back() = {{direction(lineRng), direction(lineRng)},
                                  {direction(lineRng), direction(lineRng)}};
        scenes.push_back({"random",
                          {entry(rng), entry(rng), entry(rng), entry(rng)},
                          coefficient(rng) / 4,
                          coefficient(rng),
                          coefficient(rng) * 4,
                          coefficient(rng) * 8,
                          randomLines.back()});
    }
    bool same = true;
    for (const Scene& scene : scenes) same = SameAfterPass(s, scene) && same;
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    MedianRuns runs(argc, argv);

    Surfaces s, s200(200);
    surfaces[0] = &s;
    surfaces[1] = &s200;
    if (!SamePixels(s, 300) || !SamePixels(s200, 60)) {
        std::fprintf(stderr, "the pass and the plain port draw different pixels\n");
        return 1;
    }

    const MedianReporter& reporter = runs.Run();

    for (std::size_t z = 0; z < std::size(kZooms); ++z)
        for (std::size_t i = 0; i < std::size(kScenes); ++i) {
            const auto* m = reporter.Find("BM_Repaint/" + std::to_string(i) + "/" + std::to_string(z),
                                          {"pass_us", "plain_us"});
            if (!m || m->at("plain_us") <= 0) continue;
            const double pass = m->at("pass_us"), plain = m->at("plain_us");
            std::printf("pass/plain %s %d%%: %.3f (pass %.0f us, plain %.0f us)\n", kScenes[i].name,
                        kZooms[z], pass / plain, pass, plain);
        }
    for (std::size_t z = 0; z < std::size(kZooms); ++z)
        for (int c = kKept; c <= kUndoRedo; ++c) {
            const auto* m = reporter.Find("BM_ChainPass/" + std::to_string(z) + "/" + std::to_string(c),
                                          {"pass_us", "plain_us"});
            if (!m || m->at("plain_us") <= 0) continue;
            const double chain = m->at("pass_us"), single = m->at("plain_us");
            std::printf("chain/single %d%% %s: %.3f (chain %.0f us, single %.0f us)\n", kZooms[z],
                        kChainCases[c], chain / single, chain, single);
        }
    return 0;
}
