// What a person sees on the two paint boxes after a repaint pass: pixels of
// the real images, drawn by the real canvas under the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <random>
#include <vector>

#include "app/toolkit/color.h"
#include "app/toolkit/paintbox.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/repaint.h"
#include "tests/support/form_fixture.h"
#include "tests/support/plain_canvas.h"

namespace {

constexpr BuhinChecked kAll{true, true, true, true};

struct Params {
    float a = 0, b = 1, c = 0, d = 0;
    Gyoretsu m{1, 0, 0, 1};
};

bool PlainGrid(TColor c) { return c == clWhite || c == clSilver || c == clBlack; }

struct Pixel {
    int x, y;
};

class ViewsFixture : public ::testing::Test {
protected:
    TPaintBox box1{nullptr}, box2{nullptr};
    FigureTables tables;
    QImage view1, view2;

    ViewsFixture() {
        // A hidden widget gets its size only when shown.
        for (TPaintBox* b : {&box1, &box2}) {
            b->SetBounds(0, 0, 420, 420);
            b->show();
        }
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }

    // One whole pass: the grid of both views, then the figures.
    void Pass(const BuhinChecked& checked, const Params& p = {}) {
        ZahyoHeimen_Draw(box1, box2, 20);
        Kyokusen_Dsp(box1, box2, 20, p.m, tables, checked, p.a, p.b, p.c, p.d);
        view1 = box1.Image().copy();
        view2 = box2.Image().copy();
    }

    static TColor At(const QImage& v, int x, int y) { return FromQColor(v.pixelColor(x, y)); }

