// The working (途中式) of each fact: a table of textbook problems, each with
// lines of its working worked out by hand, and for every one the answer at
// the end checked against the fact the program gives for the same texts;
// the same agreement on random exact matrices; and the plain text and
// MathML of the nodes the working is made of.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "algebra/chain_facts.h"
#include "algebra/math_text.h"
#include "algebra/point_images.h"
#include "algebra/transform_facts.h"
#include "algebra/working.h"

namespace {

using Texts = std::array<std::string, 4>;

// Splits at each newline and always returns at least one line: "a\nb" gives two, an empty text
// gives one empty line, and a newline at the end gives an empty last line. Callers may therefore
// take back() without a check.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The image of a point as PointImageText writes it, after «→ P′».
std::string ImageOfPoint(const std::string& name, const std::array<std::string, 2>& point, const Texts& m) {
    // The fact's text names the point and its image; only what follows the arrow and the primed
    // name is wanted. Positions and sizes are in bytes throughout, so the multi-byte arrow and
    // prime are skipped whole. Without the arrow the full text is returned.
    const std::string text = PointImageText(name, point, m);
    const std::string arrow = "→ " + name + "′";
    const std::size_t at = text.find(arrow);
    return at == std::string::npos ? text : text.substr(at + arrow.size());
}

// Writes the entries row by row, "(a, b; c, d)", the same form PlainText gives a 2 by 2 matrix
// node, so the two can be compared as strings.
std::string MatrixText(const std::array<std::string, 4>& m) {
    return "(" + m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3] + ")";
}

// ---------------------------------------------------------------------------
// The answer at the end is the fact, for each kind.

std::string PointAnswer(const Texts& m, const std::array<std::string, 2>& p, const std::string& name) {
    // The space after the words is the full-width one (U+3000), as in all the expected lines here;
    // an ordinary space would not match. An unnamed point, as a unit vector's tip is, gets no
    // prime.
    return "よって、移る点は　" + name + (name.empty() ? "" : "′") + ImageOfPoint(name, p, m);
}

// The curve handed over is a filler, since only the product and its name are read from the facts.
// Steps are in the order they are applied, so the name runs backwards: BA for two.
std::string ProductAnswer(const std::vector<Texts>& steps) {
    const ChainFacts f = ComputeChainFacts({"0", "0", "0", "0"}, steps);
    return "したがって　" + f.ProductName + " = " + f.Product;
}

std::string InverseAnswer(const Texts& m) {
    const TransformFacts f = ComputeTransformFacts({"0", "0", "0", "0"}, m);
    // The optional inverse is empty when the matrix has none, and the working must then end by
    // saying so.
    if (!f.Inverse) return "よって　逆行列はない";
    return "よって　A^(-1) = " + MatrixText(*f.Inverse);
}

// No words are put before this one: the curve's closing line varies in its wording, so the callers
// compare only its end.
std::string CurveAnswer(const Texts& curve, const Texts& m) {
    return ComputeTransformFacts(curve, m).CurveImage;
}

std::string EigenAnswer(const Texts& m) {
    return "よって、原点を通る不変直線は　" + ComputeTransformFacts({"0", "0", "0", "0"}, m).InvariantLinesText;
}

// The line of the eigenvalues says what the facts say of them.
std::string EigenvalueLine(const Texts& m) {
    const TransformFacts f = ComputeTransformFacts({"0", "0", "0", "0"}, m);
    // The complex text takes precedence whenever it is not empty; otherwise the real eigenvalues
    // are used.
    return "よって　λ=" + (f.ComplexEigenvalues.empty() ? f.Eigenvalues : f.ComplexEigenvalues);
}

// The kind chooses both the function that makes the working and the fact its last line is held
// against, so a new kind needs a case in WorkingOf and in ExpectAnswerIsTheFact.
enum class Kind { Point, UnitVectors, Product, Inverse, Curve, Eigen };

// One row of the tables below. The case builders fill it by position, so a field moved or added
// here must be moved or added in each of them.
struct Problem {
    const char* name;
    Kind kind;
    // Must not be empty: the first matrix is read for every kind before the kind is looked at.
    std::vector<Texts> matrices;  // one, or the chain's steps
    Texts curve;                  // a, b, c, d of y=ax^3+bx^2+cx+d
    std::array<std::string, 2> point;
    const char* pointName;
    // Lines that stand in the working, in this order (not every line).
    std::vector<std::string> lines;
};

// A failing case is named, not dumped as bytes.
void PrintTo(const Problem& p, std::ostream* os) { *os << p.name; }

// Picks the working function by kind. Only a product uses all the matrices; the others take the
// first, and the curve and the point are read just by the kinds that need them.
Working WorkingOf(const Problem& p) {
    switch (p.kind) {
    case Kind::Point: return PointImageWorking(p.matrices.front(), p.point, p.pointName);
    case Kind::UnitVectors: return UnitVectorWorking(p.matrices.front());
    case Kind::Product: return ProductWorking(p.matrices);
    case Kind::Inverse: return InverseWorking(p.matrices.front());
    case Kind::Curve: return CurveImageWorking(p.curve, p.matrices.front());
    case Kind::Eigen: return EigenWorking(p.matrices.front());
    }
    // Every kind returns above, so this is reached only by a value outside the enumeration.
    return {};
}

