// Evaluation of entry texts, and the character-counted text operations and
// strict conversions it is built on.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "entry/evaluate.h"
#include "entry/extended.h"
#include "entry/text.h"

namespace {

using X = long double;
// π/180 (0.017453292519943295769) as the x87 format holds it, written so that
// a wider long double (the browser build's) holds the same value.
constexpr X K = 0x8.efa351294e9c8aep-9L;

// Each expected value is worked out in long double and narrowed to single once, here at the end.
// Narrowing an intermediate result as well would round twice and could move the last bit, which
// the comparisons through Bits would show.
float S(X v) { return static_cast<float>(v); }
// The parameter type turns a whole number such as the 3 in R(3) into a long double before
// std::sqrt is chosen, so the root has extended precision and not just that of a double.
X R(X v) { return std::sqrt(v); }
// The sine and cosine of an angle in degrees with the x87 format's roundings
// (the plain operations there).
X Sine(X degrees) { return extended::Round(std::sin(extended::Mul(degrees, K))); }
// Rounds twice as Sine does, first the product in radians and then the function value. The rounded
// product for 90 degrees misses a quarter turn slightly, which is why the Cos90 case expects about
// -2.5e-20 and not 0.
X Cosine(X degrees) { return extended::Round(std::cos(extended::Mul(degrees, K))); }

// Exact text of a single, sign of zero included, for comparisons to the bit.
std::string Bits(float f) {
    // The %a form writes the value in hexadecimal without loss, so two different finite singles
    // give different texts, and -0 differs from 0 although == calls them equal. The nine digits in
    // brackets are there to make a failure readable.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a (%.9g)", static_cast<double>(f),
                  static_cast<double>(f));
    return buffer;
}

// Gives the text that is compared with the printed column. The %g form drops trailing zeros, so
// one half comes out as "0.5" and 2^31 as "2.147484e+09".
std::string Seven(float f) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(f));
    return buffer;
}

// Counts copies of the piece, not bytes. The root sign and the wide bar take three bytes each in
// UTF-8, which is why the long cases divide kMegabyte by 3 to get about a megabyte of text.
std::string Repeat(std::string_view piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// Decimal text of m · 2^e for a non-negative e, for the limits of the
// extended range.
std::string PowerOfTwoMultiple(std::uint64_t m, int e) {
    // The number is kept in limbs because a product such as (2^64 - 1) · 2^16320 has thousands of
    // digits. It is doubled step by step and turned into text at the end.
    std::vector<std::uint64_t> limbs;  // base 10^9, least significant first
    // 18446744073709551615 becomes the limbs 709551615, 446744073 and 18. m must not be 0: that
    // would leave no limb for limbs.back() below.
    for (; m > 0; m /= 1000000000) limbs.push_back(m % 1000000000);
    while (e > 0) {
        // A limb is below 10^9 and so below 2^30. Shifted by at most 29 bits it stays below 2^59,
        // and the sum with the carry fits in 64 bits. For e = 16320 the loop makes 562 steps of 29
        // and a last one of 22.
        const int step = e < 29 ? e : 29;
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t v = (limb << step) + carry;
            limb = v % 1000000000;
            carry = v / 1000000000;
        }
        // What is carried out of the top limb becomes a new limb; without this the number could
        // not grow. With steps of at most 29 bits the carry is below 10^9, so one new limb is
        // enough.
        while (carry > 0) {
            limbs.push_back(carry % 1000000000);
            carry /= 1000000000;
        }
        e -= step;
    }
    // The top limb is written without padding, so that the text has no leading zeros.
    std::string s = std::to_string(limbs.back());
    // The index is unsigned, so it is tested before it is decremented: the last pass has i = 0,
    // and with a single limb the body is not entered.
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        // Lower limbs are filled up to nine digits, because to_string drops their leading zeros.
        // The limbs 5 and 1 (least significant first) must read 1000000005, not 15.
        const std::string part = std::to_string(limbs[i]);
        s += std::string(9 - part.size(), '0') + part;
    }
    return s;
}

