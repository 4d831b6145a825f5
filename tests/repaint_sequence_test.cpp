// The drawing calls of the repaint pass, as a recording canvas sees them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plane/figures.h"
#include "plane/repaint.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

constexpr BuhinChecked kNone{false, false, false, false};
constexpr BuhinChecked kCatOnly{false, false, true, false};
constexpr BuhinChecked kCurveOnly{false, false, false, true};
constexpr BuhinChecked kAll{true, true, true, true};

struct Params {
    float a = 0, b = 1, c = 0, d = 0;  // y = x^2
    Gyoretsu m{1, 0, 0, 1};            // identity
};

struct PassFixture : ::testing::Test {
    RecordingPaintBox source, transformed;
    FigureTables tables;

    PassFixture() {
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }

    void Run(const BuhinChecked& checked, const Params& p = {}) {
        source.Calls().clear();
        transformed.Calls().clear();
        Kyokusen_Dsp(source, transformed, 20, p.m, tables, checked, p.a, p.b, p.c, p.d);
    }
};

using Calls = std::vector<CanvasCall>;

// The calls from the nth pen-colour change to `from` up to (not including)
// the next pen-colour change to `to`.
Calls Section(const Calls& calls, TColor from, TColor to, int nth = 1) {
    Calls out;
    bool in = false;
    for (const CanvasCall& c : calls) {
        if (c.Kind == CallKind::PenColor) {
            if (!in && c.PenColor == from && --nth == 0) {
                in = true;
                continue;
            }
            if (in && c.PenColor == to) break;
        }
        if (in) out.push_back(c);
    }
    return out;
}

int Count(const Calls& calls, CallKind kind) {
    int n = 0;
    for (const CanvasCall& c : calls) n += c.Kind == kind;
    return n;
}

// "M" for a move-to, "L" for a line-to, in order.
std::string Moves(const Calls& calls) {
    std::string s;
    for (const CanvasCall& c : calls) {
        if (c.Kind == CallKind::MoveTo) s += 'M';
        if (c.Kind == CallKind::LineTo) s += 'L';
    }
    return s;
}

// The target of every move-to and line-to, in order.
std::vector<TPoint> Targets(const Calls& calls) {
    std::vector<TPoint> pts;
    for (const CanvasCall& c : calls)
        if (c.Kind == CallKind::MoveTo || c.Kind == CallKind::LineTo) pts.push_back(c.Points.back());
    return pts;
}

const CanvasCall& LastOf(const Calls& calls, CallKind kind) {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->Kind == kind) return *it;
    static const CanvasCall none{kind, {}, {}, 0, 0, TBrushStyle::bsSolid};
    ADD_FAILURE() << "no such call";
    return none;
}