// Checks the end of a working against the fact computed separately for the same texts. The
// expected answer is thus not typed in the tables, and a change in how facts are worded must reach
// the working as well.
void ExpectAnswerIsTheFact(const Problem& p, const std::vector<std::string>& lines) {
    const std::string& last = lines.back();
    const Texts& m = p.matrices.front();
    switch (p.kind) {
    case Kind::Point:
        EXPECT_EQ(last, PointAnswer(m, p.point, p.pointName));
        break;
    case Kind::UnitVectors: {
        // Both tips, each the last line of its own group.
        EXPECT_EQ(last, "  " + PointAnswer(m, {"0", "1"}, ""));
        // The tip of the y axis ends the whole working, but the tip of the x axis ends an earlier
        // group, so its line is searched for. For (1, 2; 3, 4) these are the images (1; 3) and (2;
        // 4). Both carry the two spaces that indent a group's lines.
        bool first = false;
        for (const std::string& l : lines) first = first || l == "  " + PointAnswer(m, {"1", "0"}, "");
        EXPECT_TRUE(first);
        break;
    }
    case Kind::Product:
        EXPECT_EQ(last, ProductAnswer(p.matrices));
        break;
    case Kind::Inverse:
        EXPECT_EQ(last, InverseAnswer(m));
        break;
    case Kind::Curve: {
        const std::string fact = CurveAnswer(p.curve, m);
        // The sizes are unsigned: without this guard a last line shorter than the fact would make
        // the subtraction below wrap round and substr throw.
        ASSERT_GE(last.size(), fact.size());
        EXPECT_EQ(last.substr(last.size() - fact.size()), fact) << last;
        // The answer stands on its own after the words.
        EXPECT_EQ(last.substr(last.size() - fact.size() - 3, 3), "　") << last;
        break;
    }
    // Two facts are checked: the invariant lines, which end the working, and the eigenvalues,
    // whose line stands somewhere before them.
    case Kind::Eigen: {
        EXPECT_EQ(last, EigenAnswer(m));
        const std::string values = EigenvalueLine(m);
        bool found = false;
        for (const std::string& l : lines) found = found || l == values;
        EXPECT_TRUE(found) << values;
        break;
    }
    }
}

// One test body for all the tables; each table is instantiated under its own prefix, so names such
// as Whole or Roots may recur in different tables but not within one.
class TextbookWorking : public testing::TestWithParam<Problem> {};

TEST_P(TextbookWorking, WorksTowardsTheFact) {
    const Problem& p = GetParam();
    const Working w = WorkingOf(p);
    const std::string text = PlainText(w);
    const std::vector<std::string> lines = LinesOf(text);
    // A title and at least one line; a working that came out empty would make the later checks
    // meaningless.
    ASSERT_GE(lines.size(), 2u) << text;
    // The lines by hand, in their order.
    std::size_t at = 0;
    // The search only moves forward. A line that stands earlier than the one matched before it is
    // therefore not found and reported as missing or out of order. Lines of the working that are
    // not listed are passed over.
    for (const std::string& expected : p.lines) {
        while (at < lines.size() && lines[at] != expected) ++at;
        EXPECT_LT(at, lines.size()) << "missing or out of order: " << expected << "\n" << text;
        // Once the end is reached no later line could match either, so only the first missing one
        // is reported.
        if (at == lines.size()) break;
    }
    ExpectAnswerIsTheFact(p, lines);
}

// googletest accepts only letters, digits and underscores in such a name, which is why the cases
// are named like RotatedParabola.
std::string ProblemName(const testing::TestParamInfo<Problem>& info) { return info.param.name; }

// Entries are the texts the keypad produces, not numbers, so the working can show the angle as
// typed as well as its value.
const Texts kRotation30 = {"Cos30", "-Sin30", "Sin30", "Cos30"};
// The rotation as typed, then its values: the first line of its workings.
const char* const typedA30 = "A = (cos 30°, -sin 30°; sin 30°, cos 30°)=(√3／2, -1／2; 1／2, √3／2)";
// Fillers for the kinds that read no curve or no point.
const Texts kNoCurve = {"0", "0", "0", "0"};
// Coefficients from x^3 down to the constant, so this is y=x^2.
const Texts kParabola = {"0", "1", "0", "0"};
const std::array<std::string, 2> kNoPoint = {"0", "0"};

// The builders set the fields a kind does not read to the fillers, so a table row shows only what
// matters for its kind.
Problem PointCase(const char* name, Texts m, std::array<std::string, 2> point, const char* pointName,
                  std::vector<std::string> lines) {
    return {name, Kind::Point, {m}, kNoCurve, point, pointName, std::move(lines)};
}
Problem MatrixCase(const char* name, Kind kind, Texts m, std::vector<std::string> lines) {
    return {name, kind, {m}, kNoCurve, kNoPoint, "", std::move(lines)};
}
// The steps are listed in the order they are applied: the first is A, the second B.
Problem ChainCase(const char* name, std::vector<Texts> steps, std::vector<std::string> lines) {
    return {name, Kind::Product, std::move(steps), kNoCurve, kNoPoint, "", std::move(lines)};
}
Problem CurveCase(const char* name, Texts m, Texts curve, std::vector<std::string> lines) {
    return {name, Kind::Curve, {m}, curve, kNoPoint, "", std::move(lines)};
}

// Each component is a row times the point. For Rotation30 the first is √3／2·2-1／2·1 = √3-1／2,
// written (2√3-1)／2. A term takes the sign of its whole product and its factors are then written
// without signs, so in Reflection 1·(-1) becomes -1·1. A product of zero is written with a plus or
// no sign: -1／2·0 appears as +1／2·0 in Rotation30Fraction, and 0·(-2) as 0·2 in Shear. √8 is
// already reduced to 2√2 in the products. The lines of each unit vector are indented by two
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Points, TextbookWorking,
    testing::Values(
        PointCase("Rotation30", kRotation30, {"2", "1"}, "P",
                  {"点の像", "行列は　" + std::string(typedA30),
                   "点 P(2, 1) が点 P′(x′, y′) に移るとすると　(x′; y′) = (√3／2, -1／2; 1／2, √3／2)(2; 1)",
                   "成分を計算すると　(x′; y′) = (√3／2·2-1／2·1; 1／2·2+√3／2·1)",
                   "整理すると　(x′; y′) = ((2√3-1)／2; (2+√3)／2)"}),
        PointCase("Rotation30Fraction", kRotation30, {"-1／2", "0"}, "Q",
                  {"成分を計算すると　(x′; y′) = (-√3／2·1／2+1／2·0; -1／2·1／2+√3／2·0)",
                   "整理すると　(x′; y′) = (-√3／4; -1／4)"}),
        PointCase("Whole", {"2", "1", "1", "1"}, {"1", "1"}, "R",
                  {"成分を計算すると　(x′; y′) = (2·1+1·1; 1·1+1·1)", "整理すると　(x′; y′) = (3; 2)"}),
        PointCase("Roots", {"√2", "√8", "0", "-3"}, {"1", "1／4"}, "P",
                  {"成分を計算すると　(x′; y′) = (√2·1+2√2·1／4; 0·1-3·1／4)",
                   "整理すると　(x′; y′) = (3√2／2; -3／4)"}),
        PointCase("Shear", {"1", "2", "0", "1"}, {"-2", "3"}, "P",
                  {"成分を計算すると　(x′; y′) = (-1·2+2·3; 0·2+1·3)", "整理すると　(x′; y′) = (4; 3)"}),
        PointCase("Reflection", {"0", "1", "1", "0"}, {"3", "-1"}, "P",
                  {"成分を計算すると　(x′; y′) = (0·3-1·1; 1·3+0·1)", "整理すると　(x′; y′) = (-1; 3)"}),
        // Cos 1° has no exact form: the working is in decimals and says so.
        PointCase("Decimals", {"Cos1", "0", "Sin1", "1"}, {"1", "0"}, "P", {"点の像", "値は小数で表す"}),
        MatrixCase("UnitVectors", Kind::UnitVectors, {"1", "2", "3", "4"},
                   {"x 軸の向きの単位ベクトルの終点", "  整理すると　(x′; y′) = (1; 3)",
                    "y 軸の向きの単位ベクトルの終点", "  成分を計算すると　(x′; y′) = (1·0+2·1; 3·0+4·1)"}),
        MatrixCase("UnitVectorsOfARotation", Kind::UnitVectors, {"Cos60", "-Sin60", "Sin60", "Cos60"},
                   {"基本ベクトルの像", "行列は　A = (cos 60°, -sin 60°; sin 60°, cos 60°)=(1／2, -√3／2; √3／2, 1／2)",
                    "x 軸の向きの単位ベクトルの終点", "  整理すると　(x′; y′) = (1／2; √3／2)"})),
    ProblemName);

