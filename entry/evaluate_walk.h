#pragma once
// The one walk over an entry text that both the evaluator (extended
// precision, AtaiHyoka) and the exact reading (ReadEntry) use, so that the
// two can never read a text differently. The walk splits the text, strips
// the signs, chooses the form and converts the pieces; the arithmetic on the
// pieces is left to an Ops type:
//
//   using Value = ...;  using Result = std::optional<Value>;
//   Result Real(std::string_view piece);     // fails exactly where TextToReal fails
//   Value FromInt(std::int32_t v);
//   Result Mul(const Value&, const Value&);
//   Result Div(const Value&, const Value&);
//   Result Sqrt(const Value&);
//   Result Trig(const Value& f, const Value& angle, bool cosine, std::int32_t sign);
//
// Every Ops fails a conversion exactly where TextToReal fails, so that a text
// fails in the same places whatever the arithmetic.

#include <cstdint>
#include <optional>
#include <string_view>

#include "entry/text.h"

namespace entry_walk {

inline constexpr std::string_view kWaru = "\uFF0F";  // "／", the fraction bar
inline constexpr std::string_view kRoot = "\u221A";  // "√"
inline constexpr std::string_view kSin = "Sin";
inline constexpr std::string_view kCos = "Cos";
inline constexpr std::size_t kRest = std::string_view::npos;

// The text before the first character of `marker` in `piece`, or "1" when
// the marker is the first character (the coefficient of «√3», «Sin30»).
inline std::string_view CoefficientBefore(std::size_t markerPos, std::string_view piece) {
    return markerPos > 1 ? Utf8Copy(piece, 1, markerPos - 1) : std::string_view("1");
}

template <class Ops>
typename Ops::Result Real(Ops& ops, std::string_view piece) {
    return ops.Real(piece);
}

// value := F × (s × sin(A × π/180)); the denominator plays no part.
template <class Ops>
typename Ops::Result TrigForm(Ops& ops, std::string_view numerator, std::string_view marker,
                              bool cosine, std::int32_t numeratorSign) {
    const std::size_t p = Utf8Pos(marker, numerator);
    const auto f = Real(ops, CoefficientBefore(p, numerator));
    const auto angle = Real(ops, Utf8Copy(numerator, p + Utf8Length(marker), kRest));
    if (!f || !angle) return std::nullopt;
    return ops.Trig(*f, *angle, cosine, numeratorSign);
}

// The denominator of the two forms whose denominator may hold a root:
// L × (√Q × t) when it does, M × t otherwise.
template <class Ops>
typename Ops::Result Denominator(Ops& ops, std::string_view denominator,
                                 std::int32_t denominatorSign) {
    const std::size_t q = Utf8Pos(kRoot, denominator);
    if (q == 0) {
        const auto m = Real(ops, denominator);
        if (!m) return std::nullopt;
        return ops.Mul(*m, ops.FromInt(denominatorSign));
    }
    const auto l = Real(ops, CoefficientBefore(q, denominator));
    const auto radicand = Real(ops, Utf8Copy(denominator, q + 1, kRest));
    if (!l || !radicand) return std::nullopt;
    const auto root = ops.Sqrt(*radicand);
    if (!root) return std::nullopt;
    const auto signedRoot = ops.Mul(*root, ops.FromInt(denominatorSign));
    if (!signedRoot) return std::nullopt;
    return ops.Mul(*l, *signedRoot);
}

// value := (√R × k) / denominator, k the whole coefficient times the sign.
template <class Ops>
typename Ops::Result RootForm(Ops& ops, std::string_view numerator, std::string_view denominator,
                              std::int32_t numeratorSign, std::int32_t denominatorSign) {
    const std::size_t p = Utf8Pos(kRoot, numerator);
    const auto coefficient = TextToInt(CoefficientBefore(p, numerator));
    const auto radicand = Real(ops, Utf8Copy(numerator, p + 1, kRest));
    if (!coefficient || !radicand) return std::nullopt;
    // The signed coefficient is held in a 32-bit integer: the one product
    // that does not fit, -2147483648 × -1 (from «--2147483648√…»), wraps
    // round to -2147483648 as it does in 32-bit two's complement.
    const auto k = static_cast<std::int32_t>(static_cast<std::int64_t>(*coefficient) *
                                             numeratorSign);
    const auto root = ops.Sqrt(*radicand);
    if (!root) return std::nullopt;
    const auto top = ops.Mul(*root, ops.FromInt(k));
    const auto bottom = Denominator(ops, denominator, denominatorSign);
    if (!top || !bottom) return std::nullopt;
    return ops.Div(*top, *bottom);
}

// value := (N × s) / denominator, for the plain and number-over-root forms.
template <class Ops>
typename Ops::Result NumberForm(Ops& ops, std::string_view numerator,
                                std::string_view denominator, std::int32_t numeratorSign,
                                std::int32_t denominatorSign) {
    const auto n = Real(ops, numerator);
    if (!n) return std::nullopt;
    const auto top = ops.Mul(*n, ops.FromInt(numeratorSign));
    const auto bottom = Denominator(ops, denominator, denominatorSign);
    if (!top || !bottom) return std::nullopt;
    return ops.Div(*top, *bottom);
}

template <class Ops>
typename Ops::Result Evaluate(Ops& ops, std::string_view text) {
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
    if (Utf8Pos(kSin, numerator) > 0) return TrigForm(ops, numerator, kSin, false, numeratorSign);
    if (Utf8Pos(kCos, numerator) > 0) return TrigForm(ops, numerator, kCos, true, numeratorSign);
    if (Utf8Pos(kRoot, numerator) > 0) {
        return RootForm(ops, numerator, denominator, numeratorSign, denominatorSign);
    }
    return NumberForm(ops, numerator, denominator, numeratorSign, denominatorSign);
}

}  // namespace entry_walk

// The evaluator's value in extended precision, before the rounding to
// single; nullopt where AtaiHyoka fails (the single range is not checked).
std::optional<long double> EvaluateExtended(std::string_view text) noexcept;

// The rounding to single of AtaiHyoka; nullopt beyond the single range.
std::optional<float> RoundToSingle(long double v) noexcept;
