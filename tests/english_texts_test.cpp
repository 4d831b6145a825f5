// The facts and the working in English: for the matrices of the Japanese
// facts' table, every English text carries the same numbers in the same
// order as the Japanese one and no Japanese word; and a table of the English
// sentences themselves for the main kinds of transformation.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "algebra/chain_facts.h"
#include "algebra/language.h"
#include "algebra/math_text.h"
#include "algebra/transform_facts.h"
#include "algebra/working.h"

namespace {

using algebra::Language;
using Texts = std::array<std::string, 4>;

const Texts kParabola = {"0", "1", "0", "0"};  // y=x^2

// Cuts the text at each newline and keeps empty lines. The result holds at least one line: ""
// gives one empty line, and "a\n" gives "a" and then an empty line.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // Without a further newline the count is npos, which substr takes as "to the end of the
        // text", so the last line needs no newline behind it.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// ---------------------------------------------------------------------------
// Numbers out of a text: a run of digits with its decimal part, the root
// sign and the minus in front of it («-√3», «2», «0.86603», «30»), the two
// minus signs taken as one. Everything else (words, letters, brackets) is
// left out, so that the two languages' numbers can be compared in order.

bool StartsWith(const std::string& s, std::size_t at, const char* what) {
    // Compares bytes, so a sign of several UTF-8 bytes matches as a whole. Near the end of the
    // text compare takes just the bytes that are left, which makes a cut-off sign unequal. The
    // position may equal the size, but beyond it compare would throw.
    return s.compare(at, std::char_traits<char>::length(what), what) == 0;
}

// Reads from left to right and tries for a minus, a root sign and digits at every position.
// «2-√3／2» gives "2", "-√3", "2": a minus between two numbers goes with the second one, and the
// fraction bar is passed over, so numerator and denominator come out as two numbers.
std::vector<std::string> Numbers(const std::string& text) {
    std::vector<std::string> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        std::string token;
        std::size_t j = i;
        if (text[j] == '-') {
            token += '-';
            j += 1;
        } else if (StartsWith(text, j, "−")) {
            // The typographic minus is stored as the ASCII one, so that "−3" in one language
            // equals "-3" in the other.
            token += '-';
            j += std::char_traits<char>::length("−");
        }
        // After a minus at the very end of the text j equals the size. StartsWith allows that
        // position, and the digit test below checks it again before reading.
        if (StartsWith(text, j, "√")) {
            token += "√";
            j += std::char_traits<char>::length("√");
        }
        // A sign counts only when a digit follows directly: the minus of "-b" and the root of
        // "√(-1)" are dropped, while the -1 inside is still found. Dots are taken in wherever they
        // stand after the first digit, so a number right before a full stop reads as "30." and
        // would not equal "30" in the other language.
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '.')) token += text[j++];
            numbers.push_back(token);
            i = j;
        } else {
            // Moves on by one byte and not to j, so that what stood behind a dropped sign is
            // looked at again: in "-√x" the root sign gets its own try. Stepping through the
            // inside of a multi-byte character does no harm, as its later bytes are 0x80 or more
            // and match neither a digit nor the first byte of a sign.
            i += 1;
        }
    }
    return numbers;
}

// Two numbers the Japanese writes with a counter word and the English as a
// word: 「A の 2 つの列」 is «the two columns of A», 「1 点に移り」 «mapped to
// one point». They are left out of the Japanese before the comparison.
std::string WithoutCounters(std::string japanese) {
    // The digit is searched together with its counter, so a plain 2 or 1 elsewhere in the text
    // stays and is still compared.
    for (const char* counted : {"2 つ", "1 点"}) {
        const std::string c = counted;
        // Erases the digit and the space, two bytes, and leaves the counter word: 「2 つの列」 becomes
        // 「つの列」. The search goes on from the same place, where the rest of the text has moved up,
        // and ends because the text gets shorter each time.
        for (std::size_t at = japanese.find(c); at != std::string::npos; at = japanese.find(c, at))
            japanese.erase(at, c.find(' ') + 1);
    }
    return japanese;
}

