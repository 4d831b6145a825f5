// The views drawn at device pixels: at the screen's device pixel ratio (this
// suite runs once as it is and once each under QT_SCALE_FACTOR=2, 1.5 and
// 1.25) and at the window's zoom (100 % and 150 % here). Whatever the device scale s,
// every line is as wide as round(w * s) device pixels for the pass's width w,
// stands where the mapping of the device-sized view puts it, and shows only
// the pass's own colours; the canvas gives exactly the pixels of a plain
// QPainter port drawn at that size.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/toolkit/color.h"
#include "app/toolkit/paintbox.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/mapping.h"
#include "plane/repaint.h"
#include "tests/support/plain_canvas.h"

namespace {

constexpr int kHaba = 20;
constexpr BuhinChecked kNone{false, false, false, false};
constexpr BuhinChecked kAll{true, true, true, true};

const float kCos30 = static_cast<float>(std::cos(std::numbers::pi / 6));
const float kSin30 = static_cast<float>(std::sin(std::numbers::pi / 6));

struct Params {
    float a = 0, b = 1, c = 0, d = 0;
    Gyoretsu m{1, 0, 0, 1};
};

int Scaled(int width, double s) { return std::max(1, static_cast<int>(std::floor(width * s + 0.5))); }

// A line of device width w through the pixel corner p covers the w pixels
// from p - w/2 on.
int FirstCovered(double p, int w) { return static_cast<int>(p) - w / 2; }

class DeviceScale : public ::testing::TestWithParam<double> {
protected:
    TPaintBox box1{nullptr}, box2{nullptr};
    FigureTables tables;
    QImage view1, view2;
    double s = 1;  // device pixels per layout pixel
    int W = 420;   // the views' width in device pixels

    DeviceScale() {
        const double zoom = GetParam();
        const int side = static_cast<int>(std::lround(420 * zoom));
        for (TPaintBox* b : {&box1, &box2}) {
            b->SetZoom(zoom);
            b->SetBounds(0, 0, side, side);
            b->show();  // a hidden widget gets its size only when shown
        }
        s = box1.DeviceScale();
        W = box1.Width();
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }

    void Pass(const BuhinChecked& checked, const Params& p = {}) {
        ZahyoHeimen_Draw(box1, box2, kHaba);
        Kyokusen_Dsp(box1, box2, kHaba, p.m, tables, checked, p.a, p.b, p.c, p.d);
        view1 = box1.Image().copy();
        view2 = box2.Image().copy();
    }

    // The device pixel place of the plane point (x, y) on the views.
    TPoint Place(float x, float y) const { return PixelPoint(box1, kHaba, x, y); }

    static TColor At(const QImage& v, int x, int y) { return FromQColor(v.pixelColor(x, y)); }

    // Runs of colour c along row y: (first column, length).
    static std::vector<std::pair<int, int>> RunsInRow(const QImage& v, int y, TColor c) {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < v.width(); ++x) {
            if (At(v, x, y) != c) continue;
            if (!runs.empty() && runs.back().first + runs.back().second == x)
                ++runs.back().second;
            else
                runs.push_back({x, 1});
        }
        return runs;
    }
    static std::vector<int> RowsIn(const QImage& v, int x, TColor c) {
        std::vector<int> rows;
        for (int y = 0; y < v.height(); ++y)
            if (At(v, x, y) == c) rows.push_back(y);
        return rows;
    }
};

std::string ZoomName(const ::testing::TestParamInfo<double>& info) {
    return "Zoom" + std::to_string(static_cast<int>(std::lround(info.param * 100)));
}

INSTANTIATE_TEST_SUITE_P(Zooms, DeviceScale, ::testing::Values(1.0, 1.5), ZoomName);

TEST_P(DeviceScale, ViewsAreTheBoxesSizeInDevicePixels) {
    EXPECT_LE(std::fabs(W - 420 * s), 0.5);
    EXPECT_EQ(box1.Height(), W);
    Pass(kNone);
    EXPECT_EQ(view1.size(), QSize(W, W));
    EXPECT_EQ(view2.size(), QSize(W, W));
}

