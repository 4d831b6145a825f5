// The animation's matrix at time t: where it starts and ends, that a
// rotation turns with its lengths kept, that a positive determinant never
// collapses the plane, and how a negative one turns the plane over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <limits>
#include <numbers>

#include "plane/motion.h"

namespace {

constexpr double kPi = std::numbers::pi;

Gyoretsu Rot(double deg, double scale = 1) {
    const double r = deg * kPi / 180;
    return {static_cast<float>(scale * std::cos(r)), static_cast<float>(-scale * std::sin(r)),
            static_cast<float>(scale * std::sin(r)), static_cast<float>(scale * std::cos(r))};
}

double Det(const Gyoretsu& m) {
    return double(m.Seibun11) * m.Seibun22 - double(m.Seibun12) * m.Seibun21;
}
double Len(double x, double y) { return std::hypot(x, y); }
double MaxDiff(const Gyoretsu& p, const Gyoretsu& q) {
    return std::max({std::fabs(double(p.Seibun11) - q.Seibun11), std::fabs(double(p.Seibun12) - q.Seibun12),
                     std::fabs(double(p.Seibun21) - q.Seibun21), std::fabs(double(p.Seibun22) - q.Seibun22)});
}
bool BitEqual(const Gyoretsu& p, const Gyoretsu& q) {
    return std::memcmp(&p, &q, sizeof p) == 0;
}
::testing::AssertionResult IsIdentity(const Gyoretsu& m) {
    if (BitEqual(m, Gyoretsu{1, 0, 0, 1})) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << m.Seibun11 << " " << m.Seibun12 << "; "
                                         << m.Seibun21 << " " << m.Seibun22 << ")";
}

constexpr float kInf = std::numeric_limits<float>::infinity();

struct PathCase {
    const char* name;
    Gyoretsu m;
    MotionPath path;
};

const PathCase kPaths[] = {
    {"identity", {1, 0, 0, 1}, MotionPath::Turn},
    {"rotation_30", Rot(30), MotionPath::Turn},
    {"half_turn", {-1, 0, 0, -1}, MotionPath::Turn},
    {"shear", {1, 1, 0, 1}, MotionPath::Turn},
    {"stretch_and_turn", {1, -2, 1, 1}, MotionPath::Turn},
    {"tiny_positive_det", {1e-20f, 0, 0, 1e-20f}, MotionPath::Turn},
    {"mirror_in_y_axis", {-1, 0, 0, 1}, MotionPath::Flip},
    {"mirror_in_y_equals_x", {0, 1, 1, 0}, MotionPath::Flip},
    {"reflection_and_stretch", {2, 1, 3, -1}, MotionPath::Flip},
    {"projection", {1, 0, 0, 0}, MotionPath::Straight},
    {"zero", {0, 0, 0, 0}, MotionPath::Straight},
    {"rank_one", {1, 2, 2, 4}, MotionPath::Straight},
    {"infinite_entry", {kInf, 0, 0, 1}, MotionPath::Straight},
    {"nan_entry", {std::nanf(""), 0, 0, 1}, MotionPath::Straight},
    {"huge_entries", {3e38f, -3e38f, 3e38f, 3e38f}, MotionPath::Turn},
};

TEST(Motion, EveryPathStartsAtTheIdentityAndEndsExactlyAtTheMatrix) {
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MotionPathOf(c.m), c.path);
        EXPECT_TRUE(IsIdentity(MotionFrame(c.m, 0)));
        EXPECT_TRUE(IsIdentity(MotionFrame(c.m, -0.5)));
        EXPECT_TRUE(IsIdentity(MotionFrame(c.m, std::nan(""))));
        EXPECT_TRUE(BitEqual(MotionFrame(c.m, 1), c.m));
        EXPECT_TRUE(BitEqual(MotionFrame(c.m, 7), c.m));
    }
}

