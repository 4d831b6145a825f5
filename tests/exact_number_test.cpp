// Exact numbers: the reading of entry texts by the evaluator's walk, the
// school notation, the field arithmetic, roots and signs. Calcium serves as
// an independent oracle for values and signs.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "entry/evaluate.h"
#include "entry/evaluate_walk.h"
#include "algebra/exact_number.h"
#include "algebra/school_notation.h"
#include "tests/support/calcium_oracle.h"
#include "tests/support/notation_value.h"

namespace {

// A text without an exact value is reported as a failure but still yields zero, so the caller's
// comparison runs on instead of reading an empty optional.
ExactNumber Read(const std::string& text) {
    const EntryValue e = ReadEntry(text);
    EXPECT_TRUE(e.Exact.has_value()) << text;
    return e.Exact.value_or(ExactNumber());
}

// Q(n, d) is the fraction n/d and R(n) the root √n. They let the tests write sums such as Q(1, 2)
// + R(5) * Q(1, 2).
ExactNumber Q(long long n, long long d = 1) { return ExactNumber(BigRational(n, d)); }
// The optional is dereferenced unchecked, so R must be given only numbers that have a real root.
ExactNumber R(long long n) { return *ExactNumber::RootOfRational(BigRational(n)); }

// --- Reading and notation ---------------------------------------------------

struct NotationCase {
    const char* text;
    const char* expected;
};

class Notation : public testing::TestWithParam<NotationCase> {};

TEST_P(Notation, EntryTextIsWrittenInSchoolNotation) {
    EXPECT_EQ(Read(GetParam().text).ToText(), GetParam().expected);
}

// All that follows ／ is the denominator and roots are cleared from it: 3／2√3 is 3/(2√3) = 3√3/6 =
// √3／2. In --2147483648√4 the second negation wraps to -2147483648 again, and times √4 = 2 this
// gives -4294967296.
INSTANTIATE_TEST_SUITE_P(
    Entries, Notation,
    testing::Values(
        NotationCase{"3", "3"}, NotationCase{"-2", "-2"}, NotationCase{"007", "7"},
        NotationCase{"-0", "0"}, NotationCase{"3／-4", "-3／4"}, NotationCase{"-3／-4", "3／4"},
        NotationCase{"6／4", "3／2"}, NotationCase{"--3", "3"}, NotationCase{"√1", "1"},
        NotationCase{"1√3", "√3"}, NotationCase{"-1√3", "-√3"}, NotationCase{"√12", "2√3"},
        NotationCase{"√0", "0"}, NotationCase{"0√5", "0"}, NotationCase{"√3／2", "√3／2"},
        NotationCase{"-3√2／4", "-3√2／4"}, NotationCase{"-√2／2", "-√2／2"},
        NotationCase{"2√3／√5", "2√15／5"}, NotationCase{"2√3／√3", "2"},
        NotationCase{"√3／-2√5", "-√15／10"}, NotationCase{"1／√2", "√2／2"},
        NotationCase{"3／2√3", "√3／2"}, NotationCase{"√18／√8", "3／2"},
        NotationCase{"--2147483648√4", "-4294967296"},  // the 32-bit wrap, as the evaluator
        NotationCase{"Sin30", "1／2"}, NotationCase{"-Sin45", "-√2／2"},
        NotationCase{"Sin-30", "-1／2"}, NotationCase{"2Cos60", "1"},
        NotationCase{"Cos180", "-1"}, NotationCase{"Sin180", "0"},
        NotationCase{"Cos15", "(√2+√6)／4"}, NotationCase{"Sin15", "(√6-√2)／4"},
        NotationCase{"-Cos165", "(√2+√6)／4"}, NotationCase{"2Sin75", "(√2+√6)／2"},
        NotationCase{"Cos-345", "(√2+√6)／4"}, NotationCase{"Sin720", "0"},
        NotationCase{"Sin30／-2", "1／2"}, NotationCase{"3Cos30", "3√3／2"},
        NotationCase{"99999999999999999999999999999999999999",
                     "99999999999999999999999999999999999999"}));

TEST(ExactReading, TextsWithoutAnExactValueCarryTheEvaluatorsValue) {
    // These texts evaluate but have no exact form for different reasons: 17 and 1 are not
    // multiples of 15 degrees, whereas 10000005 = 15·666667 is one but too large an angle, and
    // 1000001 is too large a coefficient.
    for (const char* text : {"Cos17", "2Sin1", "Sin10000005", "1000001Sin30",
                             "1／12345678901234567890123456789012345678901"}) {
        const EntryValue e = ReadEntry(text);
        EXPECT_FALSE(e.Failed) << text;
        EXPECT_FALSE(e.Exact.has_value()) << text;
        EXPECT_EQ(static_cast<float>(e.Extended), AtaiHyoka(text)) << text;
    }
}

TEST(ExactReading, FailedTextsAreZeroAsTheirCommit) {
    // Some texts are malformed, others have no value, such as √-3 and 1／0. The last is just under
    // 1e39, beyond the largest single of about 3.4e38.
    for (const char* text : {"", "-", "√", "Sin", "√-3", "1／0", "0／0", "2-3", "3／", "／3",
                             "1／2／3", "1／Sin30", "3√2√2", "Sin30Cos60", "2147483648√1",
                             "999999999999999999999999999999999999999"}) {
        const EntryValue e = ReadEntry(text);
        EXPECT_TRUE(e.Failed) << text;
        // A failed entry still carries an exact value, namely zero, so it can be used like a
        // commit's result without a special case.
        ASSERT_TRUE(e.Exact.has_value()) << text;
        EXPECT_TRUE(e.Exact->IsZero()) << text;
    }
}

// Every text of the evaluator's fuzz corpus, and random keypad texts: where
// the evaluator does not fail, the exact value is its value (to within the
// evaluator's own rounding), and the extended value rounds to its bits.
void ExpectAgreement(const std::string& text, int& exactCount) {
    const EntryValue e = ReadEntry(text);
    const float single = AtaiHyoka(text);
    if (e.Failed) {
        EXPECT_EQ(single, 0.0f) << text;
        return;
    }
    EXPECT_EQ(RoundToSingle(e.Extended).value(), single) << text;
    // Without an exact value the check of the extended value above is all that can be done.
    if (!e.Exact) return;
    // The count lets the callers prove that the exact comparison really ran and was not skipped
    // for every text.
    ++exactCount;
    const long double exact = e.Exact->ToDouble();
    // Sin and Cos carry the error of π/180 in extended precision, times the
    // angle and the coefficient (both bounded for exact readings).
    const bool trig = text.find("Sin") != std::string::npos || text.find("Cos") != std::string::npos;
    // The first term allows for rounding relative to the size of the value. The added constant
    // keeps the tolerance above zero when the exact value is 0, as with Sin180, where the
    // evaluator may leave a tiny remainder.
    const long double tolerance = 0x1p-50L * std::fabs(exact) + (trig ? 1e-8L : 0x1p-140L);
    EXPECT_LE(std::fabs(exact - e.Extended), tolerance) << text;
}

TEST(ExactReading, AgreesWithTheEvaluatorOverTheFuzzCorpus) {
    int exactCount = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ICHIJI_ATAI_HYOKA_CORPUS)) {
        // Binary mode passes the corpus bytes on unchanged, without line-end translation on any
        // platform.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        ExpectAgreement(s.str(), exactCount);
        ++files;
    }
    // An empty directory would otherwise let the test pass without having compared anything.
    ASSERT_GT(files, 0) << "corpus not found";
    EXPECT_GT(exactCount, 0);
}

