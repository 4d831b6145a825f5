// The kind of a transformation is named only where the name is true: every
// name the facts give is read back and its definition checked on the matrix
// (a reflection in ℓ fixes ℓ and reverses the perpendicular direction, a
// rotation is r·(cos θ, -sin θ; sin θ, cos θ), ...), over a table of the
// kinds a class meets and over random matrices of every kind, among them
// involutions and projections that are not symmetric.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "algebra/exact_number.h"
#include "algebra/transform_facts.h"
#include "tests/support/notation_value.h"

namespace {

using Texts = std::array<std::string, 4>;
using Extended = long double;

const Texts kParabola = {"0", "1", "0", "0"};

struct Matrix {
    Extended a, b, c, d;
};

Matrix ValuesOf(const Texts& m) {
    return {ReadEntry(m[0]).Extended, ReadEntry(m[1]).Extended, ReadEntry(m[2]).Extended,
            ReadEntry(m[3]).Extended};
}

// The text between a prefix and a suffix, when the kind has both.
std::optional<std::string> Between(const std::string& kind, std::string_view prefix,
                                   std::string_view suffix) {
    if (kind.size() < prefix.size() + suffix.size() || !kind.starts_with(prefix) ||
        !kind.ends_with(suffix)) {
        return std::nullopt;
    }
    return kind.substr(prefix.size(), kind.size() - prefix.size() - suffix.size());
}

// A direction of a line through the origin written as the facts write it
// («y=x», «y=(2-√3)x», «y=0», «x=0», «y≈0.30573x»): the equation is a
// linear form A·x + B·y = 0, and (B, -A) lies on it.
std::optional<std::pair<Extended, Extended>> DirectionOf(const std::string& line) {
    const auto a = notation::Residual(line, 1, 0);
    const auto b = notation::Residual(line, 0, 1);
    if (!a || !b || (*a == 0 && *b == 0)) return std::nullopt;
    return std::pair{*b, -*a};
}

std::optional<Extended> NumberOf(std::string text) {
    return notation::Value(text);
}

// M·(x, y) as a pair.
std::pair<Extended, Extended> Apply(const Matrix& m, Extended x, Extended y) {
    return {m.a * x + m.b * y, m.c * x + m.d * y};
}

class KindCheck {
public:
    KindCheck(const Matrix& m, std::string where) : m_(m), where_(std::move(where)) {
        size_ = 1 + std::max({std::fabs(m.a), std::fabs(m.b), std::fabs(m.c), std::fabs(m.d)});
    }

    // The named kind holds for the matrix; an empty name means that no
    // named kind's definition holds.
    void ExpectTrue(const std::string& kind) {
        SCOPED_TRACE(kind + " for " + where_);
        if (kind.empty()) return ExpectNoNameApplies();
        // A decimal in the name («≈53.13°») carries five figures.
        tolerance_ = (kind.find("≈") != std::string::npos ? 1e-4L : 1e-12L) * size_;
        if (kind == "零変換") return ExpectScalar(0);
        if (kind == "恒等変換") return ExpectScalar(1);
        if (kind == "原点に関する対称移動") return ExpectScalar(-1);
        if (const auto k = Between(kind, "原点を中心とする ", " 倍の拡大・縮小")) {
            const auto v = NumberOf(*k);
            ASSERT_TRUE(v) << *k;
            EXPECT_GT(*v, 0);
            EXPECT_NE(*v, 1);
            return ExpectScalar(*v);
        }
        if (const auto rest = Between(kind, "原点のまわりの ", "")) return ExpectRotation(*rest);
        if (const auto line = Between(kind, "直線 ", " に関する対称移動")) {
            // ℓ is fixed, the direction perpendicular to ℓ is reversed.
            const auto v = DirectionOf(*line);
            ASSERT_TRUE(v) << *line;
            ExpectImage(v->first, v->second, v->first, v->second);
            ExpectImage(-v->second, v->first, v->second, -v->first);
            return;
        }
        if (const auto line = Between(kind, "直線 ", " への正射影")) {
            // ℓ is fixed, the direction perpendicular to ℓ goes to 0.
            const auto v = DirectionOf(*line);
            ASSERT_TRUE(v) << *line;
            ExpectImage(v->first, v->second, v->first, v->second);
            ExpectImage(-v->second, v->first, 0, 0);
            return;
        }
        if (const auto line = Between(kind, "平面全体を直線 ", " 上に移す")) {
            // Rank 1, both columns on ℓ.
            const auto v = DirectionOf(*line);
            ASSERT_TRUE(v) << *line;
            const auto [vx, vy] = *v;
            EXPECT_NEAR(Det(), 0, tolerance_ * size_);
            EXPECT_GT(std::max({std::fabs(m_.a), std::fabs(m_.b), std::fabs(m_.c), std::fabs(m_.d)}),
                      tolerance_);
            EXPECT_NEAR(m_.a * vy - m_.c * vx, 0, tolerance_ * (1 + std::hypot(vx, vy)));
            EXPECT_NEAR(m_.b * vy - m_.d * vx, 0, tolerance_ * (1 + std::hypot(vx, vy)));
            return;
        }
        ADD_FAILURE() << "a kind without a definition here: " << kind;
    }

private:
    Extended Det() const { return m_.a * m_.d - m_.b * m_.c; }
    bool Near(Extended x, Extended y) const { return std::fabs(x - y) <= 1e-9L * size_; }

