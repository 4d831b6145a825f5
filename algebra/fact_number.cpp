/*
 * Arithmetic on numbers that carry an optional exact value beside a decimal and the size it was
 * computed from. Sums, products and quotients can be exact only when both operands are; the zero,
 * sign and equality tests prefer exact values and otherwise judge the decimal against its size.
 */
#include "algebra/fact_number.h"

#include <cmath>
#include <utility>

namespace facts {

Num::Num(long long n) : x(ExactNumber(n)), v(static_cast<Extended>(n)), mag(std::fabs(v)) {}

Num::Num(std::optional<ExactNumber> e, Extended value, Extended size)
    : x(std::move(e)), v(value), mag(size) {}

Num operator+(const Num& a, const Num& b) {
    std::optional<ExactNumber> x;
    if (a.x && b.x) x = *a.x + *b.x;
    return Num(std::move(x), a.v + b.v, std::fmax(a.mag, b.mag));
}
Num operator-(const Num& a) { return Num(a.x ? std::optional<ExactNumber>(-*a.x) : std::nullopt, -a.v, a.mag); }
Num operator-(const Num& a, const Num& b) { return a + (-b); }
Num operator*(const Num& a, const Num& b) {
    std::optional<ExactNumber> x;
    if (a.x && b.x) x = *a.x * *b.x;
    return Num(std::move(x), a.v * b.v, a.mag * b.mag);
}

bool IsZero(const Num& a) {
    if (a.x) return a.x->IsZero();
    // Cancellation shrinks v but not mag: a residue of 1e-17 with mag 0.3 lies under the limit of
    // about 1e-15 and counts as 0.
    return std::fabs(a.v) <= kRelativeZero * a.mag;
}
int Sign(const Num& a) {
    if (a.x) return a.x->Sign();
    if (IsZero(a)) return 0;
    return a.v > 0 ? 1 : -1;
}
bool Same(const Num& a, const Num& b) {
    // Exact numbers are kept in one normal form: equal when their terms are.
    if (a.x && b.x) return *a.x == *b.x;
    return IsZero(a - b);
}

Num operator/(const Num& a, const Num& b) {
    std::optional<ExactNumber> x;
    if (a.x && b.x) x = ExactNumber::Divide(*a.x, *b.x);
    const Extended q = a.v / b.v;
    // Carries a's size over, scaled by the divisor, so a numerator left by cancellation still
    // tests as 0.
    return Num(std::move(x), q, std::fmax(std::fabs(q), a.mag / std::fabs(b.v)));
}

Num Abs(const Num& a) { return Sign(a) < 0 ? -a : a; }

Num Decimal(const Num& a) { return Num(std::nullopt, a.v, a.mag); }

Nested FromNum(const Num& a) {
    Nested n;
    if (a.x) n.x = NestedNumber{*a.x, ExactNumber(), ExactNumber()};
    n.v = a.v;
    n.mag = a.mag;
    return n;
}

}  // namespace facts
