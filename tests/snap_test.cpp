// Where a dragged tip or point comes to rest: a table of pointer positions
// with the keypad texts they give, and a sweep over the plane that reads
// every text back exactly and checks that no candidate is nearer.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "algebra/exact_number.h"
#include "entry/evaluate.h"
#include "plane/snap.h"

namespace {

struct SnapCase {
    const char* name;
    SnapKind kind;
    double x, y;
    bool quarters;
    const char* X;
    const char* Y;
};

const SnapCase kCases[] = {
    // The lattice of halves, and of quarters with Shift.
    {"on a whole point", SnapKind::Lattice, 2.03, 0.98, false, "2", "1"},
    {"near a half", SnapKind::Lattice, -0.45, 1.6, false, "-1／2", "3／2"},
    {"quarters with shift", SnapKind::Lattice, 0.3, -1.7, true, "1／4", "-7／4"},
    {"quarters reduce", SnapKind::Lattice, 0.49, -0.74, true, "1／2", "-3／4"},
    {"half way rounds away from zero", SnapKind::Lattice, 0.25, -0.25, false, "1／2", "-1／2"},
    {"origin", SnapKind::Lattice, 0.1, -0.1, false, "0", "0"},
    // The red tip: (Cosθ, Sinθ) on both circles.
    {"red at 30", SnapKind::Red, 0.87, 0.5, false, "Cos30", "Sin30"},
    {"red at -45", SnapKind::Red, 0.7, -0.71, false, "Cos-45", "Sin-45"},
    {"red at 150 radius 2", SnapKind::Red, -1.74, 1.0, false, "2Cos150", "2Sin150"},
    {"red at 165", SnapKind::Red, -0.966, 0.259, false, "Cos165", "Sin165"},
    {"red at -165", SnapKind::Red, -0.966, -0.259, false, "Cos-165", "Sin-165"},
    {"red at 60 radius 2", SnapKind::Red, 1.0, 1.73, false, "2Cos60", "2Sin60"},
    // The blue tip: (-Sinθ, Cosθ), θ its angle less 90°.
    {"blue at 120 is theta 30", SnapKind::Blue, -0.5, 0.87, false, "-Sin30", "Cos30"},
    {"blue at 45 is theta -45", SnapKind::Blue, 0.7, 0.71, false, "-Sin-45", "Cos-45"},
    {"blue at -105 is theta 165", SnapKind::Blue, -0.26, -0.97, false, "-Sin165", "Cos165"},
    {"blue at -75 is theta -165", SnapKind::Blue, 0.26, -0.97, false, "-Sin-165", "Cos-165"},
    {"blue radius 2", SnapKind::Blue, -1.0, 1.73, false, "-2Sin30", "2Cos30"},
    // The axes keep whole numbers.
    {"red near (1, 0)", SnapKind::Red, 1.02, 0.03, false, "1", "0"},
    {"red near (0, -2)", SnapKind::Red, 0.02, -1.97, false, "0", "-2"},
    {"blue near (-1, 0)", SnapKind::Blue, -1.01, 0.0, false, "-1", "0"},
    {"blue near (0, 1)", SnapKind::Blue, 0.0, 0.99, false, "0", "1"},
    // Off the circles the lattice takes over for the tips too.
    {"red off the circles", SnapKind::Red, 3.1, -2.4, false, "3", "-5／2"},
    {"red inside the unit circle", SnapKind::Red, 0.45, 0.1, false, "1／2", "0"},
    {"blue with quarters", SnapKind::Blue, 0.26, 0.26, true, "1／4", "1／4"},
    // Shift makes the lattice finer; a circle point right under the pointer
    // still wins.
    {"quarters beside a circle point", SnapKind::Red, 0.866, 0.5, true, "Cos30", "Sin30"},
    // Far outside the view, and values without any position.
    {"far outside", SnapKind::Red, 1234.3, -98.74, false, "2469／2", "-197／2"},
    {"beyond the limit", SnapKind::Lattice, 1e300, -1e300, false, "1000000", "-1000000"},
    {"not a number", SnapKind::Blue, std::nan(""), 0.9, false, "0", "1"},
};

class Snapping : public testing::TestWithParam<SnapCase> {};

TEST_P(Snapping, GivesTheTextAndTheExactPoint) {
    const SnapCase& c = GetParam();
    const SnappedPoint p = Snap(c.kind, c.x, c.y, c.quarters);
    EXPECT_EQ(p.X, c.X);
    EXPECT_EQ(p.Y, c.Y);
    // Each text reads back exactly as the point it stands for.
    for (const auto& [text, value] : {std::pair{p.X, p.x}, std::pair{p.Y, p.y}}) {
        const EntryValue v = ReadEntry(text);
        ASSERT_FALSE(v.Failed) << text;
        ASSERT_TRUE(v.Exact) << text;
        EXPECT_NEAR(v.Exact->ToDouble(), value, 1e-12) << text;
        EXPECT_EQ(AtaiHyoka(text), static_cast<float>(v.Extended)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Snapping, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SnapCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The circle points as exact numbers, enumerated apart from the snapping:
// every 15° on both radii, from the exact sines and cosines.
struct Candidate {
    double x, y;
    bool lattice;
};

std::vector<Candidate> CirclePoints() {
    std::vector<Candidate> out;
    for (int r : {1, 2})
        for (int deg = 0; deg < 360; deg += 15) {
            const double c = ExactNumber::CosDegrees(deg)->ToDouble() * r;
            const double s = ExactNumber::SinDegrees(deg)->ToDouble() * r;
            out.push_back({c, s, false});
        }
    return out;
}

TEST(Snapping, NoCandidateIsNearerAndEveryTextIsExact) {
    std::mt19937 rng(20261220);
    std::uniform_real_distribution<double> near(-2.6, 2.6), wide(-12, 12);
    const std::vector<Candidate> circle = CirclePoints();
    for (int n = 0; n < 4000; ++n) {
        const double x = n % 4 == 3 ? wide(rng) : near(rng);
        const double y = n % 4 == 3 ? wide(rng) : near(rng);
        for (SnapKind kind : {SnapKind::Lattice, SnapKind::Red, SnapKind::Blue})
            for (bool quarters : {false, true}) {
                const SnappedPoint p = Snap(kind, x, y, quarters);
                SCOPED_TRACE(testing::Message() << x << ", " << y << " kind "
                                                << static_cast<int>(kind) << " quarters "
                                                << quarters << " -> " << p.X << ", " << p.Y);
                const double d = std::hypot(p.x - x, p.y - y);
                const double step = quarters ? 0.25 : 0.5;
                // The lattice point: each coordinate to its nearest multiple.
                const double lx = std::round(x / step) * step, ly = std::round(y / step) * step;
                EXPECT_LE(d, std::hypot(lx - x, ly - y) + 1e-9);
                if (kind != SnapKind::Lattice) {
                    for (const Candidate& c : circle)
                        EXPECT_LE(d, std::hypot(c.x - x, c.y - y) + 1e-9);
                }
                // The texts stand for the point, exactly.
                const EntryValue vx = ReadEntry(p.X), vy = ReadEntry(p.Y);
                ASSERT_TRUE(vx.Exact && vy.Exact);
                EXPECT_NEAR(vx.Exact->ToDouble(), p.x, 1e-12);
                EXPECT_NEAR(vy.Exact->ToDouble(), p.y, 1e-12);
                // Cos and Sin are written exactly where the point is no
                // lattice point: the axes keep their whole numbers.
                const bool trig = p.X.find("Sin") != std::string::npos ||
                                  p.X.find("Cos") != std::string::npos;
                EXPECT_EQ(trig, !(vx.Exact->IsRational() && vy.Exact->IsRational()));
            }
    }
}

TEST(Snapping, TheLatticeWinsAnExactTieWithACirclePoint) {
    // Half way between the lattice point (1／2, 1) and the circle point at
    // 60° = (1／2, √3／2) on the vertical through both.
    const double y = (1.0 + std::sqrt(3.0) / 2) / 2;
    const SnappedPoint p = Snap(SnapKind::Red, 0.5, y, false);
    EXPECT_EQ(p.X, "1／2");
    EXPECT_EQ(p.Y, "1");
    // A hair nearer the circle point, it wins.
    const SnappedPoint q = Snap(SnapKind::Red, 0.5, y - 1e-6, false);
    EXPECT_EQ(q.X, "Cos60");
    EXPECT_EQ(q.Y, "Sin60");
}

TEST(Snapping, MultiplesAreInLowestTerms) {
    const struct {
        long long k, d;
        const char* text;
    } cases[] = {{0, 4, "0"}, {4, 4, "1"}, {-6, 4, "-3／2"}, {3, 4, "3／4"}, {-1, 2, "-1／2"},
                 {10, 2, "5"}};
    for (const auto& c : cases) EXPECT_EQ(MultipleText(c.k, c.d), c.text) << c.k << "/" << c.d;
}

}  // namespace