bool Finite(TPoint p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// The cat, stroke by stroke as it is drawn: head outline, body outline, two
// pairs of whiskers, two eyes, the mouth, the nose.
const std::string kCatMoves = "M" + std::string(10, 'L') + "M" + std::string(17, 'L') +
                              "MLML" + "MLML" + "ML" + "ML" + "MLL" + "ML";

// ---------------------------------------------------------------- figure tables

TEST(FigureTables, TriangleApexIsTheSingleNearestTwoRootThree) {
    FigureTables t;
    LoadSankaku(t);
    EXPECT_EQ(t.Sankaku[2].Y, 3.4641015529632568f);
    EXPECT_EQ(t.Sankaku[2].X, 2.0f);
}

// Under any matrix the body's ends stay on the images of the head's edges,
// so the drawing never comes apart; this holds only if both ends really lie
// on those edges.
TEST(FigureTables, CatBodyStartsAndEndsOnTheHeadOutline) {
    FigureTables t;
    NekoZahyo(t);
    auto onSegment = [](TZahyoR p, TZahyoR a, TZahyoR b) {
        const double cross = (double(b.X) - a.X) * (double(p.Y) - a.Y) -
                             (double(b.Y) - a.Y) * (double(p.X) - a.X);
        const bool between = std::fmin(a.X, b.X) <= p.X && p.X <= std::fmax(a.X, b.X) &&
                             std::fmin(a.Y, b.Y) <= p.Y && p.Y <= std::fmax(a.Y, b.Y);
        return cross == 0 && between;
    };
    EXPECT_TRUE(onSegment(t.NekoKao[9], t.NekoKao[0], t.NekoKao[1]));
    EXPECT_TRUE(onSegment(t.NekoTen[16], t.NekoKao[8], t.NekoKiten));
}

TEST(FigureTables, CatSpansMinusTwoAndAHalfToThreeAcrossAndOneAndAHalfUpAndDown) {
    FigureTables t;
    NekoZahyo(t);
    std::vector<TZahyoR> all{t.NekoKiten};
    all.insert(all.end(), std::begin(t.NekoKao), std::end(t.NekoKao));
    all.insert(all.end(), std::begin(t.NekoTen), std::end(t.NekoTen));
    float minX = 99, maxX = -99, minY = 99, maxY = -99;
    for (TZahyoR p : all) {
        minX = std::fmin(minX, p.X), maxX = std::fmax(maxX, p.X);
        minY = std::fmin(minY, p.Y), maxY = std::fmax(maxY, p.Y);
    }
    EXPECT_EQ(minX, -2.5f);
    EXPECT_EQ(maxX, 3.0f);
    EXPECT_EQ(minY, -1.5f);
    EXPECT_EQ(maxY, 1.5f);
}

// ------------------------------------------------------- source view pixel points

TEST_F(PassFixture, TriangleAndSquareCornersLandOnTheirPixelPoints) {
    Run({true, true, false, false});
    const Calls& calls = source.Calls();
    std::vector<const CanvasCall*> polygons;
    for (const CanvasCall& c : calls)
        if (c.Kind == CallKind::Polygon) polygons.push_back(&c);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0]->Points,
              (std::vector<TPoint>{{210, 210}, {294, 210}, {252, 137}}));
    EXPECT_EQ(polygons[0]->PenColor, clAqua);
    EXPECT_EQ(polygons[1]->Points,
              (std::vector<TPoint>{{252, 168}, {168, 168}, {168, 252}, {252, 252}}));
    EXPECT_EQ(polygons[1]->PenColor, clOlive);
    for (const CanvasCall* p : polygons) {
        EXPECT_EQ(p->Brush, TBrushStyle::bsClear) << "figures are outlines only";
        EXPECT_EQ(p->PenWidth, 2);
    }
}

TEST_F(PassFixture, CatPointsRoundHalvesAwayFromZero) {
    Run(kCatOnly);
    const std::vector<TPoint> pts = Targets(Section(source.Calls(), clTeal, 0xFFFFFFFF));
    ASSERT_EQ(pts.size(), 46u);
    struct Case {
        const char* what;
        int step;  // position in the drawing order
        TPoint at;
    };
    const Case cases[] = {
        {"head start (NekoKiten), 199.5 rounds to 200", 0, {231, 200}},
        {"head end back at NekoKiten", 10, {231, 200}},
        {"tip of the right ear, 178.5 rounds to 179", 5, {257, 179}},
        {"tip of the left ear", 8, {236, 179}},
        {"tip of the left whiskers, upper", 34, {221, 194}},
        {"tip of the left whiskers, lower", 36, {221, 200}},
        {"tip of the tail", 24, {158, 215}},
        {"nose, moved to", 44, {247, 197}},
        {"nose, line of length zero", 45, {247, 197}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pts[c.step], c.at);
    }
    // The head's right edge, x = 2.5, is column 263 (262.5 rounds up).
    EXPECT_EQ(pts[3].X, 263);
    EXPECT_EQ(pts[4].X, 263);
}

// ------------------------------------------------------------------- the cat