// Both ends are reached continuously, not only at t = 0 and t = 1 exactly:
// a frame a hair inside the interval is close to the end it is near.
TEST(Motion, FinitePathsAreContinuousUpToBothEnds) {
    for (const PathCase& c : kPaths) {
        if (c.name == std::string("infinite_entry") || c.name == std::string("nan_entry") ||
            c.name == std::string("huge_entries"))
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_LT(MaxDiff(MotionFrame(c.m, 1e-6), {1, 0, 0, 1}), 1e-4);
        EXPECT_LT(MaxDiff(MotionFrame(c.m, 1 - 1e-6), c.m), 1e-4);
        // And in between, small steps in time give small steps of the matrix.
        Gyoretsu prev = MotionFrame(c.m, 0);
        for (int k = 1; k <= 200; ++k) {
            const Gyoretsu f = MotionFrame(c.m, k / 200.0);
            EXPECT_LT(MaxDiff(prev, f), 0.1) << "at t = " << k / 200.0;
            prev = f;
        }
    }
}

// A rotation turns: every frame is the rotation by t·θ, so the images of the
// unit vectors keep length 1 and stay at right angles, and the angle grows
// evenly with t.
TEST(Motion, ARotationTurnsThroughItsAngleKeepingTheUnitVectorsLengths) {
    for (double deg : {30.0, 90.0, 150.0, -120.0, 179.0}) {
        SCOPED_TRACE(deg);
        const Gyoretsu m = Rot(deg);
        EXPECT_NEAR(MotionAngle(m), deg * kPi / 180, 1e-6);
        for (int k = 0; k <= 10; ++k) {
            const double t = k / 10.0;
            const Gyoretsu f = MotionFrame(m, t);
            EXPECT_NEAR(Len(f.Seibun11, f.Seibun21), 1, 1e-6) << "t = " << t;
            EXPECT_NEAR(Len(f.Seibun12, f.Seibun22), 1, 1e-6) << "t = " << t;
            EXPECT_NEAR(double(f.Seibun11) * f.Seibun12 + double(f.Seibun21) * f.Seibun22, 0, 1e-6);
            EXPECT_NEAR(MaxDiff(f, Rot(t * deg)), 0, 1e-6) << "t = " << t;
        }
    }
    // A half turn (det 1, no preferred direction) turns too, rather than
    // passing through the zero matrix as (1−t)E + tM would.
    const Gyoretsu half = MotionFrame({-1, 0, 0, -1}, 0.5);
    EXPECT_NEAR(Len(half.Seibun11, half.Seibun21), 1, 1e-6);
    EXPECT_NEAR(std::fabs(half.Seibun21), 1, 1e-6);
}

// A rotation with a scale turns and grows together: lengths move evenly
// from 1 to the scale.
TEST(Motion, AScaledRotationGrowsEvenlyWhileItTurns) {
    const Gyoretsu m = Rot(60, 2);
    for (int k = 0; k <= 4; ++k) {
        const double t = k / 4.0;
        const Gyoretsu f = MotionFrame(m, t);
        EXPECT_NEAR(Len(f.Seibun11, f.Seibun21), 1 + t, 1e-6);
        EXPECT_NEAR(std::atan2(f.Seibun21, f.Seibun11), t * kPi / 3, 1e-6);
    }
}

// With det > 0 the plane never collapses on the way, whatever the matrix.
TEST(Motion, APositiveDeterminantStaysPositiveOnTheWholePath) {
    const Gyoretsu cases[] = {{1, 1, 0, 1}, {1, -2, 1, 1}, {-1, 0, 0, -1}, {0.01f, 5, -0.3f, 0.2f},
                              {-3, 1, -1, -0.5f}, {100, 0, 0, 0.001f}};
    for (const Gyoretsu& m : cases) {
        ASSERT_GT(Det(m), 0);
        for (int k = 0; k <= 100; ++k) EXPECT_GT(Det(MotionFrame(m, k / 100.0)), 0) << k;
    }
}

