#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plane/mapping.h"
#include "tests/support/bits.h"

namespace {

// A reference view of a given size; the mapping reads only its rectangle.
class FixedBox final : public IPaintBox {
public:
    FixedBox(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    TRect ClientRect() const override { return {0, 0, w_, h_}; }
    void SetColor(TColor) override {}
    ICanvas& Canvas() override { std::abort(); }

private:
    int w_, h_;
};

struct MappingCase {
    const char* name;
    float x, y;
    float dotX, dotY;
    double pixelX, pixelY;
};

const MappingCase kMappingCases[] = {
    {"origin", 0, 0, 210.0f, 210.0f, 210, 210},
    {"unit_x", 1, 0, 231.0f, 210.0f, 231, 210},
    {"unit_y", 0, 1, 210.0f, 189.0f, 210, 189},
    {"top_right_corner_one_past_the_view", 10, 10, 420.0f, 0.0f, 420, 0},
    {"bottom_left_corner", -10, -10, 0.0f, 420.0f, 0, 420},
    {"positive_halves_round_up", 0.5f, 0.5f, 220.5f, 199.5f, 221, 200},
    {"negative_halves_round_away_from_zero", -0.5f, -0.5f, 199.5f, 220.5f, 200, 221},
    {"left_of_the_view", -10.5f, 0, -10.5f, 210.0f, -11, 210},
    {"far_outside", 20, -20, 630.0f, 630.0f, 630, 630},
    {"triangle_apex", 2, 3.4641016f, 252.0f, 137.25386f, 252, 137},
    // -1/42 as a single lands a hair below 209.5 in extended precision,
    // which becomes exactly 209.5 when stored and then rounds up.
    {"single_storage_before_rounding", -1.0f / 42.0f, 0, 209.5f, 210.0f, 210, 210},
};

TEST(Mapping, TableOfPlanePointsGivesExactDotsAndPixels) {
    const FixedBox view(420, 420);
    for (const MappingCase& c : kMappingCases) {
        SCOPED_TRACE(c.name);
        TZahyoR P, D;
        ZahyoR(c.x, c.y, P);
        ZahyotoDot(view, 20, P, D);
        EXPECT_EQ(Bits(D.X), Bits(c.dotX));
        EXPECT_EQ(Bits(D.Y), Bits(c.dotY));
        TPoint Pt;
        ZahyoRtoPoint(D, Pt);
        EXPECT_EQ(Pt.X, c.pixelX);
        EXPECT_EQ(Pt.Y, c.pixelY);
        EXPECT_EQ(PixelPoint(view, 20, c.x, c.y), Pt);
    }
}

TEST(Mapping, MinusOneFortySecondIsBelowTheHalfInExtendedPrecision) {
    // Guards the case above: it only shows anything if the extended value is
    // really below 209.5 and the single really is 209.5.
    const float x = -1.0f / 42.0f;
    const long double extended = 420.0L * x / 20 + 420 / 2.0L;
    EXPECT_LT(extended, 209.5L);
    EXPECT_EQ(static_cast<float>(extended), 209.5f);
}

TEST(Mapping, RoundoffTakesHalvesAwayFromZero) {
    const struct {
        long double in;
        double out;
    } cases[] = {{220.5L, 221}, {2.5L, 3},     {2.4999L, 2},     {-0.4L, 0},
                 {-0.5L, -1},   {-10.5L, -11}, {0.0L, 0},        {-2.5L, -3},
                 {1e30L, 1e30}, {-3e38L, -3e38}, {4294967296.5L, 4294967297.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.in));
        EXPECT_EQ(Roundoff(c.in), c.out);
    }
}

TEST(Mapping, ReadsTheReferenceViewAtEveryConversion) {
    // An odd width puts the centre on a half pixel: the halving is a real division.
    const FixedBox odd(421, 400);
    TZahyoR D;
    ZahyotoDot(odd, 20, {0, 0}, D);
    EXPECT_EQ(D.X, 210.5f);
    EXPECT_EQ(D.Y, 200.0f);
    EXPECT_EQ(PixelPoint(odd, 20, 0, 0), (TPoint{211, 200}));
}

TEST(Mapping, FarPointsKeepTheirExactPositionOrNone) {
    const FixedBox view(420, 420);
    // Beyond the 32-bit range, but still a single: carried exactly.
    const TPoint far = PixelPoint(view, 20, 1.0e9f, -1.0e9f);
    EXPECT_EQ(far.X, static_cast<double>(static_cast<float>(21.0L * 1.0e9f + 210)));
    EXPECT_GT(far.Y, 2.0e10);
    // Beyond the single range in pixels: no position, never undefined behaviour.
    const TPoint none = PixelPoint(view, 20, 3.0e38f, 0);
    EXPECT_TRUE(std::isinf(none.X));
    EXPECT_EQ(none.Y, 210);
}

TEST(Mapping, ToSingleOverflowsExactlyAtTheRoundingBoundary) {
    const long double max = std::numeric_limits<float>::max();
    const long double halfUlp = 0x1p103L;
    EXPECT_EQ(ToSingle(max + halfUlp - 0x1p80L), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isinf(ToSingle(max + halfUlp)));
    EXPECT_TRUE(std::isinf(ToSingle(-1e39L)));
    EXPECT_LT(ToSingle(-1e39L), 0);
    EXPECT_TRUE(std::isnan(ToSingle(std::numeric_limits<long double>::quiet_NaN())));
}

}  // namespace
