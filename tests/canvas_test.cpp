/*
 * Draws lines, rectangles and polygons through TCanvas on a 420 by 420 image and checks the pixels
 * that come out. The fixture tests share one white image, one canvas and its pen state, and their
 * pixel reads go through a helper that flushes the canvas first. They cover dots, borders, fills,
 * far-off coordinates and points that are infinite or not a number. The last test needs no
 * fixture: it sends the same random strokes to a TCanvas and a PlainCanvas and compares the two
 * images pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "app/toolkit/canvas.h"
#include "app/toolkit/color.h"
#include "tests/support/plain_canvas.h"

namespace {

struct CanvasFixture : ::testing::Test {
    // Declared before the canvas, which is built on it. Members are destroyed in reverse order, so
    // the image and the counter outlive the canvas that refers to them.
    QImage image{420, 420, QImage::Format_RGB32};
    int draws = 0;
    TCanvas canvas{image, [this] { ++draws; }};

    // A QImage made from a size alone has undefined pixels, so the tests need this fill before
    // they can tell drawn from untouched.
    CanvasFixture() { image.fill(Qt::white); }

    TColor At(int x, int y) {
        canvas.Flush();
        return FromQColor(image.pixelColor(x, y));
    }
    // Rows of column x that hold colour c.
    std::vector<int> RowsIn(int x, TColor c) {
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (At(x, y) == c) rows.push_back(y);
        return rows;
    }
    int Count(TColor c) {
        // Only exact matches count; a blended shade of c does not.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += At(x, y) == c;
        return n;
    }
};

TEST_F(CanvasFixture, ZeroLengthLineWiderThanOneIsARoundDotOfThePenWidth) {
    canvas.SetPenColor(clTeal);
    canvas.SetPenWidth(4);
    canvas.MoveTo({100, 100});
    canvas.LineTo({100, 100});
    // Both ranges start inverted, so a maxX still at -1 after the scan means that no teal pixel
    // was found.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 90; y < 110; ++y)
        for (int x = 90; x < 110; ++x)
            if (At(x, y) == clTeal) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "nothing drawn";
    EXPECT_EQ(maxX - minX + 1, 4);
    EXPECT_EQ(maxY - minY + 1, 4);
    // A box four pixels wide has no middle column: 98 to 101 sums to 199 and 99 to 102 to 201,
    // both accepted, while 97 to 100 sums to 197 and fails.
    EXPECT_LE(std::abs(minX + maxX - 200), 1);  // centred on the point
    EXPECT_LE(std::abs(minY + maxY - 200), 1);
    // Round, not square: the corners of its box stay white.
    EXPECT_EQ(At(minX, minY), clWhite);
    EXPECT_EQ(At(maxX, maxY), clWhite);
    EXPECT_EQ(canvas.PenPos(), (TPoint{100, 100}));
}

TEST_F(CanvasFixture, ZeroLengthLineOfWidthOneDrawsNothing) {
    // Neither pen colour nor width is set here, so this relies on a new canvas having a black pen
    // of width 1.
    canvas.MoveTo({50, 50});
    canvas.LineTo({50, 50});
    EXPECT_EQ(Count(clBlack), 0);
}

TEST_F(CanvasFixture, RectangleOverTheClientRectOutlinesItsBorderPixels) {
    // On red, the white found inside later can only come from the brush, whose colour is left at
    // its default.
    image.fill(Qt::red);
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetPenColor(clSilver);
    canvas.Rectangle({0, 0, 420, 420});
    // The right and bottom bounds are exclusive: 420 puts the last border pixel at 419. The values
    // 1 and 418 check the border right beside the corners.
    for (int i : {0, 1, 200, 418, 419}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(0, i), clSilver);
        EXPECT_EQ(At(419, i), clSilver);
        EXPECT_EQ(At(i, 0), clSilver);
        EXPECT_EQ(At(i, 419), clSilver);
    }
    EXPECT_EQ(At(1, 1), clWhite);
    EXPECT_EQ(At(418, 418), clWhite);
    EXPECT_EQ(At(210, 210), clWhite);
}

TEST_F(CanvasFixture, ClearBrushPolygonIsAClosedOutlineOnly) {
    image.fill(Qt::red);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetPenColor(clOlive);
    canvas.SetPenWidth(2);
    // The list starts at the top right and ends at the bottom right, so the edge at x = 252 exists
    // only if Polygon joins the last point to the first.
    const TPoint square[] = {{252, 168}, {168, 168}, {168, 252}, {252, 252}};
    canvas.Polygon(square);
    EXPECT_EQ(At(210, 210), FromQColor(Qt::red));  // inside untouched
    EXPECT_EQ(At(210, 168), clOlive);              // top edge
    EXPECT_EQ(At(252, 210), clOlive);              // closing edge
    // A solid brush fills it.
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetBrushColor(clAqua);
    canvas.Polygon(square);
    EXPECT_EQ(At(210, 210), clAqua);
}

TEST_F(CanvasFixture, PenBrushAndPositionAreKeptBetweenCalls) {
    canvas.SetPenColor(clRed);
    canvas.SetPenWidth(3);
    canvas.MoveTo({10, 100});
    canvas.Flush();  // a paint in between must not lose anything
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.LineTo({200, 100});
    canvas.LineTo({200, 300});
    EXPECT_EQ(canvas.PenColor(), clRed);
    EXPECT_EQ(canvas.PenWidth(), 3);
    EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::bsClear);
    EXPECT_EQ(canvas.PenPos(), (TPoint{200, 300}));
    EXPECT_EQ(At(10, 100), clRed);
    EXPECT_EQ(At(100, 100), clRed);
    EXPECT_EQ(At(100, 101), clRed);  // width 3
    EXPECT_EQ(At(100, 99), clRed);
    EXPECT_EQ(At(200, 250), clRed);
    EXPECT_EQ(At(100, 103), clWhite);
    EXPECT_GT(draws, 0);
}

// Segments whose ends lie far outside the image, up to and beyond the 32-bit
// range: what shows must be the visible part of the true line.
struct FarSegment {
    // Point a must lie left of b: the test divides by b.X - a.X and takes a as the left end when
    // it skips columns.
    const char* name;
    TPoint a, b;
    int width;
};

const FarSegment kFarSegments[] = {
    {"width2_across_32bit_range", {-2e9, 5}, {2e9, 405}, 2},
    {"width1_steep_diagonal", {-1e9, -2147483000}, {1e9, 2147483000}, 1},
    {"beyond_32bit_range", {-1e30, 200}, {1e30, 220}, 2},
    {"one_end_far_one_inside", {100, 100}, {1e12, 1e12 + 50}, 2},
    {"width1_moderately_far", {-40000, 0}, {40000, 420}, 1},
};

TEST_F(CanvasFixture, FarOffSegmentsDrawTheirVisiblePartOnTheTrueLine) {
    for (const FarSegment& s : kFarSegments) {
        SCOPED_TRACE(s.name);
        image.fill(Qt::white);
        canvas.SetPenColor(clBlue);
        canvas.SetPenWidth(s.width);
        // The timed span includes the flush, so work put off until then counts against the limit
        // too.
        const auto start = std::chrono::steady_clock::now();
        canvas.MoveTo(s.a);
        canvas.LineTo(s.b);
        canvas.Flush();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
        // In the first case the slope is 400 / 4e9 = 1e-7, which puts the line at about y = 205 in
        // column 200.
        const double slope = (s.b.Y - s.a.Y) / (s.b.X - s.a.X);
        int columns = 0;
        for (int x = 0; x < 420; ++x) {
            const double trueY = s.a.Y + (x - s.a.X) * slope;
            // Near the top and bottom the image edge may cut the stroke, so those columns are not
            // judged.
            if (trueY < 2 || trueY > 417) continue;
            if (s.a.X > x || s.b.X < x) continue;
            ++columns;
            const std::vector<int> rows = RowsIn(x, clBlue);
            ASSERT_FALSE(rows.empty()) << "column " << x << " true y " << trueY;
            // The allowance is 2 rows for width 1 and 2.5 for width 2. The steep diagonal needs
            // it, as it climbs about 2.1 rows within one column.
            for (int y : rows) EXPECT_NEAR(y, trueY, 1.5 + s.width / 2.0) << "column " << x;
        }
        // Without this, a segment whose columns were all skipped would pass unchecked.
        EXPECT_GT(columns, 0);
    }
}

TEST_F(CanvasFixture, VerticalLineFromFarAboveToFarBelowCoversEveryRow) {
    // A vertical line has no slope for the table test to divide by, hence its own test.
    canvas.MoveTo({100, -2147483000.0});
    canvas.LineTo({100, 2147483000.0});
    EXPECT_EQ(RowsIn(100, clBlack).size(), 420u);
}

TEST_F(CanvasFixture, SegmentsWhollyPastAnEdgeDrawNothingButMoveThePen) {
    canvas.SetPenWidth(2);
    canvas.MoveTo({-500, 10});
    canvas.LineTo({-100, 400});
    // Starts at (-100, 400) only if the unseen line before it moved the pen. From (-500, 10) this
    // line would be above the image by x = 0 and leave no black pixel.
    canvas.LineTo({500, -300});  // crosses the view
    EXPECT_EQ(canvas.PenPos(), (TPoint{500, -300}));
    EXPECT_GT(Count(clBlack), 0);
}

TEST_F(CanvasFixture, PointsWithoutPositionEndTheStroke) {
    const double inf = std::numeric_limits<double>::infinity();
    canvas.SetPenWidth(2);
    canvas.MoveTo({10, 10});
    canvas.LineTo({inf, 10});
    // Were the infinite point merely ignored, this would draw a diagonal from (10, 10) and the
    // count would not be 0.
    canvas.LineTo({400, 400});  // no line from an infinite point
    canvas.MoveTo({10, 400});
    canvas.LineTo({std::nan(""), 0});
    EXPECT_EQ(Count(clBlack), 0);
}

// Wide pens: the canvas draws round caps and joins its own cheaper way where
// the pixels cannot tell. Random strokes of every kind it meets (sharp and
// gentle turns, steps of one pixel, reversals, dots, ends on and off the
// image), in three colours over each other, must give exactly the pixels of
// Qt's own round pen.
TEST(WidePens, StrokesGiveExactlyThePixelsOfQtsRoundCapsAndJoins) {
    // The fixed seed repeats the same strokes on every run with a given standard library.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> start(-40, 460), shortStep(-3, 3), longStep(-60, 60),
        length(1, 14), kind(0, 3);
    const TColor colours[] = {clFuchsia, clTeal, clRed};
    for (int width : {2, 3, 4, 5, 6, 8, 10, 12, 16}) {
        for (int picture = 0; picture < 12; ++picture) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", picture " << picture);
            QImage mine(420, 420, QImage::Format_RGB32), plain(420, 420, QImage::Format_RGB32);
            mine.fill(Qt::white);
            plain.fill(Qt::white);
            {
                TCanvas a(mine, nullptr);
                PlainCanvas b(plain);
                b.Begin();
                for (ICanvas* c : {static_cast<ICanvas*>(&a), static_cast<ICanvas*>(&b)})
                    c->SetPenWidth(width);
                for (int stroke = 0; stroke < 20; ++stroke) {
                    // Braces evaluate left to right, so X takes its random number before Y.
                    TPoint p{double(start(rng)), double(start(rng))};
                    std::vector<TPoint> points{p};
                    // Kind 0 takes short steps only, kind 1 alternates starting with a short one,
                    // and kinds 2 and 3 take long steps only.
                    const int n = length(rng), k = kind(rng);
                    for (int i = 0; i < n; ++i) {
                        // Short steps turn sharply and often; a repeated point is a dot.
                        const bool small = k == 0 || (k == 1 && i % 2 == 0);
                        p.X += small ? shortStep(rng) : longStep(rng);
                        p.Y += small ? shortStep(rng) : longStep(rng);
                        points.push_back(p);
                    }
                    // The points are complete before either canvas draws, so both get the same
                    // stroke and neither uses up random numbers.
                    for (ICanvas* c : {static_cast<ICanvas*>(&a), static_cast<ICanvas*>(&b)}) {
                        c->SetPenColor(colours[stroke % 3]);
                        c->MoveTo(points[0]);
                        for (std::size_t i = 1; i < points.size(); ++i) c->LineTo(points[i]);
                    }
                }
                // Both canvases must finish before the images are compared.
                a.Flush();
                b.End();
            }
            int differ = 0;
            for (int y = 0; y < 420; ++y)
                for (int x = 0; x < 420; ++x) differ += mine.pixel(x, y) != plain.pixel(x, y);
            ASSERT_EQ(differ, 0);
        }
    }
}

}  // namespace
