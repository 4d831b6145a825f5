#include "entry/text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "entry/extended.h"

namespace {

bool InRange(std::string_view text, std::size_t i, unsigned char lo, unsigned char hi) {
    if (i >= text.size()) return false;
    const auto b = static_cast<unsigned char>(text[i]);
    return lo <= b && b <= hi;
}

std::size_t MultiByteCharSize(std::string_view text, std::size_t at) {
    const auto b = static_cast<unsigned char>(text[at]);
    const std::size_t i = at + 1;
    if (b >= 0xC2 && b <= 0xDF) return InRange(text, i, 0x80, 0xBF) ? 2 : 1;
    if (b >= 0xE0 && b <= 0xEF) {
        // E0 excludes overlong forms, ED the surrogates.
        const unsigned char lo = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b == 0xED ? 0x9F : 0xBF;
        return InRange(text, i, lo, hi) && InRange(text, i + 1, 0x80, 0xBF) ? 3 : 1;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // F0 excludes overlong forms, F4 everything above U+10FFFF.
        const unsigned char lo = b == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b == 0xF4 ? 0x8F : 0xBF;
        return InRange(text, i, lo, hi) && InRange(text, i + 1, 0x80, 0xBF) &&
                       InRange(text, i + 2, 0x80, 0xBF)
                   ? 4
                   : 1;
    }
    return 1;  // a continuation byte or a byte that never starts a sequence
}

// Most entry texts are ASCII; keep that case out of a function call.
inline std::size_t CharSize(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) < 0x80 ? 1 : MultiByteCharSize(text, at);
}

// Byte offset of the character with 0-based index `chars`, or text.size()
// when the text is shorter.
std::size_t ByteOffset(std::string_view text, std::size_t chars) {
    std::size_t at = 0;
    while (chars > 0 && at < text.size()) {
        at += CharSize(text, at);
        --chars;
    }
    return at;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

#if LDBL_MANT_DIG != 64
// A whole number as 32-bit limbs, lowest first.
using Limbs = std::vector<std::uint32_t>;

Limbs FromDigits(std::string_view digits) {
    Limbs n;
    for (char c : digits) {
        std::uint64_t carry = static_cast<std::uint64_t>(c - '0');
        for (std::uint32_t& limb : n) {
            const std::uint64_t t = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) n.push_back(static_cast<std::uint32_t>(carry));
    }
    return n;
}

// v, a positive whole number, as limbs: its 113-bit mantissa shifted.
Limbs FromWhole(long double v) {
    int exponent;
    const long double m = std::frexp(v, &exponent);  // v = m · 2^exponent
    const long double scaled = std::ldexp(m, 113);    // a whole number below 2^113
    const long double high = std::trunc(std::ldexp(scaled, -64));
    const auto hi = static_cast<std::uint64_t>(high);
    const auto lo = static_cast<std::uint64_t>(scaled - std::ldexp(high, 64));
    unsigned __int128 mantissa = (static_cast<unsigned __int128>(hi) << 64) | lo;
    int shift = exponent - 113;
    if (shift < 0) {
        mantissa >>= -shift;  // exact: v is whole
        shift = 0;
    }
    Limbs n(static_cast<std::size_t>(shift / 32), 0);
    const int bitShift = shift % 32;
    unsigned __int128 rest = mantissa;
    std::uint64_t carry = 0;
    while (rest != 0 || carry != 0) {
        const std::uint64_t chunk = (static_cast<std::uint64_t>(rest & 0xFFFFFFFFu) << bitShift) | carry;
        n.push_back(static_cast<std::uint32_t>(chunk));
        carry = chunk >> 32;
        rest >>= 32;
    }
    while (!n.empty() && n.back() == 0) n.pop_back();
    return n;
}

// The sign of (digits − v), digits a whole number without leading zeros and
// v a whole number, where v lies halfway between two x87 neighbours (the only
// case where the sign matters); 0 elsewhere.
int CompareDigits(std::string_view digits, long double v) {
    if (!std::isfinite(v) || extended::Round(v, 1) == extended::Round(v, -1)) return 0;
    const Limbs a = FromDigits(digits);
    const Limbs b = FromWhole(v);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}
#endif

}  // namespace

std::size_t Utf8CharSize(std::string_view text, std::size_t at) noexcept {
    return CharSize(text, at);
}

std::size_t Utf8Length(std::string_view text) noexcept {
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) ++chars;
    return chars;
}

std::size_t Utf8Pos(std::string_view sub, std::string_view text) noexcept {
    if (sub.empty()) return 0;
    // Byte matches are tried in order while one walker moves over the
    // character boundaries, so the whole search stays linear in the text.
    std::size_t boundary = 0;  // byte offset of character number `chars`
    std::size_t chars = 0;
    for (std::size_t at = text.find(sub); at != std::string_view::npos;
         at = text.find(sub, at + 1)) {
        while (boundary < at) {
            boundary += CharSize(text, boundary);
            ++chars;
        }
        if (boundary != at) continue;  // the match starts inside a character
        const std::size_t end = at + sub.size();
        std::size_t b = at;
        while (b < end) b += CharSize(text, b);
        if (b == end) return chars + 1;
    }
    return 0;
}

std::string_view Utf8Copy(std::string_view text, std::size_t index, std::size_t count) noexcept {
    if (index < 1) index = 1;
    const std::size_t begin = ByteOffset(text, index - 1);
    const std::string_view rest = text.substr(begin);
    if (count == std::string_view::npos) return rest;
    return rest.substr(0, ByteOffset(rest, count));
}

bool IsSignedDigitRun(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

std::optional<long double> TextToReal(std::string_view text) noexcept {
    if (!IsSignedDigitRun(text)) return std::nullopt;
    const bool negative = text.front() == '-';
    std::string_view digits = text.substr(negative ? 1 : 0);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);

    long double magnitude;
    if (digits.size() <= 19) {
        // Below 10^19 < 2^64: the integer is exact in the 64-bit mantissa.
        std::uint64_t n = 0;
        for (char c : digits) n = n * 10 + static_cast<std::uint64_t>(c - '0');
        magnitude = static_cast<long double>(n);
    } else {
        // The largest extended value has 4933 digits; a longer run
        // (leading zeros gone) is beyond the range whatever its digits.
        constexpr std::size_t kMaxDigits = 4933;
        if (digits.size() > kMaxDigits) return std::nullopt;
        // strtold rounds to nearest; it gets only validated digits, so the
        // locale's decimal point and grouping play no part.
        char buffer[kMaxDigits + 1];
        std::memcpy(buffer, digits.data(), digits.size());
        buffer[digits.size()] = '\0';
        magnitude = std::strtold(buffer, nullptr);
#if LDBL_MANT_DIG != 64
        // A wider long double rounded the digits once already; where that
        // landed halfway between two x87 neighbours, the digits themselves
        // say which way the x87 format rounds them.
        magnitude = extended::Round(magnitude, CompareDigits(digits, magnitude));
#endif
        if (!std::isfinite(magnitude)) return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<std::int32_t> TextToInt(std::string_view text) noexcept {
    if (!IsSignedDigitRun(text)) return std::nullopt;
    const bool negative = text.front() == '-';
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t n = 0;
    for (char c : text.substr(negative ? 1 : 0)) {
        n = n * 10 + (c - '0');
        if (n > limit) return std::nullopt;  // stops early on a long run
    }
    return static_cast<std::int32_t>(negative ? -n : n);
}