// A Japanese word in a text: kana, kanji, the ideographic space and the
// Japanese punctuation and brackets. «／» (the keypad's fraction bar) is a
// number's, not a word's, and stays.
bool HasJapanese(const std::string& s) {
    // Decodes the UTF-8 one character at a time, since the ranges below are of code points and not
    // of bytes.
    for (std::size_t i = 0; i < s.size();) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII in the
        // next line without this cast.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The lead byte gives its low bits and each byte after it six more. For 「の」, E3 81 AE: 3,
        // then 3·64+1 = 0xC1, then 0xC1·64+0x2E = 0x306E, which lies in the kana range.
        char32_t u = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        // The second condition keeps the read inside a text that ends in the middle of a
        // character.
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k) u = (u << 6) | (s[i + k] & 0x3F);
        i += n;
        // The first range holds the ideographic space, the Japanese punctuation and both kana, the
        // second the kanji; the three single values are the full-width brackets and comma. The
        // fraction bar is U+FF0F and the root sign U+221A, so neither counts as Japanese.
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || u == 0xFF08 || u == 0xFF09 ||
            u == 0xFF0C)
            return true;
    }
    return false;
}

// The words and the text pieces of a working, everything but its
// mathematics: title, rules and the Text nodes inside the steps.
void WordsOf(const math::Node& n, std::vector<std::string>& out) {
    // Takes the node before its children, so the pieces come out in the order of the tree, however
    // deep a Text node sits inside a fraction or a bracket.
    if (n.kind == math::Node::Kind::Text) out.push_back(n.text);
    for (const math::Node& c : n.children) WordsOf(c, out);
}
// For each step the rule comes first, then the words in its two formulas, then those of its
// substeps by the same function. A rule is added even when it is empty, so the length of the list
// also depends on the number of steps at every depth.
void WordsOf(const std::vector<WorkingStep>& steps, std::vector<std::string>& out) {
    for (const WorkingStep& s : steps) {
        out.push_back(s.rule);
        WordsOf(s.before, out);
        WordsOf(s.after, out);
        WordsOf(s.substeps, out);
    }
}
std::vector<std::string> WordsOf(const Working& w) {
    std::vector<std::string> out{w.title};
    WordsOf(w.steps, out);
    return out;
}

// The English text beside the Japanese: the same numbers, in order, and not
// a Japanese word left.
void ExpectSameNumbers(const std::string& what, const std::string& japanese, const std::string& english) {
    // The vectors are compared whole, so a missing number, an extra one and two swapped ones all
    // fail. The counters are taken out of the Japanese alone, because the English has words in
    // their place and no digit to remove.
    EXPECT_EQ(Numbers(WithoutCounters(japanese)), Numbers(english))
        << what << "\n" << japanese << "\n" << english;
}

// Checks one working in both languages: number of steps, numbers, words. The ASSERT leaves just
// this helper when the English has no steps; the calling test goes on with its next working.
void ExpectEnglishWorking(const std::string& what, const Working& japanese, const Working& english) {
    ASSERT_FALSE(english.steps.empty()) << what;
    EXPECT_EQ(japanese.steps.size(), english.steps.size()) << what;
    ExpectSameNumbers(what, PlainText(japanese), PlainText(english));
    // The words are checked piece by piece and not in the plain text, because PlainText puts an
    // ideographic space between a rule and its formula, in English too, and HasJapanese would
    // report it.
    for (const std::string& words : WordsOf(english)) EXPECT_FALSE(HasJapanese(words)) << what << ": " << words;
    // The mathematics is the same, node for node: only the words differ.
    std::vector<std::string> jaWords = WordsOf(japanese), enWords = WordsOf(english);
    // The texts themselves differ by language, so the counts are compared. They cover the title,
    // the rules of nested steps and the Text nodes, and so also show a substep that one language
    // lacks, which the count of top-level steps above would not.
    EXPECT_EQ(jaWords.size(), enWords.size()) << what;
}

// ---------------------------------------------------------------------------
// The matrices of the Japanese facts' table (transform_facts_test.cpp), and
// one whose exact form runs past the budget.

struct Case {
    // Becomes part of the test's name below, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // The entries row by row, a, b, c, d of (a, b; c, d), as they are typed: «／» for a fraction,
    // angles in degrees.
    Texts matrix;
    // The coefficients of x^3, x^2, x and the constant, in this order: {"0", "0", "2", "1"} is
    // y=2x+1.
    Texts curve;
};

