#pragma once
// A number of the facts, carried twice: exactly, when all the entry texts it
// comes from have an exact value and the time budget allows it, and as an
// extended decimal always. Decisions (is the determinant 0, is this a
// rotation) are taken on the exact value when there is one; on a decimal, a
// value within 2^-48 of the size of what it was computed from counts as 0,
// since the decimals carry the rounding of the evaluator.

#include <cmath>
#include <optional>
#include <utility>

#include "algebra/exact_number.h"

namespace facts {

using Extended = long double;

inline constexpr Extended kRelativeZero = 0x1p-48L;

struct Num {
    std::optional<ExactNumber> x;
    Extended v = 0;
    Extended mag = 0;  // the size of what v was computed from

    Num() = default;
    Num(long long n)  // NOLINT: whole numbers convert implicitly
        : x(ExactNumber(n)), v(static_cast<Extended>(n)), mag(std::fabs(v)) {}
    Num(std::optional<ExactNumber> e, Extended value, Extended size)
        : x(std::move(e)), v(value), mag(size) {}
};

// Inline: the facts do this arithmetic many times over.

inline Num operator+(const Num& a, const Num& b) {
    std::optional<ExactNumber> x;
    if (a.x && b.x) x = *a.x + *b.x;
    return Num(std::move(x), a.v + b.v, std::fmax(a.mag, b.mag));
}
inline Num operator-(const Num& a) {
    return Num(a.x ? std::optional<ExactNumber>(-*a.x) : std::nullopt, -a.v, a.mag);
}
inline Num operator-(const Num& a, const Num& b) { return a + (-b); }
inline Num operator*(const Num& a, const Num& b) {
    std::optional<ExactNumber> x;
    if (a.x && b.x) x = *a.x * *b.x;
    return Num(std::move(x), a.v * b.v, a.mag * b.mag);
}
// a / b for a b that is not 0.
inline Num operator/(const Num& a, const Num& b) {
    std::optional<ExactNumber> x;
    if (a.x && b.x) x = ExactNumber::Divide(*a.x, *b.x);
    const Extended q = a.v / b.v;
    return Num(std::move(x), q, std::fmax(std::fabs(q), a.mag / std::fabs(b.v)));
}

inline bool IsZero(const Num& a) {
    if (a.x) return a.x->IsZero();
    return std::fabs(a.v) <= kRelativeZero * a.mag;
}
inline int Sign(const Num& a) {
    if (a.x) return a.x->Sign();
    if (IsZero(a)) return 0;
    return a.v > 0 ? 1 : -1;
}
inline bool Same(const Num& a, const Num& b) {
    // Exact numbers are kept in one normal form: equal when their terms are.
    if (a.x && b.x) return *a.x == *b.x;
    return IsZero(a - b);
}
inline Num Abs(const Num& a) { return Sign(a) < 0 ? -a : a; }
// The decimal alone, its exact value dropped.
inline Num Decimal(const Num& a) { return Num(std::nullopt, a.v, a.mag); }

// A number that may hold a nested root: P + Q·√D.
struct Nested {
    std::optional<NestedNumber> x;
    Extended v = 0;
    Extended mag = 0;
};

inline Nested FromNum(const Num& a) {
    Nested n;
    if (a.x) n.x = NestedNumber{*a.x, ExactNumber(), ExactNumber()};
    n.v = a.v;
    n.mag = a.mag;
    return n;
}

}  // namespace facts
