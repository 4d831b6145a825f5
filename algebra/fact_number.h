#pragma once
// A number of the facts, carried twice: exactly, when all the entry texts it
// comes from have an exact value and the time budget allows it, and as an
// extended decimal always. Decisions (is the determinant 0, is this a
// rotation) are taken on the exact value when there is one; on a decimal, a
// value within 2^-48 of the size of what it was computed from counts as 0,
// since the decimals carry the rounding of the evaluator.

#include <optional>

#include "algebra/exact_number.h"

namespace facts {

using Extended = long double;

inline constexpr Extended kRelativeZero = 0x1p-48L;

struct Num {
    std::optional<ExactNumber> x;
    Extended v = 0;
    Extended mag = 0;  // the size of what v was computed from

    Num() = default;
    Num(long long n);  // NOLINT: whole numbers convert implicitly
    Num(std::optional<ExactNumber> e, Extended value, Extended size);
};

Num operator+(const Num& a, const Num& b);
Num operator-(const Num& a);
Num operator-(const Num& a, const Num& b);
Num operator*(const Num& a, const Num& b);
// a / b for a b that is not 0.
Num operator/(const Num& a, const Num& b);

bool IsZero(const Num& a);
int Sign(const Num& a);
bool Same(const Num& a, const Num& b);
Num Abs(const Num& a);
// The decimal alone, its exact value dropped.
Num Decimal(const Num& a);

// A number that may hold a nested root: P + Q·√D.
struct Nested {
    std::optional<NestedNumber> x;
    Extended v = 0;
    Extended mag = 0;
};

Nested FromNum(const Num& a);

}  // namespace facts
