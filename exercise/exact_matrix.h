#pragma once
// The small exact matrix arithmetic the exercises need: 2×2 matrices and
// column vectors of ExactNumbers, and the reading of a keypad text as an
// exact value. Internal to the exercise library.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "algebra/exact_number.h"

namespace exercise::exact {

using Mat = std::array<ExactNumber, 4>;  // row by row
using Vec = std::array<ExactNumber, 2>;

inline Mat Mul(const Mat& x, const Mat& y) {
    return {x[0] * y[0] + x[1] * y[2], x[0] * y[1] + x[1] * y[3], x[2] * y[0] + x[3] * y[2],
            x[2] * y[1] + x[3] * y[3]};
}
inline Vec Apply(const Mat& m, const Vec& v) {
    return {m[0] * v[0] + m[1] * v[1], m[2] * v[0] + m[3] * v[1]};
}
inline ExactNumber Det(const Mat& m) { return m[0] * m[3] - m[1] * m[2]; }
inline Mat Transpose(const Mat& m) { return {m[0], m[2], m[1], m[3]}; }
// (d, −b; −c, a): the inverse before the factor 1／(ad − bc).
inline Mat Adjugate(const Mat& m) { return {m[3], -m[1], -m[2], m[0]}; }
inline std::optional<Mat> Inverse(const Mat& m) {
    const ExactNumber det = Det(m);
    if (det.IsZero()) return std::nullopt;
    Mat out;
    const Mat adj = Adjugate(m);
    for (int i = 0; i < 4; ++i) {
        const auto q = ExactNumber::Divide(adj[i], det);
        if (!q) return std::nullopt;
        out[i] = *q;
    }
    return out;
}

// True for a text made only of the keypad's keys (digits, «-», «／», «√»,
// «Sin», «Cos»), one key at least and at most 100.
bool Typable(std::string_view text);
// The exact value of a keypad text; nullopt for a text the keypad cannot
// type, one that does not evaluate (1／0) or one past the exact reach.
std::optional<ExactNumber> Value(std::string_view text);
// The school notation of the value when it is a keypad text that reads
// back as the same value («-√3／2»); nullopt for a value such as 1+√2.
std::optional<std::string> KeypadText(const ExactNumber& value);

}  // namespace exercise::exact