TEST_F(PassFixture, CatAloneIsTenMovesAndThirtySixLinesOnEachViewEndingInTheNose) {
    Run(kCatOnly);
    const Calls views[] = {Section(source.Calls(), clTeal, 0xFFFFFFFF),
                           Section(transformed.Calls(), clTeal, clRed)};
    for (const Calls& cat : views) {
        EXPECT_EQ(Count(cat, CallKind::MoveTo), 10);
        EXPECT_EQ(Count(cat, CallKind::LineTo), 36);
        EXPECT_EQ(Moves(cat), kCatMoves);
        const CanvasCall& nose = LastOf(cat, CallKind::LineTo);
        ASSERT_EQ(nose.Points.size(), 2u);
        EXPECT_EQ(nose.Points[0], nose.Points[1]) << "the nose is a line of length zero";
        EXPECT_EQ(nose.PenWidth, 4);
        for (const CanvasCall& c : cat)
            if (c.Kind == CallKind::LineTo && &c != &nose) {
                EXPECT_EQ(c.PenWidth, 2);
            }
    }
}

TEST_F(PassFixture, UnderTheIdentityTheCatIsDrawnOnTheSamePointsInBothViews) {
    Run(kCatOnly);
    EXPECT_EQ(Targets(Section(source.Calls(), clTeal, 0xFFFFFFFF)),
              Targets(Section(transformed.Calls(), clTeal, clRed)));
}

// ------------------------------------------------------------------ the curve

TEST_F(PassFixture, CurveIsOneMoveThenNineHundredNinetyNineLinesOnEachView) {
    Run(kCurveOnly);
    const Calls views[] = {Section(source.Calls(), clFuchsia, 0xFFFFFFFF),
                           Section(transformed.Calls(), clFuchsia, clRed, 2)};
    for (const Calls& curve : views) {
        const std::string moves = Moves(curve);
        EXPECT_EQ(moves, "M" + std::string(999, 'L'));
        for (const CanvasCall& c : curve)
            if (c.Kind == CallKind::LineTo) {
                EXPECT_EQ(c.PenColor, clFuchsia);
                EXPECT_EQ(c.PenWidth, 2);
            }
    }
}

// Never a line from wherever the canvas was left by the grid or an earlier pass.
TEST_F(PassFixture, CurveStartsWithAMoveOnBothViews) {
    Run(kAll);
    const Calls curves[] = {Section(source.Calls(), clFuchsia, clAqua),
                            Section(transformed.Calls(), clFuchsia, clAqua, 2)};
    for (const Calls& curve : curves) {
        ASSERT_FALSE(Moves(curve).empty());
        EXPECT_EQ(Moves(curve)[0], 'M');
    }
}

TEST_F(PassFixture, UnderTheIdentityTheCurveIsDrawnPointForPointAlikeInBothViews) {
    Params p;
    p.a = 0.25f, p.b = 0, p.c = -3, p.d = 0;
    Run(kCurveOnly, p);
    const auto left = Targets(Section(source.Calls(), clFuchsia, 0xFFFFFFFF));
    const auto right = Targets(Section(transformed.Calls(), clFuchsia, clRed, 2));
    ASSERT_EQ(left.size(), 1000u);
    EXPECT_EQ(left, right);
}

// y = 10^6 x spreads each abscissa over 21 million pixels per unit, so the
// recorded points show the samples themselves: running single sums of the
// step 0.039999999 starting one step right of -20, not products of it.
TEST_F(PassFixture, CurveSamplesAreRunningSingleSumsOfTheStep) {
    Params p;
    p.b = 0, p.c = 1e6f;
    Run(kCurveOnly, p);
    const auto pts = Targets(Section(source.Calls(), clFuchsia, 0xFFFFFFFF));
    ASSERT_EQ(pts.size(), 1000u);
    auto abscissa = [&](int n) { return (210.0 - pts[n - 1].Y) / 21e6; };
    EXPECT_NEAR(abscissa(1), -19.96, 1e-5);
    EXPECT_NEAR(abscissa(500), 0.0000765324, 1e-7) << "not 0: the sum drifts";
    EXPECT_NEAR(abscissa(1000), 20.000154, 5e-6) << "not 20: the sum drifts";
    // The pixel column follows the same samples.
    EXPECT_EQ(pts[0].X, -209);  // 21 * -19.96 + 210 = -209.16
    EXPECT_EQ(pts[999].X, 630);
}

