#pragma once
// Extended-precision arithmetic with the results of the x87 format (64-bit
// mantissa, round to nearest even) on every platform.
//
// On x86 desktops long double is that format and these are the plain
// operations. Where long double is wider (IEEE binary128 on wasm32, with a
// 113-bit mantissa), each result is first rounded to binary128 and then to
// the 64-bit grid; the second rounding alone would go wrong where the first
// lands exactly halfway between two 64-bit neighbours, so each operation
// also finds the sign of its exact error (fmal, two-sum) and breaks such a
// tie by it. The exponent ranges of the two formats are the same.

#include <cfloat>
#include <cmath>

namespace extended {

#if LDBL_MANT_DIG == 64

inline long double Add(long double a, long double b) { return a + b; }
inline long double Mul(long double a, long double b) { return a * b; }
inline long double Div(long double a, long double b) { return a / b; }
inline long double Sqrt(long double a) { return std::sqrt(a); }
// The value already is on the 64-bit grid.
inline long double Round(long double v, int /*errorSign*/ = 0) { return v; }

#else

// v rounded to the 64-bit grid; errorSign is the sign of (exact − v), for
// the case that v lies exactly halfway between two neighbours on that grid.
inline long double Round(long double v, int errorSign = 0) {
    if (v == 0 || !std::isfinite(v)) return v;
    int exponent;
    std::frexp(v, &exponent);  // |v| = m · 2^exponent, 0.5 <= m < 1
    int quantum = exponent - 64;
    if (quantum < -16445) quantum = -16445;  // the x87 format's smallest step
    const long double magnitude = std::ldexp(std::fabs(v), -quantum);  // below 2^64, exact
    const long double whole = std::trunc(magnitude);
    const long double fraction = magnitude - whole;
    if (v < 0) errorSign = -errorSign;  // now: > 0 when the exact magnitude is larger
    bool up = fraction > 0.5L;
    if (fraction == 0.5L) {
        up = errorSign > 0 || (errorSign == 0 && std::fmod(whole, 2.0L) != 0);
    }
    const long double rounded = std::ldexp(up ? whole + 1 : whole, quantum);
    return v < 0 ? -rounded : rounded;
}

inline int Sign(long double v) { return (v > 0) - (v < 0); }

inline long double Add(long double a, long double b) {
    const long double s = a + b;
    if (!std::isfinite(s)) return s;
    const long double bb = s - a;  // two-sum: a + b = s + err exactly
    const long double err = (a - (s - bb)) + (b - bb);
    return Round(s, Sign(err));
}

inline long double Mul(long double a, long double b) {
    const long double p = a * b;
    if (!std::isfinite(p)) return p;
    return Round(p, Sign(std::fma(a, b, -p)));
}

inline long double Div(long double a, long double b) {
    const long double q = a / b;
    if (!std::isfinite(q) || b == 0) return q;
    const long double remainder = std::fma(-q, b, a);  // a − q·b
    return Round(q, Sign(remainder) * Sign(b));
}

inline long double Sqrt(long double a) {
    const long double s = std::sqrt(a);
    if (!(a > 0) || !std::isfinite(s)) return s;
    return Round(s, Sign(std::fma(-s, s, a)));
}

#endif

// Sine and cosine in radians, as the C library gives them on Linux (the
// argument reduced with π to full precision). mingw-w64's sinl and cosl are
// the x87 fsin and fcos, which reduce with a 66-bit π: Cos90 came out as
// -2^-65 instead of -2.508e-20 there, and arguments near 2^63 far off. On
// Windows these are taken in 256-bit binary floating point instead and rounded
// once to the 64-bit grid (entry/extended_trig.cpp).
long double Sin(long double radians);
long double Cos(long double radians);

}  // namespace extended