// The strings are built at start-up in the order of definition, so kParabola has to stay above
// this table, which copies it.
const Case kCases[] = {
    {"Rotation30", {"Cos30", "-Sin30", "Sin30", "Cos30"}, kParabola},
    {"ReflectionInYEqualsX", {"0", "1", "1", "0"}, kParabola},
    {"Shear", {"1", "1", "0", "1"}, kParabola},
    {"SymmetricTwoOneOneTwo", {"2", "1", "1", "2"}, kParabola},
    {"GoldenRatio", {"1", "1", "1", "0"}, kParabola},
    {"ProjectionOntoYEqualsX", {"1／2", "1／2", "1／2", "1／2"}, kParabola},
    {"Zero", {"0", "0", "0", "0"}, kParabola},
    {"Identity", {"1", "0", "0", "1"}, kParabola},
    {"TwiceE", {"2", "0", "0", "2"}, kParabola},
    {"MinusE", {"-1", "0", "0", "-1"}, kParabola},
    {"MinusTwiceE", {"-2", "0", "0", "-2"}, kParabola},
    {"InvolutionAlongTheXAxis", {"1", "1", "0", "-1"}, kParabola},
    {"InvolutionAlongYEqualsHalfX", {"3", "-4", "2", "-3"}, kParabola},
    {"TwiceAReflectionWithRoots", {"√3", "1", "1", "-√3"}, kParabola},
    {"Rotation15", {"Cos15", "-Sin15", "Sin15", "Cos15"}, {"0", "0", "1", "0"}},
    {"Rotation17", {"Cos17", "-Sin17", "Sin17", "Cos17"}, {"0", "0", "1", "0"}},
    {"LineUnderStretch", {"2", "0", "0", "3"}, {"0", "0", "2", "1"}},
    {"ParabolaUnderQuarterTurn", {"0", "-1", "1", "0"}, kParabola},
    {"ReflectionInLineAt15", {"Cos30", "Sin30", "Sin30", "-Cos30"}, kParabola},
    {"ReflectionInYAxis", {"-1", "0", "0", "1"}, {"1", "0", "0", "0"}},
    {"RotationWithScale", {"1", "-1", "1", "1"}, {"0", "0", "0", "1"}},
    {"RotationByANonTableAngle", {"3", "-4", "4", "3"}, {"0", "0", "0", "1"}},
    {"RankOneOntoALine", {"1", "2", "2", "4"}, {"0", "0", "2", "1"}},
    {"ConstantCurveLandsOnAPoint", {"0", "1", "0", "0"}, {"0", "0", "0", "3"}},
    {"HalfLineUpTheYAxis", {"0", "0", "1", "1"}, kParabola},
    {"LineOntoTheYAxis", {"1", "-1", "0", "1"}, {"0", "0", "1", "1"}},
    {"LowerTriangular", {"1", "0", "1", "2"}, {"0", "0", "1", "0"}},
    {"FailedTextsCountAsZero", {"1／0", "√-3", "2-3", "1"}, kParabola},
    {"PastTheBudget", {"123456789√97", "-987654321√89", "2√83／√79", "3√73"}, {"√2", "√3", "√5", "√7"}},
};

// GoogleTest finds this through the namespace of Case, so it has to stay beside the struct.
// Without it a failure would print the bytes of the parameter.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Has no state of its own; it ties the tests below to the table, and each of them runs once for
// every case.
class InEnglish : public testing::TestWithParam<Case> {};

