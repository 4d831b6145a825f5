#include "entry/evaluate.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#include "entry/evaluate_walk.h"
#include "entry/extended.h"
#include "entry/text.h"

// All arithmetic is done in extended precision (the x87 64-bit mantissa, through
// entry/extended.h where long double is wider) in exactly the order of the
// formulas of the walk, and only the
// final value is rounded to single. The x87 would trap on an invalid
// operation, a division by zero or an overflow; instead of relying on
// floating-point exception flags, each operation that can meet one of these
// checks its operands or its result and fails explicitly. Underflow and
// inexact results are not failures.

namespace {

using Extended = long double;
using Result = std::optional<Extended>;

// π/180 (0.017453292519943295769) as the x87 format holds it, written so that
// a wider long double holds the same value.
constexpr Extended kDegreesToRadians = 0x8.efa351294e9c8aep-9L;

// The x87 sine and cosine take no argument of magnitude 2^63 or more; such
// an argument counts as having the sine and cosine 0.
constexpr Extended kTrigLimit = 0x1p63L;

// Halfway between the largest single and 2^128: from here on rounding to
// nearest leaves the single range (the tie goes to the even 2^128).
constexpr Extended kSingleOverflow = 0x1p128L - 0x1p103L;

// The arithmetic of the walk in extended precision.
struct ExtendedOps {
    using Value = Extended;
    using Result = std::optional<Extended>;

    Result Real(std::string_view piece) { return TextToReal(piece); }

    Value FromInt(std::int32_t v) { return v; }

    Result Mul(Extended a, Extended b) {
        const Extended r = extended::Mul(a, b);
        if (!std::isfinite(r)) return std::nullopt;  // overflow
        return r;
    }

    Result Div(Extended a, Extended b) {
        if (b == 0) return std::nullopt;  // division by zero, and 0/0
        const Extended r = extended::Div(a, b);
        if (!std::isfinite(r)) return std::nullopt;
        return r;
    }

    Result Sqrt(Extended a) {
        if (a < 0) return std::nullopt;  // -0 is fine: its root is -0
        return extended::Sqrt(a);
    }

    // F × (s × sin(A × π/180)), the product s × sin(…) formed first.
    Result Trig(Extended f, Extended angle, bool cosine, std::int32_t sign) {
        // Cannot overflow: |angle| is at most the largest extended value and
        // the factor is below 1.
        const Extended radians = extended::Mul(angle, kDegreesToRadians);
        Extended trig = 0;
        if (std::fabs(radians) < kTrigLimit) {
            trig = extended::Round(cosine ? extended::Cos(radians) : extended::Sin(radians));
        }
        return Mul(f, sign * trig);
    }
};

}  // namespace

std::optional<long double> EvaluateExtended(std::string_view text) noexcept {
    ExtendedOps ops;
    return entry_walk::Evaluate(ops, text);
}

// Rounds to the nearest single; fails beyond the single range.
std::optional<float> RoundToSingle(long double v) noexcept {
    const Extended magnitude = std::fabs(v);
    if (!(magnitude < kSingleOverflow)) return std::nullopt;
    // Between the largest single and the halfway point the nearest single is
    // the largest one; said explicitly, since such a conversion is not
    // defined by the language.
    if (magnitude > FLT_MAX) return std::signbit(v) ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(v);
}

float AtaiHyoka(std::string_view text) noexcept {
    const Result value = EvaluateExtended(text);
    if (!value) return 0.0f;
    return RoundToSingle(*value).value_or(0.0f);
}
