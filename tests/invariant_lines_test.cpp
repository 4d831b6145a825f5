// The invariant lines in the repaint pass, as a recording canvas sees them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plane/figures.h"
#include "plane/invariant_lines.h"
#include "plane/repaint.h"
#include "tests/support/recording_canvas.h"

namespace {

using Calls = std::vector<CanvasCall>;

constexpr BuhinChecked kAll{true, true, true, true};
constexpr InvariantDirection kDiagonals[] = {{1, 1}, {1, -1}};
const Gyoretsu kSwap{0, 1, 1, 0};

struct LinesFixture : ::testing::Test {
    RecordingPaintBox source, transformed;
    FigureTables tables;

    LinesFixture() {
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }

    void Run(std::span<const InvariantDirection> lines, const BuhinChecked& checked = kAll,
             const Gyoretsu& m = kSwap) {
        source.Calls().clear();
        transformed.Calls().clear();
        Kyokusen_Dsp(source, transformed, 20, m, tables, checked, 0, 1, 0, 0, lines);
    }
};

bool Drawing(const CanvasCall& c) {
    return c.Kind == CallKind::MoveTo || c.Kind == CallKind::LineTo ||
           c.Kind == CallKind::Polygon || c.Kind == CallKind::Rectangle;
}

// The drawing calls in the invariant lines' colour, and all the others.
Calls Drawn(const Calls& calls, bool inLineColour) {
    Calls out;
    for (const CanvasCall& c : calls)
        if (Drawing(c) && (c.PenColor == clInvariantLine) == inLineColour) out.push_back(c);
    return out;
}

// Index of the first drawing call in the lines' colour, and of the first
// drawing call after the last of them.
struct Span {
    std::size_t first = 0, after = 0;
};
Span LineCalls(const Calls& calls) {
    Span s{calls.size(), 0};
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (Drawing(calls[i]) && calls[i].PenColor == clInvariantLine) {
            s.first = std::min(s.first, i);
            s.after = i + 1;
        }
    return s;
}

void ExpectSameDrawing(const Calls& a, const Calls& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].Kind, b[i].Kind);
        EXPECT_EQ(a[i].Points, b[i].Points);
        EXPECT_EQ(a[i].PenColor, b[i].PenColor);
        EXPECT_EQ(a[i].PenWidth, b[i].PenWidth);
        EXPECT_EQ(a[i].Brush, b[i].Brush);
    }
}

TEST_F(LinesFixture, TheReflectionsDiagonalsCrossBothViewsThroughTheCentreOnePixelWide) {
    Run(kDiagonals);
    for (RecordingPaintBox* view : {&source, &transformed}) {
        const Calls lines = Drawn(view->Calls(), true);
        ASSERT_EQ(lines.size(), 4u);
        // y = x from bottom left to top right, y = -x from top left to bottom
        // right, both ends 40 units out: 21 pixels a unit from the centre.
        EXPECT_EQ(lines[0].Kind, CallKind::MoveTo);
        EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{-630, 1050}}));
        EXPECT_EQ(lines[1].Kind, CallKind::LineTo);
        EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{-630, 1050}, {1050, -630}}));
        EXPECT_EQ(lines[3].Points, (std::vector<TPoint>{{-630, -630}, {1050, 1050}}));
        for (const CanvasCall& c : lines) EXPECT_EQ(c.PenWidth, 1);
    }
}

TEST_F(LinesFixture, OnTheSourceViewTheLinesComeBeforeEveryFigure) {
    Run(kDiagonals);
    const Calls& calls = source.Calls();
    const Span s = LineCalls(calls);
    ASSERT_LT(s.first, s.after);
    for (std::size_t i = 0; i < s.first; ++i) EXPECT_FALSE(Drawing(calls[i])) << i;
}