// The step applied first stands on the right. In DifferentOrders BA = (0, 1; 1, 0)(1, 2; 3, 4) =
// (3, 4; 1, 2), while AB = (2, 1; 4, 3), so the working says that the order matters. Rotations by
// 30° and 60° give the one by 90° either way, and AB = BA is stated instead. Three steps build on
// the product before: CBA=C(BA), and for the reverse ABC=(AB)C, which gives 2√2 in a different
// place. The lines of the reversed product are indented, except the one that introduces it.
INSTANTIATE_TEST_SUITE_P(
    Products, TextbookWorking,
    testing::Values(
        ChainCase("DifferentOrders", {{"1", "2", "3", "4"}, {"0", "1", "1", "0"}},
                  {"A の次に B を行う変換を表す行列は　BA = (0, 1; 1, 0)(1, 2; 3, 4)",
                   "成分を計算すると　BA = (0·1+1·3, 0·2+1·4; 1·1+0·3, 1·2+0·4)", "整理すると　BA = (3, 4; 1, 2)",
                   "順序を入れかえると別の行列になる　AB≠BA", "  順序を入れかえると　AB = (1, 2; 3, 4)(0, 1; 1, 0)",
                   "  整理すると　AB = (2, 1; 4, 3)"}),
        ChainCase("TwoRotations", {kRotation30, {"Cos60", "-Sin60", "Sin60", "Cos60"}},
                  {"行列の積", "行列は", typedA30,
                   "B = (cos 60°, -sin 60°; sin 60°, cos 60°)=(1／2, -√3／2; √3／2, 1／2)",
                   "A の次に B を行う変換を表す行列は　BA = (1／2, -√3／2; √3／2, 1／2)(√3／2, -1／2; 1／2, √3／2)",
                   "整理すると　BA = (0, -1; 1, 0)", "順序を入れかえて計算しても同じ行列になり　AB = BA"}),
        // Only the step typed with an angle is written so.
        ChainCase("RotationThenStretch", {{"2", "0", "0", "1"}, {"Cos90", "-Sin90", "Sin90", "Cos90"}},
                  {"行列は　B = (cos 90°, -sin 90°; sin 90°, cos 90°)=(0, -1; 1, 0)",
                   "A の次に B を行う変換を表す行列は　BA = (0, -1; 1, 0)(2, 0; 0, 1)"}),
        ChainCase("ThreeSteps", {{"2", "0", "0", "2"}, {"0", "1", "1", "0"}, {"1", "√2", "0", "1"}},
                  {"整理すると　BA = (0, 2; 2, 0)", "さらに C を行うと CBA=C(BA) だから　CBA = (1, √2; 0, 1)(0, 2; 2, 0)",
                   "成分を計算すると　CBA = (1·0+√2·2, 1·2+√2·0; 0·0+1·2, 0·2+1·0)",
                   "整理すると　CBA = (2√2, 2; 2, 0)", "順序を入れかえると別の行列になる　ABC≠CBA",
                   "  ABC=(AB)C だから　ABC = (0, 2; 2, 0)(1, √2; 0, 1)", "  整理すると　ABC = (0, 2; 2, 2√2)"}),
        ChainCase("ProjectionThenReflection", {{"1／2", "1／2", "1／2", "1／2"}, {"1", "0", "0", "-1"}},
                  {"成分を計算すると　BA = (1·1／2+0·1／2, 1·1／2+0·1／2; 0·1／2-1·1／2, 0·1／2-1·1／2)",
                   "整理すると　BA = (1／2, 1／2; -1／2, -1／2)", "  整理すると　AB = (1／2, -1／2; 1／2, -1／2)"})),
    ProblemName);