// Every grid line of the source view, crossed by a row between two
// horizontal lines: silver (black for the axis) runs of round(s) pixels, one
// per line, each where the mapping of the device-sized view puts it; on the
// transformed view, under the identity, the lime images of width round(2s)
// over them.
TEST_P(DeviceScale, EveryGridLineHasTheScaledWidthAtItsScaledPlace) {
    Pass(kNone);
    const int thin = Scaled(1, s), wide = Scaled(2, s);
    // Below the x-axis: the image of (0, 1) runs upwards from the origin.
    const int row = static_cast<int>(Place(0, -0.5f).Y);
    std::vector<std::pair<int, int>> lines;
    for (TColor c : {clSilver, clBlack})
        for (auto run : RunsInRow(view1, row, c)) lines.push_back(run);
    std::sort(lines.begin(), lines.end());
    // The view shows x from -10 to 10: x = -10 and x = 10 run along its
    // outline, the 19 lines between cross it.
    std::vector<std::pair<int, int>> inner;
    for (auto run : lines)
        if (run.first > thin && run.first + run.second < W - thin) inner.push_back(run);
    ASSERT_EQ(inner.size(), 19u);
    for (int i = -9; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const double p = Place(static_cast<float>(i), 0).X;
        EXPECT_EQ(inner[static_cast<std::size_t>(i + 9)],
                  (std::pair<int, int>{FirstCovered(p, thin), thin}));
        // The place is the layout's place, scaled by the view's device size
        // (s itself where 420 s is whole).
        EXPECT_LE(std::fabs(p - W / 420.0 * (210 + 21 * i)), 0.5 + 1e-9);
        EXPECT_EQ(At(view1, static_cast<int>(p), row), i == 0 ? clBlack : clSilver);
    }
    const auto limes = RunsInRow(view2, row, clLime);
    std::vector<std::pair<int, int>> expected;
    for (int i = -9; i <= 9; ++i)
        expected.push_back({FirstCovered(Place(static_cast<float>(i), 0).X, wide), wide});
    std::vector<std::pair<int, int>> innerLimes;
    for (auto run : limes)
        if (run.first > wide && run.first + run.second < W - wide) innerLimes.push_back(run);
    EXPECT_EQ(innerLimes, expected);
}

// The unit vectors from the origin, round(2s) wide, round(4s) after the cat.
TEST_P(DeviceScale, UnitVectorsHaveTheScaledWidthFromTheScaledOrigin) {
    struct Case {
        const char* what;
        BuhinChecked checked;
        int width;
    };
    const Case cases[] = {{"no figure", kNone, 2}, {"the cat", {false, false, true, false}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pass(c.checked);
        const int w = Scaled(c.width, s);
        const TPoint o = Place(0, 0), e1 = Place(1, 0), e2 = Place(0, 1);
        // Halfway along (1, 0): the red rows; halfway up (0, 1): the blue columns.
        const int midX = static_cast<int>((o.X + e1.X) / 2);
        std::vector<int> rows;
        for (int k = 0; k < w; ++k) rows.push_back(FirstCovered(o.Y, w) + k);
        EXPECT_EQ(RowsIn(view2, midX, clRed), rows);
        const int midY = static_cast<int>((o.Y + e2.Y) / 2);
        const auto blue = RunsInRow(view2, midY, clBlue);
        EXPECT_EQ(blue, (std::vector<std::pair<int, int>>{{FirstCovered(o.X, w), w}}));
        EXPECT_LE(std::fabs(o.X - W / 420.0 * 210), 0.5 + 1e-9);
    }
}

// The triangle's and the square's corners at their device places (the
// layout's places scaled), covered by the round join of the widened pen on
// both views.
TEST_P(DeviceScale, FigureCornersSitAtTheScaledPlacesWithTheScaledWidth) {
    struct Case {
        const char* what;
        BuhinChecked checked;
        TZahyoR at;
        TColor color;
    };
    const BuhinChecked triangle{true, false, false, false}, square{false, true, false, false};
    std::vector<Case> cases;
    for (TZahyoR corner : tables.Sankaku) cases.push_back({"triangle", triangle, corner, clAqua});
    for (TZahyoR corner : tables.Seihokei) cases.push_back({"square", square, corner, clOlive});
    const int w = Scaled(2, s);
    const PlainBox layoutView;  // 420 x 420: the places at scale 1
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " (" << c.at.X << ", " << c.at.Y << ")");
        Pass(c.checked);
        const TPoint p = Place(c.at.X, c.at.Y);
        const TPoint layout = PixelPoint(layoutView, kHaba, c.at.X, c.at.Y);
        // Both places are rounded: half a pixel at each scale.
        const double k = W / 420.0;
        EXPECT_LE(std::fabs(p.X - k * layout.X), 0.5 * (1 + k) + 1e-9);
        EXPECT_LE(std::fabs(p.Y - k * layout.Y), 0.5 * (1 + k) + 1e-9);
        // On the right the unit vectors, drawn last, cover the origin.
        const bool origin = c.at.X == 0 && c.at.Y == 0;
        // Every pixel whose centre is within the pen's half width of the
        // corner (the round join's disc).
        const double r = w / 2.0 - 0.25;
        for (const QImage* v : {&view1, &view2}) {
            if (origin && v == &view2) continue;
            int inDisc = 0;
            for (int y = static_cast<int>(p.Y) - w; y <= static_cast<int>(p.Y) + w; ++y)
                for (int x = static_cast<int>(p.X) - w; x <= static_cast<int>(p.X) + w; ++x) {
                    if (std::hypot(x + 0.5 - p.X, y + 0.5 - p.Y) > r) continue;
                    ++inDisc;
                    ASSERT_EQ(At(*v, x, y), c.color) << "at " << x << ", " << y;
                }
            EXPECT_GE(inDisc, 4);
        }
    }
}

