#include "entry/evaluate.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#include "entry/text.h"

// All arithmetic is done in extended precision (long double, the x87 64-bit
// mantissa) in exactly the order of the formulas below, and only the final
// value is rounded to single. The x87 would trap on an invalid operation, a
// division by zero or an overflow; instead of relying on floating-point
// exception flags, each operation that can meet one of these checks its
// operands or its result and fails explicitly. Underflow and inexact results
// are not failures.

namespace {

using Extended = long double;
using Result = std::optional<Extended>;

constexpr std::string_view kWaru = "\uFF0F";  // "／", the fraction bar
constexpr std::string_view kRoot = "\u221A";  // "√"
constexpr std::string_view kSin = "Sin";
constexpr std::string_view kCos = "Cos";
constexpr std::size_t kRest = std::string_view::npos;

constexpr Extended kDegreesToRadians = 0.017453292519943295769L;  // π/180

// The x87 sine and cosine take no argument of magnitude 2^63 or more; such
// an argument counts as having the sine and cosine 0.
constexpr Extended kTrigLimit = 0x1p63L;

// Halfway between the largest single and 2^128: from here on rounding to
// nearest leaves the single range (the tie goes to the even 2^128).
constexpr Extended kSingleOverflow = 0x1p128L - 0x1p103L;

Result Mul(Extended a, Extended b) {
    const Extended r = a * b;
    if (!std::isfinite(r)) return std::nullopt;  // overflow
    return r;
}

Result Div(Extended a, Extended b) {
    if (b == 0) return std::nullopt;  // division by zero, and 0/0
    const Extended r = a / b;
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

Result Sqrt(Extended a) {
    if (a < 0) return std::nullopt;  // -0 is fine: its root is -0
    return std::sqrt(a);
}

// The text before the first character of `marker` in `piece`, or "1" when
// the marker is the first character (the coefficient of «√3», «Sin30»).
std::string_view CoefficientBefore(std::size_t markerPos, std::string_view piece) {
    return markerPos > 1 ? Utf8Copy(piece, 1, markerPos - 1) : std::string_view("1");
}

// value := F × (s × sin(A × π/180)); the denominator plays no part.
Result TrigForm(std::string_view numerator, std::string_view marker, bool cosine,
                std::int32_t numeratorSign) {
    const std::size_t p = Utf8Pos(marker, numerator);
    const auto f = TextToReal(CoefficientBefore(p, numerator));
    const auto angle = TextToReal(Utf8Copy(numerator, p + Utf8Length(marker), kRest));
    if (!f || !angle) return std::nullopt;
    // Cannot overflow: |angle| is at most the largest extended value and the
    // factor is below 1.
    const Extended radians = *angle * kDegreesToRadians;
    Extended trig = 0;
    if (std::fabs(radians) < kTrigLimit) trig = cosine ? std::cos(radians) : std::sin(radians);
    return Mul(*f, numeratorSign * trig);
}

// The denominator of the two forms whose denominator may hold a root:
// L × (√Q × t) when it does, M × t otherwise.
Result Denominator(std::string_view denominator, std::int32_t denominatorSign) {
    const std::size_t q = Utf8Pos(kRoot, denominator);
    if (q == 0) {
        const auto m = TextToReal(denominator);
        if (!m) return std::nullopt;
        return Mul(*m, denominatorSign);
    }
    const auto l = TextToReal(CoefficientBefore(q, denominator));
    const auto radicand = TextToReal(Utf8Copy(denominator, q + 1, kRest));
    if (!l || !radicand) return std::nullopt;
    const Result root = Sqrt(*radicand);
    if (!root) return std::nullopt;
    const Result signedRoot = Mul(*root, denominatorSign);
    if (!signedRoot) return std::nullopt;
    return Mul(*l, *signedRoot);
}

// value := (√R × k) / denominator, k the whole coefficient times the sign.
Result RootForm(std::string_view numerator, std::string_view denominator,
                std::int32_t numeratorSign, std::int32_t denominatorSign) {
    const std::size_t p = Utf8Pos(kRoot, numerator);
    const auto coefficient = TextToInt(CoefficientBefore(p, numerator));
    const auto radicand = TextToReal(Utf8Copy(numerator, p + 1, kRest));
    if (!coefficient || !radicand) return std::nullopt;
    // The signed coefficient is held in a 32-bit integer: the one product
    // that does not fit, -2147483648 × -1 (from «--2147483648√…»), wraps
    // round to -2147483648 as it does in 32-bit two's complement.
    const auto k = static_cast<std::int32_t>(static_cast<std::int64_t>(*coefficient) *
                                             numeratorSign);
    const Result root = Sqrt(*radicand);
    if (!root) return std::nullopt;
    const Result top = Mul(*root, k);
    const Result bottom = Denominator(denominator, denominatorSign);
    if (!top || !bottom) return std::nullopt;
    return Div(*top, *bottom);
}

// value := (N × s) / denominator, for the plain and number-over-root forms.
Result NumberForm(std::string_view numerator, std::string_view denominator,
                  std::int32_t numeratorSign, std::int32_t denominatorSign) {
    const auto n = TextToReal(numerator);
    if (!n) return std::nullopt;
    const Result top = Mul(*n, numeratorSign);
    const Result bottom = Denominator(denominator, denominatorSign);
    if (!top || !bottom) return std::nullopt;
    return Div(*top, *bottom);
}

Result Evaluate(std::string_view text) {
    std::string_view numerator = text;
    std::string_view denominator = "1";
    std::int32_t numeratorSign = 1;
    std::int32_t denominatorSign = 1;

    // Split once, at the first bar; a second bar stays in the denominator
    // and makes its conversion fail.
    if (const std::size_t p = Utf8Pos(kWaru, numerator); p > 0) {
        denominator = Utf8Copy(numerator, p + 1, kRest);
        numerator = Utf8Copy(numerator, 1, p - 1);
    }
    // One leading minus per side; any other minus is left to the conversions.
    if (numerator.starts_with('-')) {
        numerator.remove_prefix(1);
        numeratorSign = -1;
    }
    if (denominator.starts_with('-')) {
        denominator.remove_prefix(1);
        denominatorSign = -1;
    }

    // Markers count in the numerator only, in this order of precedence.
    if (Utf8Pos(kSin, numerator) > 0) return TrigForm(numerator, kSin, false, numeratorSign);
    if (Utf8Pos(kCos, numerator) > 0) return TrigForm(numerator, kCos, true, numeratorSign);
    if (Utf8Pos(kRoot, numerator) > 0) {
        return RootForm(numerator, denominator, numeratorSign, denominatorSign);
    }
    return NumberForm(numerator, denominator, numeratorSign, denominatorSign);
}

// Rounds to the nearest single; fails beyond the single range.
std::optional<float> ToSingle(Extended v) {
    const Extended magnitude = std::fabs(v);
    if (!(magnitude < kSingleOverflow)) return std::nullopt;
    // Between the largest single and the halfway point the nearest single is
    // the largest one; said explicitly, since such a conversion is not
    // defined by the language.
    if (magnitude > FLT_MAX) return std::signbit(v) ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(v);
}

}  // namespace

float AtaiHyoka(std::string_view text) noexcept {
    const Result value = Evaluate(text);
    if (!value) return 0.0f;
    return ToSingle(*value).value_or(0.0f);
}