// The determinant is written out with the values, then the adjugate is multiplied by its
// reciprocal. A determinant of 1 still shows the factor as 1／1, and a negative one puts its sign
// in front: -2 gives -1／2. For the rotation ad-bc = 3／4+1／4 = 1, where the negative b is kept in
// brackets, unlike the signs in the product tables. In SineAndFraction 2Sin30 counts as 1, so the
// determinant is 1·3-1／2·0 = 3. For Singular the closing fact says there is no inverse.
INSTANTIATE_TEST_SUITE_P(
    Inverses, TextbookWorking,
    testing::Values(
        MatrixCase("Whole", Kind::Inverse, {"2", "1", "1", "1"},
                   {"A の行列式は　ad-bc = 2·1-1·1", "計算すると　ad-bc = 1",
                    "≠ 0 だから逆行列があり　A^(-1) = 1／(ad-bc)·(d, -b; -c, a)",
                    "値を入れると　A^(-1) = 1／1·(1, -1; -1, 2)"}),
        MatrixCase("Singular", Kind::Inverse, {"1", "2", "2", "4"},
                   {"A の行列式は　ad-bc = 1·4-2·2", "計算すると　ad-bc = 0"}),
        MatrixCase("Rotation", Kind::Inverse, kRotation30,
                   {"行列式と逆行列", "行列は　" + std::string(typedA30),
                    "A の行列式は　ad-bc = √3／2·√3／2-(-1／2)·1／2", "計算すると　ad-bc = 1",
                    "値を入れると　A^(-1) = 1／1·(√3／2, 1／2; -1／2, √3／2)"}),
        MatrixCase("Half", Kind::Inverse, {"3", "1", "4", "2"},
                   {"計算すると　ad-bc = 2", "値を入れると　A^(-1) = 1／2·(2, -1; -4, 3)"}),
        MatrixCase("NegativeDeterminant", Kind::Inverse, {"1", "2", "3", "4"},
                   {"A の行列式は　ad-bc = 1·4-2·3", "計算すると　ad-bc = -2",
                    "値を入れると　A^(-1) = -1／2·(4, -2; -3, 1)"}),
        MatrixCase("Roots", Kind::Inverse, {"√2", "1", "1", "√2"},
                   {"A の行列式は　ad-bc = √2·√2-1·1", "計算すると　ad-bc = 1"}),
        MatrixCase("SineAndFraction", Kind::Inverse, {"2Sin30", "1／2", "0", "3"},
                   {"行列は　A = (2sin 30°, 1／2; 0, 3)=(1, 1／2; 0, 3)",
                    "A の行列式は　ad-bc = 1·3-1／2·0", "計算すると　ad-bc = 3",
                    "値を入れると　A^(-1) = 1／3·(3, -1／2; 0, 1)"})),
    ProblemName);

// The equation uses the trace and the determinant: (1, 2; 2, 1) has 2 and -3, so λ^2-2λ-3 =
// (λ-3)(λ+1). Roots that do not factor use the formula, with a negative D shown under the root: 4
// and 5 give D = 16-20 = -4. For lines off the origin, y=mx+n along an eigenvector has its n
// multiplied by d-bm. In LinesOffTheOrigin m=2 gives 3-1·2 = 1, so every n stays, while m=1 gives
// 2 and moves all but n=0. An eigenvalue 1 adds a line of fixed points.
INSTANTIATE_TEST_SUITE_P(
    Eigenvalues, TextbookWorking,
    testing::Values(
        MatrixCase("Factorised", Kind::Eigen, {"1", "2", "2", "1"},
                   {"固有方程式は　λ^2-(a+d)λ+(ad-bc)=0", "値を入れると　λ^2-(1+1)λ+(1·1-2·2)=0",
                    "すなわち　λ^2-2λ-3=0", "左辺を因数分解すると　(λ-3)(λ+1)=0",
                    "それぞれの λ について　(A-λE)(x; y)=(0; 0)", "λ=3 のとき　(-2, 2; 2, -2)(x; y)=(0; 0)", "  すなわち　-2x+2y=0",
                    "  これを満たす点 (x, y) 全体は直線　y=x", "  これを満たす点 (x, y) 全体は直線　y=-x",
                    "1 は固有値でないから、動かない点は原点だけで　不動直線はない（不変直線は自分自身に移るが、その上の点は動く）"}),
        MatrixCase("DoubleRoot", Kind::Eigen, {"2", "1", "0", "2"},
                   {"すなわち　λ^2-4λ+4=0", "左辺を変形すると　(λ-2)^2=0"}),
        MatrixCase("Shear", Kind::Eigen, {"1", "1", "0", "1"},
                   {"左辺を変形すると　(λ-1)^2=0", "  m=0 のとき　d-bm = 1",
                    "  d−bm=1 だから n はどんな値でもよく　y=n はすべて不変直線",
                    "λ=1 の向きの直線上の点は A(x; y)=(x; y) を満たして動かないから　y=0 は不動直線"
                    "（ほかの不変直線は自分自身に移るが、その上の点は動く）"}),
        MatrixCase("RotationComplex", Kind::Eigen, kRotation30,
                   {"固有値と不変直線", "行列は　" + std::string(typedA30), "固有方程式は　λ^2-(a+d)λ+(ad-bc)=0",
                    "すなわち　λ^2-√3λ+1=0", "判別式 D=-1 が負だから、解の公式より　λ=(√3±√(-1))／2"}),
        MatrixCase("GoldenRatio", Kind::Eigen, {"1", "1", "1", "0"},
                   {"すなわち　λ^2-λ-1=0", "解の公式より　λ=(1±√5)／2"}),
        MatrixCase("LinesOffTheOrigin", Kind::Eigen, {"0", "1", "-2", "3"},
                   {"すなわち　λ^2-3λ+2=0", "左辺を因数分解すると　(λ-2)(λ-1)=0", "  m=2 のとき　d-bm = 1",
                    "  d−bm=1 だから n はどんな値でもよく　y=2x+n はすべて不変直線", "  m=1 のとき　d-bm = 2"}),
        MatrixCase("Scalar", Kind::Eigen, {"2", "0", "0", "2"},
                   {"よって　λ=2（重解）",
                    "  A−λE=O だから、すべての (x; y) がこれを満たし　原点を通るすべての直線が不変直線",
                    "A=kE（k≠1）だから、原点を通らない直線はそれと平行な別の直線に移り　原点を通らない不変直線はない"}),
        MatrixCase("Singular", Kind::Eigen, {"1", "2", "2", "4"},
                   {"すなわち　λ^2-5λ=0", "左辺を因数分解すると　λ(λ-5)=0"}),
        MatrixCase("ComplexPair", Kind::Eigen, {"1", "-2", "1", "3"},
                   {"すなわち　λ^2-4λ+5=0", "判別式 D=-4 が負だから、解の公式より　λ=(4±√(-4))／2"}),
        MatrixCase("Diagonal", Kind::Eigen, {"3", "0", "0", "-1"},
                   {"  これを満たす点 (x, y) 全体は直線　y=0", "  これを満たす点 (x, y) 全体は直線　x=0",
                    "  直線 x=k（k≠0）は b=0, a=3 だから　x=k の形の不変直線はない"}),
        MatrixCase("ReflectionInYEqualsX", Kind::Eigen, {"0", "1", "1", "0"},
                   {"  d−bm=1 だから n はどんな値でもよく　y=-x+n はすべて不変直線",
                    "λ=1 の向きの直線上の点は A(x; y)=(x; y) を満たして動かないから　y=x は不動直線"
                    "（ほかの不変直線は自分自身に移るが、その上の点は動く）"})),
    ProblemName);