    void ExpectScalar(Extended k) {
        EXPECT_NEAR(m_.a, k, tolerance_);
        EXPECT_NEAR(m_.b, 0, tolerance_);
        EXPECT_NEAR(m_.c, 0, tolerance_);
        EXPECT_NEAR(m_.d, k, tolerance_);
    }

    // «30° 回転», «≈53.13° 回転、5 倍», «180° 回転、2 倍»: M = r·R(θ), r > 0,
    // and an exact angle is a multiple of 15° in (-180°, 180°].
    void ExpectRotation(const std::string& rest) {
        const std::size_t degree = rest.find("° 回転");
        ASSERT_NE(degree, std::string::npos) << rest;
        std::string angle = rest.substr(0, degree);
        const bool approximate = angle.starts_with("≈");
        if (approximate) angle = angle.substr(std::string_view("≈").size());
        const Extended theta = std::strtold(angle.c_str(), nullptr);
        if (!approximate) {
            EXPECT_EQ(std::fmod(theta, 15), 0) << angle;
            EXPECT_GT(theta, -180);
            EXPECT_LE(theta, 180);
        }
        Extended r = 1;
        const std::string tail = rest.substr(degree + std::string_view("° 回転").size());
        if (!tail.empty()) {
            const auto factor = Between(tail, "、", " 倍");
            ASSERT_TRUE(factor) << tail;
            const auto v = NumberOf(*factor);
            ASSERT_TRUE(v) << *factor;
            r = *v;
            EXPECT_GT(r, 0);
            EXPECT_NE(r, 1);
        }
        // In double: some C libraries' long double sin and cos are poor near
        // multiples of 90°.
        const double t = static_cast<double>(theta) * 3.14159265358979323846 / 180;
        const Extended cosine = std::cos(t), sine = std::sin(t);
        const Extended tolerance = tolerance_ + 1e-14L * size_;
        EXPECT_NEAR(m_.a, r * cosine, tolerance);
        EXPECT_NEAR(m_.b, -r * sine, tolerance);
        EXPECT_NEAR(m_.c, r * sine, tolerance);
        EXPECT_NEAR(m_.d, r * cosine, tolerance);
    }

    // M·(x, y) = (ex, ey).
    void ExpectImage(Extended x, Extended y, Extended ex, Extended ey) {
        const auto [mx, my] = Apply(m_, x, y);
        const Extended scale = tolerance_ * (1 + std::hypot(x, y));
        EXPECT_NEAR(mx, ex, scale);
        EXPECT_NEAR(my, ey, scale);
    }

    // No definition holds: not kE, not of the rotation form, not the
    // reflection in a line (symmetric, M² = E, det -1), not of rank 1.
    void ExpectNoNameApplies() {
        const Matrix& m = m_;
        EXPECT_FALSE(Near(m.b, 0) && Near(m.c, 0) && Near(m.a, m.d)) << "a kE";
        EXPECT_FALSE(Near(m.a, m.d) && Near(m.b, -m.c)) << "a rotation";
        const bool involution = Near(m.a * m.a + m.b * m.c, 1) && Near(m.a * m.b + m.b * m.d, 0) &&
                                Near(m.c * m.a + m.d * m.c, 0) && Near(m.c * m.b + m.d * m.d, 1);
        EXPECT_FALSE(Near(m.b, m.c) && involution && Near(Det(), -1)) << "a reflection";
        EXPECT_FALSE(Near(Det(), 0)) << "of rank 1 or 0";
    }

    Matrix m_;
    std::string where_;
    Extended size_;
    Extended tolerance_ = 0;
};

std::string Where(const Texts& m) { return "(" + m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3] + ")"; }

struct KindCase {
    Texts matrix;
    const char* kind;
};

