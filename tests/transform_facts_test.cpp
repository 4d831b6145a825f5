// The facts of a transformation from the texts on the board: a table of the
// matrices a class meets, and properties on random exact matrices checked by
// reading the printed texts back.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "algebra/exact_number.h"
#include "algebra/transform_facts.h"
#include "tests/support/notation_value.h"

namespace {

using Texts = std::array<std::string, 4>;

// Curve texts are the coefficients of x³, x², x and 1, in that order. The property test below
// evaluates them the same way, as ((k0·x + k1)·x + k2)·x + k3.
const Texts kParabola = {"0", "1", "0", "0"};  // y=x^2

// One row of the table. The matrix (a, b; c, d) is given row by row, and the expected texts are
// compared letter by letter, so even the order of terms and the full-width «／» count.
struct FactsCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique and hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    Texts matrix;
    Texts curve;
    const char* determinant;
    // The area factor is the absolute value of the determinant and the orientation its sign:
    // determinant -4 reads as 4 倍 with 裏返る. A zero determinant has a text of its own.
    const char* meaning;
    // Empty when the matrix has no special name, as for a shear.
    const char* kind;
    // The larger value comes first and a double one is written once with （重解）. For (2, 1; 1, 2)
    // the trace is 4 and the determinant 3, so λ²-4λ+3=0 gives «3, 1».
    const char* eigenvalues;
    // In the order of the eigenvalues: for (2, 0; 0, 3) the values are «3, 2», so x=0, which is
    // stretched by 3, stands before y=0.
    const char* lines;
    const char* inverse;  // the four entries joined by ", ", or 逆行列なし
    // An equation when the matrix has an inverse; otherwise the curve falls onto a line, a half
    // line or a point, and the text names that.
    const char* image;
};

// Turns the optional inverse into one text, so that a row can expect four entries or none through
// the same comparison.
std::string InverseText(const TransformFacts& f) {
    if (!f.Inverse) return "逆行列なし";
    const auto& m = *f.Inverse;
    return m[0] + ", " + m[1] + ", " + m[2] + ", " + m[3];
}

class Facts : public testing::TestWithParam<FactsCase> {};