TEST(ExactReading, AgreesWithTheEvaluatorOnRandomKeypadTexts) {
    // 15, 30 and 45 are single picks so that Sin and Cos often meet a multiple of 15 degrees and
    // the exact branch is reached.
    const char* keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                          "-", "Sin", "Cos", "√", "／", "15", "30", "45"};
    std::mt19937 rng(9);
    int exactCount = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        // Lengths run from 0 to 6 picks, so the empty text is tried too.
        const int length = static_cast<int>(rng() % 7);
        for (int j = 0; j < length; ++j) t += keys[rng() % std::size(keys)];
        ExpectAgreement(t, exactCount);
    }
    EXPECT_GT(exactCount, 0);
}

// --- Arithmetic, roots and signs ---------------------------------------------

TEST(ExactArithmetic, SumsGoOverOneCommonDenominatorRationalPartFirst) {
    // Terms stand in order of radicand, with the rational part as radicand 1. The denominators 3
    // and 2 in the fourth line give 6, so √3/3 + √2/2 becomes (3√2+2√3)／6. Square factors leave
    // the root: √2·√6 = √12 = 2√3.
    EXPECT_EQ((Q(1, 2) - R(5) * Q(1, 2)).ToText(), "(1-√5)／2");
    EXPECT_EQ((Q(1, 2) + R(5) * Q(1, 2)).ToText(), "(1+√5)／2");
    EXPECT_EQ((R(6) * Q(1, 4) + R(2) * Q(1, 4)).ToText(), "(√2+√6)／4");
    EXPECT_EQ((R(3) * Q(1, 3) + R(2) * Q(1, 2)).ToText(), "(3√2+2√3)／6");
    EXPECT_EQ((Q(1) + R(2)).ToText(), "1+√2");
    EXPECT_EQ((R(2) * R(6)).ToText(), "2√3");
    EXPECT_EQ((R(2) + R(8)).ToText(), "3√2");
    EXPECT_EQ((R(2) - R(2)).ToText(), "0");
}