// ------------------------------------------------------- the transformed view

TEST_F(PassFixture, TransformedGridIsYellowThenLimeForEachLineFromMinusTwentyUp) {
    Run(kNone);
    const Calls& calls = transformed.Calls();
    std::vector<const CanvasCall*> lines;
    for (const CanvasCall& c : calls)
        if (c.Kind == CallKind::LineTo) lines.push_back(&c);
    ASSERT_GE(lines.size(), 82u);
    for (int k = 0; k < 41; ++k) {
        const int l = k - 20;
        SCOPED_TRACE(l);
        const CanvasCall& h = *lines[2 * k];
        const CanvasCall& v = *lines[2 * k + 1];
        const double row = 210 - 21 * l, col = 210 + 21 * l;
        EXPECT_EQ(h.PenColor, clYellow);
        EXPECT_EQ(h.Points, (std::vector<TPoint>{{-210, row}, {630, row}}));
        EXPECT_EQ(v.PenColor, clLime);
        EXPECT_EQ(v.Points, (std::vector<TPoint>{{col, 630}, {col, -210}}));
        EXPECT_EQ(h.PenWidth, 2);
        EXPECT_EQ(v.PenWidth, 2);
    }
}

TEST_F(PassFixture, TransformedViewDrawsFiguresInTableOrderBetweenGridAndUnitVectors) {
    Run(kAll);
    std::vector<TColor> order;
    for (const CanvasCall& c : transformed.Calls())
        if (c.Kind == CallKind::PenColor && c.PenColor != clYellow && c.PenColor != clLime)
            order.push_back(c.PenColor);
    EXPECT_EQ(order, (std::vector<TColor>{clFuchsia, clFuchsia, clAqua, clOlive, clTeal, clRed,
                                          clBlue}));
    // The curve's colour is set again after the grid, before its first move.
    const Calls curve = Section(transformed.Calls(), clFuchsia, clAqua, 2);
    EXPECT_EQ(Moves(curve), "M" + std::string(999, 'L'));
}

TEST_F(PassFixture, SourceViewDrawsFiguresInTableOrder) {
    Run(kAll);
    std::vector<TColor> order;
    for (const CanvasCall& c : source.Calls())
        if (c.Kind == CallKind::PenColor) order.push_back(c.PenColor);
    EXPECT_EQ(order, (std::vector<TColor>{clFuchsia, clAqua, clOlive, clTeal}));
    const CanvasCall& first = source.Calls().front();
    EXPECT_EQ(first.Kind, CallKind::BrushStyle);
    EXPECT_EQ(first.Brush, TBrushStyle::bsClear);
}

TEST_F(PassFixture, UnitVectorsRunFromTheCentreOneUnitRightAndOneUnitUp) {
    Run(kNone);
    const Calls red = Section(transformed.Calls(), clRed, clBlue);
    const Calls blue = Section(transformed.Calls(), clBlue, 0xFFFFFFFF);
    EXPECT_EQ(LastOf(red, CallKind::LineTo).Points, (std::vector<TPoint>{{210, 210}, {231, 210}}));
    EXPECT_EQ(LastOf(blue, CallKind::LineTo).Points, (std::vector<TPoint>{{210, 210}, {210, 189}}));
}

struct EndCase {
    const char* what;
    BuhinChecked checked;
    int vectorWidth;
    TColor sourcePen;
};

