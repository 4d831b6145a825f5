// The text of the curve's equation, and the shortest decimal text of a single.

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "entry/equation.h"
#include "entry/evaluate.h"
#include "entry/floattext.h"
#include "tests/support/bits.h"

namespace {

struct Case {
    const char* name;
    std::array<float, 4> keisu;
    std::array<std::string, 4> texts;
    const char* siki;
};

const float kRootThree = 1.7320508f;
const float kBelowOne = std::nextafter(1.0f, 0.0f);
const float kAboveMinusOne = std::nextafter(-1.0f, 0.0f);

// Texts are those the commit leaves in the labels: as typed, "0" for a zero.
// Where a value is not exact in a few digits it is taken from its text.
// clang-format off
const std::vector<Case> kCases = {
    // Worked examples.
    {"StartValues", {0, 1, 0, 0}, {"0", "1", "0", "0"}, "y=x^2"},
    {"CubeAlone", {1, 0, 0, 0}, {"1", "0", "0", "0"}, "y=x^3"},
    {"AllZero", {0, 0, 0, 0}, {"0", "0", "0", "0"}, "y=0"},
    {"XAlone", {0, 0, 1, 0}, {"0", "0", "1", "0"}, "y=x"},
    {"ConstantAlone", {0, 0, 0, 5}, {"0", "0", "0", "5"}, "y=5"},
    {"NegativeConstantAlone", {0, 0, 0, -4}, {"0", "0", "0", "-4"}, "y=-4"},
    {"OnesAndMinusOnes", {1, -1, 1, -1}, {"1", "-1", "1", "-1"}, "y=x^3-x^2+x-1"},
    {"SquareAndConstant", {0, 2, 0, -1}, {"0", "2", "0", "-1"}, "y=2x^2-1"},
    {"FractionAsTyped", {2, -3, 0.5f, 5}, {"2", "-3", "1／2", "5"}, "y=2x^3-3x^2+1／2x+5"},
    {"RootAsTyped", {-1, 0, kRootThree, 0}, {"-1", "0", "√3", "0"}, "y=-x^3+√3x"},
    {"NegativeFractionFirst", {0, -0.5f, -1, 1}, {"0", "-1／2", "-1", "1"}, "y=-1／2x^2-x+1"},

    // Values compared exactly: ±1 by the value, whatever the text.
    {"TwoOverTwoIsOne", {1, 0, 0, 0}, {"2／2", "0", "0", "0"}, "y=x^3"},
    {"MinusRootOneIsMinusOne", {0, 0, -1, 0}, {"0", "0", "-√1", "0"}, "y=-x"},
    {"JustBelowOneKeepsItsText", {kBelowOne, 0, 0, 0}, {"9999999／10000000", "0", "0", "0"}, "y=9999999／10000000x^3"},
    {"JustAboveMinusOneKeepsItsText", {0, kAboveMinusOne, 0, 0}, {"0", "-9999999／10000000", "0", "0"}, "y=-9999999／10000000x^2"},
    {"ConstantOneIsWrittenWithItsText", {0, 0, 1, 1}, {"0", "0", "1", "2／2"}, "y=x+2／2"},
    {"ConstantMinusOneIsWrittenWithItsText", {0, 0, 0, -1}, {"0", "0", "0", "-2／2"}, "y=-2／2"},
    // -0 counts as 0, for the terms and for the separators.
    {"MinusZeroTermsAreLeftOut", {-0.0f, -0.0f, -0.0f, -0.0f}, {"0", "0", "0", "0"}, "y=0"},
    {"MinusZeroCubeGivesNoSeparator", {-0.0f, 2, 0, 0}, {"0", "2", "0", "0"}, "y=2x^2"},
    // Separators: decided by the earlier coefficients only.
    {"SeparatorAfterCubeOnly", {3, 0, 0, 7}, {"3", "0", "0", "7"}, "y=3x^3+7"},
    {"NoSeparatorBeforeNegativeTerms", {1, -2, -3, -4}, {"1", "-2", "-3", "-4"}, "y=x^3-2x^2-3x-4"},
    {"NoSeparatorBeforeFirstTerm", {0, 0, 2, 3}, {"0", "0", "2", "3"}, "y=2x+3"},

    // A sign that is not in front is moved there.
    {"MinusAfterBarMovesToFront", {1, -0.75f, 0, 0}, {"1", "3／-4", "0", "0"}, "y=x^3-3／4x^2"},
    {"MinusOnBothSidesCancels", {1, 0.75f, 0, 0}, {"1", "-3／-4", "0", "0"}, "y=x^3+3／4x^2"},
    {"DoubleMinusCancels", {1, 0, 0, 3}, {"1", "0", "0", "--3"}, "y=x^3+3"},
    {"MendedFirstTermHasNoSeparator", {0, -0.75f, 0, 0}, {"0", "3／-4", "0", "0"}, "y=-3／4x^2"},
    {"MendedCube", {-0.75f, 0, 1, 0}, {"3／-4", "0", "1", "0"}, "y=-3／4x^3+x"},
    {"MendedRootOverNumber", {0, 0, AtaiHyoka("√2／-2"), 0}, {"0", "0", "√2／-2", "0"}, "y=-√2／2x"},
    {"MendedMinusRootOverMinusNumber", {0, 0, AtaiHyoka("-√2／-2"), 0}, {"0", "0", "-√2／-2", "0"}, "y=√2／2x"},
    {"MendedRootOverRoot", {0, AtaiHyoka("2√3／-3√5"), 0, 0}, {"0", "2√3／-3√5", "0", "0"}, "y=-2√3／3√5x^2"},
    {"MendedNumberOverRoot", {0, 0, AtaiHyoka("-1／-√2"), 1}, {"0", "0", "-1／-√2", "1"}, "y=1／√2x+1"},
    {"MendedConstantOne", {1, 0, 0, 1}, {"1", "0", "0", "-1／-1"}, "y=x^3+1／1"},
    {"MendedNegativeConstant", {1, 0, 0, -0.75f}, {"1", "0", "0", "3／-4"}, "y=x^3-3／4"},
    // Signs already in front are kept as typed, other minus signs too.
    {"SignInFrontKeepsInnerMinus", {0, 0.75f, 0, 0}, {"0", "3／--4", "0", "0"}, "y=3／--4x^2"},
    // Where taking the minus signs out changes the value, the decimal text.
    {"WrappedCoefficientFallsBackToDecimal", {0, 0, 2147483648.0f, 0}, {"0", "0", "--2147483648√1／-1", "0"}, "y=2147483648x"},
    {"TextOfAnotherValueFallsBackToDecimal", {0, 0, 0, -2}, {"0", "0", "0", "5"}, "y=-2"},

    // An empty label is written as its value's decimal text.
    {"EmptyCubeText", {2, 0, 0, 0}, {"", "0", "0", "0"}, "y=2x^3"},
    {"EmptyNegativeSquareText", {1, -0.75f, 0, 0}, {"1", "", "0", "0"}, "y=x^3-0.75x^2"},
    {"EmptyPositiveXText", {1, 0, 0.8660254f, 0}, {"1", "0", "", "0"}, "y=x^3+0.8660254x"},
    {"EmptyConstantText", {1, 0, 0, 5}, {"1", "0", "0", ""}, "y=x^3+5"},
    {"EmptyConstantTextAllZero", {0, 0, 0, 0}, {"0", "0", "0", ""}, "y=0"},
    {"EmptyTextOfOneIsNotNeeded", {0, 1, 0, 0}, {"0", "", "0", "0"}, "y=x^2"},
    {"EmptyTextOfZeroIsNotNeeded", {0, 1, 0, 0}, {"", "1", "", "0"}, "y=x^2"},
};
// clang-format on

// Failures name the case rather than dump its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SikiHyojiTextTest : public testing::TestWithParam<Case> {};

TEST_P(SikiHyojiTextTest, WritesTheEquation) {
    const Case& c = GetParam();
    EXPECT_EQ(SikiHyojiText(c.keisu, c.texts), c.siki);
}

INSTANTIATE_TEST_SUITE_P(Equations, SikiHyojiTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(SikiHyojiText, MendedTextsHaveTheSameValueAsTyped) {
    // The mends above only hold if the label values match their texts.
    for (const char* text : {"3／-4", "-3／-4", "--3", "√2／-2", "-√2／-2", "2√3／-3√5", "-1／-√2"}) {
        SCOPED_TRACE(text);
        const float value = AtaiHyoka(text);
        const std::string siki = SikiHyojiText({0, 0, 0, value}, {"0", "0", "0", text});
        EXPECT_EQ(AtaiHyoka(siki.substr(2)), value);
        EXPECT_EQ(siki[2] == '-', value < 0);
    }
}

// ---- FloatToStr ----

struct TextCase {
    const char* name;
    float value;
    const char* text;
};

// clang-format off
const std::vector<TextCase> kTextCases = {
    {"Zero", 0.0f, "0"},
    {"MinusZero", -0.0f, "0"},
    {"One", 1.0f, "1"},
    {"MinusOne", -1.0f, "-1"},
    {"Half", 0.5f, "0.5"},
    {"MinusThreeQuarters", -0.75f, "-0.75"},
    {"RootThreeOverTwo", 0.8660254f, "0.8660254"},
    {"RootThree", 1.7320508f, "1.7320508"},
    {"OneTenth", 0.1f, "0.1"},
    {"TwoToThe31IsWrittenExactly", 2147483648.0f, "2147483648"},
    {"TenToThe38", 1e38f, "1e+38"},
    {"LargestSingle", FLT_MAX, "3.4028235e+38"},
    {"SmallestNormal", FLT_MIN, "1.1754944e-38"},
    {"SmallestDenormal", std::numeric_limits<float>::denorm_min(), "1e-45"},
    // Whole numbers past their shortest digits keep all of their own digits.
    {"WholeNumberPastItsDigits", 33554448.0f, "33554448"},
    {"NineDigitWholeNumber", 123456792.0f, "123456792"},
    {"TwoToThe33", 8589934592.0f, "8589934592"},
    // Where the exponent form is strictly shorter, with two exponent digits.
    {"TenToThe5", 100000.0f, "1e+05"},
    {"TenToThe14", 1e14f, "1e+14"},
    {"TenToTheMinus4", 1e-4f, "1e-04"},
    {"MinusThreeTimesTenToTheMinus7", -3e-7f, "-3e-07"},
    {"OneAndAHalfTimesTenToTheMinus5", 1.5e-5f, "1.5e-05"},
    {"SmallFixedOnATie", 0.00012345f, "0.00012345"},
    {"Infinity", std::numeric_limits<float>::infinity(), "inf"},
    {"MinusInfinity", -std::numeric_limits<float>::infinity(), "-inf"},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), "nan"},
    {"NegativeNotANumber", -std::numeric_limits<float>::quiet_NaN(), "-nan"},
};
// clang-format on

