// The double shortcuts of the mapping's formulas against the formulas in the
// x87 format (the hardware on the desktop, entry/extended.h's rounding on
// wasm): whenever a shortcut gives a single, it is that one to the bit; next
// to a rounding boundary it gives none; and on the values a repaint meets it
// nearly always gives one. Through the public functions, the cases where it
// gives none still come out as the x87 format has them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "entry/extended.h"
#include "plane/mapping.h"
#include "plane/quick_extended.h"
#include "plane/repaint.h"
#include "tests/support/bits.h"

namespace {

// A reference view whose rectangle ends at right and whose width is width;
// the mapping reads nothing else.
class FixedBox final : public IPaintBox {
public:
    FixedBox(int right, int width) : right_(right), width_(width) {}
    int Width() const override { return width_; }
    int Height() const override { return width_; }
    TRect ClientRect() const override { return {0, 0, right_, right_}; }
    void SetColor(TColor) override {}
    ICanvas& Canvas() override { std::abort(); }

private:
    int right_, width_;
};

using extended::Add;
using extended::Div;
using extended::Mul;

float MappedX87(int extent, float p, int zahyoHaba, int size) {
    return ToSingle(Add(Div(static_cast<long double>(extent) * p, zahyoHaba),
                        static_cast<long double>(size) / 2.0L));
}

float ImageX87(float m1, float x, float m2, float y) {
    return ToSingle(Add(static_cast<long double>(m1) * x, static_cast<long double>(m2) * y));
}

float CubicX87(float a, float b, float c, float d, float x) {
    const long double X = x;
    return ToSingle(Add(Add(Add(Mul(Mul(a * X, X), X), Mul(b * X, X)), c * X), d));
}

// Singles of the kinds the window meets and of no kind at all: whole numbers
// and halves, fractions and roots as the keypad gives them, the sine of every
// whole degree, the curve's abscissae, extremes, and random bit patterns.
std::vector<float> Operands() {
    std::vector<float> v;
    for (int i = -40; i <= 40; ++i) {
        v.push_back(static_cast<float>(i));
        v.push_back(static_cast<float>(i) + 0.5f);
    }
    for (int n = 1; n <= 12; ++n)
        for (int k = -12; k <= 12; ++k) v.push_back(static_cast<float>(k) / static_cast<float>(n));
    for (int k = 1; k <= 12; ++k) {
        v.push_back(std::sqrt(static_cast<float>(k)));
        v.push_back(-std::sqrt(static_cast<float>(k)) / 2.0f);
    }
    for (int deg = 0; deg < 360; ++deg) v.push_back(static_cast<float>(std::sin(deg * 3.14159265358979323846 / 180)));
    float x = -10.0f;
    for (int n = 0; n < 1000; n += 7) {
        for (int s = 0; s < 7; ++s) x = x + 0.02f;
        v.push_back(x);
    }
    const float extremes[] = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                              -std::numeric_limits<float>::max(), 16777216.0f, 2147483648.0f, 1e30f};
    v.insert(v.end(), std::begin(extremes), std::end(extremes));
    std::mt19937 random(20261220);
    for (int i = 0; i < 300; ++i) {
        float f;
        do f = FromBits(static_cast<std::uint32_t>(random())); while (!std::isfinite(f));
        v.push_back(f);
    }
    return v;
}

TEST(QuickExtended, MappedSingleIsTheX87ResultWheneverItGivesOne) {
    const std::vector<float> ps = Operands();
    long given = 0, all = 0;
    for (const int extent : {420, 419, 525, 630, 735, 787, 840, 1260, 1 << 20})
        for (const int zahyoHaba : {1, 3, 7, 10, 20, 100, -4})
            for (const float p : ps) {
                const std::optional<float> quick =
                    quick_extended::MappedSingle(extent, p, zahyoHaba, extent);
                ++all;
                if (!quick) continue;
                ++given;
                ASSERT_EQ(Bits(*quick), Bits(MappedX87(extent, p, zahyoHaba, extent)))
                    << extent << "*" << p << "/" << zahyoHaba;
            }
    EXPECT_GT(given, all * 99 / 100) << given << " of " << all;
}

TEST(QuickExtended, ImageAndCubicAreTheX87ResultsWheneverTheyGiveOne) {
    const std::vector<float> v = Operands();
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, v.size() - 1);
    long given = 0, all = 0;
    for (int i = 0; i < 400000; ++i) {
        const float m1 = v[pick(random)], x = v[pick(random)], m2 = v[pick(random)], y = v[pick(random)];
        const float d = v[pick(random)];
        ++all;
        if (const std::optional<float> q = quick_extended::ImageSingle(m1, x, m2, y)) {
            ++given;
            ASSERT_EQ(Bits(*q), Bits(ImageX87(m1, x, m2, y))) << m1 << " " << x << " " << m2 << " " << y;
        }
        if (const std::optional<float> q = quick_extended::CubicSingle(m1, m2, y, d, x)) {
            ASSERT_EQ(Bits(*q), Bits(CubicX87(m1, m2, y, d, x)))
                << m1 << " " << m2 << " " << y << " " << d << " at " << x;
        }
    }
    EXPECT_GT(given, all * 99 / 100) << given << " of " << all;
}