TEST(FactsKinds, EachNameIsTrueOfItsMatrix) {
    const KindCase cases[] = {
        {{"0", "0", "0", "0"}, "零変換"},
        {{"1", "0", "0", "1"}, "恒等変換"},
        {{"3", "0", "0", "3"}, "原点を中心とする 3 倍の拡大・縮小"},
        {{"1／2", "0", "0", "1／2"}, "原点を中心とする 1／2 倍の拡大・縮小"},
        // The half-turn and the negative multiples of E.
        {{"-1", "0", "0", "-1"}, "原点に関する対称移動"},
        {{"Cos180", "-Sin180", "Sin180", "Cos180"}, "原点に関する対称移動"},
        {{"-2", "0", "0", "-2"}, "原点のまわりの 180° 回転、2 倍"},
        {{"-1／2", "0", "0", "-1／2"}, "原点のまわりの 180° 回転、1／2 倍"},
        {{"-√3", "0", "0", "-√3"}, "原点のまわりの 180° 回転、√3 倍"},
        // Rotations and rotations with a stretch.
        {{"Cos30", "-Sin30", "Sin30", "Cos30"}, "原点のまわりの 30° 回転"},
        {{"0", "-2", "2", "0"}, "原点のまわりの 90° 回転、2 倍"},
        {{"2", "-2", "2", "2"}, "原点のまわりの 45° 回転、2√2 倍"},
        {{"-1", "-√3", "√3", "-1"}, "原点のまわりの 120° 回転、2 倍"},
        {{"Cos17", "-Sin17", "Sin17", "Cos17"}, "原点のまわりの ≈17° 回転"},
        // Reflections in a line: symmetric involutions.
        {{"0", "1", "1", "0"}, "直線 y=x に関する対称移動"},
        {{"1", "0", "0", "-1"}, "直線 y=0 に関する対称移動"},
        {{"-1", "0", "0", "1"}, "直線 x=0 に関する対称移動"},
        {{"3／5", "4／5", "4／5", "-3／5"}, "直線 y=1／2x に関する対称移動"},
        {{"Cos60", "Sin60", "Sin60", "-Cos60"}, "直線 y=√3／3x に関する対称移動"},
        // Involutions with det -1 that are not symmetric fix a line and flip
        // the plane along a direction that is not perpendicular to it.
        {{"1", "1", "0", "-1"}, ""},
        {{"3", "-4", "2", "-3"}, ""},
        {{"1", "0", "2", "-1"}, ""},
        {{"√2", "1", "-1", "-√2"}, ""},
        // Projections: orthogonal only when symmetric; otherwise a map onto
        // the line.
        {{"1", "0", "0", "0"}, "直線 y=0 への正射影"},
        {{"1／5", "2／5", "2／5", "4／5"}, "直線 y=2x への正射影"},
        {{"1", "1", "0", "0"}, "平面全体を直線 y=0 上に移す"},
        {{"0", "1", "0", "0"}, "平面全体を直線 y=0 上に移す"},
        {{"1", "2", "2", "4"}, "平面全体を直線 y=2x 上に移す"},
        // Shears, stretches along the axes: no name.
        {{"1", "1", "0", "1"}, ""},
        {{"2", "0", "0", "1／2"}, ""},
        {{"2", "1", "1", "2"}, ""},
    };
    for (const KindCase& c : cases) {
        const std::string kind = ComputeTransformFacts(kParabola, c.matrix).Kind;
        EXPECT_EQ(kind, c.kind) << Where(c.matrix);
        KindCheck(ValuesOf(c.matrix), Where(c.matrix)).ExpectTrue(kind);
    }
}

// "p／q" for a fraction of whole numbers, in lowest terms or not: the
// evaluator reads either.
std::string Fraction(long long p, long long q) {
    if (q < 0) {
        p = -p;
        q = -q;
    }
    return q == 1 ? std::to_string(p) : std::to_string(p) + "／" + std::to_string(q);
}

TEST(FactsKinds, NamesOnRandomMatricesOfEveryKind) {
    std::mt19937 rng(19);
    auto small = [&rng] { return static_cast<long long>(rng() % 7) - 3; };
    const char* entries[] = {"0", "1", "-1", "2", "1／2", "√2", "-√3", "Sin30", "Cos30", "Cos15",
                             "-Sin45", "3／5", "-4／5"};
    int named = 0, unnamed = 0;
    for (int round = 0; round < 600; ++round) {
        Texts m;
        long long p = small(), q = small(), r = small(), s = small();
        const long long det = p * s - q * r;
        switch (round % 5) {
            case 0:  // P·diag(1, -1)·P⁻¹: an involution with det -1
                if (det == 0) continue;
                m = {Fraction(p * s + q * r, det), Fraction(-2 * p * q, det), Fraction(2 * r * s, det),
                     Fraction(-(p * s + q * r), det)};
                break;
            case 1:  // P·diag(1, 0)·P⁻¹: a projection onto a line
                if (det == 0) continue;
                m = {Fraction(p * s, det), Fraction(-p * q, det), Fraction(r * s, det),
                     Fraction(-r * q, det)};
                break;
            case 2:  // (a, -c; c, a) and kE
                m[0] = entries[rng() % std::size(entries)];
                m[2] = rng() % 3 == 0 ? "0" : entries[rng() % std::size(entries)];
                m[1] = "-" + m[2];
                m[3] = m[0];
                break;
            case 3:  // the orthogonal projection onto the line through (p, q)
                if (p == 0 && q == 0) continue;
                m = {Fraction(p * p, p * p + q * q), Fraction(p * q, p * p + q * q),
                     Fraction(p * q, p * p + q * q), Fraction(q * q, p * p + q * q)};
                break;
            default:
                for (auto& t : m) t = entries[rng() % std::size(entries)];
                break;
        }
        const std::string kind = ComputeTransformFacts(kParabola, m).Kind;
        KindCheck(ValuesOf(m), Where(m)).ExpectTrue(kind);
        (kind.empty() ? unnamed : named) += 1;
    }
    // Both sides of the rule were met.
    EXPECT_GT(named, 100);
    EXPECT_GT(unnamed, 100);
}

}  // namespace
