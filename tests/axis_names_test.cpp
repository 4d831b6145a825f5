// The names and the scale of the axes a worksheet's views carry: every text
// where a student looks for it, and none cut by the view's edge.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "plane/axis_names.h"
#include "tests/support/fixed_text_measure.h"
#include "tests/support/recording_canvas.h"

namespace {

struct Case {
    int zahyoHaba;
    int viewSize;
    int step;
    int size;
    // Strictly inside: width 20 has its edges at ±10, so step 2 ends at 8 and step 1 at 9; width 7
    // has them at ±3.5 and ends at 3.
    int last;  // the largest number written, by hand: inside ±ZahyoHaba／2
};

class AxisNames : public ::testing::TestWithParam<Case> {};

TEST_P(AxisNames, EachNumberStandsAtItsGridLineAndEveryTextIsInsideTheView) {
    const Case c = GetParam();
    RecordingPaintBox view(c.viewSize, c.viewSize);
    FixedTextMeasure measure;
    DrawAxisNames(view, c.zahyoHaba, c.step, c.size, 0x123456, measure);
    // Pixels for one unit. A view of 420 for a width of 20 gives 21, with the centre at 210, so x
    // = 2 lies at pixel 252.
    const double perUnit = static_cast<double>(c.viewSize) / c.zahyoHaba;
    const double centre = c.viewSize / 2.0;

    // Counts each text as written and, for numbers, also under a key with its axis such as "x 2"
    // or "y -4". The keys with an axis can't collide with the plain names "x" and "y".
    std::map<std::string, int> seen;
    for (const CanvasCall& call : view.Calls()) {
        ASSERT_EQ(call.Kind, CallKind::Text) << "only texts, pen and brush left alone";
        const TextExtent e = measure.Measure(call.Text, call.Style);
        // The point is the left end of the baseline: the text reaches Advance to the right, Ascent
        // up and Descent down.
        const TPoint b = call.Points.at(0);
        SCOPED_TRACE(call.Text + " at " + std::to_string(b.X) + ", " + std::to_string(b.Y));
        EXPECT_EQ(call.Style.Color, 0x123456u);
        EXPECT_EQ(call.Style.Size, c.size);
        EXPECT_EQ(call.Style.Face, TTextFace::Serif);
        EXPECT_GE(b.X, 0);
        EXPECT_LE(b.X + e.Advance, c.viewSize);
        EXPECT_GE(b.Y - e.Ascent, 0);
        EXPECT_LE(b.Y + e.Descent, c.viewSize);
        const bool name = call.Text == "x" || call.Text == "y" || call.Text == "O";
        EXPECT_EQ(call.Style.Italic, name);
        if (call.Text == "O") {
            EXPECT_LT(b.X + e.Advance, centre);
            EXPECT_GT(b.Y - e.Ascent, centre);
        } else if (call.Text == "x") {
            EXPECT_GT(b.X, c.viewSize - 2 * e.Advance - c.size) << "at the right end";
            EXPECT_LT(b.Y + e.Descent, centre) << "above the axis";
        } else if (call.Text == "y") {
            EXPECT_LT(b.Y, 2 * e.Ascent + c.size) << "at the top";
            EXPECT_GT(b.X, centre) << "right of the axis";
        } else {
            // The minus sign drawn is not the ASCII hyphen, and std::stoi can't read it. Its bytes
            // are cut off, however many they are, and the sign is put back by the factor.
            const bool negative = call.Text.rfind("−", 0) == 0;
            const int k = std::stoi(call.Text.substr(negative ? std::string("−").size() : 0)) *
                          (negative ? -1 : 1);
            EXPECT_EQ(k % c.step, 0);
            EXPECT_LE(std::abs(k), c.last);
            EXPECT_NE(k, 0);
            // A number doesn't say which axis it belongs to, so its place decides: centred within
            // a pixel of the line x = k it is the x axis's, otherwise it must pass as the y
            // axis's.
            if (std::fabs(b.X + e.Advance / 2 - (centre + k * perUnit)) <= 1.0) {
                // Centred on the line x = k: under the x axis, a gap below it.
                EXPECT_GT(b.Y - e.Ascent, centre);
                EXPECT_LT(b.Y - e.Ascent, centre + c.size);
                ++seen["x " + std::to_string(k)];
            } else {
                // Left of the y axis, centred on the line y = k.
                EXPECT_LT(b.X + e.Advance, centre);
                // The middle of the text lies half of Ascent minus Descent above the baseline.
                // Pixels grow downwards, so y = k is at centre minus k times the unit.
                EXPECT_NEAR(b.Y - (e.Ascent - e.Descent) / 2, centre - k * perUnit, 1.0);
                ++seen["y " + std::to_string(k)];
            }
        }
        ++seen[call.Text];
    }
    EXPECT_EQ(seen["x"], 1);
    EXPECT_EQ(seen["y"], 1);
    EXPECT_EQ(seen["O"], 1);
    // Each last is a multiple of its step, so the walk from -last meets 0, which is skipped, and
    // ends exactly on last.
    for (int k = -c.last; k <= c.last; k += c.step) {
        if (k == 0) continue;
        EXPECT_EQ(seen["x " + std::to_string(k)], 1) << k;
        EXPECT_EQ(seen["y " + std::to_string(k)], 1) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, AxisNames,
                         ::testing::Values(Case{20, 420, 2, 11, 8}, Case{20, 420, 1, 9, 9},
                                           Case{20, 840, 2, 22, 8}, Case{10, 420, 1, 14, 4},
                                           Case{7, 300, 1, 12, 3}));

TEST(AxisNamesWithoutScale, NoStepOrNoUnitDrawsNothing) {
    FixedTextMeasure measure;
    for (const auto& [zahyoHaba, step] : {std::pair{20, 0}, std::pair{0, 2}, std::pair{20, -1}}) {
        RecordingPaintBox view;
        DrawAxisNames(view, zahyoHaba, step, 11, clBlack, measure);
        EXPECT_TRUE(view.Calls().empty()) << zahyoHaba << ", " << step;
    }
}

}  // namespace