// A reflection turns the plane over about its mirror line: the points of the
// line stay where they are, the distance across the line goes as cos(πt),
// and halfway the whole plane lies on the line.
TEST(Motion, AReflectionTurnsThePlaneOverAboutItsMirrorLine) {
    struct Mirror {
        const char* name;
        Gyoretsu m;
        double lineAngle;
    };
    const Mirror mirrors[] = {
        {"y_axis", {-1, 0, 0, 1}, kPi / 2},
        {"x_axis", {1, 0, 0, -1}, 0},
        {"y_equals_x", {0, 1, 1, 0}, kPi / 4},
        {"y_equals_minus_x", {0, -1, -1, 0}, -kPi / 4},
        {"line_at_30_degrees", {0.5f, std::sqrt(3.0f) / 2, std::sqrt(3.0f) / 2, -0.5f}, kPi / 6},
    };
    for (const Mirror& c : mirrors) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MotionPathOf(c.m), MotionPath::Flip);
        EXPECT_NEAR(MotionAngle(c.m), c.lineAngle, 1e-6);
        const double ux = std::cos(c.lineAngle), uy = std::sin(c.lineAngle);
        const double nx = -uy, ny = ux;
        for (int k = 0; k <= 8; ++k) {
            const double t = k / 8.0;
            const Gyoretsu f = MotionFrame(c.m, t);
            // On the line: fixed.
            EXPECT_NEAR(f.Seibun11 * ux + f.Seibun12 * uy, ux, 1e-6);
            EXPECT_NEAR(f.Seibun21 * ux + f.Seibun22 * uy, uy, 1e-6);
            // Across it: the normal is scaled by cos(πt).
            EXPECT_NEAR(f.Seibun11 * nx + f.Seibun12 * ny, std::cos(kPi * t) * nx, 1e-6);
            EXPECT_NEAR(f.Seibun21 * nx + f.Seibun22 * ny, std::cos(kPi * t) * ny, 1e-6);
        }
        EXPECT_NEAR(Det(MotionFrame(c.m, 0.5)), 0, 1e-6);
    }
}

// A reflection with a stretch: the stretch grows evenly while the plane
// turns over, and the determinant changes sign exactly once, at t = 1/2.
TEST(Motion, AReflectionWithAStretchChangesSignOnceHalfway) {
    const Gyoretsu m{2, 1, 3, -1};
    ASSERT_LT(Det(m), 0);
    for (int k = 0; k <= 40; ++k) {
        const double t = k / 40.0, det = Det(MotionFrame(m, t));
        if (k < 20) {
            EXPECT_GT(det, 0) << t;
        } else if (k == 20) {
            EXPECT_NEAR(det, 0, 1e-5);
        } else {
            EXPECT_LT(det, 0) << t;
        }
    }
}

// A singular matrix has no rotation or reflection factor: the path is the
// straight one, (1−t)E + tM.
TEST(Motion, ASingularMatrixMovesStraight) {
    const Gyoretsu cases[] = {{1, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 2, 4}, {0, 1, 0, 0}};
    for (const Gyoretsu& m : cases) {
        for (double t : {0.25, 0.5, 0.75}) {
            const Gyoretsu f = MotionFrame(m, t);
            const Gyoretsu want{static_cast<float>(1 - t + t * m.Seibun11),
                                static_cast<float>(t * m.Seibun12), static_cast<float>(t * m.Seibun21),
                                static_cast<float>(1 - t + t * m.Seibun22)};
            EXPECT_TRUE(BitEqual(f, want)) << t;
        }
    }
}

// Entries at the edge of the single range or beyond give frames without a
// NaN made up on the way (a NaN entry stays the teacher's own).
TEST(Motion, ExtremeEntriesGiveFramesWithoutNewNaNs) {
    const Gyoretsu cases[] = {{3e38f, -3e38f, 3e38f, 3e38f}, {kInf, 0, 0, 1}, {-kInf, kInf, 1, 1},
                              {1e-38f, 0, 0, -1e-38f}, {3e38f, 0, 0, -3e38f}};
    for (const Gyoretsu& m : cases) {
        for (int k = 1; k < 10; ++k) {
            const Gyoretsu f = MotionFrame(m, k / 10.0);
            for (float v : {f.Seibun11, f.Seibun12, f.Seibun21, f.Seibun22})
                EXPECT_FALSE(std::isnan(v)) << m.Seibun11 << " at " << k;
        }
    }
}

}  // namespace
