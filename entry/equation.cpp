#include "entry/equation.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "entry/evaluate.h"
#include "entry/floattext.h"

namespace {

std::uint32_t Bits(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

bool SameBits(float a, float b) { return Bits(a) == Bits(b); }

// The written coefficient for a term whose value is not exactly ±1 (or for
// the constant term): the label's text, mended where needed.
std::string CoefficientText(float value, const std::string& text) {
    if (text.empty()) return FloatToStr(value);
    const bool minusInFront = text.front() == '-';
    const bool signAgrees = (value < 0 && minusInFront) || (value > 0 && !minusInFront);
    if (signAgrees || value == 0) return text;

    std::string normalised = value < 0 ? "-" : "";
    for (char c : text) {
        if (c != '-') normalised += c;
    }
    if (SameBits(AtaiHyoka(normalised), value)) return normalised;
    return FloatToStr(value);
}

// Steps for the terms of x^2 and x: the sign alone for ±1, a negative term
// with its own minus, a positive one after the separator.
void AppendTerm(std::string& siki, float value, const std::string& text,
                std::string_view separator, std::string_view power) {
    if (value == 1) {
        siki += separator;
        siki += power;
    } else if (value == -1) {
        siki += '-';
        siki += power;
    } else if (value < 0) {
        siki += CoefficientText(value, text);
        siki += power;
    } else if (value > 0) {
        siki += separator;
        siki += CoefficientText(value, text);
        siki += power;
    }
}

}  // namespace

std::string SikiHyojiText(const std::array<float, 4>& keisu,
                          const std::array<std::string, 4>& texts) {
    const auto& [a, b, c, d] = keisu;
    std::string siki = "y=";

    // The first term never has a separator in front.
    if (a == 1) {
        siki += "x^3";
    } else if (a == -1) {
        siki += "-x^3";
    } else if (a != 0) {
        siki += CoefficientText(a, texts[0]);
        siki += "x^3";
    }

    AppendTerm(siki, b, texts[1], a != 0 ? "+" : "", "x^2");
    AppendTerm(siki, c, texts[2], a != 0 || b != 0 ? "+" : "", "x");

    // The constant term has no case for ±1: it is always written with its text.
    const std::string_view separator = a != 0 || b != 0 || c != 0 ? "+" : "";
    if (d < 0) {
        siki += CoefficientText(d, texts[3]);
    } else if (d > 0) {
        siki += separator;
        siki += CoefficientText(d, texts[3]);
    }

    if (a == 0 && b == 0 && c == 0 && d == 0) siki += CoefficientText(d, texts[3]);
    return siki;
}