// With an inverse, x and y are written in x′, y′ and put into the curve. ShearedLine has x=x′-y′
// in y=2x+1, hence 3y′=2x′+1; RotatedParabola is multiplied by 4 to clear its fractions. Without
// an inverse the curve is followed by a parameter t instead: (1, 2; 2, 4)(t; t^2) has components
// in the ratio 1 to 2, so the image lies on y=2x, and 2t^2+t = 2(t+1／4)^2-1／8 shows that it starts
// at -1／8. AllToOnePoint has no t left and gives (3; 6).
INSTANTIATE_TEST_SUITE_P(
    Curves, TextbookWorking,
    testing::Values(
        CurveCase("RotatedParabola", kRotation30, kParabola,
                  {"曲線の像", "行列は　" + std::string(typedA30), "曲線の方程式は　y=x^2",
                   "逆行列を求めると　(x; y) = (√3／2, 1／2; -1／2, √3／2)(x′; y′)",
                   "成分を計算すると　(x; y) = (√3／2x′+1／2y′; -1／2x′+√3／2y′)",
                   "x, y は曲線の方程式を満たすから、代入すると　-1／2x′+√3／2y′=(√3／2x′+1／2y′)^2",
                   "展開して整理すると　3／4x′^2+√3／2x′y′+1／4y′^2+1／2x′-√3／2y′=0",
                   "両辺に 4 をかけて分母を払うと　3x′^2+2√3x′y′+y′^2+2x′-2√3y′=0"}),
        CurveCase("Stretch", {"2", "0", "0", "1"}, {"1", "0", "0", "0"},
                  {"曲線の方程式は　y=x^3", "成分を計算すると　(x; y) = (1／2x′; y′)",
                   "x, y は曲線の方程式を満たすから、代入すると　y′=(1／2x′)^3", "y′ について解くと　y′=1／8x′^3"}),
        CurveCase("ShearedLine", {"1", "1", "0", "1"}, {"0", "0", "2", "1"},
                  {"成分を計算すると　(x; y) = (x′-y′; y′)", "整理すると　3y′=2x′+1",
                   "y′ について解くと　y′=2／3x′+1／3"}),
        CurveCase("ReflectedLine", {"0", "1", "1", "0"}, {"0", "0", "1", "1"},
                  {"成分を計算すると　(x; y) = (y′; x′)", "x, y は曲線の方程式を満たすから、代入すると　x′=y′+1"}),
        CurveCase("CubicThroughAHalfTurn", {"1", "-1", "1", "1"}, {"1", "-1", "0", "2"},
                  {"曲線の方程式は　y=x^3-x^2+2", "A の行列式は　ad-bc = 1·1-(-1)·1=2",
                   "逆行列を求めると　(x; y) = (1／2, 1／2; -1／2, 1／2)(x′; y′)"}),
        CurveCase("FlattenedParabola", {"1", "2", "2", "4"}, kParabola,
                  {"A の行列式は　ad-bc = 1·4-2·2=0", "その像は　(x′; y′) = (1, 2; 2, 4)(t; t^2)",
                   "成分を計算すると　(x′; y′) = (2t^2+t; 4t^2+2t)", "平方完成すると　g(t)=2(t+1／4)^2-1／8",
                   "g(t) のとる値の範囲は　g(t)≥-1／8"}),
        CurveCase("FlattenedCubic", {"1", "2", "2", "4"}, {"1", "0", "0", "0"},
                  {"成分を計算すると　(x′; y′) = (2t^3+t; 4t^3+2t)"}),
        CurveCase("ZeroMatrix", {"0", "0", "0", "0"}, {"1", "1", "1", "1"},
                  {"成分を計算すると　(x′; y′) = (0; 0)"}),
        CurveCase("AllToOnePoint", {"0", "1", "0", "2"}, {"0", "0", "0", "3"},
                  {"成分を計算すると　(x′; y′) = (3; 6)"}),
        CurveCase("DecimalCurve", {"Cos1", "0", "Sin1", "1"}, kParabola, {"曲線の像", "値は小数で表す"})),
    ProblemName);

// An entry typed as the sine or cosine of an angle is written as the
// textbook writes it before the values, in the form the value was read in
// (the keypad's «Sin15／2» is read as sin 15°: its denominator plays no part
// in that form); a matrix with no such entry, one in decimals and a text
// that does not evaluate have no such line.
TEST(WorkingTypedMatrix, AnAngleIsWrittenAsTypedBeforeItsValue) {
    // The angle's line needs at least one entry read as an angle. In the first case -2Cos60 has
    // the value -1 and a negative angle goes in brackets. √2Sin45 counts as 0 in the determinant,
    // so that matrix goes straight to it, and Cos 1° has only decimals. Inverse workings are used
    // because the determinant line follows at once when there is no angle.
    const struct {
        Texts matrix;
        const char* second;  // the line after the title
    } cases[] = {
        {{"-2Cos60", "Sin-30", "0", "1"}, "行列は　A = (-2cos 60°, sin(-30°); 0, 1)=(-1, -1／2; 0, 1)"},
        {{"Sin15／2", "Cos030", "0Sin30", "1"}, "行列は　A = (sin 15°, cos 30°; 0, 1)=((√6-√2)／4, √3／2; 0, 1)"},
        // «--Sin30» does not evaluate (its coefficient «-» is no number): 0, not an angle.
        {{"--Sin30", "Cos0", "√2", "-Sin0"}, "行列は　A = (0, cos 0°; √2, -sin 0°)=(0, 1; √2, 0)"},
        {{"2", "1", "1", "1"}, "A の行列式は　ad-bc = 2·1-1·1"},
        {{"√2Sin45", "0", "0", "1"}, "A の行列式は　ad-bc = 0·1-0·0"},
        {{"Cos1", "0", "Sin1", "1"}, "値は小数で表す"},
    };
    // Of each working the second line is compared whole, and the later lines must not begin with
    // the words of the angle's line. rfind with position 0 looks only at the start of the line, so
    // it returns 0 for such a line and npos otherwise.
    for (const auto& c : cases) {
        const std::vector<std::string> lines = LinesOf(PlainText(InverseWorking(c.matrix)));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], c.second) << MatrixText(c.matrix);
        // The angle's line once at most, and never in decimals.
        for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_NE(lines[i].rfind("行列は", 0), 0u) << lines[i];
    }
    // In English the same line after its own words.
    const std::vector<std::string> english =
        LinesOf(PlainText(EigenWorking(kRotation30, algebra::Language::English)));
    // The words change with the language, but the matrix and the full-width space before it stay
    // the same.
    ASSERT_GE(english.size(), 2u);
    EXPECT_EQ(english[1], "The matrix is　" + std::string(typedA30));
}