TEST_P(InEnglish, TheFactsCarryTheJapaneseNumbers) {
    const Case& c = GetParam();
    // Without a language the facts come in Japanese. The curve goes first and the matrix second;
    // both have the same type, so swapping them would compile and compute something else.
    const TransformFacts ja = ComputeTransformFacts(c.curve, c.matrix);
    const TransformFacts en = ComputeTransformFacts(c.curve, c.matrix, Language::English);
    // The numbers and equations are the same texts.
    EXPECT_EQ(en.Determinant, ja.Determinant);
    EXPECT_EQ(en.Inverse, ja.Inverse);
    EXPECT_EQ(en.ComplexEigenvalues, ja.ComplexEigenvalues);
    // ASSERT and not EXPECT, because the loop indexes both lists by the length of the Japanese
    // one.
    ASSERT_EQ(en.Lines.size(), ja.Lines.size());
    for (std::size_t i = 0; i < ja.Lines.size(); ++i) {
        EXPECT_EQ(en.Lines[i].Equation, ja.Lines[i].Equation);
        EXPECT_EQ(en.Lines[i].Eigenvalue, ja.Lines[i].Eigenvalue);
    }
    EXPECT_EQ(en.AllLinesInvariant, ja.AllLinesInvariant);
    // From here on the texts contain words and cannot be equal, so their numbers are compared
    // instead.
    ExpectSameNumbers("kind", ja.Kind, en.Kind);
    ExpectSameNumbers("image", ja.CurveImage, en.CurveImage);
    ExpectSameNumbers("line", ja.SummaryLine(), en.SummaryLine());
    ExpectSameNumbers("details", ja.Details(), en.Details());
    EXPECT_FALSE(HasJapanese(en.SummaryLine())) << en.SummaryLine();
    EXPECT_FALSE(HasJapanese(en.Details())) << en.Details();
    // The summary has to fit on one line, unlike Details, which ends each of its entries with a
    // newline.
    EXPECT_EQ(en.SummaryLine().find('\n'), std::string::npos);
}

TEST_P(InEnglish, TheWorkingTakesTheJapaneseSteps) {
    const Case& c = GetParam();
    // A negative second coordinate, so that the working has to put a minus sign into its products.
    const std::array<std::string, 2> point = {"2", "-1"};
    ExpectEnglishWorking("point", PointImageWorking(c.matrix, point, "P"),
                         PointImageWorking(c.matrix, point, "P", Language::English));
    ExpectEnglishWorking("unit vectors", UnitVectorWorking(c.matrix),
                         UnitVectorWorking(c.matrix, Language::English));
    ExpectEnglishWorking("inverse", InverseWorking(c.matrix), InverseWorking(c.matrix, Language::English));
    ExpectEnglishWorking("curve", CurveImageWorking(c.curve, c.matrix),
                         CurveImageWorking(c.curve, c.matrix, Language::English));
    ExpectEnglishWorking("eigen", EigenWorking(c.matrix), EigenWorking(c.matrix, Language::English));
    // A chain of this matrix after a turn by 30°, and after it again.
    const std::vector<Texts> chain = {{"Cos30", "-Sin30", "Sin30", "Cos30"}, c.matrix, c.matrix};
    ExpectEnglishWorking("product", ProductWorking(chain), ProductWorking(chain, Language::English));
    const ChainFacts ja = ComputeChainFacts(c.curve, chain);
    const ChainFacts en = ComputeChainFacts(c.curve, chain, Language::English);
    ExpectSameNumbers("chain line", ja.SummaryLine(), en.SummaryLine());
    ExpectSameNumbers("chain details", ja.Details(), en.Details());
    EXPECT_FALSE(HasJapanese(en.Details())) << en.Details();
    EXPECT_FALSE(HasJapanese(en.SummaryLine())) << en.SummaryLine();
}

