#pragma once
// The mapping's extended-precision formulas, taken in double where that is
// sure to give the x87 result.
//
// Where long double is the x87 format these are not used: the hardware is
// fast. On wasm32 long double is IEEE binary128 done in software, about ten
// times slower than double, and the mapping runs for every point of every
// repaint. There each formula is first evaluated in double together with a
// bound on how far the double result, and the x87 result, can lie from the
// exact value. When every number within that bound rounds to the same single,
// that single is the x87 one as well. Only next to a rounding boundary, or
// for a value that is not finite, is there no answer, and the caller takes
// the extended path.
//
// The bounds hold without underflow or overflow: the operands are singles
// and small integers, so every intermediate value, exact or rounded, lies
// between 2^-450 and 2^520, well inside the range of double.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace quick_extended {

// Extended to single as the mapping's ToSingle does it, from a double:
// round to nearest, and an infinity of its sign from the overflow tie on.
inline float ToSingle(double v) {
    constexpr double kOverflow = 0x1p128 - 0x1p103;
    if (std::fabs(v) >= kOverflow) {
        return std::signbit(v) ? -std::numeric_limits<float>::infinity()
                               : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(v);
}

inline std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The single that every number in [v - e, v + e] rounds to, if there is one.
// Rounding to single is monotonic, so the two ends decide; comparing bits
// keeps -0 and +0 apart.
inline std::optional<float> SureSingle(double v, double e) {
    const double lo = v - e, hi = v + e;
    if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    const float a = ToSingle(lo), b = ToSingle(hi);
    if (Bits(a) != Bits(b)) return std::nullopt;
    return a;
}

// True when a + b, rounded to s, lost nothing (Knuth's two-sum: the error
// of the rounded sum, computed exactly, is zero).
inline bool SumIsExact(double a, double b, double s) {
    const double bb = s - a;
    return (a - (s - bb)) + (b - bb) == 0;
}

// True when q = a/z, rounded, is the exact quotient: q·z is split into two
// exact products (Dekker, without a fused multiply-add; |z| < 2^26 keeps
// both exact), whose difference from a is the remainder, nonzero exactly
// when the quotient was rounded.
inline bool QuotientIsExact(double a, int z, double q) {
    if (z >= (1 << 26) || z <= -(1 << 26)) return false;
    const double split = q * 134217729.0;  // 2^27 + 1
    const double high = split - (split - q), low = q - high;
    return (a - high * z) - low * z == 0;
}

// A sum whose double value is exact is exact in the x87 format too, so its
// single is the double's own; such sums often land exactly halfway between
// two singles, where no bound would decide.

// extent·p/zahyoHaba + size/2, as x87 rounds it and then to single. The
// product is exact in double for |extent| < 2^29; the quotient and the sum
// each round once, in double by at most 2^-53 and in x87 by at most 2^-64 of
// their size. The bound allows eight times that.
inline std::optional<float> MappedSingle(int extent, float p, int zahyoHaba, int size) {
    if (extent >= (1 << 29) || extent <= -(1 << 29) || zahyoHaba == 0) return std::nullopt;
    const double a = static_cast<double>(extent) * p;
    const double q = a / zahyoHaba;
    const double h = static_cast<double>(size) / 2.0;
    const double v = q + h;
    // Only an infinite p gives an infinite v, and the x87 format has the
    // same infinity.
    if (std::isinf(v)) return static_cast<float>(v);
    if (QuotientIsExact(a, zahyoHaba, q)) {
        if (SumIsExact(q, h, v)) return ToSingle(v);
        // Far out, the half size is below half a unit of the quotient in
        // the x87 format too (a unit there is at least 2^-64 of the value),
        // and that sum leaves the quotient as it is.
        if (std::fabs(h) < std::fabs(q) * 0x1p-65) return ToSingle(q);
    }
    return SureSingle(v, (std::fabs(q) + std::fabs(v)) * 0x1p-50);
}

// m1·x + m2·y: both products are exact (48 bits), the sum rounds once.
inline std::optional<float> ImageSingle(float m1, float x, float m2, float y) {
    const double p1 = static_cast<double>(m1) * x, p2 = static_cast<double>(m2) * y;
    const double v = p1 + p2;
    if (SumIsExact(p1, p2, v)) return ToSingle(v);
    // A term below half a unit of the other in the x87 format (a unit there
    // is at least 2^-64 of the value) leaves it as it is there too.
    if (std::fabs(p2) < std::fabs(p1) * 0x1p-65) return ToSingle(p1);
    if (std::fabs(p1) < std::fabs(p2) * 0x1p-65) return ToSingle(p2);
    return SureSingle(v, (std::fabs(p1) + std::fabs(p2)) * 0x1p-50);
}

// ((a·x)·x)·x + (b·x)·x + c·x + d, in that order. Each term passes through
// at most two rounded products and three rounded sums, so each result lies
// within 5·2^-53 (double) or 5·2^-64 (x87) of the sum of the terms'
// magnitudes from the exact value; the bound allows 2^-48 of it.
inline std::optional<float> CubicSingle(float a, float b, float c, float d, float x) {
    const double X = x;
    const double t1 = ((a * X) * X) * X, t2 = (b * X) * X, t3 = c * X;
    const double v = t1 + t2 + t3 + d;
    const double magnitude = std::fabs(t1) + std::fabs(t2) + std::fabs(t3) + std::fabs(d);
    return SureSingle(v, magnitude * 0x1p-48);
}

// V rounded to the nearest whole number, halves away from zero, for V a
// single. V ± 0.5 is exact in double for every single from 2^-30 to 2^52 in
// magnitude; below, the sum stays under 1 and truncates to 0 however it
// rounds; above, every single is an even whole number that the rounding of
// the sum leaves as it is.
inline double RoundoffSingle(float V) {
    const double v = V;
    if (v >= 0) return std::trunc(v + 0.5);
    return std::trunc(v - 0.5);
}

}  // namespace quick_extended