class PassEnd : public PassFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PassEnd, UnitVectorWidthFollowsTheCatAndBothHalvesEndAtWidthOneWithClearBrush) {
    const EndCase& c = GetParam();
    Run(c.checked);
    const Calls red = Section(transformed.Calls(), clRed, clBlue);
    const Calls blue = Section(transformed.Calls(), clBlue, 0xFFFFFFFF);
    EXPECT_EQ(LastOf(red, CallKind::LineTo).PenWidth, c.vectorWidth);
    EXPECT_EQ(LastOf(blue, CallKind::LineTo).PenWidth, c.vectorWidth);
    for (RecordingPaintBox* view : {&source, &transformed}) {
        EXPECT_EQ(view->Recorder().PenWidth(), 1);
        EXPECT_EQ(view->Recorder().BrushStyle(), TBrushStyle::bsClear);
        EXPECT_EQ(LastOf(view->Calls(), CallKind::PenWidth).PenWidth, 1);
    }
    EXPECT_EQ(source.Recorder().PenColor(), c.sourcePen);
    EXPECT_EQ(transformed.Recorder().PenColor(), clBlue);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, PassEnd,
    ::testing::Values(EndCase{"nothing", kNone, 2, clFuchsia},
                      EndCase{"curve", kCurveOnly, 2, clFuchsia},
                      EndCase{"triangle and square", {true, true, false, false}, 2, clOlive},
                      EndCase{"cat", kCatOnly, 4, clTeal},
                      EndCase{"everything", kAll, 4, clTeal}),
    [](const auto& info) {
        std::string s = info.param.what;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

// ------------------------------------------------------- points without position

struct ExtremeCase {
    const char* name;
    Params p;
};

class ExtremeParams : public PassFixture, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeParams, NoPointWithoutPositionReachesACanvasAndBothHalvesStillEnd) {
    Run(kAll, GetParam().p);
    for (RecordingPaintBox* view : {&source, &transformed}) {
        for (const CanvasCall& c : view->Calls())
            for (TPoint q : c.Points) ASSERT_TRUE(Finite(q)) << q.X << ", " << q.Y;
        EXPECT_EQ(view->Recorder().PenWidth(), 1);
    }
    // A stroke interrupted by such points resumes with a move: no line joins
    // two curve samples that are not neighbours (one step is under a pixel
    // wide on the source view).
    for (const CanvasCall& c : Section(source.Calls(), clFuchsia, clAqua))
        if (c.Kind == CallKind::LineTo) {
            ASSERT_LE(std::fabs(c.Points[1].X - c.Points[0].X), 1);
        }
}

Params Extreme(float a, float b, float c, float d, Gyoretsu m) { return {a, b, c, d, m}; }

INSTANTIATE_TEST_SUITE_P(
    Values, ExtremeParams,
    ::testing::Values(
        ExtremeCase{"Seibun11_3e38", Extreme(0, 1, 0, 0, {3.0e38f, 0, 0, 1})},
        ExtremeCase{"KeisuA_1e38", Extreme(1.0e38f, 1, 0, 0, {1, 0, 0, 1})},
        ExtremeCase{"matrix_99999999",
                    Extreme(0, 1, 0, 0, {99999999.f, 99999999.f, 99999999.f, 99999999.f})},
        ExtremeCase{"all_eight_99999999",
                    Extreme(99999999.f, 99999999.f, 99999999.f, 99999999.f,
                            {99999999.f, 99999999.f, 99999999.f, 99999999.f})},
        ExtremeCase{"largest_singles", Extreme(3.4e38f, -3.4e38f, 3.4e38f, -3.4e38f,
                                               {3.4e38f, -3.4e38f, -3.4e38f, 3.4e38f})},
        ExtremeCase{"infinities", Extreme(kInf, 1, 0, 0, {kInf, 0, 0, -kInf})},
        ExtremeCase{"not_a_number", Extreme(kNaN, 1, 0, kNaN, {kNaN, kNaN, 0, 1})}),
    [](const auto& info) { return std::string(info.param.name); });

// With x multiplied by 2*10^38 the image stays in the single range only
// while |x| < 1.70: the cat loses its right-hand parts and every stroke that
// runs through them is split, each piece starting with a move of its own.
TEST_F(PassFixture, CatStrokesThroughPointsWithoutPositionSplitIntoPieces) {
    Params p;
    p.m = {2e38f, 0, 0, 1};
    Run(kCatOnly, p);
    const Calls cat = Section(transformed.Calls(), clTeal, clRed);
    const std::string head = "ML" "MLLL";          // Kao1..5 lost
    const std::string body = "M" + std::string(9, 'L') + "M" "MLL";  // Kao9, Ten10, 12, 13 lost
    const std::string whiskers = "MLML";           // right pair lost, left pair kept
    const std::string eyes = "ML";                 // right eye lost
    const std::string mouth = "M";                 // only its left end is left
    EXPECT_EQ(Moves(cat), head + body + whiskers + eyes + mouth);  // and no nose
    // The nose still set the width, which the unit vectors keep.
    const Calls blue = Section(transformed.Calls(), clBlue, 0xFFFFFFFF);
    EXPECT_EQ(LastOf(blue, CallKind::LineTo).PenWidth, 4);
}

// x * 10^38 keeps the images with |x| < 3.4: the triangle's corner at x = 4
// is lost, so of its outline only the edge from the apex back to the origin
// is left; the square's corners are far off but all have a position.
TEST_F(PassFixture, OutlineWithACornerWithoutPositionKeepsOnlyTheEdgesAwayFromIt) {
    Params p;
    p.m = {1e38f, 0, 0, 1};
    Run({true, true, false, false}, p);
    const Calls triangle = Section(transformed.Calls(), clAqua, clOlive);
    EXPECT_EQ(Count(triangle, CallKind::Polygon), 0);
    EXPECT_EQ(Moves(triangle), "ML");
    const CanvasCall& edge = LastOf(triangle, CallKind::LineTo);
    EXPECT_EQ(edge.Points[1], (TPoint{210, 210}));  // ends at the image of the origin
    EXPECT_EQ(edge.Points[0].Y, 137);              // from the apex
    const Calls square = Section(transformed.Calls(), clOlive, clRed);
    ASSERT_EQ(Count(square, CallKind::Polygon), 1);
    EXPECT_EQ(LastOf(square, CallKind::Polygon).Points.size(), 4u);
}

// Every image of this matrix lies on y = x, the pixel line x + y = 420. The
// far ends, up to 8.4e10 pixels out, keep that exactly; stored as singles
// they would stray from it by up to thousands of pixels.
TEST_F(PassFixture, FarImagesKeepTheirExactPixelPositions) {
    const float big = 99999999.0f;
    Params p;
    p.m = {big, big, big, big};
    Run(kAll, p);
    double farthest = 0;
    for (const CanvasCall& c : transformed.Calls())
        for (TPoint q : c.Points) {
            ASSERT_EQ(q.X + q.Y, 420) << q.X << ", " << q.Y;
            farthest = std::fmax(farthest, std::fabs(q.X));
        }
    EXPECT_GT(farthest, 8e10);
}

// ---------------------------------------------------------------- arithmetic

TEST(Arithmetic, CurveValueIsEvaluatedInExtendedPrecisionAndStoredAsSingle) {
    // a is a hair above a third: a*3 rounds to exactly 1 in single steps, so
    // single arithmetic gives a*27 - 9 = 0, while the extended sum keeps the
    // excess until the final rounding.
    const float a = 1.0f / 3.0f, x = 3.0f;
    const long double exact = ((static_cast<long double>(a) * x) * x) * x - 9.0L;
    const float viaSingles = ((a * x) * x) * x - 9.0f;
    ASSERT_NE(static_cast<float>(exact), viaSingles) << "the case does not tell the two apart";
    EXPECT_EQ(KyokusenY(a, 0, 0, -9.0f, x), static_cast<float>(exact));
    EXPECT_NE(KyokusenY(a, 0, 0, -9.0f, x), 0.0f);
}

TEST(Arithmetic, MatrixImageOverflowingTheSingleRangeHasNoPosition) {
    const TZahyoR r = GyoretsuImage({3.0e38f, 0, 0, 1}, 20, 5);
    EXPECT_TRUE(std::isinf(r.X));
    EXPECT_EQ(r.Y, 5.0f);
    const TZahyoR s = GyoretsuImage({0.5f, 0.25f, -1, 2}, 3, 4);
    EXPECT_EQ(s.X, 2.5f);
    EXPECT_EQ(s.Y, 5.0f);
}

}  // namespace
