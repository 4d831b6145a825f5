// The richest working, the curve's image, as the 「途中式」 window makes it
// after a commit: worked from the texts (algebra/working.h), turned into the
// window's lines, laid out at 100 % with the toolkit's TTextMeasure
// (plane/math_layout.h, the window keeps one measure) and drawn on a
// picture. Beside it, in the same iterations and in alternating order, the
// facts of the same texts, which every commit computes anyway. Cases: the
// cubic y = 1／4x³ − 3x under the rotation by 30°, and a cubic with roots
// in every coefficient under a matrix of roots.
//
// Ends with the medians in microseconds: work, layout, draw, work + layout
// (the target is within 1 ms) and its ratio to the facts.
//
//   bench/working [BUILD_DIR] [benchmark flags]

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "algebra/transform_facts.h"
#include "algebra/working.h"
#include "app/toolkit/application.h"
#include "app/toolkit/canvas.h"
#include "app/working/working_part.h"
#include "bench/median_runs.h"
#include "plane/math_layout.h"

// The program's application object, which the toolkit's controls name.
TApplication Application;

namespace {

using Texts = std::array<std::string, 4>;
using Clock = std::chrono::steady_clock;

struct Case {
    const char* name;
    Texts curve;
    Texts matrix;
};

const Case kCases[] = {
    {"Cubic30", {"1／4", "0", "-3", "0"}, {"Cos30", "-Sin30", "Sin30", "Cos30"}},
    {"CubicOfRoots", {"√2／3", "-√3", "2√5", "-1／√7"}, {"√2", "-√3", "√6／2", "√5"}},
};

// The window's line size at 100 % and its room around the lines.
constexpr int kSize = 22;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Picture {
    TTextMeasure measure;
    QImage image;

    // Lays the lines out and draws them as WorkingLinesView does; the
    // layout's and the drawing's times.
    std::pair<double, double> Show(const std::vector<math::Node>& lines) {
        const auto t0 = Clock::now();
        const int margin = kSize * 6 / 10, gap = margin;
        std::vector<math::Layout> layouts;
        std::vector<TPoint> origins;
        int width = 0, y = margin;
        for (const math::Node& line : lines) {
            math::Layout l = math::LayOut(line, measure, kSize, clBlack);
            y += l.Extent.Ascent;
            origins.push_back({double(margin), double(y)});
            y += l.Extent.Descent + gap;
            width = std::max(width, l.Extent.Width);
            layouts.push_back(std::move(l));
        }
        const auto t1 = Clock::now();
        image = QImage(width + 2 * margin, y + margin, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvas canvas(image, {});
            for (std::size_t i = 0; i < layouts.size(); ++i) layouts[i].Draw(canvas, origins[i]);
        }
        return {Seconds(t1 - t0), Seconds(Clock::now() - t1)};
    }
};

void BM_CurveWorkingBesideFacts(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    Picture picture;
    picture.Show(WorkingLines(CurveImageWorking(c.curve, c.matrix)));  // the faces loaded once
    double facts = 0, work = 0, layout = 0, draw = 0, both = 0;
    bool factsFirst = false;
    for (auto _ : state) {
        double f = 0;
        const auto Facts = [&] {
            const auto t = Clock::now();
            benchmark::DoNotOptimize(ComputeTransformFacts(c.curve, c.matrix));
            f = Seconds(Clock::now() - t);
        };
        if (factsFirst) Facts();
        const auto t0 = Clock::now();
        const std::vector<math::Node> lines = WorkingLines(CurveImageWorking(c.curve, c.matrix));
        const double w = Seconds(Clock::now() - t0);
        const auto [l, d] = picture.Show(lines);
        if (!factsFirst) Facts();
        facts += f;
        work += w;
        layout += l;
        draw += d;
        both += w + l;
        state.SetIterationTime(f + w + l + d);
        factsFirst = !factsFirst;
    }
    using benchmark::Counter;
    state.counters["facts_us"] = Counter(facts * 1e6, Counter::kAvgIterations);
    state.counters["work_us"] = Counter(work * 1e6, Counter::kAvgIterations);
    state.counters["layout_us"] = Counter(layout * 1e6, Counter::kAvgIterations);
    state.counters["draw_us"] = Counter(draw * 1e6, Counter::kAvgIterations);
    state.counters["work_layout_us"] = Counter(both * 1e6, Counter::kAvgIterations);
}
BENCHMARK(BM_CurveWorkingBesideFacts)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    MedianRuns runs(argc, argv);
    RegisterFontSubstitutions();
    // What is measured, once.
    for (const Case& c : kCases) {
        const Working w = CurveImageWorking(c.curve, c.matrix);
        std::fprintf(stderr, "%s: %zu lines\n%s\n\n", c.name, WorkingLines(w).size(), PlainText(w).c_str());
    }
    const MedianReporter& reporter = runs.Run();
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const auto* m = reporter.Find("BM_CurveWorkingBesideFacts/" + std::to_string(i),
                                      {"facts_us", "work_us", "layout_us", "draw_us", "work_layout_us"});
        if (!m) continue;
        const double work = m->at("work_us"), layout = m->at("layout_us"), facts = m->at("facts_us");
        const double both = m->at("work_layout_us");
        std::printf("%s: work %.0f us, layout %.0f us, draw %.0f us, work+layout %.0f us "
                    "(target 1000), facts %.0f us, (work+layout)/facts %.2f; medians\n",
                    kCases[i].name, work, layout, m->at("draw_us"), both, facts, facts > 0 ? both / facts : 0.0);
    }
    return 0;
}