// The last argument names each instance after its case, as in
// Board/InEnglish.TheFactsCarryTheJapaneseNumbers/Rotation30, so that a single case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Board, InEnglish, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Random exact matrices, curves and points, with many zeros so that the
// singular and the triangular branches come up too.
TEST(InEnglishRandomly, TheSameNumbersAsTheJapanese) {
    // Zero stands three times among the 16 texts, so about every fifth entry is zero. Another
    // order or length of this list changes all the matrices drawn below.
    const std::vector<std::string> pool = {"0", "0", "0", "1", "-1", "2", "-3", "1／2", "-2／3", "√2",
                                           "-√3", "√3／2", "Cos30", "Sin45", "Cos15", "3√2／√3"};
    // The fixed seed gives the same 150 rounds on every run and platform, because the standard
    // prescribes the output of mt19937. Taking the remainder in pick keeps that so; the standard's
    // distributions may differ between libraries.
    std::mt19937 random(20270102);
    auto pick = [&] { return pool[random() % pool.size()]; };
    for (int round = 0; round < 150; ++round) {
        // The elements of a braced list are evaluated from left to right, so the draws fill the
        // matrix in a fixed order.
        Texts m = {pick(), pick(), pick(), pick()};
        // Every fourth of rank one or zero: the second row the first again.
        if (round % 4 == 3) {
            // With equal rows the determinant is m0·m1-m1·m0 = 0 whatever was drawn. This happens
            // in rounds 3, 7, ..., 147, and the rank is zero when both entries of the first row
            // are zero.
            m[2] = m[0];
            m[3] = m[1];
        }
        const Texts curve = {pick(), pick(), pick(), pick()};
        const std::array<std::string, 2> point = {pick(), pick()};
        // Names the matrix in a failure, since all rounds run inside one test and have no names of
        // their own.
        const std::string label = m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3];
        const TransformFacts ja = ComputeTransformFacts(curve, m);
        const TransformFacts en = ComputeTransformFacts(curve, m, Language::English);
        ExpectSameNumbers(label, ja.Details(), en.Details());
        ExpectSameNumbers(label, ja.SummaryLine(), en.SummaryLine());
        ExpectEnglishWorking(label, PointImageWorking(m, point, "Q"),
                             PointImageWorking(m, point, "Q", Language::English));
        ExpectEnglishWorking(label, CurveImageWorking(curve, m), CurveImageWorking(curve, m, Language::English));
        ExpectEnglishWorking(label, EigenWorking(m), EigenWorking(m, Language::English));
        ExpectEnglishWorking(label, InverseWorking(m), InverseWorking(m, Language::English));
    }
}

// ---------------------------------------------------------------------------
// The English sentences, as an English textbook writes them.

TEST(EnglishFacts, TheMainKindsOfTransformation) {
    // The images can be checked by hand. The projection with four entries 1／2 takes (t, t^2) to
    // the point with both coordinates (t^2+t)／2; t^2+t is at least -1／4, so x is at least -1／8.
    // Enlargement by 2 takes it to (2t, 2t^2), which is y=1／2x^2.
    const struct {
        Texts matrix;
        Texts curve;
        const char* line;   // the facts line
        const char* image;  // the curve's image
    } cases[] = {
        {{"Cos30", "-Sin30", "Sin30", "Cos30"}, kParabola,
         "Determinant 1 (area scale factor 1, orientation preserved); rotation about the origin by 30°; "
         "no real eigenvalues",
         "3x^2+2√3xy+y^2+2x-2√3y=0"},
        {{"0", "1", "-1", "0"}, kParabola,
         "Determinant 1 (area scale factor 1, orientation preserved); rotation about the origin by -90°; "
         "no real eigenvalues",
         "y^2-x=0"},
        {{"1", "-1", "1", "1"}, {"0", "0", "0", "1"},
         "Determinant 2 (area scale factor 2, orientation preserved); rotation about the origin by 45° "
         "and enlargement with scale factor √2; no real eigenvalues",
         "y=x+2"},
        {{"0", "1", "1", "0"}, kParabola,
         "Determinant -1 (area scale factor 1, orientation reversed); reflection in the line y=x; "
         "eigenvalues 1, -1; invariant lines y=x, y=-x",
         "y^2-x=0"},
        {{"-1", "0", "0", "1"}, {"1", "0", "0", "0"},
         "Determinant -1 (area scale factor 1, orientation reversed); reflection in the line x=0; "
         "eigenvalues 1, -1; invariant lines x=0, y=0",
         "y=-x^3"},
        {{"-1", "0", "0", "-1"}, kParabola,
         "Determinant 1 (area scale factor 1, orientation preserved); reflection in the origin; "
         "eigenvalue -1 (repeated); invariant lines: every line through the origin",
         "y=-x^2"},
        {{"2", "0", "0", "2"}, kParabola,
         "Determinant 4 (area scale factor 4, orientation preserved); enlargement with scale factor 2 "
         "about the origin; eigenvalue 2 (repeated); invariant lines: every line through the origin",
         "y=1／2x^2"},
        {{"-2", "0", "0", "-2"}, kParabola,
         "Determinant 4 (area scale factor 4, orientation preserved); rotation about the origin by 180° "
         "and enlargement with scale factor 2; eigenvalue -2 (repeated); invariant lines: every line "
         "through the origin",
         "y=-1／2x^2"},
        // A stretch and a shear have no name, in English as in Japanese.
        {{"2", "0", "0", "3"}, {"0", "0", "2", "1"},
         "Determinant 6 (area scale factor 6, orientation preserved); eigenvalues 3, 2; "
         "invariant lines x=0, y=0",
         "y=3x+3"},
        {{"1", "1", "0", "1"}, kParabola,
         "Determinant 1 (area scale factor 1, orientation preserved); eigenvalue 1 (repeated); "
         "invariant line y=0",
         "x^2-2xy+y^2-y=0"},
        {{"1／2", "1／2", "1／2", "1／2"}, kParabola,
         "Determinant 0 (the plane collapses onto a line or a point); orthogonal projection onto the "
         "line y=x; eigenvalues 1, 0; invariant lines y=x, y=-x",
         "the half-line y=x (x≥-1／8)"},
        {{"1", "2", "2", "4"}, {"0", "0", "2", "1"},
         "Determinant 0 (the plane collapses onto a line or a point); maps the whole plane onto the "
         "line y=2x; eigenvalues 5, 0; invariant lines y=2x, y=-1／2x",
         "the line y=2x"},
        {{"0", "1", "0", "0"}, {"0", "0", "0", "3"},
         "Determinant 0 (the plane collapses onto a line or a point); maps the whole plane onto the "
         "line y=0; eigenvalue 0 (repeated); invariant line y=0",
         "the point (3, 0)"},
        {{"0", "0", "0", "0"}, kParabola,
         "Determinant 0 (the plane collapses onto a line or a point); the zero transformation; "
         "eigenvalue 0 (repeated); invariant lines: every line through the origin",
         "the point (0, 0)"},
        {{"1", "0", "0", "1"}, kParabola,
         "Determinant 1 (area scale factor 1, orientation preserved); the identity transformation; "
         "eigenvalue 1 (repeated); invariant lines: every line through the origin",
         "y=x^2"},
        {{"Cos17", "-Sin17", "Sin17", "Cos17"}, {"0", "0", "1", "0"},
         "Determinant ≈1 (area scale factor ≈1, orientation preserved); rotation about the origin by "
         "≈17°; no real eigenvalues",
         "y≈1.8807x"},
    };
    for (const auto& c : cases) {
        const TransformFacts f = ComputeTransformFacts(c.curve, c.matrix, Language::English);
        EXPECT_EQ(f.SummaryLine(), c.line);
        // Compared on its own, as the facts line does not contain the image.
        EXPECT_EQ(f.CurveImage, c.image);
    }
}