// Adds two runs of digits as on paper, from the last digit to the first, so the length is not
// bound by any number type. Both texts must consist of digits alone, without a sign.
std::string AddDecimal(const std::string& a, const std::string& b) {
    // One digit more than the longer text leaves room for a final carry: 95 + 7 needs three digits
    // for 102.
    std::string sum(std::max(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        // Past its front the shorter text counts as zeros, so the two may differ in length.
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        // The digit has to be written before the carry is updated on the next line, as both use
        // the carry that came from the right.
        sum[sum.size() - 1 - i] = static_cast<char>('0' + (x + y + carry) % 10);
        carry = (x + y + carry) / 10;
    }
    // Removes the extra place when no carry reached it: 5 + 3 gives "08" and then "8". One zero is
    // enough as long as neither text starts with zeros.
    if (sum.front() == '0') sum.erase(0, 1);
    return sum;
}

// Subtracts one by borrowing: zeros at the end turn into nines until a digit that can be lowered
// is found, so "1200" becomes "1199". The text needs at least one digit other than 0 to stop the
// walk.
std::string MinusOne(std::string s) {
    std::size_t i = s.size();
    while (s[--i] == '0') s[i] = '9';
    // This can leave a zero in front, as "1000" gives "0999". The conversions accept leading
    // zeros, so such a text still stands for the right number.
    --s[i];
    return s;
}

// These strings are defined before the tables that use them, because objects at namespace scope in
// one source file are initialized in the order of their definitions.
const std::string kThirtyEightNines(38, '9');
// Almost 10^39, beyond the largest single of about 3.4 · 10^38, while the 38 nines above still
// fit. One more digit therefore turns a value into a failure.
const std::string kThirtyNineNines(39, '9');
// The largest x87 extended is about 1.19 · 10^4932, so 10^4932 still converts while twice as much
// does not, though it has the same number of digits. This shows that the limit is one of value and
// not of length.
const std::string kTenTo4932 = "1" + std::string(4932, '0');
const std::string kTwoTenTo4932 = "2" + std::string(4932, '0');
const std::string kTenTo4933 = "1" + std::string(4933, '0');

// Single limits: the largest single, and the halfway point to 2^128 from
// which on rounding goes beyond the range, with the nearest extended below it.
const std::string kSingleMax = "340282346638528859811704183484516925440";
// This is 2^128 - 2^103. A tie goes to the even neighbour, which here is 2^128 and outside the
// range of a single.
const std::string kSingleHalfway = "340282356779733661637539395458142568448";
// Lower than the halfway point by 2^64, which is one unit in the last place of a 64-bit
// significand at this size. It must therefore still round down to the largest single.
const std::string kBelowSingleHalfway = "340282356779733661619092651384433016832";

// Angles whose radians are just below 2^63 and exactly 2^63 in extended precision.
constexpr X kAngleBelowTrigLimit = 528460290590760220736.0L;
// Greater than the angle above by 32, the spacing of extended values between 2^68 and 2^69. The
// two are neighbours, so the cases built on them pin the limit to one step. This one is text
// because it is appended to "Sin" and "Cos".
const std::string kAngleAtTrigLimit = "528460290590760220768";

// The value expected where a text cannot be evaluated. Its sign matters, since results are
// compared through Bits: a case that ends in minus zero has to say -kZero.
constexpr float kZero = 0.0f;

// Each case states its result twice: as a formula computed here and as literal digits. The digits
// catch a mistake that the formula might share with the code under test.
struct Case {
    const char* name;
    std::string text;
    float expected;       // the formula in extended precision, rounded to single
    const char* printed;  // the value to seven significant digits
};

// clang-format off
const std::vector<Case> kCases = {
    // Entries of the table of edge cases, in its order.
    {"Three", "3", S(3.0L * 1 / (1.0L * 1)), "3"},
    {"MinusTwo", "-2", S(2.0L * -1 / (1.0L * 1)), "-2"},
    {"OneHalf", "1／2", S(1.0L * 1 / (2.0L * 1)), "0.5"},
    {"MinusInFrontOfFraction", "-3／4", S(3.0L * -1 / (4.0L * 1)), "-0.75"},
    {"MinusAfterBar", "3／-4", S(3.0L * 1 / (4.0L * -1)), "-0.75"},
    {"MinusOnBothSidesOfBar", "-3／-4", S(3.0L * -1 / (4.0L * -1)), "0.75"},
    {"SecondMinusIsConvertedWithDigits", "--3", S(-3.0L * -1 / (1.0L * 1)), "3"},
    {"RootOfThree", "√3", S(R(3) * 1 / (1.0L * 1)), "1.732051"},
    {"TwoRootThree", "2√3", S(R(3) * 2 / (1.0L * 1)), "3.464102"},
    {"TwelveRootThree", "12√3", S(R(3) * 12 / (1.0L * 1)), "20.78461"},
    {"RootThreeOverTwo", "√3／2", S(R(3) * 1 / (2.0L * 1)), "0.8660254"},
    {"MinusRootTwoOverTwo", "-√2／2", S(R(2) * -1 / (2.0L * 1)), "-0.7071068"},
    {"TwoRootThreeOverRootFive", "2√3／√5", S(R(3) * 2 / (1.0L * (R(5) * 1))), "1.549193"},
    {"TwoRootThreeOverRootThree", "2√3／√3", S(R(3) * 2 / (1.0L * (R(3) * 1))), "2"},
    {"RootThreeOverTwoRootFive", "√3／2√5", S(R(3) * 1 / (2.0L * (R(5) * 1))), "0.3872983"},
    {"TwoRootThreeOverThreeRootFive", "2√3／3√5", S(R(3) * 2 / (3.0L * (R(5) * 1))), "0.5163978"},
    {"RootThreeOverMinusTwoRootFive", "√3／-2√5", S(R(3) * 1 / (2.0L * (R(5) * -1))), "-0.3872983"},
    {"OneOverRootTwo", "1／√2", S(1.0L * 1 / (1.0L * (R(2) * 1))), "0.7071068"},
    {"MinusOneOverRootTwo", "-1／√2", S(1.0L * -1 / (1.0L * (R(2) * 1))), "-0.7071068"},
    {"OneOverTwoRootThree", "1／2√3", S(1.0L * 1 / (2.0L * (R(3) * 1))), "0.2886751"},
    {"ThreeOverTwoRootThree", "3／2√3", S(3.0L * 1 / (2.0L * (R(3) * 1))), "0.8660254"},
    {"SineOfThirty", "Sin30", S(1.0L * (1 * Sine(30.0L))), "0.5"},
    {"MinusSineOfFortyFive", "-Sin45", S(1.0L * (-1 * Sine(45.0L))), "-0.7071068"},
    {"SineOfMinusThirty", "Sin-30", S(1.0L * (1 * Sine(-30.0L))), "-0.5"},
    {"TwoCosineOfSixty", "2Cos60", S(2.0L * (1 * Cosine(60.0L))), "1"},
    {"CosineOfOneEighty", "Cos180", S(1.0L * (1 * Cosine(180.0L))), "-1"},
    {"SineIgnoresDenominator", "Sin30／2", S(1.0L * (1 * Sine(30.0L))), "0.5"},
    {"SineIgnoresMinusOfDenominator", "-Sin30／-2", S(1.0L * (-1 * Sine(30.0L))), "-0.5"},
    {"MinusZeroStaysNegative", "-0", S(0.0L * -1 / (1.0L * 1)), "-0"},
    {"EmptyText", "", kZero, "0"},
    {"LoneMinus", "-", kZero, "0"},
    {"LoneRoot", "√", kZero, "0"},
    {"LoneSin", "Sin", kZero, "0"},
    {"RootOfNegative", "√-3", kZero, "0"},
    {"DivisionByZero", "1／0", kZero, "0"},
    {"ZeroOverZero", "0／0", kZero, "0"},
    {"MinusInsideNumber", "2-3", kZero, "0"},
    {"EmptyDenominator", "3／", kZero, "0"},
    {"EmptyNumerator", "／3", kZero, "0"},
    {"SecondBarStaysInDenominator", "1／2／3", kZero, "0"},
    {"MarkersBelowBarAreNotForms", "1／Sin30", kZero, "0"},
    {"SecondRootStaysInRadicand", "3√2√2", kZero, "0"},
    {"CosInsideAngle", "Sin30Cos60", kZero, "0"},
    {"LargestIntCoefficient", "2147483647√1", S(R(1) * 2147483647 / (1.0L * 1)), "2.147484e+09"},
    {"CoefficientBeyondInt", "2147483648√1", kZero, "0"},
    {"ThirtyEightNines", kThirtyEightNines, S(99999999999999999999999999999999999999.0L), "1e+38"},
    {"ThirtyNineNines", kThirtyNineNines, kZero, "0"},
    // The two facts under the table.
    {"RootBelowBarCountsOnceAlone", "1／√5", S(1.0L * 1 / (1.0L * (R(5) * 1))), "0.4472136"},
    {"CoefficientBeforeSinMustConvert", "2-Sin30", kZero, "0"},

    // Coefficients in front of a marker that do not convert.
    {"RootInFrontOfSin", "√3Sin30", kZero, "0"},
    {"SinWinsOverEarlierCos", "Cos30Sin60", kZero, "0"},
    {"RootBeforeSinInCoefficient", "2√Sin30", kZero, "0"},
    {"MinusInsideRootCoefficient", "2-√3", kZero, "0"},
    {"LoneMinusAsRootCoefficient", "--√3", kZero, "0"},
    {"LoneMinusAsDenominatorRootCoefficient", "1／--√2", kZero, "0"},
    {"EmptyAngleAfterCoefficient", "2Cos", kZero, "0"},
    {"RootAsAngle", "Sin√3", kZero, "0"},
    // Minus signs inside pieces, and where each sign counts.
    {"MinusRootThree", "-√3", S(R(3) * -1 / (1.0L * 1)), "-1.732051"},
    {"MinusesOfRootOverRootCancel", "-2√3／-3√5", S(R(3) * -2 / (3.0L * (R(5) * -1))), "0.5163978"},
    {"SecondMinusBelowBarIsConverted", "√3／--2", S(R(3) * 1 / (-2.0L * -1)), "0.8660254"},
    {"SecondMinusOfDenominatorRootCoefficient", "1／--2√3", S(1.0L * 1 / (-2.0L * (R(3) * -1))), "0.2886751"},
    {"RootOfNegativeBelowBar", "√3／√-5", kZero, "0"},
    {"RootOfZeroBelowBar", "√3／√0", kZero, "0"},
    {"RootOverZero", "√3／0", kZero, "0"},
    {"RootOfZeroOverZero", "√0／0", kZero, "0"},
    {"ZeroRootCoefficient", "0√3", S(R(3) * 0 / (1.0L * 1)), "0"},
    // The sign of a root's coefficient is a whole number, so no -0 there.
    {"MinusZeroRootCoefficientIsPlusZero", "-0√3", kZero, "0"},
    {"ZeroOverMinusFiveIsMinusZero", "0／-5", S(0.0L * 1 / (5.0L * -1)), "-0"},
    {"CosineOfMinusSixty", "Cos-60", S(1.0L * (1 * Cosine(-60.0L))), "0.5"},
    {"MinusCosineOfMinusSixty", "-Cos-60", S(1.0L * (-1 * Cosine(-60.0L))), "-0.5"},
    {"SineIgnoresJunkDenominator", "2Sin30／-", S(2.0L * (1 * Sine(30.0L))), "1"},
    {"SineIgnoresSecondBar", "Sin30／2／3", S(1.0L * (1 * Sine(30.0L))), "0.5"},
    {"CosineOfNinetyIsNotQuiteZero", "Cos90", S(1.0L * (1 * Cosine(90.0L))), "-2.508279e-20"},
    {"SineJustBelowLimit", "Sin528460290590760220736", S(1.0L * (1 * Sine(kAngleBelowTrigLimit))), "0.8718642"},
    {"SineAtLimitIsZero", "Sin" + kAngleAtTrigLimit, kZero, "0"},
    {"SineAtMinusLimitIsZero", "Sin-" + kAngleAtTrigLimit, kZero, "0"},
    {"CosineAtLimitIsZero", "Cos" + kAngleAtTrigLimit, kZero, "0"},
    {"MinusSineAtLimitIsMinusZero", "-Sin" + kAngleAtTrigLimit, -kZero, "-0"},
    // The 32-bit limits of a root's coefficient.
    {"MinusLargestIntCoefficient", "-2147483647√1", S(R(1) * -2147483647 / (1.0L * 1)), "-2.147484e+09"},
    {"LeadingMinusIsNotPartOfCoefficient", "-2147483648√1", kZero, "0"},
    {"SmallestIntCoefficientWithSign", "--2147483647√1", S(R(1) * 2147483647 / (1.0L * 1)), "2.147484e+09"},
    {"SmallestIntCoefficientTimesMinusWraps", "--2147483648√1", S(R(1) * -2147483648.0L / (1.0L * 1)), "-2.147484e+09"},
    {"ElevenDigitCoefficient", "99999999999√1", kZero, "0"},
    {"SineCoefficientIsReal", "99999999999Sin30", S(99999999999.0L * (1 * Sine(30.0L))), "5e+10"},
    {"DenominatorRootCoefficientIsReal", "1／2147483648√1", S(1.0L * 1 / (2147483648.0L * (R(1) * 1))), "4.656613e-10"},
    // The single limits.
    {"LargestSingle", kSingleMax, FLT_MAX, "3.402823e+38"},
    {"JustBelowHalfwayRoundsToLargestSingle", kBelowSingleHalfway, FLT_MAX, "3.402823e+38"},
    {"MinusJustBelowHalfway", "-" + kBelowSingleHalfway, -FLT_MAX, "-3.402823e+38"},
    {"HalfwayBeyondSingleFails", kSingleHalfway, kZero, "0"},
    {"MinusHalfwayBeyondSingleFails", "-" + kSingleHalfway, kZero, "0"},
    {"TooSmallForNormalSingleIsDenormal", "1／1" + std::string(39, '0'), S(1.0L / 1e39L), "1e-39"},
    {"TooSmallForSingleIsZero", "1／1" + std::string(50, '0'), S(1.0L / 1e50L), "0"},
    {"MinusTooSmallForSingleIsMinusZero", "-1／1" + std::string(50, '0'), -kZero, "-0"},
    // The extended limits.
    {"HugeOverHugeWithinExtended", kTenTo4932 + "／" + kTenTo4932, 1.0f, "1"},
    {"HugeBeyondExtendedFails", kTwoTenTo4932 + "／" + kTwoTenTo4932, kZero, "0"},
    {"DigitRunLongerThanExtended", kTenTo4933 + "／" + kTenTo4933, kZero, "0"},
    // Overflow of L × √Q is a failure (+0), not a tiny quotient (-0).
    {"OverflowingDenominatorFails", "-1／" + kTenTo4932 + "√" + kTenTo4932, kZero, "0"},
    {"RootBeyondSingle", "√" + kTenTo4932, kZero, "0"},
    // Conversions are strict.
    {"PlusSign", "+3", kZero, "0"},
    {"LeadingSpace", " 3", kZero, "0"},
    {"TrailingSpace", "3 ", kZero, "0"},
    {"DecimalPoint", "1.5", kZero, "0"},
    {"Exponent", "1e3", kZero, "0"},
    {"DecimalPointInAngle", "Sin30.5", kZero, "0"},
    {"FullWidthDigit", "３", kZero, "0"},
    {"AsciiSlashIsNoBar", "1/2", kZero, "0"},
    {"LowerCaseSin", "sin30", kZero, "0"},
    {"LeadingZeros", "007", S(7.0L * 1 / (1.0L * 1)), "7"},
    {"LeadingZerosBothSides", "-007／-007", S(7.0L * -1 / (7.0L * -1)), "1"},
    // Bytes that are not UTF-8.
    {"InvalidByte", "\xFF", kZero, "0"},
    {"TruncatedRootIsNoRoot", "2\xE2\x88" "3", kZero, "0"},
    {"TruncatedBarIsNoBar", "1\xEF\xBC" "2", kZero, "0"},
    {"InvalidByteBeforeRoot", "\x80√4", kZero, "0"},
    {"RootAfterTruncatedSequence", "\xE2√4", kZero, "0"},
    {"RootFromRawBytes", "\xE2\x88\x9A" "4", S(R(4) * 1 / (1.0L * 1)), "2"},
};
// clang-format on

// Failures name the case rather than dump its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Needs no members of its own; the base class supplies GetParam, and each entry of kCases becomes
// a separate test.
class AtaiHyokaTest : public testing::TestWithParam<Case> {};

TEST_P(AtaiHyokaTest, GivesTheSingleOfItsFormula) {
    const Case& c = GetParam();
    const float value = AtaiHyoka(c.text);
    // Compares texts and not floats, because EXPECT_EQ on the floats would let -0 pass for 0, and
    // "-0" and "0／-5" are there to tell them apart.
    EXPECT_EQ(Bits(value), Bits(c.expected));
    EXPECT_EQ(Seven(value), c.printed);
}

// GoogleTest accepts just letters, digits and underscores in these names and wants them unique, so
// every name added to kCases has to keep to that.
INSTANTIATE_TEST_SUITE_P(Texts, AtaiHyokaTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// 2147483647 has 31 significant bits and a single holds 24, so it rounds up to 2^31. The next
// single below is 2147483520, which has the same seven digits, so the literal here is stricter
// than the printed column.
TEST(AtaiHyoka, LargestIntCoefficientGivesTwoToThe31) {
    EXPECT_EQ(AtaiHyoka("2147483647√1"), 2147483648.0f);
}

TEST(AtaiHyoka, DenominatorRootCountsTheSameWhateverTheNumerator) {
    // «√5» below the bar is 1·√5 in both forms that allow it.
    EXPECT_EQ(AtaiHyoka("1／√5"), S(1.0L / R(5)));
    EXPECT_EQ(AtaiHyoka("2√3／√5"), S(R(3) * 2 / R(5)));
    // The last two checks compare results of AtaiHyoka with each other: leaving out the
    // coefficient below the bar must give the same single as writing it as 1.
    EXPECT_EQ(AtaiHyoka("1／√5"), AtaiHyoka("1／1√5"));
    EXPECT_EQ(AtaiHyoka("2√3／√5"), AtaiHyoka("2√3／1√5"));
}

// Has no printed digits, unlike Case, because the expected values are simple enough to be written
// as literals.
struct LongCase {
    const char* name;
    std::string text;
    float expected;
};

// A count of bytes, 1048576. The texts are built when the tables are initialized, so making them
// is not part of the measured time.
const std::size_t kMegabyte = 1 << 20;

// The zero runs have to be read to their end and still give the small number behind them, while
// the other texts must fail with +0. Long runs of markers and of stray bytes are the inputs where
// counting characters again from the start for every step would cost most.
const std::vector<LongCase> kLongCases = {
    {"ZerosThenFive", std::string(kMegabyte, '0') + "5", 5.0f},
    {"FractionOfLongZeroRuns",
     "-" + std::string(kMegabyte, '0') + "5／" + std::string(kMegabyte, '0') + "2", -2.5f},
    {"RootOfLongZeroRun", "√" + std::string(kMegabyte, '0') + "4", 2.0f},
    {"Nines", std::string(kMegabyte, '9'), 0.0f},
    {"InvalidBytes", std::string(kMegabyte, '\xFF'), 0.0f},
    {"ContinuationBytes", std::string(kMegabyte, '\x80'), 0.0f},
    {"Roots", Repeat("√", kMegabyte / 3), 0.0f},
    {"Bars", Repeat("／", kMegabyte / 3), 0.0f},
    {"KeyTexts", Repeat("12√3／-Sin", kMegabyte / 14), 0.0f},
    {"SinAfterLongCoefficient", std::string(kMegabyte, '0') + "2Sin30", 1.0f},
};

TEST(AtaiHyoka, MegabyteTextsEvaluateQuickly) {
    for (const LongCase& c : kLongCases) {
        SCOPED_TRACE(c.name);
        // The steady clock does not jump when the system time is set, and it is read directly
        // around the call so that the comparisons are not timed.
        const auto start = std::chrono::steady_clock::now();
        const float value = AtaiHyoka(c.text);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(Bits(value), Bits(c.expected));
        // Linear work takes milliseconds; a quadratic walk would take hours.
        EXPECT_LT(elapsed, std::chrono::seconds(1));
    }
}

// ---- Strict conversions ----

struct RealCase {
    const char* name;
    std::string text;
    // When this is false, value is not looked at and the 0 in the table is just a filler.
    bool converts;
    X value;
};

// The largest extended, (2^64 - 1) · 2^16320, and the halfway point half a
// unit in its last place above it, from which on a text rounds to infinity.
constexpr X kLargestExtended = 0xf.fffffffffffffffp+16380L;  // LDBL_MAX of the x87 format
// Written out in full because the conversion must be exact at the limit: one unit in the last
// place is 2^16320 here, a number of more than 4900 digits.
const std::string kExtendedMax = PowerOfTwoMultiple(0xFFFFFFFFFFFFFFFFULL, 16320);
// Half of that unit is 2^16319. The sum is made on decimal text since it needs 65 significant
// bits, one more than the x87 format holds. MinusOne of this text is the largest whole number that
// still rounds down to kLargestExtended.
const std::string kExtendedHalfway = AddDecimal(kExtendedMax, PowerOfTwoMultiple(1, 16319));

// clang-format off
const std::vector<RealCase> kRealCases = {
    {"Zero", "0", true, 0.0L},
    {"Twelve", "12", true, 12.0L},
    {"MinusThirty", "-30", true, -30.0L},
    {"LeadingZeros", "007", true, 7.0L},
    {"NineteenDigits", "9999999999999999999", true, 9999999999999999999.0L},
    {"TwoToThe64MinusOneIsExact", "18446744073709551615", true, 0x1p64L - 1},
    {"TieRoundsToEvenBelow", "18446744073709551617", true, 0x1p64L},
    {"TieRoundsToEvenAbove", "18446744073709551619", true, 0x1p64L + 4},
    {"LongRunOfLeadingZeros", std::string(10000, '0') + "18446744073709551619", true, 0x1p64L + 4},
    {"LargestExtended", kExtendedMax, true, kLargestExtended},
    {"JustBelowHalfwayAboveLargestExtended", MinusOne(kExtendedHalfway), true, kLargestExtended},
    {"HalfwayAboveLargestExtended", kExtendedHalfway, false, 0},
    {"MinusHalfwayAboveLargestExtended", "-" + kExtendedHalfway, false, 0},
    {"Empty", "", false, 0},
    {"LoneMinus", "-", false, 0},
    {"TrailingMinus", "3-", false, 0},
    {"TwoMinus", "--3", false, 0},
    {"Plus", "+3", false, 0},
    {"Space", "3 ", false, 0},
    {"DecimalPoint", "3.0", false, 0},
    {"Exponent", "3e0", false, 0},
    {"Hex", "0x1", false, 0},
    {"Infinity", "inf", false, 0},
    {"RootLeftInPiece", "3√2", false, 0},
    {"SinLeftInPiece", "Sin30", false, 0},
    {"TenToThe4933", kTenTo4933, false, 0},
    {"MinusTenToThe4933", "-" + kTenTo4933, false, 0},
};
// clang-format on

TEST(TextToReal, ConvertsSignedDigitRunsToNearestExtended) {
    for (const RealCase& c : kRealCases) {
        SCOPED_TRACE(c.name);
        const auto value = TextToReal(c.text);
        // ASSERT_EQ leaves the test on a mismatch, so the value below is read just when there is
        // one. The remaining cases are then not run.
        ASSERT_EQ(value.has_value(), c.converts);
        if (c.converts) {
            // An exact comparison, without tolerance: 18446744073709551617 lies halfway between
            // 2^64 and 2^64 + 2 and must give the even one, 2^64.
            EXPECT_EQ(*value, c.value);
        }
    }
}

TEST(TextToReal, MinusZeroIsNegativeZero) {
    const auto value = TextToReal("-0");
    ASSERT_TRUE(value.has_value());
    // This holds for both zeros, so the sign needs the separate signbit check.
    EXPECT_EQ(*value, 0.0L);
    EXPECT_TRUE(std::signbit(*value));
}

struct IntCase {
    const char* name;
    std::string text;
    // Empty when the text must be refused, which makes a separate flag as in RealCase unnecessary.
    std::optional<std::int32_t> value;
};

// clang-format off
const std::vector<IntCase> kIntCases = {
    {"Zero", "0", 0},
    {"MinusZero", "-0", 0},
    {"LeadingZeros", "007", 7},
    {"Largest", "2147483647", 2147483647},
    {"Smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"LargestWithLeadingZeros", std::string(1000, '0') + "2147483647", 2147483647},
    {"OneBeyondLargest", "2147483648", std::nullopt},
    {"OneBeyondSmallest", "-2147483649", std::nullopt},
    {"TwoToThe32", "4294967296", std::nullopt},
    {"TwoToThe64PlusOneWouldWrap", "18446744073709551617", std::nullopt},
    {"LongRun", std::string(100000, '9'), std::nullopt},
    {"Empty", "", std::nullopt},
    {"LoneMinus", "-", std::nullopt},
    {"TwoMinus", "--1", std::nullopt},
    {"Plus", "+1", std::nullopt},
    {"Space", " 1", std::nullopt},
    {"DecimalPoint", "1.0", std::nullopt},
};
// clang-format on

TEST(TextToInt, ConvertsSignedDigitRunsInThe32BitRange) {
    for (const IntCase& c : kIntCases) {
        SCOPED_TRACE(c.name);
        // Comparing optionals covers both outcomes: two empty ones are equal, and an empty one
        // differs from any number, 0 included.
        EXPECT_EQ(TextToInt(c.text), c.value);
    }
}

// ---- Character-counted text operations ----

struct LengthCase {
    const char* name;
    std::string text;
    // Characters, not bytes: "2√3／√5" has 6 characters in 12 bytes.
    std::size_t chars;
};

// clang-format off
const std::vector<LengthCase> kLengthCases = {
    {"Empty", "", 0},
    {"Ascii", "Sin30", 5},
    {"MarkersAreOneCharacterEach", "2√3／√5", 6},
    {"FourByteCharacter", "\xF0\x9D\x91\xA5", 1},
    {"LoneContinuationByte", "\x80", 1},
    {"TruncatedThreeByteSequenceIsTwo", "\xE2\x88", 2},
    {"OverlongSlashIsTwo", "\xC0\xAF", 2},
    {"OverlongThreeByteIsThree", "\xE0\x80\xAF", 3},
    {"SurrogateIsThree", "\xED\xA0\x80", 3},
    {"AboveUnicodeIsFour", "\xF4\x90\x80\x80", 4},
    {"ByteNeverInUtf8", "\xFF\xFE", 2},
    {"LeadByteBeforeRoot", "\xE2\xE2\x88\x9A", 2},
};
// clang-format on

TEST(Utf8Length, CountsEachWellFormedSequenceAndEachOtherByteAsOne) {
    for (const LengthCase& c : kLengthCases) {
        SCOPED_TRACE(c.name);
        // A broken sequence is not taken as a unit. In E2 E2 88 9A the first byte counts as one
        // and the root sign after it as one more, so the length is 2.
        EXPECT_EQ(Utf8Length(c.text), c.chars);
    }
}

struct PosCase {
    const char* name;
    std::string sub;
    std::string text;
    // Counted in characters from 1, so that 0 can mean not found. An empty sub also gives 0.
    std::size_t pos;
};

// clang-format off
const std::vector<PosCase> kPosCases = {
    {"RootAfterDigits", "√", "12√3", 3},
    {"BarAfterRoot", "／", "√3／2", 3},
    {"FirstOfTwo", "√", "3√2√2", 2},
    {"SinAfterMarkers", "Sin", "√／Sin", 3},
    {"Absent", "Cos", "Sin30", 0},
    {"EmptySub", "", "abc", 0},
    {"EmptyText", "√", "", 0},
    {"AfterInvalidByte", "√", "\xFF√", 2},
    {"AfterTruncatedSequence", "√", "\xE2\x88√", 3},
    {"ContinuationBytesOfRootAreNotARoot", "\x88\x9A", "√", 0},
    {"LaterMatchOnBoundary", "\x88", "√\x88", 2},
    {"MatchMustEndOnBoundary", "\xE2", "\xE2\x88\x9A\xE2", 2},
};
// clang-format on

TEST(Utf8Pos, FindsTheFirstWholeCharacterMatch) {
    for (const PosCase& c : kPosCases) {
        SCOPED_TRACE(c.name);
        // A match must begin and end between characters. E2 is the first byte of the root sign,
        // but a match there would end inside it, so in E2 88 9A E2 the match is the last byte, at
        // position 2.
        EXPECT_EQ(Utf8Pos(c.sub, c.text), c.pos);
    }
}

struct CopyCase {
    const char* name;
    std::string text;
    // Counted from 1 like the result of Utf8Pos, so the text after a marker found at position p
    // starts at p + 1.
    std::size_t index;
    std::size_t count;
    std::string copy;
};

// Stands for everything up to the end. Being the largest size_t, it must not be added to an index:
// 5 + kRest wraps round to 4.
constexpr std::size_t kRest = std::string_view::npos;

// clang-format off
const std::vector<CopyCase> kCopyCases = {
    {"BeforeMarker", "2√3／√5", 1, 1, "2"},
    {"AfterBar", "2√3／√5", 5, kRest, "√5"},
    {"MarkerItself", "2√3／√5", 4, 1, "／"},
    {"RestAfterRoot", "√3", 2, kRest, "3"},
    {"CountBeyondEnd", "√3", 1, 10, "√3"},
    {"IndexPastEnd", "√3", 3, kRest, ""},
    {"IndexZeroCountsAsOne", "abc", 0, 2, "ab"},
    {"CountZero", "abc", 2, 0, ""},
    {"InvalidBytesAreWhole", "\xFF\xE2\x88" "x", 2, 2, "\xE2\x88"},
};
// clang-format on

TEST(Utf8Copy, CopiesWholeCharacters) {
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.name);
        // Stray bytes are copied unchanged, each as one character: characters 2 and 3 of FF E2 88
        // x are the bytes E2 and 88. A start past the end gives an empty text, and a count that is
        // too large stops at the end.
        EXPECT_EQ(Utf8Copy(c.text, c.index, c.count), c.copy);
    }
}

}  // namespace