// No antialiasing and no stretching anywhere: only the pass's own colours.
TEST_P(DeviceScale, NoIntermediateColoursAppear) {
    const std::set<TColor> palette{clWhite, clSilver, clBlack, clYellow, clLime, clFuchsia,
                                   clAqua,  clOlive,  clTeal,  clRed,    clBlue};
    Params rotation{0.25f, 0, -3, 0, {kCos30, -kSin30, kSin30, kCos30}};
    Pass(kAll, rotation);
    for (const QImage* v : {&view1, &view2}) {
        int stray = 0;
        for (int y = 0; y < W; ++y)
            for (int x = 0; x < W; ++x) stray += !palette.count(At(*v, x, y));
        EXPECT_EQ(stray, 0);
    }
}

// The curve is drawn at device pixels: the scale-1 picture enlarged block by
// block differs from it along the curve (for s != 1), while a plain port
// drawn at the device size gives the very same pixels.
TEST_P(DeviceScale, CurveIsDrawnAtDevicePixelsNotAsEnlargedBlocks) {
    Params cubic{0.25f, 0, -3, 0, {kCos30, -kSin30, kSin30, kCos30}};
    Pass({false, false, false, true}, cubic);
    PlainBox small1, small2;
    small1.canvas.Begin();
    small2.canvas.Begin();
    ZahyoHeimen_Draw(small1, small2, kHaba);
    Kyokusen_Dsp(small1, small2, kHaba, cubic.m, tables, {false, false, false, true}, cubic.a,
                 cubic.b, cubic.c, cubic.d);
    small1.canvas.End();
    small2.canvas.End();
    const QImage blocks = small1.image.scaled(W, W, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int curve = 0, differ = 0;
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            const bool mine = At(view1, x, y) == clFuchsia;
            curve += mine;
            differ += mine != (At(blocks, x, y) == clFuchsia);
        }
    EXPECT_GT(curve, static_cast<int>(1000 * s));
    if (s != 1)
        EXPECT_GT(differ, curve / 10) << "the curve looks like the small picture enlarged";
    else
        EXPECT_EQ(differ, 0);
}

int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The canvas's shortcuts (segments that miss the view, caps beyond it, bevel
// joins, bands across it, the round dot, the outline) stay exact at every
// device scale: the plain port with the same widened pens, on images of the
// same device size, draws the same pixels.
TEST_P(DeviceScale, PassGivesExactlyThePixelsOfAPlainPortAtTheDeviceSize) {
    std::vector<Params> scenes = {
        {0, 1, 0, 0, {1, 0, 0, 1}},
        {0.25f, 0, -3, 0, {kCos30, -kSin30, kSin30, kCos30}},
        {0, 1, 0, 0, {1, 0, 0, -1}},
        {0.25f, 0, -3, 0, {1, 2, 0.5f, 1}},
        {0, 1, 0, 0, {2, 0, 0, 2}},
        {-0.5f, 0.5f, 2, -1, {0.25f, 0, 0, 0.25f}},
        {0, 1, 0, 0, {0, 0, 0, 0}},
        {0, 0, 0, 0, {-1, 0.5f, 3, -0.25f}},
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> entry(-3, 3), coefficient(-1, 1);
    for (int i = 0; i < 16; ++i)
        scenes.push_back({coefficient(rng) / 4, coefficient(rng), coefficient(rng) * 4,
                          coefficient(rng) * 8,
                          {entry(rng), entry(rng), entry(rng), entry(rng)}});
    PlainBox plain1(W, s), plain2(W, s);
    int n = 0;
    for (const Params& p : scenes) {
        SCOPED_TRACE(testing::Message() << "scene " << n++);
        Pass(kAll, p);
        plain1.canvas.Begin();
        plain2.canvas.Begin();
        ZahyoHeimen_Draw(plain1, plain2, kHaba);
        Kyokusen_Dsp(plain1, plain2, kHaba, p.m, tables, kAll, p.a, p.b, p.c, p.d);
        plain1.canvas.End();
        plain2.canvas.End();
        ASSERT_EQ(Differences(view1, plain1.image), 0);
        ASSERT_EQ(Differences(view2, plain2.image), 0);
    }
}

// What the box shows on the screen is its image, pixel for pixel.
TEST_P(DeviceScale, TheCopyToTheScreenIsOneToOne) {
    Params rotation{0.25f, 0, -3, 0, {kCos30, -kSin30, kSin30, kCos30}};
    Pass(kAll, rotation);
    const QImage shown = box2.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(W, W));
    EXPECT_EQ(Differences(shown, view2), 0);
}

}  // namespace