TEST(EnglishFacts, TheDetailsOfARotationAndOfAProjection) {
    // The factor on the complex plane is cos 30°+i sin 30° = (√3+i)／2.
    EXPECT_EQ(ComputeTransformFacts(kParabola, {"Cos30", "-Sin30", "Sin30", "Cos30"}, Language::English)
                  .Details(),
              "Determinant: 1 (area scale factor 1, orientation preserved)\n"
              "Transformation: rotation about the origin by 30°\n"
              "On the complex plane: multiplies z by (√3+i)／2\n"
              "Eigenvalues: no real eigenvalues (complex eigenvalues (√3±i)／2)\n"
              "Invariant lines through the origin: none\n"
              "Inverse: (√3／2, 1／2; -1／2, √3／2)\n"
              "Image of the curve: 3x^2+2√3xy+y^2+2x-2√3y=0\n");
    // The matrix takes (t, t^2) to (t+t^2, 0), and t+t^2 has its least value -1／4 at t=-1／2, hence
    // the half-line. For this matrix the text has no line about the complex plane.
    EXPECT_EQ(ComputeTransformFacts(kParabola, {"1", "1", "0", "0"}, Language::English).Details(),
              "Determinant: 0 (the plane collapses onto a line or a point)\n"
              "Transformation: maps the whole plane onto the line y=0\n"
              "Eigenvalues: 1, 0\n"
              "Invariant lines through the origin: y=0, y=-x\n"
              "Inverse: none\n"
              "Image of the curve: the half-line y=0 (x≥-1／4)\n");
}