    static std::vector<Pixel> Where(const QImage& v, const std::function<bool(TColor)>& pred) {
        std::vector<Pixel> out;
        for (int y = 0; y < v.height(); ++y)
            for (int x = 0; x < v.width(); ++x)
                if (pred(At(v, x, y))) out.push_back({x, y});
        return out;
    }
    static int Count(const QImage& v, TColor c) {
        return static_cast<int>(Where(v, [c](TColor p) { return p == c; }).size());
    }
};

int Differences(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A pen point (x, y) is a pixel corner: a 2-pixel line through it covers the
// pixels x-1 and x, y-1 and y.
void ExpectBlock(const QImage& v, TPoint p, TColor c) {
    for (int dy = -1; dy <= 0; ++dy)
        for (int dx = -1; dx <= 0; ++dx) {
            const int x = static_cast<int>(p.X) + dx, y = static_cast<int>(p.Y) + dy;
            EXPECT_EQ(FromQColor(v.pixelColor(x, y)), c) << "at " << x << ", " << y;
        }
}

// ------------------------------------------------------------ figure pixels

struct FigurePoint {
    const char* what;
    BuhinChecked checked;
    TPoint at;
    TColor color;
    bool right = true;  // false where the unit vectors cover it on the right
};

TEST_F(ViewsFixture, FigurePointsShowInTheFigureColourOnBothViews) {
    const BuhinChecked triangle{true, false, false, false}, square{false, true, false, false},
        cat{false, false, true, false};
    const FigurePoint cases[] = {
        {"triangle, origin corner", triangle, {210, 210}, clAqua, false},
        {"triangle, right corner", triangle, {294, 210}, clAqua},
        {"triangle, apex", triangle, {252, 137}, clAqua},
        {"square, top right", square, {252, 168}, clOlive},
        {"square, top left", square, {168, 168}, clOlive},
        {"square, bottom left", square, {168, 252}, clOlive},
        {"square, bottom right", square, {252, 252}, clOlive},
        {"cat, NekoKiten", cat, {231, 200}, clTeal},
        {"cat, right ear", cat, {257, 179}, clTeal},
        {"cat, left ear", cat, {236, 179}, clTeal},
        {"cat, head's right edge", cat, {263, 195}, clTeal},
        {"cat, upper left whisker tip", cat, {221, 194}, clTeal},
        {"cat, lower left whisker tip", cat, {221, 200}, clTeal},
        {"cat, tail tip", cat, {158, 215}, clTeal},
    };
    for (const FigurePoint& c : cases) {
        SCOPED_TRACE(c.what);
        Pass(c.checked);
        ExpectBlock(view1, c.at, c.color);
        if (c.right) ExpectBlock(view2, c.at, c.color);
    }
}

TEST_F(ViewsFixture, NoseIsARoundDotFourPixelsAcrossCentredOnItsPoint) {
    Pass({false, false, true, false});
    for (const QImage* v : {&view1, &view2}) {
        // The nose's neighbourhood, clear of the eyes and the mouth.
        int minX = 999, maxX = -1, minY = 999, maxY = -1, n = 0;
        for (int y = 192; y <= 200; ++y)
            for (int x = 244; x <= 249; ++x)
                if (At(*v, x, y) == clTeal) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                    ++n;
                }
        // Centred on the corner (247, 197).
        EXPECT_EQ(minX, 245);
        EXPECT_EQ(maxX, 248);
        EXPECT_EQ(minY, 195);
        EXPECT_EQ(maxY, 198);
        EXPECT_LT(n, 16) << "round, not square";
    }
}

TEST_F(ViewsFixture, TriangleAndSquareAreOutlinesWithTheGridVisibleInside) {
    Pass({true, true, false, false});
    // Inside the triangle, above the square: the plain grid on the left, the
    // transformed grid (lime over x = 2, yellow over y = 3) on the right;
    // white in between.
    EXPECT_EQ(At(view1, 252, 160), clSilver);
    EXPECT_EQ(At(view1, 250, 147), clSilver);
    EXPECT_EQ(At(view1, 255, 155), clWhite);
    EXPECT_EQ(At(view2, 252, 160), clLime);
    EXPECT_EQ(At(view2, 250, 147), clYellow);
    EXPECT_EQ(At(view2, 255, 155), clWhite);
    // Inside the square: the axes and grid crossings, white between them.
    EXPECT_EQ(At(view1, 200, 210), clBlack);
    EXPECT_EQ(At(view1, 180, 189), clSilver);
    EXPECT_EQ(At(view1, 180, 200), clWhite);
    EXPECT_EQ(At(view2, 180, 200), clWhite);
}

// Under the identity every figure lies on the same pixels in both views,
// but for where the unit vectors, drawn last, cover it on the right.
TEST_F(ViewsFixture, UnderTheIdentityEachFigureCoversTheSamePixelsInBothViews) {
    struct Case {
        const char* what;
        BuhinChecked checked;
        TColor color;
    };
    const Case cases[] = {
        {"curve", {false, false, false, true}, clFuchsia},
        {"triangle", {true, false, false, false}, clAqua},
        {"square", {false, true, false, false}, clOlive},
        {"cat", {false, false, true, false}, clTeal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pass(c.checked);
        int shown = 0, differ = 0;
        for (int y = 0; y < 420; ++y)
            for (int x = 0; x < 420; ++x) {
                const TColor right = At(view2, x, y);
                if (right == clRed || right == clBlue) continue;
                const bool left = At(view1, x, y) == c.color;
                shown += left;
                differ += left != (right == c.color);
            }
        EXPECT_GT(shown, 50);
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(ViewsFixture, UncheckingAFigureRemovesItFromBothViews) {
    struct Case {
        const char* what;
        BuhinChecked without;
        TColor color;
    };
    const Case cases[] = {
        {"triangle", {false, true, true, true}, clAqua},
        {"square", {true, false, true, true}, clOlive},
        {"cat", {true, true, false, true}, clTeal},
        {"curve", {true, true, true, false}, clFuchsia},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pass(kAll);
        EXPECT_GT(Count(view1, c.color), 0);
        EXPECT_GT(Count(view2, c.color), 0);
        Pass(c.without);
        EXPECT_EQ(Count(view1, c.color), 0);
        EXPECT_EQ(Count(view2, c.color), 0);
    }
}

TEST_F(ViewsFixture, AfterAPassWithTheCatTheNextGridIsOnePixelWide) {
    Pass(kAll);
    // The zero matrix keeps the transformed grid off the plain one.
    Params collapse;
    collapse.m = {0, 0, 0, 0};
    Pass({false, false, false, false}, collapse);
    // The silver line x = 1 is one column wide on both views.
    for (const QImage* v : {&view1, &view2}) {
        EXPECT_EQ(At(*v, 230, 100), clWhite);
        EXPECT_EQ(At(*v, 231, 100), clSilver);
        EXPECT_EQ(At(*v, 232, 100), clWhite);
    }
}

// ------------------------------------------------------------------ matrices

TEST_F(ViewsFixture, DoublingMatrixDoublesFiguresAndSpacesGridImagesTwoUnitsApart) {
    Params p;
    p.m = {2, 0, 0, 2};
    Pass(kAll, p);
    ExpectBlock(view2, {378, 210}, clAqua);  // (4, 0) -> (8, 0)
    ExpectBlock(view2, {294, 65}, clAqua);   // apex -> (4, 6.93)
    ExpectBlock(view2, {126, 126}, clOlive);
    ExpectBlock(view2, {294, 294}, clOlive);
    // y = 2 (l = 1) and x = 2 reach from edge to edge; y = 1 and x = 1 of the
    // plain grid show between them.
    for (int edge : {2, 417}) {
        EXPECT_EQ(At(view2, edge, 167), clYellow);
        EXPECT_EQ(At(view2, 251, edge), clLime);
    }
    EXPECT_EQ(At(view2, 5, 189), clSilver);
    EXPECT_EQ(At(view2, 231, 405), clSilver);
}

TEST_F(ViewsFixture, ZeroMatrixCollapsesEverythingOntoTheCentre) {
    Params p;
    p.m = {0, 0, 0, 0};
    Pass(kAll, p);
    int stray = 0;
    for (Pixel q : Where(view2, [](TColor c) { return !PlainGrid(c); }))
        stray += std::abs(q.x - 210) > 3 || std::abs(q.y - 210) > 3;
    EXPECT_EQ(stray, 0);
    // The image of (0, 1), a dot at the origin, is drawn last.
    EXPECT_EQ(At(view2, 209, 209), clBlue);
    EXPECT_EQ(At(view2, 210, 210), clBlue);
}

// On the view, the plane's line y = x is the pixel line x + y = 420.
TEST_F(ViewsFixture, RankOneMatrixPutsEveryImageOnTheDiagonal) {
    Params p;
    p.m = {1, 1, 1, 1};
    Pass(kAll, p);
    int stray = 0;
    for (Pixel q : Where(view2, [](TColor c) { return !PlainGrid(c); }))
        stray += std::abs(q.x + q.y - 420) > 4;
    EXPECT_EQ(stray, 0);
    for (int x : {20, 110, 300, 400}) EXPECT_FALSE(PlainGrid(At(view2, x, 420 - x - 1))) << x;
}

TEST_F(ViewsFixture, QuarterMatrixShrinksTheGridImageToMinusFiveToFive) {
    Params p;
    p.m = {0.25f, 0, 0, 0.25f};
    Pass({false, false, false, false}, p);
    // The image spans pixels 105 to 315 (+-5 units); beyond it, with room
    // for the pen, only the plain grid shows.
    int outside = 0, inside = 0;
    for (Pixel q : Where(view2, [](TColor c) { return c == clYellow || c == clLime; })) {
        const bool in = q.x >= 103 && q.x <= 316 && q.y >= 103 && q.y <= 316;
        (in ? inside : outside)++;
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(At(view2, 150, 209), clYellow);  // the image of the x-axis
    EXPECT_EQ(At(view2, 60, 210), clBlack);    // the plain axis beyond it
}

// ------------------------------------------------------- against a plain port

// The paint boxes' canvas leaves out, trims and replaces calls wherever the
// pixels cannot tell (segments that miss the view, caps beyond it, gentle
// joins, bands across it); the same pass drawn by a plain port of the calls
// onto Qt must give the very same images, also in the pass after.
TEST_F(ViewsFixture, PassGivesExactlyThePixelsOfAPlainPortOfItsCalls) {
    const float c30 = static_cast<float>(std::cos(std::numbers::pi / 6)),
                s30 = static_cast<float>(std::sin(std::numbers::pi / 6));
    std::vector<Params> scenes = {
        {0, 1, 0, 0, {1, 0, 0, 1}},
        {0.25f, 0, -3, 0, {c30, -s30, s30, c30}},
        {0, 1, 0, 0, {1, 0, 0, -1}},
        {0.25f, 0, -3, 0, {1, 2, 0.5f, 1}},
        {0, 1, 0, 0, {2, 0, 0, 2}},
        {-0.5f, 0.5f, 2, -1, {0.25f, 0, 0, 0.25f}},
        {0, 1, 0, 0, {0, 0, 0, 0}},
        {0, 0, 0, 0, {-1, 0.5f, 3, -0.25f}},
    };
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> entry(-3, 3), coefficient(-1, 1);
    for (int i = 0; i < 40; ++i)
        scenes.push_back({coefficient(rng) / 4, coefficient(rng), coefficient(rng) * 4,
                          coefficient(rng) * 8,
                          {entry(rng), entry(rng), entry(rng), entry(rng)}});
    PlainBox plain1, plain2;
    int n = 0;
    for (const Params& p : scenes)
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message() << "scene " << n << ", pass " << round + 1);
            Pass(kAll, p);
            plain1.canvas.Begin();
            plain2.canvas.Begin();
            ZahyoHeimen_Draw(plain1, plain2, 20);
            Kyokusen_Dsp(plain1, plain2, 20, p.m, tables, kAll, p.a, p.b, p.c, p.d);
            plain1.canvas.End();
            plain2.canvas.End();
            ASSERT_EQ(Differences(view1, plain1.image), 0);
            ASSERT_EQ(Differences(view2, plain2.image), 0);
            n += round;
        }
}

// ----------------------------------------------------------- extreme values

// The true curve, sampled as the pass samples it but mapped in double
// precision without rounding: the pixel positions of its 1000 points.
std::vector<QPointF> TrueCurve(const Params& p) {
    std::vector<QPointF> pts;
    float x = -20;
    const float step = 40.0f / 1000.0f;
    for (int n = 0; n < 1000; ++n) {
        x = x + step;
        const double X = x;
        const double y = ((double(p.a) * X) * X) * X + (double(p.b) * X) * X + p.c * X + p.d;
        pts.push_back({21.0 * X + 210.0, 210.0 - 21.0 * y});
    }
    return pts;
}

// Distance from q to the segment a-b. The ends may lie 10^35 pixels out, so
// the distance to the line comes from the cross product, whose rounding
// error shrinks with the segment's length, never from a projected point.
double Distance(QPointF q, QPointF a, QPointF b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double qx = q.x() - a.x(), qy = q.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    const double dot = dx * qx + dy * qy;
    if (len2 == 0 || dot <= 0) return std::hypot(qx, qy);
    if (dot >= len2) return std::hypot(q.x() - b.x(), q.y() - b.y());
    return std::fabs(dx * qy - dy * qx) / std::sqrt(len2);
}

double DistanceToPolyline(QPointF q, const std::vector<QPointF>& line) {
    double best = INFINITY;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (std::isfinite(line[i - 1].y()) && std::isfinite(line[i].y()))
            best = std::min(best, Distance(q, line[i - 1], line[i]));
    return best;
}

TEST_F(ViewsFixture, HugeCubicCoefficientDrawsOnlyTheCurvesTrueLine) {
    Params p;
    p.a = 1.0e38f;
    Pass({false, false, false, true}, p);
    const std::vector<QPointF> truth = TrueCurve(p);
    // Near x = 0 the curve runs almost vertically through the whole view.
    const auto fuchsia = Where(view1, [](TColor c) { return c == clFuchsia; });
    ASSERT_GT(fuchsia.size(), 400u);
    for (Pixel q : fuchsia)
        ASSERT_LT(DistanceToPolyline({q.x + 0.5, q.y + 0.5}, truth), 2.0) << q.x << ", " << q.y;
    // And it is drawn where the true line crosses a few rows.
    for (int row : {5, 100, 210, 300, 414}) {
        SCOPED_TRACE(row);
        double col = NAN;
        for (std::size_t i = 1; i < truth.size(); ++i) {
            const QPointF a = truth[i - 1], b = truth[i];
            if ((a.y() - row) * (b.y() - row) <= 0 && a.y() != b.y()) {
                col = a.x() + (b.x() - a.x()) * ((row - a.y()) / (b.y() - a.y()));
                break;
            }
        }
        ASSERT_TRUE(std::isfinite(col));
        const int c = static_cast<int>(std::floor(col));
        EXPECT_TRUE(At(view1, c, row) == clFuchsia || At(view1, c - 1, row) == clFuchsia ||
                    At(view1, c + 1, row) == clFuchsia)
            << "near column " << col;
    }
    // The transformed view, under the identity, shows the same.
    for (int row : {5, 100, 300, 414})
        EXPECT_TRUE(At(view2, 209, row) == clFuchsia || At(view2, 210, row) == clFuchsia) << row;
}

// x' = 3e38 x leaves the single range for |x| > 1.13 and puts every other
// image but those with x = 0 some 10^39 pixels out: what shows is the image
// of the y-axis (column 210), the image of (0, 1), and, as horizontal lines,
// the images that run from x = 0 out to the side: the curve and the image of
// (1, 0) along y = 0, and the cat's edges from its points (0, -0.5) and
// (0, 1.25).
TEST_F(ViewsFixture, HugeMatrixEntryStretchesImagesIntoTheirTrueHorizontalLines) {
    Params p;
    p.m = {3.0e38f, 0, 0, 1};
    Pass(kAll, p);
    struct Band {
        TColor color;
        int top, bottom;
    };
    // Rows of a line of the given width through the pixel corner of y.
    auto rows = [](TColor c, double y, int width) {
        const int r = static_cast<int>(std::lround(210 - 21 * y));
        return Band{c, r - width / 2, r + width / 2 - 1};
    };
    // The unit vectors are 4 wide after the cat.
    const Band bands[] = {rows(clFuchsia, 0, 2), rows(clRed, 0, 4), rows(clTeal, -0.5, 2),
                          rows(clTeal, 1.25, 2)};
    int stray = 0;
    for (Pixel q : Where(view2, [](TColor c) { return !PlainGrid(c); })) {
        if (q.x >= 208 && q.x <= 211) continue;  // the vertical images
        bool on = false;
        for (const Band& b : bands)
            on = on || (At(view2, q.x, q.y) == b.color && q.y >= b.top && q.y <= b.bottom);
        stray += !on;
    }
    EXPECT_EQ(stray, 0);
    for (int row : {0, 100, 300, 419}) EXPECT_EQ(At(view2, 209, row), clLime) << row;
    EXPECT_EQ(At(view2, 209, 200), clBlue);
    EXPECT_EQ(At(view2, 50, 209), clFuchsia);
    EXPECT_EQ(At(view2, 300, 209), clRed);
    EXPECT_EQ(At(view2, 50, 220), clTeal);
    EXPECT_EQ(At(view2, 300, 220), clTeal);
    EXPECT_EQ(At(view2, 300, 183), clTeal);
    EXPECT_NE(At(view2, 50, 183), clTeal) << "that edge's other end has no position";
    // The source view is untouched by the matrix.
    EXPECT_GT(Count(view1, clFuchsia), 0);
    EXPECT_GT(Count(view1, clTeal), 0);
}

// With every matrix entry 99999999 (10^8 as a single) each image lies on
// y = x, tens of billions of pixels out at the ends, beyond the 32-bit range.
TEST_F(ViewsFixture, EightDigitMatrixDrawsEverythingOnTheTrueDiagonal) {
    const float big = 99999999.0f;
    Params matrixOnly;
    matrixOnly.m = {big, big, big, big};
    Params everything{big, big, big, big, {big, big, big, big}};
    for (const Params& p : {matrixOnly, everything}) {
        Pass(kAll, p);
        int stray = 0;
        const auto drawn = Where(view2, [](TColor c) { return !PlainGrid(c); });
        for (Pixel q : drawn) stray += std::abs(q.x + q.y - 420) > 3;
        EXPECT_EQ(stray, 0);
        // The diagonal shows from corner to corner.
        for (int x : {1, 60, 150, 280, 418}) {
            SCOPED_TRACE(x);
            const int y = 420 - x;
            EXPECT_TRUE(!PlainGrid(At(view2, x, y)) || !PlainGrid(At(view2, x, y - 1)) ||
                        !PlainGrid(At(view2, x - 1, y)));
        }
    }
}

// ------------------------------------------------------------ the window

// The real window after its activation reset: y = x^2, the identity, the
// curve box checked, the tables loaded.
class WindowViews : public FormFixture {
protected:
    static TColor At(TPaintBox* box, int x, int y) {
        return FromQColor(box->Image().pixelColor(x, y));
    }
    static int Count(TPaintBox* box, TColor c) {
        const QImage& v = box->Image();
        int n = 0;
        for (int y = 0; y < v.height(); ++y)
            for (int x = 0; x < v.width(); ++x) n += FromQColor(v.pixelColor(x, y)) == c;
        return n;
    }
    // Pixels of colour c on the left that are not c on the right, and the
    // other way round, leaving out what the unit vectors cover on the right.
    int Mismatches(TColor c) {
        const QImage left = form->PaintBox1->Image().copy(), right = form->PaintBox2->Image().copy();
        int n = 0;
        for (int y = 0; y < 420; ++y)
            for (int x = 0; x < 420; ++x) {
                const TColor r = FromQColor(right.pixelColor(x, y));
                if (r == clRed || r == clBlue) continue;
                n += (FromQColor(left.pixelColor(x, y)) == c) != (r == c);
            }
        return n;
    }
};

TEST_F(WindowViews, ClickingAFigureBoxDrawsItOnBothViewsAndClickingAgainRemovesIt) {
    struct Case {
        const char* what;
        TCheckBox* TVarnok_Form::*box;
        TColor color;
        bool atStart;
    };
    const Case cases[] = {
        {"triangle", &TVarnok_Form::CBxBuhin1, clAqua, false},
        {"square", &TVarnok_Form::CBxBuhin2, clOlive, false},
        {"cat", &TVarnok_Form::CBxBuhin3, clTeal, false},
        {"curve", &TVarnok_Form::CBxBuhin4, clFuchsia, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCheckBox* box = form->*c.box;
        ASSERT_EQ(box->Checked(), c.atStart);
        for (int click = 0; click < 2; ++click) {
            Click(box);
            const bool shown = box->Checked();
            ASSERT_NE(shown, c.atStart == (click == 0)) << "the click did not toggle the box";
            EXPECT_EQ(Count(form->PaintBox1, c.color) > 0, shown);
            EXPECT_EQ(Count(form->PaintBox2, c.color) > 0, shown);
        }
    }
}

TEST_F(WindowViews, AfterTheResetEachCheckedFigureCoversTheSamePixelsOnBothViews) {
    EXPECT_GT(Count(form->PaintBox1, clFuchsia), 500) << "the parabola from the start";
    EXPECT_EQ(Mismatches(clFuchsia), 0);
    Click(form->CBxBuhin1);
    Click(form->CBxBuhin2);
    Click(form->CBxBuhin3);
    for (TColor c : {clFuchsia, clAqua, clOlive, clTeal}) {
        SCOPED_TRACE(c);
        EXPECT_GT(Count(form->PaintBox1, c), 50);
        EXPECT_EQ(Mismatches(c), 0);
    }
    // The unit vectors are 4 pixels wide with the cat: the red one covers
    // rows 208 to 211 just right of the centre.
    for (int row = 208; row <= 211; ++row) EXPECT_EQ(At(form->PaintBox2, 220, row), clRed) << row;
}

}  // namespace