TEST(FloatToStr, WritesTheShortestText) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FloatToStr(c.value), c.text);
    }
}

TEST(FloatToStr, ReadsBackToTheSameSingle) {
    // A spread of bit patterns over all finite singles of both signs.
    for (std::uint64_t bits = 1; bits < 0x100000000ULL; bits += 65521) {
        const float v = FromBits(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(v)) continue;
        SCOPED_TRACE(bits);
        const std::string text = FloatToStr(v);
        ASSERT_EQ(Bits(std::strtof(text.c_str(), nullptr)), Bits(v)) << text;
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the standard library can write a float (the desktop, not the browser
// build), FloatToStr must give exactly its plain shortest text, which the
// program wrote before it had to build for the browser.
std::string LibraryText(float v) {
    if (v == 0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

TEST(FloatToStr, IsTheStandardLibrarysPlainShortestText) {
    std::vector<std::uint32_t> patterns;
    // Every power of two of both signs with its neighbours: the rounding
    // interval is lopsided there.
    for (std::uint32_t exponent = 0; exponent < 256; ++exponent) {
        for (std::uint32_t sign : {0u, 0x80000000u}) {
            const std::uint32_t power = sign | (exponent << 23);
            patterns.insert(patterns.end(), {power, power + 1, power - 1});
        }
    }
    // A spread over all patterns, and random ones.
    for (std::uint64_t bits = 0; bits < 0x100000000ULL; bits += 4099) {
        patterns.push_back(static_cast<std::uint32_t>(bits));
    }
    std::mt19937 random(20261220);
    for (int i = 0; i < 1 << 20; ++i) patterns.push_back(random());
    // Whole numbers where fixed and exponent notation are close in length.
    for (std::uint32_t bits = Bits(1e6f); bits < Bits(1e15f); bits += 997) {
        patterns.push_back(bits);
    }
    for (std::uint32_t bits : patterns) {
        const float v = FromBits(bits);
        const std::string expected = LibraryText(v);
        if (FloatToStr(v) != expected) {
            ADD_FAILURE() << "bits 0x" << std::hex << bits << ": " << FloatToStr(v)
                          << " instead of " << expected;
            return;
        }
    }
}
#endif

}  // namespace