TEST(ExactArithmetic, QuotientsAreRationalised) {
    // Multiplying by the conjugate gives (1-√2)/(1-2) = √2-1. The next quotient is (√2+√3)²/(2-3)
    // = -(5+2√6).
    const auto inverse = ExactNumber::Divide(Q(1), Q(1) + R(2));
    ASSERT_TRUE(inverse);
    EXPECT_EQ(inverse->ToText(), "√2-1");
    const auto q = ExactNumber::Divide(R(2) + R(3), R(2) - R(3));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->ToText(), "-5-2√6");
    // The divisor cancels to exactly zero, so no quotient is returned.
    EXPECT_FALSE(ExactNumber::Divide(Q(1), R(2) - R(2)));
}

// A case gives either the expected root as a plain sum of roots, or nullptr where the root exists
// only as a root over a sum.
struct RootCase {
    ExactNumber square;
    const char* root;  // nullptr: no root in the field
};

TEST(ExactArithmetic, SquareRootsInTheFieldOrNested) {
    // The cases force the search to find primes in different places. For 28+12√5 the root is
    // 3√2+√10, since 18+10+2·3·√20 = 28+12√5, and its factor √2 is not visible in the square.
    const std::vector<RootCase> cases = {
        {Q(3) + R(8), "1+√2"},                  // (1+√2)²
        {Q(5) + Q(2) * R(6), "√2+√3"},          // the root needs primes of 6
        {Q(9) + Q(6) * R(2), "√3+√6"},          // √3·(1+√2): a new prime from the content
        {Q(1, 2), "√2／2"},
        {Q(12), "2√3"},
        {(Q(2) + R(3)) * Q(1, 4), "(√2+√6)／4"},  // cos²15°, and its root cos 15°
        {Q(28) + Q(12) * R(5), "3√2+√10"},      // a prime from neither radicand nor content
        {Q(3) + R(2), nullptr},
        {R(2), nullptr},
    };
    for (const RootCase& c : cases) {
        const auto root = SquareRootInField(c.square);
        if (c.root == nullptr) {
            EXPECT_FALSE(root) << c.square.ToText();
            // SquareRootInField gives up on these, while SquareRoot still returns a nested number
            // that keeps the whole square under one root sign.
            const auto nested = SquareRoot(c.square);
            ASSERT_TRUE(nested);
            EXPECT_NEAR(nested->ToDouble(), std::sqrt(c.square.ToDouble()), 1e-12);
            EXPECT_EQ(nested->ToText(), "√(" + c.square.ToText() + ")");
        } else {
            ASSERT_TRUE(root) << c.square.ToText();
            EXPECT_EQ(root->ToText(), c.root);
            // Squaring back is an exact comparison, so it confirms the root without any rounding.
            EXPECT_EQ(*root * *root, c.square);
        }
    }
    EXPECT_FALSE(SquareRoot(Q(-1)));
    // 1-√2 is about -0.41, so a root must be refused by the sign of the whole number, not of its
    // rational part.
    EXPECT_FALSE(SquareRoot(Q(1) - R(2)));
}

TEST(ExactArithmetic, NestedNotation) {
    // The three members stand for p + q·√r, so this is 1/2 + 1/2·√(3+√2), and the common
    // denominator is drawn out of both parts.
    const NestedNumber n{Q(1, 2), Q(1, 2), Q(3) + R(2)};
    EXPECT_EQ(n.ToText(), "(1+√(3+√2))／2");
    const NestedNumber m{Q(0), Q(-1, 3), Q(1, 2) + R(2)};
    EXPECT_EQ(m.ToText(), "-√(2+4√2)／6");  // √(1/2+√2) = √(2+4√2)／2
    EXPECT_NEAR(m.ToDouble(), -std::sqrt(0.5 + std::sqrt(2.0)) / 3, 1e-12);
}

