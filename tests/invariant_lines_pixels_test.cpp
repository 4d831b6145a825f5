// The invariant lines as a person sees them on the two paint boxes: pixels of
// the real images, drawn by the real canvas under the offscreen platform.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/toolkit/color.h"
#include "app/toolkit/paintbox.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/invariant_lines.h"
#include "plane/repaint.h"
#include "tests/support/plain_canvas.h"

namespace {

constexpr BuhinChecked kNone{false, false, false, false};
constexpr BuhinChecked kAll{true, true, true, true};
constexpr InvariantDirection kDiagonals[] = {{1, 1}, {1, -1}};

struct Scene {
    Gyoretsu m;
    float a, b, c, d;
};

class LineViews : public ::testing::Test {
protected:
    TPaintBox box1{nullptr}, box2{nullptr};
    FigureTables tables;

    LineViews() {
        for (TPaintBox* b : {&box1, &box2}) {
            b->SetBounds(0, 0, 420, 420);
            b->show();
        }
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }

    std::vector<QImage> Pass(const Scene& s, const BuhinChecked& checked,
                             std::span<const InvariantDirection> lines) {
        ZahyoHeimen_Draw(box1, box2, 20);
        Kyokusen_Dsp(box1, box2, 20, s.m, tables, checked, s.a, s.b, s.c, s.d, lines);
        return {box1.Image().copy(), box2.Image().copy()};
    }

    static TColor At(const QImage& v, int x, int y) { return FromQColor(v.pixelColor(x, y)); }
};

// The reflection in y = x keeps y = x and y = -x: on both views they run
// corner to corner through the centre, where nothing but the lines is
// orange, and each lands on itself in the transformed view.
TEST_F(LineViews, TheReflectionsTwoLinesRunCornerToCornerInOrangeOnBothViews) {
    const auto views = Pass({{0, 1, 1, 0}, 0, 1, 0, 0}, kNone, kDiagonals);
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(v == 0 ? "source view" : "transformed view");
        const QImage& img = views[v];
        for (int y = 0; y < 420; ++y)
            for (int x = 0; x < 420; ++x) {
                const bool onDiagonal = x == y || x + y == 420;
                // The unit vectors cover the lines near the centre.
                const bool nearCentre = std::abs(x - 210) <= 24 && std::abs(y - 210) <= 24;
                if (onDiagonal && !nearCentre && x > 0) {
                    ASSERT_EQ(At(img, x, y), clInvariantLine) << x << ", " << y;
                }
                if (!onDiagonal) {
                    ASSERT_NE(At(img, x, y), clInvariantLine) << x << ", " << y;
                }
            }
    }
}

// The lines lie under the figures: where the curve y = x^2 crosses y = x at
// (1, 1), the curve's colour shows.
TEST_F(LineViews, FiguresAreDrawnOverTheLines) {
    const auto views = Pass({{1, 0, 0, 1}, 0, 1, 0, 0}, {false, false, false, true}, kDiagonals);
    for (const QImage& img : views) {
        EXPECT_EQ(At(img, 231, 189), clFuchsia);
        EXPECT_EQ(At(img, 300, 120), clInvariantLine);
    }
}

// Nothing else in any view is drawn in the lines' colour, so with the lines
// off no pixel has it.
TEST_F(LineViews, WithoutTheLinesNoPixelHasTheirColour) {
    std::vector<Scene> scenes = {{{1, 0, 0, 1}, 0, 1, 0, 0},
                                 {{0, 1, 1, 0}, 0.25f, 0, -3, 0},
                                 {{2, 1, 1, 2}, 0, 0, 1, 2},
                                 {{0.5f, 0.5f, 0.5f, 0.5f}, -0.5f, 0.5f, 2, -1}};
    for (const Scene& s : scenes) {
        const auto views = Pass(s, kAll, {});
        for (const QImage& img : views)
            for (int y = 0; y < 420; ++y)
                for (int x = 0; x < 420; ++x) ASSERT_NE(At(img, x, y), clInvariantLine);
    }
}

// The paint boxes' canvas draws the lines exactly as a plain port of the
// same calls onto Qt, also in the pass after.
TEST_F(LineViews, WithLinesThePassGivesExactlyThePixelsOfAPlainPort) {
    std::vector<Scene> scenes = {{{0, 1, 1, 0}, 0, 1, 0, 0}, {{2, 1, 1, 2}, 0.25f, 0, -3, 0}};
    std::vector<std::vector<InvariantDirection>> lines = {
        {kDiagonals[0], kDiagonals[1]}, {{0, 1}, {1, 0}, {1, 3}, {3, -1}, {1, 1.6180339887}}};
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> entry(-3, 3);
    for (int i = 0; i < 20; ++i) {
        scenes.push_back({{entry(rng), entry(rng), entry(rng), entry(rng)}, 0, 1, 0, 0});
        lines.push_back({{entry(rng), entry(rng)}, {entry(rng), entry(rng)}});
    }
    PlainBox plain1, plain2;
    for (std::size_t n = 0; n < scenes.size(); ++n) {
        const Scene& s = scenes[n];
        const std::vector<InvariantDirection>& l = lines[n % lines.size()];
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message() << "scene " << n << ", pass " << round + 1);
            const auto views = Pass(s, kAll, l);
            plain1.canvas.Begin();
            plain2.canvas.Begin();
            ZahyoHeimen_Draw(plain1, plain2, 20);
            Kyokusen_Dsp(plain1, plain2, 20, s.m, tables, kAll, s.a, s.b, s.c, s.d, l);
            plain1.canvas.End();
            plain2.canvas.End();
            ASSERT_EQ(views[0], plain1.image);
            ASSERT_EQ(views[1], plain2.image);
        }
    }
}

}  // namespace
