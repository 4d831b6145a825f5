#include "entry/floattext.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <cmath>
#include <cstddef>

namespace {

// The shortest digits that read back to the same single, as {fmt} finds them
// (Dragonbox), taken apart from whichever notation {fmt} chose: the digits
// without leading or trailing zeros, and the power of ten of the last one.
struct Decimal {
    std::string digits;
    int exponent = 0;  // value = digits × 10^exponent
};

Decimal ShortestDigits(float magnitude) {
    const std::string text = fmt::format("{}", magnitude);
    Decimal d;
    int fractionDigits = 0;
    bool inFraction = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        if (!(d.digits.empty() && text[i] == '0')) d.digits += text[i];
        if (inFraction) ++fractionDigits;
    }
    int written = 0;
    if (i < text.size()) written = std::stoi(text.substr(i + 1));  // "e-05", "e+38"
    d.exponent = written - fractionDigits;
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

int DecimalWidth(int n) {
    int width = 1;
    for (; n >= 10; n /= 10) ++width;
    return width;
}

}  // namespace

// The plain shortest form: the shortest digits, written in fixed notation
// unless the exponent form ("d.ddde±XX", at least two exponent digits) is
// strictly shorter; a whole number in fixed notation is written exactly.
std::string FloatToStr(float v) {
    if (v == 0) return "0";  // also for -0, which would print as "-0"
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    const std::string sign = v < 0 ? "-" : "";
    const Decimal d = ShortestDigits(v < 0 ? -v : v);
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;

    const int scientificExponent = e + n - 1;
    const int absExponent = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    const int scientificLength =
        n + (n > 1 ? 1 : 0) + 2 + (absExponent < 10 ? 2 : DecimalWidth(absExponent));
    int fixedLength;
    if (e >= 0) {
        fixedLength = n + e;
    } else if (n + e > 0) {
        fixedLength = n + 1;
    } else {
        fixedLength = 2 - e;  // "0." then zeros then the digits
    }

    std::string out = sign;
    if (fixedLength <= scientificLength) {
        if (e > 0) {
            // A whole number past its shortest digits is written with all of
            // its own digits (2147483648, not 2147484000). Fixed notation wins
            // only up to about 10^14, so the value fits in 64 bits exactly.
            out += std::to_string(static_cast<unsigned long long>(v < 0 ? -v : v));
        } else if (e == 0) {
            out += d.digits;
        } else if (n + e > 0) {
            out += d.digits.substr(0, static_cast<std::size_t>(n + e));
            out += '.';
            out += d.digits.substr(static_cast<std::size_t>(n + e));
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-e - n), '0');
            out += d.digits;
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += scientificExponent < 0 ? "e-" : "e+";
    if (absExponent < 10) out += '0';
    out += std::to_string(absExponent);
    return out;
}