TEST(QuickExtended, RoundoffOfASingleIsTheExtendedOne) {
    // Every 4099th bit pattern, which walks through every exponent.
    for (std::uint64_t b = 0; b < (1ull << 32); b += 4099) {
        const float f = FromBits(static_cast<std::uint32_t>(b));
        const double quick = quick_extended::RoundoffSingle(f), slow = Roundoff(f);
        if (std::isnan(slow)) {
            ASSERT_TRUE(std::isnan(quick)) << f;
        } else {
            ASSERT_EQ(quick, slow) << f;
            ASSERT_EQ(std::signbit(quick), std::signbit(slow)) << f;
        }
    }
    for (const float f : {0.5f, -0.5f, 1.5f, -2.5f, 8388607.5f, -8388607.5f, 0.49999997f, 4503599627370496.0f})
        EXPECT_EQ(quick_extended::RoundoffSingle(f), Roundoff(f)) << f;
}

// Results that land exactly halfway between two singles, or a hair beside
// such a point. Exact in double, the tie is the x87 format's as well and
// goes to the even single. Rounded in double onto the tie, the shortcut must
// step aside, and the public functions still give what the x87 format gives.
TEST(QuickExtended, NextToARoundingBoundaryTheShortcutStepsAside) {
    const float half = 0x1p-24f;  // half a unit of 1 in single
    // 1 + 2^-24, exact: the even neighbour, 1.
    EXPECT_EQ(quick_extended::ImageSingle(1.0f, 1.0f, half, 1.0f), std::optional<float>(1.0f));
    EXPECT_EQ(quick_extended::MappedSingle(2, 0x1p-25f, 1, 2), std::optional<float>(1.0f));

    // 1 + 2^-24 - 2^-70 rounds onto the tie in double.
    const float m2 = 0x1p-24f * (1 + 0x1p-23f), y = 1 - 0x1p-23f;
    EXPECT_FALSE(quick_extended::ImageSingle(1.0f, 1.0f, m2, y));
    const TZahyoR image = GyoretsuImage(Gyoretsu{1.0f, m2, 0.0f, 1.0f}, 1.0f, y);
    EXPECT_EQ(Bits(image.X), Bits(ImageX87(1.0f, 1.0f, m2, y)));

    // 97 · 172961·2^36 = 2^60 + 2^36, halfway between two singles; the half
    // size 1 is lost in double but not in the x87 format, which rounds up.
    const float p = 172961.0f * 0x1p36f;
    EXPECT_FALSE(quick_extended::MappedSingle(97, p, 1, 2));
    EXPECT_EQ(Bits(MappedX87(97, p, 1, 2)), Bits(0x1p60f + 0x1p37f));
    const FixedBox box(97, 2);
    TZahyoR dot;
    ZahyotoDot(box, 1, TZahyoR{p, 0.0f}, dot);
    EXPECT_EQ(Bits(dot.X), Bits(0x1p60f + 0x1p37f));

    // The curve: c·x + d = 1 + 2^-24, which the shortcut leaves to the x87 path.
    EXPECT_FALSE(quick_extended::CubicSingle(0, 0, half, 1.0f, 1.0f));
    EXPECT_EQ(Bits(KyokusenY(0, 0, half, 1.0f, 1.0f)), Bits(1.0f));

    // A hair above the tie (2^-47) the shortcut still answers, and rounds up.
    const float above = 0x1p-24f + 0x1p-47f;
    const std::optional<float> up = quick_extended::ImageSingle(1.0f, 1.0f, above, 1.0f);
    ASSERT_TRUE(up);
    EXPECT_EQ(Bits(*up), Bits(1.0f + 0x1p-23f));
    EXPECT_EQ(Bits(*up), Bits(ImageX87(1.0f, 1.0f, above, 1.0f)));
}

TEST(QuickExtended, NotFiniteValues) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(quick_extended::MappedSingle(420, inf, 10, 420), std::optional<float>(inf));
    EXPECT_EQ(quick_extended::MappedSingle(420, -inf, 10, 420), std::optional<float>(-inf));
    EXPECT_FALSE(quick_extended::MappedSingle(0, inf, 10, 420));
    EXPECT_FALSE(quick_extended::MappedSingle(420, nan, 10, 420));
    EXPECT_FALSE(quick_extended::MappedSingle(420, 1.0f, 0, 420));
    EXPECT_EQ(quick_extended::ImageSingle(inf, 1.0f, 1.0f, 1.0f), std::optional<float>(inf));
    EXPECT_FALSE(quick_extended::ImageSingle(inf, 1.0f, -inf, 1.0f));
    EXPECT_FALSE(quick_extended::ImageSingle(nan, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(quick_extended::CubicSingle(1.0f, 0, 0, 0, nan));
    // Beyond the single range: an infinity of the sign, as ToSingle gives.
    const std::optional<float> big = quick_extended::ImageSingle(3e38f, 3e38f, 0, 0);
    ASSERT_TRUE(big);
    EXPECT_EQ(Bits(*big), Bits(ImageX87(3e38f, 3e38f, 0, 0)));
}

}  // namespace