TEST_P(Facts, AsTheClassWritesThem) {
    const FactsCase& c = GetParam();
    // The curve goes first and the matrix second. Both are arrays of four texts, so swapped
    // arguments would still compile and give the facts of another problem.
    const TransformFacts f = ComputeTransformFacts(c.curve, c.matrix);
    EXPECT_EQ(f.Determinant, c.determinant);
    EXPECT_EQ(f.DeterminantMeaning, c.meaning);
    EXPECT_EQ(f.Kind, c.kind);
    EXPECT_EQ(f.Eigenvalues, c.eigenvalues);
    EXPECT_EQ(f.InvariantLinesText, c.lines);
    EXPECT_EQ(InverseText(f), c.inverse);
    EXPECT_EQ(f.CurveImage, c.image);
    // The facts line holds the determinant, the kind and the eigenvalues.
    const std::string line = f.SummaryLine();
    EXPECT_NE(line.find(c.determinant), std::string::npos) << line;
    // A row with an empty kind passes here whatever the line holds, since an empty text is found
    // in every string; the EXPECT_EQ on Kind above is what checks such a row.
    EXPECT_NE(line.find(c.kind), std::string::npos) << line;
    EXPECT_NE(line.find(c.eigenvalues), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The details hold everything.
    const std::string details = f.Details();
    for (const char* part : {c.determinant, c.kind, c.eigenvalues, c.lines, c.image}) {
        EXPECT_NE(details.find(part), std::string::npos) << part << "\n" << details;
    }
}

// The texts for determinants 1, -1 and 0, which many rows share. Rows with another determinant
// spell out their own area factor.
constexpr const char* kKeep = "面積は 1 倍、向きはそのまま";
constexpr const char* kFlip = "面積は 1 倍、向きは裏返る";
constexpr const char* kFlat = "平面は直線（または点）につぶれる";
// Expected for multiples of E, the zero matrix included: they send each vector to a multiple of
// itself, so no single direction stands out.
constexpr const char* kAll = "原点を通るすべての直線";
// Expected when (a+d)² - 4·det is negative. The property test below compares with the same
// wording, so the two have to change together.
constexpr const char* kNone = "実数の固有値なし";

// The expected texts can be worked out by hand. In ProjectionOntoYEqualsX the point (x, x²) lands
// with both coordinates equal to (x+x²)/2, which is least at x=-1/2 with the value -1/8, hence the
// half line from x≥-1／8. In Rotation30 the inverse puts x=(√3X+Y)/2 and y=(-X+√3Y)/2 into y=x²,
// and multiplying by 4 gives 3X²+2√3XY+Y²+2X-2√3Y=0.
INSTANTIATE_TEST_SUITE_P(
    Board, Facts,
    testing::Values(
        FactsCase{"Rotation30", {"Cos30", "-Sin30", "Sin30", "Cos30"}, kParabola, "1", kKeep,
                  "原点のまわりの 30° 回転", kNone, "なし", "√3／2, 1／2, -1／2, √3／2",
                  "3x^2+2√3xy+y^2+2x-2√3y=0"},
        FactsCase{"ReflectionInYEqualsX", {"0", "1", "1", "0"}, kParabola, "-1", kFlip,
                  "直線 y=x に関する対称移動", "1, -1", "y=x, y=-x", "0, 1, 1, 0", "y^2-x=0"},
        FactsCase{"Shear", {"1", "1", "0", "1"}, kParabola, "1", kKeep, "", "1（重解）", "y=0",
                  "1, -1, 0, 1", "x^2-2xy+y^2-y=0"},
        FactsCase{"SymmetricTwoOneOneTwo", {"2", "1", "1", "2"}, kParabola, "3",
                  "面積は 3 倍、向きはそのまま", "", "3, 1", "y=x, y=-x",
                  "2／3, -1／3, -1／3, 2／3", "4x^2-4xy+y^2+3x-6y=0"},
        FactsCase{"GoldenRatio", {"1", "1", "1", "0"}, kParabola, "-1", kFlip, "",
                  "(1+√5)／2, (1-√5)／2", "y=(√5-1)／2x, y=-(1+√5)／2x", "0, 1, 1, -1",
                  "y^2-x+y=0"},
        FactsCase{"ProjectionOntoYEqualsX", {"1／2", "1／2", "1／2", "1／2"}, kParabola, "0",
                  kFlat, "直線 y=x への正射影", "1, 0", "y=x, y=-x", "逆行列なし",
                  "半直線 y=x（x≥-1／8）"},
        FactsCase{"Zero", {"0", "0", "0", "0"}, kParabola, "0", kFlat, "零変換", "0（重解）", kAll,
                  "逆行列なし", "点 (0, 0)"},
        FactsCase{"Identity", {"1", "0", "0", "1"}, kParabola, "1", kKeep, "恒等変換", "1（重解）",
                  kAll, "1, 0, 0, 1", "y=x^2"},
        FactsCase{"TwiceE", {"2", "0", "0", "2"}, kParabola, "4", "面積は 4 倍、向きはそのまま",
                  "原点を中心とする 2 倍の拡大・縮小", "2（重解）", kAll, "1／2, 0, 0, 1／2",
                  "y=1／2x^2"},
        FactsCase{"MinusE", {"-1", "0", "0", "-1"}, kParabola, "1", kKeep,
                  "原点に関する対称移動", "-1（重解）", kAll, "-1, 0, 0, -1",
                  "y=-x^2"},
        FactsCase{"MinusTwiceE", {"-2", "0", "0", "-2"}, kParabola, "4",
                  "面積は 4 倍、向きはそのまま", "原点のまわりの 180° 回転、2 倍", "-2（重解）", kAll,
                  "-1／2, 0, 0, -1／2", "y=-1／2x^2"},
        // M² = E and det -1 without symmetry: not the reflection in a line.
        FactsCase{"InvolutionAlongTheXAxis", {"1", "1", "0", "-1"}, kParabola, "-1", kFlip, "",
                  "1, -1", "y=0, y=-2x", "1, 1, 0, -1", "x^2+2xy+y^2+y=0"},
        FactsCase{"InvolutionAlongYEqualsHalfX", {"3", "-4", "2", "-3"}, kParabola, "-1", kFlip,
                  "", "1, -1", "y=1／2x, y=x", "3, -4, 2, -3", "9x^2-24xy+16y^2-2x+3y=0"},
        // Whole coefficients with roots, as on the board.
        FactsCase{"TwiceAReflectionWithRoots", {"√3", "1", "1", "-√3"}, kParabola, "-4",
                  "面積は 4 倍、向きは裏返る", "", "2, -2", "y=(2-√3)x, y=-(2+√3)x",
                  "√3／4, 1／4, 1／4, -√3／4", "3x^2+2√3xy+y^2-4x+4√3y=0"},
        FactsCase{"Rotation15", {"Cos15", "-Sin15", "Sin15", "Cos15"}, {"0", "0", "1", "0"}, "1",
                  kKeep, "原点のまわりの 15° 回転", kNone, "なし",
                  "(√2+√6)／4, (√6-√2)／4, (√2-√6)／4, (√2+√6)／4", "y=√3x"},
        FactsCase{"Rotation17", {"Cos17", "-Sin17", "Sin17", "Cos17"}, {"0", "0", "1", "0"},
                  "≈1", "面積は ≈1 倍、向きはそのまま", "原点のまわりの ≈17° 回転", kNone, "なし",
                  "≈0.9563, ≈0.29237, ≈-0.29237, ≈0.9563", "y≈1.8807x"},
        FactsCase{"LineUnderStretch", {"2", "0", "0", "3"}, {"0", "0", "2", "1"}, "6",
                  "面積は 6 倍、向きはそのまま", "", "3, 2", "x=0, y=0", "1／2, 0, 0, 1／3",
                  "y=3x+3"},
        FactsCase{"ParabolaUnderQuarterTurn", {"0", "-1", "1", "0"}, kParabola, "1", kKeep,
                  "原点のまわりの 90° 回転", kNone, "なし", "0, 1, -1, 0", "y^2+x=0"},
        FactsCase{"ReflectionInLineAt15", {"Cos30", "Sin30", "Sin30", "-Cos30"}, kParabola, "-1",
                  kFlip, "直線 y=(2-√3)x に関する対称移動", "1, -1", "y=(2-√3)x, y=-(2+√3)x",
                  "√3／2, 1／2, 1／2, -√3／2", "3x^2+2√3xy+y^2-2x+2√3y=0"},
        FactsCase{"ReflectionInYAxis", {"-1", "0", "0", "1"}, {"1", "0", "0", "0"}, "-1", kFlip,
                  "直線 x=0 に関する対称移動", "1, -1", "x=0, y=0", "-1, 0, 0, 1", "y=-x^3"},
        FactsCase{"RotationWithScale", {"1", "-1", "1", "1"}, {"0", "0", "0", "1"}, "2",
                  "面積は 2 倍、向きはそのまま", "原点のまわりの 45° 回転、√2 倍", kNone, "なし",
                  "1／2, 1／2, -1／2, 1／2", "y=x+2"},
        FactsCase{"RotationByANonTableAngle", {"3", "-4", "4", "3"}, {"0", "0", "0", "1"}, "25",
                  "面積は 25 倍、向きはそのまま", "原点のまわりの ≈53.13° 回転、5 倍", kNone,
                  "なし", "3／25, 4／25, -4／25, 3／25", "y=4／3x+25／3"},
        FactsCase{"RankOneOntoALine", {"1", "2", "2", "4"}, {"0", "0", "2", "1"}, "0", kFlat,
                  "平面全体を直線 y=2x 上に移す", "5, 0", "y=2x, y=-1／2x", "逆行列なし",
                  "直線 y=2x"},
        FactsCase{"ConstantCurveLandsOnAPoint", {"0", "1", "0", "0"}, {"0", "0", "0", "3"}, "0",
                  kFlat, "平面全体を直線 y=0 上に移す", "0（重解）", "y=0", "逆行列なし",
                  "点 (3, 0)"},
        FactsCase{"HalfLineUpTheYAxis", {"0", "0", "1", "1"}, kParabola, "0", kFlat,
                  "平面全体を直線 x=0 上に移す", "1, 0", "x=0, y=-x", "逆行列なし",
                  "半直線 x=0（y≥-1／4）"},
        FactsCase{"LineOntoTheYAxis", {"1", "-1", "0", "1"}, {"0", "0", "1", "1"}, "1", kKeep, "",
                  "1（重解）", "y=0", "1, 1, 0, 1", "x=-1"},
        FactsCase{"LowerTriangular", {"1", "0", "1", "2"}, {"0", "0", "1", "0"}, "2",
                  "面積は 2 倍、向きはそのまま", "", "2, 1", "x=0, y=-x", "1, 0, -1／2, 1／2",
                  "y=3x"},
        // The failed texts count as 0: (0, 0; 0, 1), the projection onto the y-axis.
        FactsCase{"FailedTextsCountAsZero", {"1／0", "√-3", "2-3", "1"}, kParabola, "0", kFlat,
                  "直線 x=0 への正射影", "1, 0", "x=0, y=0", "逆行列なし",
                  "半直線 x=0（y≥0）"}),
    [](const testing::TestParamInfo<FactsCase>& info) { return std::string(info.param.name); });

TEST(FactsKind, RotationAnglesInEveryQuadrant) {
    // The angle lies in (-180°, 180°], and 180° itself is -E, a kE first.
    const struct {
        Texts matrix;
        // The angle is that of the first column (a, c), and the length of that column is the
        // factor, left out when it is 1. For (-1, -1; 1, -1) the column is (-1, 1), so the angle
        // is 135° and the factor √2.
        const char* kind;
    } cases[] = {
        {{"1", "-1", "1", "1"}, "原点のまわりの 45° 回転、√2 倍"},
        {{"-1", "0", "0", "-1"}, "原点に関する対称移動"},
        {{"-1", "-1", "1", "-1"}, "原点のまわりの 135° 回転、√2 倍"},
        {{"-1", "1", "-1", "-1"}, "原点のまわりの -135° 回転、√2 倍"},
        {{"0", "1", "-1", "0"}, "原点のまわりの -90° 回転"},
        {{"Cos30", "Sin30", "-Sin30", "Cos30"}, "原点のまわりの -30° 回転"},
        {{"Cos165", "-Sin165", "Sin165", "Cos165"}, "原点のまわりの 165° 回転"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeTransformFacts(kParabola, c.matrix).Kind, c.kind) << c.matrix[0];
    }
}

// The trace is 1+√2 and the determinant √2-√3, so the discriminant is (√2-1)²+4√3 = 3+4√3-2√2.
// That is not a square of simpler roots here, and the printed eigenvalues keep a root within a
// root.
TEST(FactsNested, EigenvaluesWithANestedRoot) {
    const TransformFacts f = ComputeTransformFacts(kParabola, {"√2", "√3", "1", "1"});
    EXPECT_EQ(f.Determinant, "√2-√3");
    // √2-√3 is negative, about -0.318, so the area factor is written with the terms turned round
    // and the orientation flips.
    EXPECT_EQ(f.DeterminantMeaning, "面積は √3-√2 倍、向きは裏返る");
    EXPECT_EQ(f.Eigenvalues, "(1+√2+√(3+4√3-2√2))／2, (1+√2-√(3+4√3-2√2))／2");
    // An ASSERT, because the next line indexes Lines and must not run on an empty list.
    ASSERT_EQ(f.Lines.size(), 2u);
    // The slope is (λ-a)/b = (1-√2+√(3+4√3-2√2))/(2√3). Multiplying above and below by √3 gives
    // the denominator 6 and takes a factor 3 into the nested root: 9+12√3-6√2.
    EXPECT_EQ(f.Lines[0].Equation, "y=(√3+√(9+12√3-6√2)-√6)／6x");
}

// Entries with roots whose eigenvalues, invariant lines, complex pairs and
// scale factors hold nested roots: written in the normal form (no square
// factor under a root, the fraction in lowest terms), and each text, read
// back, still is what it says: λ² - tλ + det = 0 for the eigenvalues and the
// complex pair, M(x, y) = λ(x, y) on the lines, a² + c² for the scale.
TEST(FactsNested, NestedRootsInTheNormalForm) {
    const struct {
        Texts matrix;
        const char* eigenvalues;
        const char* lines;
        const char* complex;  // the pair, or ""
        const char* scale;    // the stretch of a rotation, or ""
    } cases[] = {
        {{"-1", "√2", "Sin30", "Sin30"}, "(√(9+8√2)-1)／4, (-1-√(9+8√2))／4",
         "y=(3√2+√2√(9+8√2))／8x, y=(3√2-√2√(9+8√2))／8x", "", ""},
        {{"-1", "2", "Cos15", "Sin30"}, "(√(9+8√2+8√6)-1)／4, (-1-√(9+8√2+8√6))／4",
         "y=(3+√(9+8√2+8√6))／8x, y=(3-√(9+8√2+8√6))／8x", "", ""},
        {{"0", "1", "1", "Cos15"}, "(√2+√6+2√(18+√3))／8, (√2+√6-2√(18+√3))／8",
         "y=(√2+√6+2√(18+√3))／8x, y=(√2+√6-2√(18+√3))／8x", "", ""},
        {{"0", "1", "√2", "2√2"}, "√2+√(2+√2), √2-√(2+√2)", "y=(√2+√(2+√2))x, y=(√2-√(2+√2))x", "",
         ""},
        {{"1", "√2", "2", "3"}, "2+√(1+2√2), 2-√(1+2√2)",
         "y=(√2+√(2+4√2))／2x, y=(√2-√(2+4√2))／2x", "", ""},
        {{"0", "3", "-√2", "Sin30"}, kNone, "なし", "(1±√(48√2-1)i)／4", ""},
        {{"0", "1", "-1", "Cos15"}, kNone, "なし", "(√2+√6±2√(14-√3)i)／8", ""},
        {{"2", "Sin15", "-Sin15", "2"}, kNone, "なし", "(8±(√6-√2)i)／4", "√(18-√3)／2"},
        {{"Cos15", "1", "-1", "Cos15"}, kNone, "なし", "(√2+√6±4i)／4", "√(6+√3)／2"},
        {{"Sin30", "Sin15", "-Sin15", "Sin30"}, kNone, "なし", "(2±(√6-√2)i)／4", "√(3-√3)／2"},
    };
    for (const auto& c : cases) {
        const TransformFacts f = ComputeTransformFacts(kParabola, c.matrix);
        EXPECT_EQ(f.Eigenvalues, c.eigenvalues) << c.matrix[0] << " " << c.matrix[1];
        EXPECT_EQ(f.InvariantLinesText, c.lines) << c.matrix[0] << " " << c.matrix[1];
        EXPECT_EQ(f.ComplexEigenvalues, c.complex) << c.matrix[0] << " " << c.matrix[1];
        const long double a = ReadEntry(c.matrix[0]).Extended, b = ReadEntry(c.matrix[1]).Extended;
        const long double cc = ReadEntry(c.matrix[2]).Extended, d = ReadEntry(c.matrix[3]).Extended;
        const long double t = a + d, det = a * d - b * cc;
        for (const InvariantLine& line : f.Lines) {
            const auto lambda = notation::Value(line.Eigenvalue);
            ASSERT_TRUE(lambda) << line.Eigenvalue;
            EXPECT_NEAR(static_cast<double>(*lambda * *lambda - t * *lambda + det), 0, 1e-15)
                << line.Eigenvalue;
            // (b, λ - a) is the eigen-direction when b ≠ 0.
            const auto residual = notation::Residual(line.Equation, b, *lambda - a);
            ASSERT_TRUE(residual) << line.Equation;
            EXPECT_NEAR(static_cast<double>(*residual), 0, 1e-15) << line.Equation;
        }
        if (*c.complex != '\0') {
            for (const int pm : {1, -1}) {
                const auto z = notation::ComplexValue(f.ComplexEigenvalues, pm);
                ASSERT_TRUE(z) << f.ComplexEigenvalues;
                EXPECT_LT(static_cast<double>(std::abs(*z * *z - t * *z + det)), 1e-15)
                    << f.ComplexEigenvalues;
            }
        }
        if (*c.scale != '\0') {
            const std::string stretch = std::string("、") + c.scale + " 倍";
            ASSERT_TRUE(f.Kind.ends_with(stretch)) << f.Kind;
            const auto r = notation::Value(c.scale);
            ASSERT_TRUE(r) << c.scale;
            EXPECT_NEAR(static_cast<double>(*r * *r), static_cast<double>(a * a + cc * cc), 1e-15)
                << c.scale;
        }
    }
}

// --- Properties on random exact matrices ------------------------------------

const std::vector<std::string> kEntries = {
    "0", "1", "-1", "2", "-3", "5", "1／2", "-2／3", "3／4", "√2", "-√3", "2√5", "√3／2",
    "-√2／2", "1／√2", "2√3／√5", "Sin30", "Cos30", "-Sin45", "Cos15", "Sin75", "2Cos60", "7／5"};

// Reads a printed number back with the reader that shares no code with the printer. An unreadable
// text is recorded as a failure and counts as 0, so the round goes on and its other checks still
// report.
long double ValueOf(const std::string& text) {
    const auto v = notation::Value(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(0);
}

TEST(FactsProperties, RandomExactMatrices) {
    // The seed is fixed and the draws use the engine with % instead of a library distribution, so
    // every platform meets the same matrices. Adding or moving an entry of kEntries changes all of
    // them.
    std::mt19937 rng(2024);
    // Counted so that the check on whole coefficients cannot pass merely by never being reached;
    // the test ends by requiring more than 100 of these.
    int wholeEquations = 0;  // exact «…=0» images with roots
    // After 400 rounds of any matrix, 150 of the form (a, -c; c, a).
    for (int round = 0; round < 550; ++round) {
        Texts m, k;
        for (auto& t : m) t = kEntries[rng() % kEntries.size()];
        // The first nine entries hold no root, so a root in the image's equation comes from the
        // matrix. New entries with roots belong after them.
        for (auto& t : k) t = kEntries[rng() % 9];  // rational and small
        // Chance alone would seldom give both d=a and b=-c, and the complex-plane checks further
        // down need matrices of that form.
        if (round >= 400) {
            m[1] = "-" + m[2];
            m[3] = m[0];
        }
        const TransformFacts f = ComputeTransformFacts(k, m);
        std::array<long double, 4> e{};
        std::array<long double, 4> kv{};
        for (std::size_t i = 0; i < 4; ++i) {
            // The reference values come from the entries themselves, not from the facts. Exact is
            // used without a check, so each text drawn here has to have an exact reading.
            e[i] = ReadEntry(m[i]).Exact->ToDouble();
            kv[i] = ReadEntry(k[i]).Exact->ToDouble();
        }
        const std::string where = m[0] + " " + m[1] + " " + m[2] + " " + m[3];
        const long double det = e[0] * e[3] - e[1] * e[2];
        EXPECT_NEAR(static_cast<double>(ValueOf(f.Determinant)), static_cast<double>(det), 1e-12)
            << where;
        if (f.Inverse) {
            std::array<long double, 4> inv{};
            for (std::size_t i = 0; i < 4; ++i) inv[i] = ValueOf((*f.Inverse)[i]);
            // M·M⁻¹ = E and det(M)·det(M⁻¹) = 1.
            EXPECT_NEAR(static_cast<double>(e[0] * inv[0] + e[1] * inv[2]), 1, 1e-12) << where;
            EXPECT_NEAR(static_cast<double>(e[0] * inv[1] + e[1] * inv[3]), 0, 1e-12) << where;
            EXPECT_NEAR(static_cast<double>(e[2] * inv[0] + e[3] * inv[2]), 0, 1e-12) << where;
            EXPECT_NEAR(static_cast<double>(e[2] * inv[1] + e[3] * inv[3]), 1, 1e-12) << where;
            EXPECT_NEAR(static_cast<double>(det * (inv[0] * inv[3] - inv[1] * inv[2])), 1, 1e-12)
                << where;
        } else {
            // This bound is far tighter than the 1e-12 above, so an inverse left out for a small
            // but non-zero determinant still fails.
            EXPECT_NEAR(static_cast<double>(det), 0, 1e-15) << where;
        }
        // Each invariant line: M maps its direction onto the line, with the
        // printed eigenvalue as the factor, and the printed equation holds
        // along it.
        for (const InvariantLine& line : f.Lines) {
            const long double vx = line.dx, vy = line.dy;
            // An eigenvector only changes its length: (2, 1; 1, 2) sends (1, 1) to (3, 3), which
            // is 3 times the vector.
            const long double mx = e[0] * vx + e[1] * vy, my = e[2] * vx + e[3] * vy;
            const long double lambda = ValueOf(line.Eigenvalue);
            EXPECT_NEAR(static_cast<double>(mx - lambda * vx), 0, 1e-9) << where;
            EXPECT_NEAR(static_cast<double>(my - lambda * vy), 0, 1e-9) << where;
            // A line through the origin holds at every multiple of its direction, so the point
            // 3·(vx, vy) has to fit as well.
            const auto r = notation::Residual(line.Equation, 3 * vx, 3 * vy);
            ASSERT_TRUE(r) << line.Equation;
            EXPECT_NEAR(static_cast<double>(*r), 0, 1e-9) << line.Equation << " " << where;
        }
        // Without real eigenvalues the printed pair are the complex roots of
        // λ² - (a+d)λ + det, conjugate, the first with the positive
        // imaginary part.
        EXPECT_EQ(f.ComplexEigenvalues.empty(), f.Eigenvalues != "実数の固有値なし") << where;
        for (const int pm : {1, -1}) {
            if (f.ComplexEigenvalues.empty()) break;
            // The pair is printed as one text with «±», so it is read twice, once with + and once
            // with -.
            const auto lambda = notation::ComplexValue(f.ComplexEigenvalues, pm);
            ASSERT_TRUE(lambda) << f.ComplexEigenvalues;
            const std::complex<long double> residual =
                *lambda * *lambda - (e[0] + e[3]) * *lambda + det;
            EXPECT_NEAR(static_cast<double>(std::abs(residual)), 0, 1e-9) << f.ComplexEigenvalues;
            // Reading with - must give the negative imaginary part, and the factor pm turns that
            // positive. A text without «±» would read the same both times and fail in one of the
            // two rounds.
            EXPECT_GT(pm * lambda->imag(), 0) << f.ComplexEigenvalues;
        }
        // On the complex plane (a, -c; c, a) is z ↦ (a+ci)z.
        if (!f.ComplexPlane.empty()) {
            // Cuts the number out from between the fixed words. The second argument of substr is a
            // length in bytes, so the sizes of both the prefix and the suffix are taken off.
            const std::string w = f.ComplexPlane.substr(std::string("z に ").size(),
                f.ComplexPlane.size() - std::string("z に ").size() - std::string(" をかける").size());
            const auto value = notation::ComplexValue(w);
            ASSERT_TRUE(value) << f.ComplexPlane;
            EXPECT_NEAR(static_cast<double>(value->real()), static_cast<double>(e[0]), 1e-12) << w;
            EXPECT_NEAR(static_cast<double>(value->imag()), static_cast<double>(e[2]), 1e-12) << w;
            // The sentence may appear for any of the random matrices, so these two lines check
            // that it does so only for the form (a, -c; c, a).
            EXPECT_NEAR(static_cast<double>(e[3]), static_cast<double>(e[0]), 1e-12) << where;
            EXPECT_NEAR(static_cast<double>(e[1]), static_cast<double>(-e[2]), 1e-12) << where;
        }
        // An exact image written «…=0» has whole coefficients, the first
        // positive, roots or not.
        const std::string& image = f.CurveImage;
        // Equations solved for y or x are left out because they may carry fractions, as «y=1／2x^2»
        // does. «y^2-x=0» does not start with «y=» and is checked.
        if (f.Inverse && image.ends_with("=0") && !image.starts_with("y=") &&
            !image.starts_with("x=") && image.find("≈") == std::string::npos) {
            if (image.find("√") != std::string::npos) ++wholeEquations;
            EXPECT_EQ(image.find("／"), std::string::npos) << image << " " << where;
            EXPECT_NE(image.front(), '-') << image << " " << where;
        }
        // Points of the curve's image satisfy the printed equation.
        if (f.Inverse) {
            // Only with an inverse is the image an equation that the reader can evaluate; half
            // lines and points are described in words. The sample values are exact in binary and
            // add no rounding of their own.
            for (long double x : {-1.5L, -0.5L, 0.0L, 0.75L, 2.0L}) {
                const long double y = ((kv[0] * x + kv[1]) * x + kv[2]) * x + kv[3];
                // The point is taken on the original curve and mapped by M, so the check does not
                // depend on the printed inverse.
                const long double px = e[0] * x + e[1] * y, py = e[2] * x + e[3] * y;
                const auto r = notation::Residual(f.CurveImage, px, py);
                ASSERT_TRUE(r) << f.CurveImage;
                const long double size = 1 + std::fabs(px) + std::fabs(py);
                // The image has degree 3 at most, so rounding errors grow with the cube of the
                // point's size. At the origin the bound is 1e-6; at (3, 4) the size is 8 and the
                // bound about 5e-4.
                EXPECT_NEAR(static_cast<double>(*r), 0, 1e-8 * size * size * size * 100)
                    << f.CurveImage << " at " << static_cast<double>(x) << " " << where;
            }
        }
    }
    // The rule was met with roots in the coefficients, not only rationals.
    EXPECT_GT(wholeEquations, 100) << wholeEquations;
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro and Clang through __has_feature. That test
// needs a nested #if of its own, because a compiler without __has_feature cannot parse the call
// even after a defined() in the same condition.
constexpr int kSlowdown = 10;
#elif defined(__EMSCRIPTEN__)
// The browser build's long double is done in software, about 11 times slower.
constexpr int kSlowdown = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlowdown = 10;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif

TEST(FactsProperties, EveryFactKeepsItsBudget) {
    // Long digit runs and awkward radicands still give an answer in time.
    const std::vector<Texts> hard = {
        {"√1000000000000000000039", "√1000000000000000000117", "√99999999999999999989",
         "√1000000007"},
        {"123456789√97", "-987654321√89", "2√83／√79", "3√73"},
        {"Cos15", "Sin75", "√7／√11", "√13"},
    };
    for (const Texts& m : hard) {
        // A steady clock, since a change of the system time during the run would falsify the
        // measured span.
        const auto start = std::chrono::steady_clock::now();
        // The curve brings in four further roots, so the image has to combine them with the
        // radicands of the matrix.
        const TransformFacts f = ComputeTransformFacts({"√2", "√3", "√5", "√7"}, m);
        const auto took = std::chrono::steady_clock::now() - start;
        // Six budgets of 5 ms, and decimals after them; the budgets are
        // counted in work measured on optimised code, which the sanitizers
        // slow down several times.
        EXPECT_LT(took, std::chrono::milliseconds(60) * kSlowdown);
        EXPECT_FALSE(f.Determinant.empty());
        EXPECT_FALSE(f.CurveImage.empty());
    }
}

// Long digit runs with Cos15 and fractions of 21 and 38 digits: their exact
// facts grow to numbers of hundreds of digits, whose every product and sum
// counts against the budget, so that the facts come in time as decimals.
// Measured as the fastest of three runs, with a bound that a slow 2-core
// machine meets too (six budgets of 5 ms, and the decimals after them).
TEST(FactsProperties, LongDigitsKeepTheBudgetAndGiveDecimals) {
    const struct {
        Texts curve;
        Texts matrix;
    } cases[] = {
        {{"-2Cos15", "Cos15", "0", "Cos15"},
         {"35√718", "6Sin15", "689786512849400494573471928911001338949／49038253592158149717829202929",
          "8"}},
        {{"0", "0", "76／93718624823695922796038183833566470199", "180√10"},
         {"94578872999050793626984581379946406321", "27Sin15", "1", "√78"}},
        {{"-Cos15", "-Cos15", "-40Cos15", "795516007127902059295"},
         {"12／33395676952893221575667154460321778538", "78", "Cos15", "-278422805609868393480"}},
        {{"201426398332985040074／77355493849872968126431262782811123617", "817174143016494513461√12／3",
          "-√91", "-351532272304985339993Cos15"},
         {"69477727825468150066542451853686485129", "90Sin15",
          "-14323789143993492883484424345008559576／771667090147399830733",
          "99901881966764851996764116040918134311／56116339308588286329092341466684050377"}},
        // Coefficients of Sin and Cos past exact reach: every fact in decimals.
        {kParabola,
         {"123456789012345678901Cos15", "-98765432109876543210987654321098765432Cos15", "Sin15",
          "Cos15"}},
    };
    for (const auto& c : cases) {
        auto fastest = std::chrono::steady_clock::duration::max();
        TransformFacts f;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            f = ComputeTransformFacts(c.curve, c.matrix);
            fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
        }
        EXPECT_LT(fastest, std::chrono::milliseconds(100) * kSlowdown) << c.matrix[0];
        // The facts are there, and the image of the curve, whose exact form
        // is past the budget, is given in decimals.
        EXPECT_FALSE(f.Determinant.empty()) << c.matrix[0];
        EXPECT_TRUE(notation::Value(f.Determinant)) << f.Determinant;
        EXPECT_FALSE(f.Eigenvalues.empty()) << c.matrix[0];
        EXPECT_NE(f.CurveImage.find("≈"), std::string::npos) << f.CurveImage;
    }
}

}  // namespace