// The order of radicands gives way when it would open with a minus although a positive term
// exists: -1/2+√3 is written (2√3-1)／2. Within the positive and the negative terms the order is
// kept.
TEST(ExactNotation, ASumLeadsWithAPositiveTermWhenItHasOne) {
    const struct {
        ExactNumber x;
        const char* text;
    } cases[] = {
        {R(3) - R(2), "√3-√2"},
        {Q(-1, 2) + R(3), "(2√3-1)／2"},
        {R(6) * Q(1, 4) - R(2) * Q(1, 4), "(√6-√2)／4"},  // Sin15
        {Q(-1) - R(2) + R(3) + R(5), "√3+√5-1-√2"},      // positives first, each in order
        {Q(1) + R(2) - R(3), "1+√2-√3"},
        {Q(-1) - R(5), "-1-√5"},                          // no positive term: as it was
        {(Q(-1) - R(5)) * Q(1, 2), "(-1-√5)／2"},
        {Q(-3) + Q(2) * R(2) + Q(4) * R(3), "2√2+4√3-3"},
        {-R(2) * Q(3, 4), "-3√2／4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x.ToText(), c.text);
        // Reading the text back to a number catches a sign or factor lost in the reordering, even
        // if the expected string had the same mistake.
        const auto back = notation::Value(c.x.ToText());
        ASSERT_TRUE(back) << c.text;
        EXPECT_NEAR(static_cast<double>(*back), c.x.ToDouble(), 1e-12) << c.text;
    }
}

// The outer root moves inside by √a·√b = √(ab), after which square factors come out again:
// √2·√(8+8√3) = √(16+16√3) = 4√(1+√3).
TEST(ExactNotation, ARootTimesANestedRootIsOneRootWhereThatIsShorter) {
    // With √3 in front the radicand becomes 3d = 9-6√2+12√3, which prints with its positive terms
    // first as 9+12√3-6√2.
    const ExactNumber d = Q(3) - Q(2) * R(2) + Q(4) * R(3);  // not a square in the field
    const struct {
        NestedNumber x;
        const char* text;
    } cases[] = {
        {{Q(0), R(3), d}, "√(9+12√3-6√2)"},                 // shorter than √3√(3+4√3-2√2)
        {{Q(0), R(2), Q(2) + R(5)}, "√(4+2√5)"},
        {{Q(0), R(2), Q(1) + R(2)}, "√(2+2√2)"},
        {{Q(0), R(2), Q(8) + Q(8) * R(3)}, "4√(1+√3)"},     // the square part comes out
        {{Q(1, 2), R(5) * Q(1, 2), Q(3) + R(2)}, "(1+√5√(3+√2))／2"},  // one root is longer
        {{Q(-1), Q(1), Q(3) + R(2)}, "√(3+√2)-1"},
        {{Q(0), Q(-1, 3), Q(1, 2) + R(2)}, "-√(2+4√2)／6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x.ToText(), c.text);
        const auto back = notation::Value(c.x.ToText());
        ASSERT_TRUE(back) << c.text;
        EXPECT_NEAR(static_cast<double>(*back), c.x.ToDouble(), 1e-12) << c.text;
    }
}

// --- The normal form of nested roots ------------------------------------------

// The value of an exact number in long double, term by term, without the
// library's own conversion.
long double LongValue(const ExactNumber& x) {
    long double sum = 0;
    for (const ExactNumber::Term& t : x.Terms()) {
        sum += t.Coefficient.convert_to<long double>() * std::sqrt(t.Radicand.convert_to<long double>());
    }
    return sum;
}

// P + Q·√D as given, before any reduction.
long double LongValue(const NestedNumber& x) {
    return LongValue(x.P) + LongValue(x.Q) * std::sqrt(LongValue(x.D));
}

// The text of the value read back, against the value before the reduction:
// a reduction that changes the number fails here, whatever its text.
void ExpectSameValue(const std::string& text, long double before) {
    const auto back = notation::Value(text);
    ASSERT_TRUE(back) << text;
    EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(before),
                1e-15 * std::fmax(1.0, std::fabs(static_cast<double>(before))))
        << text;
}

TEST(NestedNormalForm, ARootKeepsNoRationalSquareFactor) {
    const struct {
        ExactNumber square;  // √square, by SquareRoot
        const char* text;
    } cases[] = {
        // Nested roots that reduce: the largest k² dividing every whole
        // coefficient comes out.
        {Q(36) + Q(32) * R(2), "2√(9+8√2)"},
        {Q(76) + Q(36) * R(3), "2√(19+9√3)"},
        {(Q(76) + Q(36) * R(3)) * Q(1, 16), "√(19+9√3)／2"},  // the scale factor of a rotation
        {Q(72) + Q(4) * R(3), "2√(18+√3)"},
        {Q(8) + Q(8) * R(2), "2√(2+2√2)"},                   // 8 = 2²·2: the 2 that is left stays
        {Q(108) + Q(54) * R(2), "3√(12+6√2)"},              // 54 = 3²·6
        {Q(4) * (Q(3) + Q(4) * R(3) - Q(2) * R(2)), "2√(3+4√3-2√2)"},
        {Q(1, 2) + R(2), "√(2+4√2)／2"},                     // denominators cleared, then nothing comes out
        {(Q(9) + Q(8) * R(2)) * Q(1, 8), "√(18+16√2)／4"},   // 1／8 = 2／4²
        // Negative parts.
        {Q(192) * R(2) - Q(4), "2√(48√2-1)"},
        {Q(72) - Q(4) * R(3), "2√(18-√3)"},
        {Q(-50) + Q(75) * R(2), "5√(3√2-2)"},
        // Nested roots that do not reduce.
        {Q(3) + R(2), "√(3+√2)"},
        {Q(18) + Q(16) * R(2), "√(18+16√2)"},                // 2 is square-free
        {Q(2) + Q(4) * R(2), "√(2+4√2)"},
        {Q(12) + Q(18) * R(3), "√(12+18√3)"},                // gcd 6
        {Q(4) + R(2), "√(4+√2)"},                           // one coefficient without the square
        {R(2), "√(√2)"},
        {Q(4) * R(2), "2√(√2)"},
        // Double roots that come off, also after a square factor.
        {Q(4) + Q(2) * R(3), "1+√3"},
        {Q(8) + Q(4) * R(3), "√2+√6"},                      // 4·(2+√3)
        {Q(2) + R(3), "(√2+√6)／2"},
        {Q(27) + Q(18) * R(2), "3+3√2"},                    // 9·(3+2√2)
        // Rational radicands: no nested root at all.
        {Q(8), "2√2"},
        {Q(9, 4), "3／2"},
        {Q(1, 8), "√2／4"},
    };
    for (const auto& c : cases) {
        const auto root = SquareRoot(c.square);
        ASSERT_TRUE(root) << c.text;
        EXPECT_EQ(root->ToText(), c.text);
        ExpectSameValue(root->ToText(), std::sqrt(LongValue(c.square)));
    }
}

TEST(NestedNormalForm, TheFractionAroundTheRootIsInLowestTerms) {
    const ExactNumber d = Q(36) + Q(32) * R(2);
    const struct {
        NestedNumber x;
        const char* text;
    } cases[] = {
        // (t ± √disc)／2 with t = 1／2, disc = (36+32√2)／16: the eigenvalue
        // form, «(2+√(36+32√2))／8» unreduced.
        {{Q(1, 4), Q(1, 8), d}, "(1+√(9+8√2))／4"},
        {{Q(1, 4), Q(-1, 8), d}, "(1-√(9+8√2))／4"},
        {{Q(-3, 4), Q(1, 8), Q(192) * R(2) - Q(4)}, "(√(48√2-1)-3)／4"},
        {{Q(0), Q(1, 4), Q(76) + Q(36) * R(3)}, "√(19+9√3)／2"},
        {{Q(1, 3), Q(1, 6), d}, "(1+√(9+8√2))／3"},
        {{Q(1, 2), Q(1, 2), d}, "(1+2√(9+8√2))／2"},
        // A root merged with the nested root brings a common factor, which
        // comes out of the fraction: √2／2·√(2+2√3) = √(1+√3).
        {{Q(1), R(2) * Q(1, 2), Q(2) + Q(2) * R(3)}, "1+√(1+√3)"},
        {{Q(1, 2), R(2) * Q(1, 4), Q(8) + Q(8) * R(3)}, "(1+2√(1+√3))／2"},
        // Nothing to reduce.
        {{Q(1, 2), Q(1, 2), Q(3) + R(2)}, "(1+√(3+√2))／2"},
        {{R(2) * Q(1, 2), Q(1, 2), Q(2) + Q(4) * R(2)}, "(√2+√(2+4√2))／2"},
        // A rational radicand leaves a plain number.
        {{Q(1), Q(1, 2), Q(1, 8)}, "(8+√2)／8"},
        {{Q(0), Q(1), Q(9, 4)}, "3／2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x.ToText(), c.text);
        EXPECT_EQ(c.x.Reduced().ToText(), c.text);  // the normal form is its own
        ExpectSameValue(c.x.ToText(), LongValue(c.x));
        ExpectSameValue(c.x.ToText(), LongValue(c.x.Reduced()));
    }
}

TEST(NestedNormalForm, TheComplexPairReducesAsTheRealRoots) {
    const struct {
        ExactNumber re;
        NestedNumber im;
        const char* pair;
    } cases[] = {
        // «(-6±√(192√2-4)i)／8» unreduced.
        {Q(-3, 4), {Q(0), Q(1, 8), Q(192) * R(2) - Q(4)}, "(-3±√(48√2-1)i)／4"},
        {Q(1, 4), {Q(0), Q(1, 8), Q(36) + Q(32) * R(2)}, "(1±√(9+8√2)i)／4"},
        {Q(0), {Q(0), Q(1, 4), Q(76) + Q(36) * R(3)}, "±√(19+9√3)i／2"},
        {Q(1), {Q(0), R(2) * Q(1, 2), Q(2) + Q(2) * R(3)}, "1±√(1+√3)i"},
        {Q(1, 2), {Q(0), Q(1, 2), Q(-3) + Q(2) * R(2) + Q(4) * R(3)}, "(1±√(2√2+4√3-3)i)／2"},
        {Q(1, 2), {Q(0), Q(1, 2), Q(4)}, "(1±2i)／2"},  // a rational radicand
    };
    for (const auto& c : cases) {
        const std::string pair = ConjugatePairText(c.re, c.im);
        EXPECT_EQ(pair, c.pair);
        for (const int pm : {1, -1}) {
            const auto back = notation::ComplexValue(pair, pm);
            ASSERT_TRUE(back) << pair;
            EXPECT_NEAR(static_cast<double>(back->real()), static_cast<double>(LongValue(c.re)), 1e-15)
                << pair;
            EXPECT_NEAR(static_cast<double>(back->imag()), static_cast<double>(pm * LongValue(c.im)),
                        1e-15 * std::fmax(1.0, static_cast<double>(LongValue(c.im))))
                << pair;
        }
    }
}

TEST(ExactNotation, ComplexNumbersWithTheImaginaryUnitAfterItsCoefficient) {
    const struct {
        ExactNumber re, im;
        const char* text;
        // The pair text is null for a real number, which has no conjugate partner to print.
        const char* pair;  // re ± im·i
    } cases[] = {
        {R(3) * Q(1, 2), Q(1, 2), "(√3+i)／2", "(√3±i)／2"},
        {Q(1), R(2), "1+√2i", "1±√2i"},
        {Q(0), Q(1), "i", "±i"},
        {Q(0), Q(-1), "-i", "±i"},
        {Q(0), R(3) * Q(1, 2), "√3i／2", "±√3i／2"},
        {Q(-1, 2), R(3) * Q(1, 2), "(-1+√3i)／2", "(-1±√3i)／2"},
        {Q(-1), Q(1), "-1+i", "-1±i"},
        {Q(3), Q(-4), "3-4i", "3±4i"},
        {(R(2) + R(6)) * Q(1, 4), (R(6) - R(2)) * Q(1, 4), "(√2+√6+(√6-√2)i)／4",
         "(√2+√6±(√6-√2)i)／4"},
        {Q(0), (R(2) - R(6)) * Q(1, 4), "(√2-√6)i／4", "±(√6-√2)i／4"},
        {Q(0), -(R(2) + R(6)) * Q(1, 4), "-(√2+√6)i／4", "±(√2+√6)i／4"},
        {Q(2), Q(0), "2", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComplexText(c.re, c.im), c.text);
        const auto back = notation::ComplexValue(ComplexText(c.re, c.im));
        ASSERT_TRUE(back) << c.text;
        EXPECT_NEAR(static_cast<double>(back->real()), c.re.ToDouble(), 1e-12) << c.text;
        EXPECT_NEAR(static_cast<double>(back->imag()), c.im.ToDouble(), 1e-12) << c.text;
        if (c.pair == nullptr) continue;
        // The ± already carries both signs, so the imaginary part goes in as a magnitude: 3-4i is
        // passed as 3 and 4 and gives 3±4i.
        const ExactNumber size = c.im.Sign() < 0 ? -c.im : c.im;
        // The zero root part makes this a plain number in nested form, the type ConjugatePairText
        // takes.
        const std::string pair = ConjugatePairText(c.re, NestedNumber{size, Q(0), Q(0)});
        EXPECT_EQ(pair, c.pair);
        // The reader is told which sign ± stands for, so both members of the pair are checked from
        // the one text.
        for (const int pm : {1, -1}) {
            const auto branch = notation::ComplexValue(pair, pm);
            ASSERT_TRUE(branch) << pair;
            EXPECT_NEAR(static_cast<double>(branch->real()), c.re.ToDouble(), 1e-12) << pair;
            EXPECT_NEAR(static_cast<double>(branch->imag()), pm * size.ToDouble(), 1e-12) << pair;
        }
    }
    // An imaginary part with a nested root: the pair of λ² - (1+√2)λ + √2+√3.
    const NestedNumber nested{Q(0), Q(1, 2), Q(-3) + Q(2) * R(2) + Q(4) * R(3)};
    // The discriminant is (1+√2)²-4(√2+√3) = 3-2√2-4√3, which is negative. Its magnitude 2√2+4√3-3
    // goes under the root, and half of that root is the imaginary part.
    EXPECT_EQ(ConjugatePairText((Q(1) + R(2)) * Q(1, 2), nested), "(1+√2±√(2√2+4√3-3)i)／2");
    EXPECT_EQ(ConjugatePairText(Q(0), NestedNumber{Q(0), R(3), Q(3) - Q(2) * R(2) + Q(4) * R(3)}),
              "±√(9+12√3-6√2)i");
}

// --- Calcium as the oracle ----------------------------------------------------

class Oracle {
public:
    // The object owns the Calcium context. The ints its methods return are handles to numbers in
    // that context, so they must be used only with the same Oracle.
    Oracle() : o_(calcium_oracle_new()) {}
    ~Oracle() { calcium_oracle_free(o_); }
    // A copy would free the same context twice.
    Oracle(const Oracle&) = delete;
    Oracle& operator=(const Oracle&) = delete;

    // The exact number in Calcium: Σ c·√m.
    int Set(const ExactNumber& x) {
        std::vector<std::string> num, den, rad;
        for (const ExactNumber::Term& t : x.Terms()) {
            num.push_back(numerator(t.Coefficient).str());
            den.push_back(denominator(t.Coefficient).str());
            rad.push_back(t.Radicand.str());
        }
        std::vector<const char*> n, d, r;
        // The pointers are taken only after the string vectors are complete, because a vector that
        // grows can move its strings and leave earlier c_str pointers dangling. The strings must
        // also live until the call below returns.
        for (std::size_t i = 0; i < num.size(); ++i) {
            n.push_back(num[i].c_str());
            d.push_back(den[i].c_str());
            r.push_back(rad[i].c_str());
        }
        return calcium_oracle_number(o_, static_cast<int>(n.size()), n.data(), d.data(), r.data());
    }
    int Op(char op, int a, int b) { return calcium_oracle_op(o_, op, a, b); }
    // Equality is decided as a difference of sign 0, so Calcium judges it exactly rather than by
    // closeness.
    bool Equal(const ExactNumber& a, int b) { return calcium_oracle_sign(o_, Op('-', Set(a), b)) == 0; }
    int Sign(const ExactNumber& a) { return calcium_oracle_sign(o_, Set(a)); }
    int CosPi(long p, long q) { return calcium_oracle_cos_pi(o_, p, q); }
    int SinPi(long p, long q) { return calcium_oracle_sin_pi(o_, p, q); }

private:
    CalciumOracle* o_;
};

TEST(ExactOracle, SinAndCosOfMultiplesOf15Degrees) {
    Oracle o;
    // The range is -360 to 360 degrees in steps of 15, so each quadrant is met with positive and
    // negative angles. An exact value exists at every step, which makes the dereference valid.
    for (int k = -24; k <= 24; ++k) {
        // cos(15k°) = cos(kπ/12), sin(15k°) = sin(kπ/12).
        EXPECT_TRUE(o.Equal(*ExactNumber::CosDegrees(15 * k), o.CosPi(k, 12))) << 15 * k;
        EXPECT_TRUE(o.Equal(*ExactNumber::SinDegrees(15 * k), o.SinPi(k, 12))) << 15 * k;
    }
}

// Random numbers of Q(√2, √3, √5, √7) with small coefficients, so that
// many sums come close to 0: products, quotients, roots and signs against
// Calcium.
ExactNumber RandomNumber(std::mt19937& rng) {
    ExactNumber x;
    // All of these are square-free, and 1 supplies the rational part. The same radicand may be
    // drawn twice, so terms can merge or cancel.
    const long long radicands[] = {1, 2, 3, 5, 6, 7, 10, 14, 15, 21, 30, 35};
    const int terms = 1 + static_cast<int>(rng() % 3);
    for (int i = 0; i < terms; ++i) {
        // Numerators run from -20 to 20 and denominators from 1 to 12. A zero numerator is
        // possible, so the whole number may turn out to be 0.
        const long long n = static_cast<long long>(rng() % 41) - 20;
        const long long d = 1 + static_cast<long long>(rng() % 12);
        x = x + Q(n, d) * R(radicands[rng() % std::size(radicands)]);
    }
    return x;
}

TEST(ExactOracle, ArithmeticAndSignsOnRandomNumbers) {
    std::mt19937 rng(15);
    for (int i = 0; i < 300; ++i) {
        // A new context for each round frees the numbers of the last one instead of collecting
        // them over 300 rounds.
        Oracle o;
        const ExactNumber x = RandomNumber(rng);
        const ExactNumber y = RandomNumber(rng);
        const int a = o.Set(x);
        const int b = o.Set(y);
        EXPECT_TRUE(o.Equal(x * y, o.Op('*', a, b))) << x.ToText() << " · " << y.ToText();
        EXPECT_TRUE(o.Equal(x - y, o.Op('-', a, b)));
        EXPECT_EQ((x - y).Sign(), o.Sign(x - y)) << x.ToText() << " − " << y.ToText();
        EXPECT_EQ(x < y, o.Sign(x - y) < 0);
        // A random number can be zero, and Divide returns nothing for a zero divisor.
        if (!y.IsZero()) {
            const auto q = ExactNumber::Divide(x, y);
            ASSERT_TRUE(q);
            EXPECT_TRUE(o.Equal(*q, o.Op('/', a, b))) << x.ToText() << " ／ " << y.ToText();
            EXPECT_EQ(*q * y, x);
        }
        // The root of a square is found and is the positive root.
        const ExactNumber square = x * x;
        const auto root = SquareRootInField(square);
        ASSERT_TRUE(root) << square.ToText();
        // x and -x have the same square, but the root returned is the non-negative one, so a
        // negative x is expected back as -x.
        EXPECT_EQ(*root, x.Sign() < 0 ? -x : x) << square.ToText();
        // The printed text reads back to the value.
        const auto printed = notation::Value(x.ToText());
        ASSERT_TRUE(printed) << x.ToText();
        // The tolerance grows with the size of x but stays at least 1e-12, so values near 0 are
        // not held to an impossible relative precision.
        EXPECT_NEAR(static_cast<double>(*printed), x.ToDouble(), 1e-12 * (1 + std::fabs(x.ToDouble())));
    }
}

TEST(ExactOracle, SignsOfCloseApproximations) {
    // Convergents of √2 and of √2+√3 from either side: the sign needs the
    // exact decision.
    const std::vector<std::pair<ExactNumber, int>> cases = {
        {Q(99, 70) - R(2), 1},
        {Q(577, 408) - R(2), 1},
        {Q(1393, 985) - R(2), -1},
        {R(2) + R(3) - Q(3146264, 1000000), 1},
        {R(2) + R(3) - Q(3146265, 1000000), -1},
        {R(5) + R(6) + R(7) - R(2) * Q(539, 100), -1},
    };
    Oracle o;
    for (const auto& [x, sign] : cases) {
        // Both implementations are held to a sign written by hand, so they cannot pass merely by
        // agreeing with each other.
        EXPECT_EQ(x.Sign(), sign) << x.ToText();
        EXPECT_EQ(o.Sign(x), sign) << x.ToText();
    }
}

// Exhausted and GiveUp are static and act on whichever budget is in scope, so the arithmetic needs
// no budget argument. The blocks matter: leaving one destroys its budget and ends the exhausted
// state.
TEST(ExactBudgetTest, AnExhaustedBudgetIsSeenAndEndsWithItsScope) {
    {
        // The operands are built before the budget exists, so their cost does not count and the
        // first check starts from an unused budget.
        const ExactNumber a = R(2) + R(3), b = R(5) + R(7), c = R(11) + R(13);
        ExactBudget budget(10);
        EXPECT_FALSE(ExactBudget::Exhausted());
        // Work past the budget exhausts it.
        const ExactNumber product = a * b * c;
        (void)product;
        EXPECT_TRUE(ExactBudget::Exhausted());
    }
    EXPECT_FALSE(ExactBudget::Exhausted());
    {
        ExactBudget budget(ExactBudget::ForMilliseconds(1000));
        EXPECT_FALSE(ExactBudget::Exhausted());
        // GiveUp exhausts the budget at once, without any work being done or the second running
        // out.
        ExactBudget::GiveUp();
        EXPECT_TRUE(ExactBudget::Exhausted());
    }
}

}  // namespace