TEST(EnglishFacts, AChainSaysItsOrderInEnglish) {
    // A is a quarter turn and B the reflection in the x-axis. A acts first, so the product is
    // written BA, with the later matrix on the left.
    const std::vector<Texts> steps = {{"0", "-1", "1", "0"}, {"1", "0", "0", "-1"}};
    const ChainFacts f = ComputeChainFacts(kParabola, steps, Language::English);
    EXPECT_EQ(f.SummaryLine(),
              "A=(0, -1; 1, 0), B=(1, 0; 0, -1), BA=(0, -1; -1, 0), AB=(0, 1; 1, 0) (AB≠BA); "
              "determinant -1 (area scale factor 1, orientation reversed); reflection in the line y=-x; "
              "eigenvalues 1, -1; invariant lines y=-x, y=x");
    const std::string details = f.Details();
    // Compares just the chain's own part, up to the first "Determinant" with a capital letter.
    // Were that word missing, find would give npos, substr would take the whole text and the
    // comparison would fail.
    EXPECT_EQ(details.substr(0, details.find("Determinant")),
              "A: (0, -1; 1, 0)\nB: (1, 0; 0, -1)\nBA: (0, -1; -1, 0) (A, then B)\n"
              "AB: (0, 1; 1, 0) (AB≠BA)\nProperties of BA\n");
}

// ---------------------------------------------------------------------------
// The working's English, whole, for the problems of the working's own
// description (algebra/working.h), and its last lines for the others.

TEST(EnglishWorking, WholeWorkings) {
    // The wide gap between words and formula in the expected texts is the ideographic space
    // U+3000, not a normal one, and has to be kept when they are edited. A working ends without a
    // newline, unlike Details.
    EXPECT_EQ(PlainText(PointImageWorking({"Cos30", "-Sin30", "Sin30", "Cos30"}, {"2", "1"}, "P",
                                          Language::English)),
              "Image of a point\n"
              "The matrix is　A = (cos 30°, -sin 30°; sin 30°, cos 30°)=(√3／2, -1／2; 1／2, √3／2)\n"
              "Let P(2, 1) be mapped to P′(x′, y′).　(x′; y′) = (√3／2, -1／2; 1／2, √3／2)(2; 1)\n"
              "Multiplying out:　(x′; y′) = (√3／2·2-1／2·1; 1／2·2+√3／2·1)\n"
              "Simplifying:　(x′; y′) = ((2√3-1)／2; (2+√3)／2)\n"
              "So the image is　P′((2√3-1)／2, (2+√3)／2)");
    EXPECT_EQ(PlainText(InverseWorking({"2", "1", "1", "1"}, Language::English)),
              "Determinant and inverse\n"
              "The determinant of A is　ad-bc = 2·1-1·1\n"
              "Working it out:　ad-bc = 1\n"
              "Since ad − bc ≠ 0, the inverse exists:　A^(-1) = 1／(ad-bc)·(d, -b; -c, a)\n"
              "Substituting the values:　A^(-1) = 1／1·(1, -1; -1, 2)\n"
              "So　A^(-1) = (1, -1; -1, 2)");
    // With 1·4-2·2 = 0 the working gives the reason and stops there, without the formula for the
    // inverse.
    EXPECT_EQ(PlainText(InverseWorking({"1", "2", "2", "4"}, Language::English)),
              "Determinant and inverse\n"
              "The determinant of A is　ad-bc = 1·4-2·2\n"
              "Working it out:　ad-bc = 0\n"
              "Since ad − bc = 0, A collapses the whole plane onto a line (or a point) and maps different "
              "points to the same point. No transformation undoes it, so　A has no inverse\n"
              "So　there is no inverse");
    const std::vector<std::string> tips = LinesOf(PlainText(UnitVectorWorking({"1", "2", "3", "4"}, Language::English)));
    // The lines below are read by index, so the test must stop here if there are fewer than three.
    ASSERT_GE(tips.size(), 3u);
    EXPECT_EQ(tips[0], "Images of the unit vectors");
    EXPECT_EQ(tips[1], "The tip of the unit vector along the x-axis");
    // The two spaces in front mark a substep, here the first one under the step about the x-axis.
    EXPECT_EQ(tips[2], "  Let the point (1, 0) be mapped to (x′, y′).　(x′; y′) = (1, 2; 3, 4)(1; 0)");
}