// ---------------------------------------------------------------------------
// Random exact matrices: the answer of every kind is the fact.

TEST(WorkingProperties, EveryAnswerIsTheFactOnRandomMatrices) {
    // Whole numbers, fractions, roots, unreduced forms such as 3√2／√3, and sines and cosines with
    // exact values. 0 is among them, so singular matrices and curves of lower degree can come up
    // as well.
    const std::vector<std::string> pool = {"0",    "1",     "-1",    "2",     "-3",    "1／2", "-2／3",
                                           "√2",   "-√3",   "√3／2", "2√5",   "Cos30", "Sin45", "-Sin60",
                                           "Cos15", "√8／3", "3√2／√3"};
    // A fixed seed, so a failure comes back on the next run. The generator's sequence is laid down
    // by the standard, and taking the remainder avoids the library distributions, whose results
    // may differ between platforms.
    std::mt19937 random(20270102);
    auto pick = [&] { return pool[random() % pool.size()]; };
    for (int round = 0; round < 60; ++round) {
        // The braces evaluate their picks from left to right, which keeps the draws in one order.
        // Adding or moving a draw changes every matrix after it.
        const Texts m = {pick(), pick(), pick(), pick()};
        const Texts curve = {pick(), pick(), pick(), pick()};
        const Texts other = {pick(), pick(), pick(), pick()};
        const std::array<std::string, 2> point = {pick(), pick()};
        // Names the matrix and the curve in a failure. The second matrix and the point are not in
        // it, but they can be drawn again from the seed.
        const std::string label = MatrixText(m) + " " + MatrixText(curve);

        const auto last = [](const Working& w) { return LinesOf(PlainText(w)).back(); };
        EXPECT_EQ(last(PointImageWorking(m, point, "P")), PointAnswer(m, point, "P")) << label;
        EXPECT_EQ(last(ProductWorking({m, other})), ProductAnswer({m, other})) << label;
        EXPECT_EQ(last(InverseWorking(m)), InverseAnswer(m)) << label;
        EXPECT_EQ(last(EigenWorking(m)), EigenAnswer(m)) << label;
        // As in the tables, only the end of the curve's last line is the fact; the size check
        // keeps the subtraction from wrapping.
        const std::string image = last(CurveImageWorking(curve, m));
        const std::string fact = CurveAnswer(curve, m);
        ASSERT_GE(image.size(), fact.size()) << label;
        EXPECT_EQ(image.substr(image.size() - fact.size()), fact) << label;
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)
// An instrumented or WebAssembly build runs the same arithmetic more slowly, so the time limit
// below is widened from 30 ms to 300 ms.
constexpr int kSlowdown = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the address sanitizer by a macro, Clang through __has_feature. The test is nested
// because a compiler without __has_feature could not parse the call, even behind a defined() on
// the same line.
constexpr int kSlowdown = 10;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif

TEST(WorkingProperties, HardTextsGiveAWorkingInTime) {
    // Long digit runs, awkward radicands and runs too long to be read
    // exactly: a working, in time, ending in the fact.
    const std::vector<Texts> hard = {
        {"√1000000000000000000039", "√1000000000000000000117", "√99999999999999999989", "√1000000007"},
        {"123456789√97", "-987654321√89", "2√83／√79", "3√73"},
        {"√100000000000000000000000000000000000039", "√100000000000000000000000000000000000117",
         "√99999999999999999999999999999999999989", "√1000000007"},
    };
    // Four different roots, so that expanding the curve multiplies them with the roots in the
    // matrix and the number of distinct radicands grows quickly.
    const Texts curve = {"√2", "√3", "√5", "√7"};
    for (const Texts& m : hard) {
        // Only the making of the two workings is timed; turning them into text and computing the
        // facts to compare with come after the clock is read.
        const auto start = std::chrono::steady_clock::now();
        const Working w = CurveImageWorking(curve, m);
        const Working e = EigenWorking(m);
        const auto took = std::chrono::steady_clock::now() - start;
        // Two workings, each within one budget of 5 ms and decimals after it.
        EXPECT_LT(took, std::chrono::milliseconds(30) * kSlowdown);
        const std::string image = LinesOf(PlainText(w)).back();
        const std::string fact = CurveAnswer(curve, m);
        ASSERT_GE(image.size(), fact.size());
        EXPECT_EQ(image.substr(image.size() - fact.size()), fact);
        // The working and the fact are computed apart, so this also holds them to the same choice
        // between exact form and decimals when the numbers are hard.
        EXPECT_EQ(LinesOf(PlainText(e)).back(), EigenAnswer(m));
    }
}

// One matrix has nothing to be multiplied by. The title is still set, so whoever shows the working
// can put a heading over it, and must not rely on there being a first step.
TEST(WorkingProperties, AChainOfOneStepHasNoWorking) {
    const Working w = ProductWorking({{"1", "2", "3", "4"}});
    EXPECT_EQ(w.title, "行列の積");
    EXPECT_TRUE(w.steps.empty());
}

// The matrices of a worksheet's line: the entries as the working writes the
// same numbers (a keypad text's value in school notation), one matrix named
// A, a chain's steps in the order they are applied.
TEST(WorkingProperties, TheMatrixLineWritesTheEntriesAsTheWorkingDoes) {
    // Values are reduced as in a working: 2／4 becomes 1／2, √8 becomes 2√2 and -0 becomes 0. Two
    // steps are joined by のあとに in the order they are applied and carry no names, and no steps at
    // all give an empty text.
    const struct {
        std::vector<Texts> steps;
        const char* text;
    } cases[] = {
        {{{"2", "1", "1", "1"}}, "行列　A=(2, 1; 1, 1)"},
        {{{"Cos30", "-Sin30", "Sin30", "Cos30"}}, "行列　A=(√3／2, -1／2; 1／2, √3／2)"},
        {{{"2／4", "√8", "-0", "-3／6"}}, "行列　A=(1／2, 2√2; 0, -1／2)"},
        {{{"0", "-1", "1", "0"}, {"1", "0", "0", "-1"}}, "行列　(0, -1; 1, 0)　のあとに　(1, 0; 0, -1)"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(math::PlainText(MatrixLine(c.steps)), c.text);
}

// ---------------------------------------------------------------------------
// The nodes on one line and as MathML.

using namespace math;

// Brackets appear only where one line would otherwise be misread. A sum above or below a bar gets
// them, and so does a product below it, 1／(2√3), but not above, 2√3／3. A base already in one pair
// of brackets is not given a second, yet (x)(y) is, because its first and last bracket do not
// belong together. The minus sign U+2212 of the nodes comes out as a plain hyphen, and a comma
// gains a space.
TEST(WorkingNodesPlainText, WritesAsTheFactsDo) {
    const struct {
        Node node;
        const char* text;
    } cases[] = {
        {Frac(Row({Num("2"), Sqrt(Num("3")), Sym("−"), Num("1")}), Num("2")), "(2√3-1)／2"},
        {Row({Sym("−"), Frac(Sqrt(Num("3")), Num("2"))}), "-√3／2"},
        {Frac(Row({Num("2"), Sqrt(Num("3"))}), Num("3")), "2√3／3"},
        {Frac(Row({Var("x"), Sym("+"), Num("1")}), Row({Var("x"), Sym("−"), Num("1")})), "(x+1)／(x-1)"},
        {Frac(Num("1"), Row({Num("2"), Sqrt(Num("3"))})), "1／(2√3)"},
        {Frac(Frac(Num("1"), Num("2")), Num("3")), "(1／2)／3"},
        {Sqrt(Row({Num("9"), Sym("+"), Num("8"), Sqrt(Num("2"))})), "√(9+8√2)"},
        {Sqrt(Row({Num("2"), Sym("+"), Sqrt(Row({Num("3"), Sym("+"), Sqrt(Num("2"))}))})), "√(2+√(3+√2))"},
        {Pow(Var("x"), Num("3")), "x^3"},
        {Pow(Row({Var("x"), Sym("+"), Num("1")}), Num("2")), "(x+1)^2"},
        {Pow(Row({Sym("("), Var("x"), Sym("+"), Num("1"), Sym(")")}), Num("2")), "(x+1)^2"},
        {Pow(Row({Sym("("), Var("x"), Sym(")"), Sym("("), Var("y"), Sym(")")}), Num("2")), "((x)(y))^2"},
        {Pow(Var("A"), Row({Sym("−"), Num("1")})), "A^(-1)"},
        {Pow(Primed(Var("x")), Num("2")), "x′^2"},
        {Mat(2, 2, {Var("a"), Var("b"), Var("c"), Var("d")}), "(a, b; c, d)"},
        {Mat(2, 1, {Primed(Var("x")), Primed(Var("y"))}), "(x′; y′)"},
        {Row({Var("y"), Sym("="), Frac(Row({Num("1"), Sym("+"), Sqrt(Num("5"))}), Num("2")), Var("x")}),
         "y=(1+√5)／2x"},
        {Row({Text("点 "), Sym("("), Num("1"), Sym(","), Num("2"), Sym(")")}), "点 (1, 2)"},
        {Fn("cos", Degrees(Num("30"))), "cos 30°"},
        {Row({Sym("−"), Num("2"), Fn("sin", Degrees(Num("45")))}), "-2sin 45°"},
        {Fn("sin", Row({Sym("("), Sym("−"), Num("15"), Sym("°"), Sym(")")})), "sin(-15°)"},
        {Mat(1, 2, {Fn("cos", Degrees(Num("60"))), Num("1")}), "(cos 60°, 1)"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainText(c.node), c.text);
}

// A sum is a row with a plus, minus or ± between terms. A leading minus is only a sign, so -√3／2
// is one term, and a sum inside a fraction does not count because the bar already holds it
// together.
TEST(WorkingNodesPlainText, TellsASumFromOneTerm) {
    EXPECT_TRUE(IsSum(Row({Num("1"), Sym("+"), Sqrt(Num("2"))})));
    EXPECT_TRUE(IsSum(Row({Sym("−"), Num("1"), Sym("±"), Var("i")})));
    EXPECT_FALSE(IsSum(Row({Sym("−"), Frac(Sqrt(Num("3")), Num("2"))})));
    EXPECT_FALSE(IsSum(Row({Num("2"), Sqrt(Num("3"))})));
    EXPECT_FALSE(IsSum(Frac(Row({Num("1"), Sym("+"), Num("2")}), Num("3"))));
}

// A small reader of the markup: every element closed in order, and the
// children of each element counted.
struct Element {
    // The tag's name without its attributes; text holds only the characters directly inside this
    // element, with entities such as &lt; left undecoded.
    std::string name;
    std::string text;
    std::vector<Element> children;
};

// Reads one element starting at position at and leaves at just past its closing tag, calling
// itself for each child. It returns false at the first thing out of place, with e partly filled.
// Every element needs its own closing tag: <mrow/> would be read as an element named "mrow/" and
// fail.
bool ReadElement(const std::string& s, std::size_t& at, Element& e) {
    if (s.compare(at, 1, "<") != 0) return false;
    const std::size_t close = s.find('>', at);
    if (close == std::string::npos) return false;
    std::string open = s.substr(at + 1, close - at - 1);
    e.name = open.substr(0, open.find(' '));
    at = close + 1;
    while (at < s.size()) {
        // Must come before the test for a single "<", which a closing tag would satisfy as well
        // and be read as a child.
        if (s.compare(at, 2, "</") == 0) {
            const std::size_t end = s.find('>', at);
            // The closing name must be that of the innermost open element, so <a><b></a></b> fails
            // here.
            if (end == std::string::npos || s.substr(at + 2, end - at - 2) != e.name) return false;
            at = end + 1;
            return true;
        }
        if (s[at] == '<') {
            Element child;
            if (!ReadElement(s, at, child)) return false;
            e.children.push_back(std::move(child));
        } else {
            // A bare ">" in text means that markup was not escaped.
            if (s[at] == '>') return false;
            e.text += s[at++];
        }
    }
    // The text ended before the element was closed.
    return false;
}

Element ReadMarkup(const std::string& s) {
    Element root;
    std::size_t at = 0;
    EXPECT_TRUE(ReadElement(s, at, root)) << s;
    // Nothing may follow the outermost element; reading alone would succeed and leave the rest
    // unseen.
    EXPECT_EQ(at, s.size()) << s;
    return root;
}

// Every mfrac and msup has two children, every mtr holds mtd only.
void ExpectShapes(const Element& e) {
    // A numerator, denominator, base or exponent made of several pieces must be wrapped in one
    // mrow. Otherwise the browser would take the second piece for the other half.
    if (e.name == "mfrac" || e.name == "msup") {
        EXPECT_EQ(e.children.size(), 2u) << e.name;
    }
    // MathML itself lets msqrt hold several children; the test asks for exactly one, so the
    // content under a root has to come grouped.
    if (e.name == "msqrt") {
        EXPECT_EQ(e.children.size(), 1u);
    }
    if (e.name == "mtr") {
        for (const Element& c : e.children) EXPECT_EQ(c.name, "mtd");
    }
    for (const Element& c : e.children) ExpectShapes(c);
}

// Looks depth first and tests the element itself before its children, so the outermost match comes
// back. The pointer leads into the tree passed in and is valid only while that tree lives.
const Element* Find(const Element& e, const std::string& name) {
    if (e.name == name) return &e;
    for (const Element& c : e.children) {
        if (const Element* f = Find(c, name)) return f;
    }
    return nullptr;
}

TEST(WorkingNodesMathML, IsWellFormedPresentationMathML) {
    EXPECT_EQ(MathML(Frac(Num("1"), Num("2"))),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mfrac><mn>1</mn><mn>2</mn></mfrac></math>");

    const Node fraction = Frac(Row({Num("2"), Sqrt(Num("3")), Sym("−"), Num("1")}), Num("2"));
    const Element f = ReadMarkup(MathML(fraction));
    EXPECT_EQ(f.name, "math");
    ExpectShapes(f);
    const Element* bar = Find(f, "mfrac");
    ASSERT_NE(bar, nullptr);
    // The numerator 2√3-1 has several pieces and needs an mrow; the single number below stays a
    // bare mn.
    EXPECT_EQ(bar->children[0].name, "mrow");
    EXPECT_EQ(bar->children[1].name, "mn");
    ASSERT_NE(Find(f, "msqrt"), nullptr);

    const Node nested = Sqrt(Row({Num("2"), Sym("+"), Sqrt(Row({Num("3"), Sym("+"), Sqrt(Num("2"))}))}));
    const Element n = ReadMarkup(MathML(nested));
    ExpectShapes(n);
    const Element* outer = Find(n, "msqrt");
    ASSERT_NE(outer, nullptr);
    // The search starts from the child, since starting from outer would find outer itself again.
    ASSERT_NE(Find(outer->children[0], "msqrt"), nullptr);

    const Element p = ReadMarkup(MathML(Pow(Var("x"), Num("3"))));
    const Element* power = Find(p, "msup");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->children[0].name, "mi");
    EXPECT_EQ(power->children[0].text, "x");
    EXPECT_EQ(power->children[1].text, "3");

    const Element m = ReadMarkup(MathML(Mat(2, 2, {Var("a"), Var("b"), Var("c"), Var("d")})));
    ExpectShapes(m);
    const Element* table = Find(m, "mtable");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->children.size(), 2u);
    EXPECT_EQ(table->children[0].children.size(), 2u);
    // Second row, second cell, then the letter inside it: d shows that the entries are laid out
    // row by row.
    EXPECT_EQ(table->children[1].children[1].children[0].text, "d");

    const Element v = ReadMarkup(MathML(Mat(2, 1, {Primed(Var("x")), Primed(Var("y"))})));
    const Element* column = Find(v, "mtable");
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->children.size(), 2u);
    // One cell in each row, so the same node type serves for a column vector.
    EXPECT_EQ(column->children[0].children.size(), 1u);
    // x′ is a raised prime on its letter.
    const Element* prime = Find(column->children[0], "msup");
    ASSERT_NE(prime, nullptr);
    EXPECT_EQ(prime->children[1].text, "′");

    // A function of an angle: its name, the function application, then the
    // angle's number and degree sign, all in one mrow.
    EXPECT_EQ(MathML(Row({Sym("−"), Fn("sin", Degrees(Num("30")))})),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mo>−</mo><mrow><mi>sin</mi>"
              "<mo>&#x2061;</mo><mn>30</mn><mo>°</mo></mrow></mrow></math>");
    const Element a = ReadMarkup(MathML(Frac(Fn("cos", Degrees(Num("60"))), Num("2"))));
    ExpectShapes(a);
    // The name, the angle and its degree sign count as one numerator thanks to their mrow.
    EXPECT_EQ(Find(a, "mfrac")->children[0].name, "mrow");

    // Markup characters in text are escaped.
    const Element t = ReadMarkup(MathML(Row({Var("x"), Sym("<"), Num("1"), Text("a&b")})));
    // The reader does not decode entities, so the escaped form itself is what is compared.
    EXPECT_EQ(Find(t, "mo")->text, "&lt;");
    EXPECT_EQ(Find(t, "mtext")->text, "a&amp;b");
}

TEST(WorkingNodesMathML, AWholeWorkingIsWellFormed) {
    // Each step's pieces of the richest working, read back.
    const Working w = CurveImageWorking({"1", "-1", "0", "2"}, {"1", "-1", "1", "1"});
    // Without steps the loop below would check nothing and still pass.
    ASSERT_FALSE(w.steps.empty());
    int fractions = 0;
    for (const WorkingStep& s : w.steps) {
        // Both sides of each step are turned into markup of their own. The list holds pointers, so
        // the nodes are not copied.
        for (const Node* n : {&s.before, &s.after}) {
            const std::string markup = MathML(*n);
            const Element e = ReadMarkup(markup);
            ExpectShapes(e);
            // Counts the pieces that contain a fraction, not the fractions themselves.
            if (Find(e, "mfrac")) ++fractions;
        }
    }
    // The inverse (1／2, 1／2; -1／2, 1／2) brings stacked fractions.
    EXPECT_GT(fractions, 0);
}

}  // namespace