TEST_F(LinesFixture, OnTheTransformedViewTheLinesComeAfterTheGridsImageAndBeforeTheFigures) {
    Run(kDiagonals);
    const Calls& calls = transformed.Calls();
    const Span s = LineCalls(calls);
    ASSERT_LT(s.first, s.after);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!Drawing(calls[i]) || (i >= s.first && i < s.after)) continue;
        const bool grid = calls[i].PenColor == clYellow || calls[i].PenColor == clLime;
        if (i < s.first)
            EXPECT_TRUE(grid) << "call " << i << " before the lines is not the grid's image";
        else
            EXPECT_FALSE(grid) << "call " << i << " of the grid's image after the lines";
    }
}

// Everything else is drawn exactly as without the lines, with the same pens:
// the lines hand the pen back as they found it.
TEST_F(LinesFixture, WithLinesEveryOtherCallIsTheCallOfThePassWithout) {
    const Gyoretsu matrices[] = {kSwap, {2, 1, 1, 2}, {1, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 0.5f}};
    const BuhinChecked sets[] = {kAll, {false, false, false, true}, {false, false, true, false},
                                 {false, false, false, false}};
    for (const Gyoretsu& m : matrices)
        for (const BuhinChecked& checked : sets) {
            SCOPED_TRACE(m.Seibun11 + 10 * m.Seibun12);
            Run({}, checked, m);
            const Calls srcOff = source.Calls(), dstOff = transformed.Calls();
            Run(kDiagonals, checked, m);
            ExpectSameDrawing(Drawn(source.Calls(), false), Drawn(srcOff, false));
            ExpectSameDrawing(Drawn(transformed.Calls(), false), Drawn(dstOff, false));
            EXPECT_EQ(source.Calls().back().PenWidth, 1);
            EXPECT_EQ(transformed.Calls().back().PenWidth, 1);
        }
}

TEST_F(LinesFixture, ADirectionThatIsZeroOrNotFiniteDrawsNoLine) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const InvariantDirection lines[] = {{0, 0}, {inf, 1}, {1, nan}, {0, 1}};
    Run(lines);
    for (RecordingPaintBox* view : {&source, &transformed}) {
        const Calls drawn = Drawn(view->Calls(), true);
        ASSERT_EQ(drawn.size(), 2u) << "only x = 0";
        EXPECT_EQ(drawn[1].Points, (std::vector<TPoint>{{210, 1050}, {210, -630}}));
    }
}

struct SlopeCase {
    InvariantDirection line;
    int viewSize;
};

class Slopes : public ::testing::TestWithParam<SlopeCase> {};

// Whatever its slope and the view's size, a line runs through the centre
// and both its ends lie beyond the view's edges.
TEST_P(Slopes, ALineRunsThroughTheCentreFromPastOneEdgeToPastTheOther) {
    const SlopeCase& k = GetParam();
    RecordingPaintBox view(k.viewSize, k.viewSize);
    DrawInvariantLines(view.Canvas(), view, 20, std::span(&k.line, 1));
    const Calls& calls = view.Calls();
    ASSERT_EQ(calls.back().Kind, CallKind::LineTo);
    const TPoint a = calls.back().Points[0], b = calls.back().Points[1];
    const double c = k.viewSize / 2.0;
    auto outside = [&](TPoint p) {
        return p.X < 0 || p.Y < 0 || p.X >= k.viewSize || p.Y >= k.viewSize;
    };
    EXPECT_TRUE(outside(a));
    EXPECT_TRUE(outside(b));
    // The centre is within half a pixel of the segment (rounded ends), and
    // the segment points the line's way (the view's y runs downwards).
    const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
    EXPECT_LE(std::fabs(dx * (c - a.Y) - dy * (c - a.X)) / len, 0.75);
    EXPECT_NEAR(dx * -k.line.Y + dy * -k.line.X, 0,
                len * std::hypot(k.line.X, k.line.Y) * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    DirectionsAndViews, Slopes,
    ::testing::Values(SlopeCase{{1, 0}, 420}, SlopeCase{{0, -2}, 420}, SlopeCase{{1, 3}, 420},
                      SlopeCase{{-3, 1}, 420}, SlopeCase{{1, 1.6180339887}, 420},
                      SlopeCase{{1e-6, 1}, 420}, SlopeCase{{5, 7}, 840},
                      SlopeCase{{0.001, 0.002}, 300}));

}  // namespace