TEST(EnglishWorking, TheWordsOfEachKind) {
    // Each case lists a choice of lines. They must appear whole and in this order, but other lines
    // may stand between them. In the first case d−bm is 0-1·(-1) = 1; in the half-line case g(t)
    // has its least value -1／8 at t=-1／4, so the image starts at (-1／8, -1／4).
    const struct {
        Working working;
        std::vector<std::string> lines;  // lines of it, in order
    } cases[] = {
        {EigenWorking({"0", "1", "1", "0"}, Language::English),
         {"The characteristic equation is　λ^2-(a+d)λ+(ad-bc)=0",
          "Factorising the left-hand side:　(λ-1)(λ+1)=0", "When λ=1:　(-1, 1; 1, -1)(x; y)=(0; 0)",
          "  The points (x, y) that satisfy these form the line　y=x",
          "  Since d−bm=1, n may take any value:　y=-x+n is invariant for every n",
          "The points of the line in the direction of λ=1 satisfy A(x; y)=(x; y) and do not move, so　"
          "y=x is a line of invariant points (the other invariant lines are mapped to themselves, but "
          "their points move)",
          "So the invariant lines through the origin are　y=x, y=-x"}},
        {EigenWorking({"Cos30", "-Sin30", "Sin30", "Cos30"}, Language::English),
         {"The discriminant D=-1 is negative, so by the quadratic formula　λ=(√3±√(-1))／2",
          "So　λ=(√3±i)／2",
          "There are no real eigenvalues, so no real direction satisfies A(x; y)=λ(x; y): there are no "
          "invariant lines and no line of invariant points",
          "So the invariant lines through the origin are　none"}},
        {EigenWorking({"1", "1", "0", "1"}, Language::English),
         {"Writing the left-hand side as a square:　(λ-1)^2=0", "So　λ=1 (repeated root)"}},
        {CurveImageWorking(kParabola, {"Cos30", "-Sin30", "Sin30", "Cos30"}, Language::English),
         {"Let the point (x, y) of the curve be mapped to (x′, y′).　(x′; y′) = (√3／2, -1／2; 1／2, "
          "√3／2)(x; y)",
          "Since ad − bc ≠ 0, A has an inverse, so　(x; y) = A^(-1)(x′; y′)",
          "Multiplying both sides by 4 to clear the denominators:　3x′^2+2√3x′y′+y′^2+2x′-2√3y′=0",
          "Writing x, y for x′, y′, the equation of the image is　3x^2+2√3xy+y^2+2x-2√3y=0"}},
        {CurveImageWorking(kParabola, {"1", "2", "2", "4"}, Language::English),
         {"The two columns of A are parallel, so, putting g(t)=2t^2+t,　(x′; y′) = g(t)(1; 2)",
          "Completing the square:　g(t)=2(t+1／4)^2-1／8",
          "The point (x′, y′) moves from the point (-1／8, -1／4) in one direction only, so the image "
          "is　the half-line y=2x (x≥-1／8)"}},
        {ProductWorking({{"0", "-1", "1", "0"}, {"1", "0", "0", "-1"}}, Language::English),
         {"The matrix of A followed by B is　BA = (1, 0; 0, -1)(0, -1; 1, 0)",
          "The other order gives another matrix:　AB≠BA", "Therefore　BA = (0, -1; -1, 0)"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = LinesOf(PlainText(c.working));
        auto at = lines.begin();
        for (const std::string& line : c.lines) {
            // Searches from behind the last line found, not from the top, so lines in the wrong
            // order fail, and a line listed twice would have to occur twice.
            const auto found = std::find(at, lines.end(), line);
            // Stops the whole test, since found+1 would run past the end of the vector. The
            // message shows the complete working, so that the changed wording can be seen.
            ASSERT_NE(found, lines.end()) << line << "\n---\n" << PlainText(c.working);
            at = found + 1;
        }
    }
}

TEST(EnglishWorking, TheMatrixLine) {
    // The outer braces are the list of matrices and the inner ones the four entries of a matrix. A
    // single matrix gets the letter A; several are listed without letters in the order they act.
    EXPECT_EQ(math::PlainText(MatrixLine({{"2", "1", "1", "1"}}, Language::English)), "Matrix A=(2, 1; 1, 1)");
    EXPECT_EQ(math::PlainText(MatrixLine({{"0", "-1", "1", "0"}, {"1", "0", "0", "-1"}}, Language::English)),
              "Matrices (0, -1; 1, 0) then (1, 0; 0, -1)");
}

}  // namespace
