// The facts of a chain of transformations, exact from the texts: for a table
// of chains a class meets, the product's facts are those of the product typed
// as a single matrix, and the other order is compared exactly.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "algebra/chain_facts.h"

namespace {

using Texts = std::array<std::string, 4>;

const Texts kCubic = {"1／4", "0", "-3", "0"};  // y = 1/4x^3 - 3x
const Texts kParabola = {"0", "1", "0", "0"};

const Texts kRot15 = {"Cos15", "-Sin15", "Sin15", "Cos15"};
const Texts kRot30 = {"Cos30", "-Sin30", "Sin30", "Cos30"};
const Texts kRot60 = {"Cos60", "-Sin60", "Sin60", "Cos60"};
const Texts kRot45 = {"Cos45", "-Sin45", "Sin45", "Cos45"};
const Texts kMirrorX = {"1", "0", "0", "-1"};
const Texts kMirrorYX = {"0", "1", "1", "0"};
// The reflection in the line through the origin at 30° to the x axis.
const Texts kMirror30 = {"Cos60", "Sin60", "Sin60", "-Cos60"};

struct ChainCase {
    const char* name;
    std::vector<Texts> steps;  // first applied first
    Texts typed;               // the product as the keypad types it
    const char* product;       // as the facts write it
    const char* reverse;       // the other order
    bool same;                 // both orders give the same matrix
    const char* kind;
};

std::string InverseText(const TransformFacts& f) {
    if (!f.Inverse) return "逆行列なし";
    const auto& m = *f.Inverse;
    return m[0] + ", " + m[1] + ", " + m[2] + ", " + m[3];
}

void ExpectSameFacts(const TransformFacts& got, const TransformFacts& want) {
    EXPECT_EQ(got.Determinant, want.Determinant);
    EXPECT_EQ(got.DeterminantMeaning, want.DeterminantMeaning);
    EXPECT_EQ(got.Kind, want.Kind);
    EXPECT_EQ(got.Eigenvalues, want.Eigenvalues);
    EXPECT_EQ(got.InvariantLinesText, want.InvariantLinesText);
    EXPECT_EQ(got.AllLinesInvariant, want.AllLinesInvariant);
    EXPECT_EQ(InverseText(got), InverseText(want));
    EXPECT_EQ(got.CurveImage, want.CurveImage);
    ASSERT_EQ(got.Lines.size(), want.Lines.size());
    for (std::size_t i = 0; i < got.Lines.size(); ++i) {
        EXPECT_EQ(got.Lines[i].Equation, want.Lines[i].Equation);
        EXPECT_DOUBLE_EQ(got.Lines[i].dy * want.Lines[i].dx, want.Lines[i].dy * got.Lines[i].dx);
    }
    EXPECT_EQ(got.SummaryLine(), want.SummaryLine());
}

class Chains : public testing::TestWithParam<ChainCase> {};

TEST_P(Chains, GiveTheProductExactlyWithEveryFactOfItAsTyped) {
    const ChainCase& c = GetParam();
    for (const Texts& curve : {kCubic, kParabola}) {
        SCOPED_TRACE(curve[0] + " " + curve[1]);
        const ChainFacts f = ComputeChainFacts(curve, c.steps);
        EXPECT_EQ(f.Product, c.product);
        EXPECT_EQ(f.Reverse, c.reverse);
        EXPECT_EQ(f.SameInBothOrders, c.same);
        EXPECT_EQ(f.Facts.Kind, c.kind);
        ExpectSameFacts(f.Facts, ComputeTransformFacts(curve, c.typed));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Chains,
    testing::Values(
        // Rotations add their angles.
        ChainCase{"rotations 30 and 60", {kRot30, kRot60}, {"0", "-1", "1", "0"}, "(0, -1; 1, 0)",
                  "(0, -1; 1, 0)", true, "原点のまわりの 90° 回転"},
        ChainCase{"rotations 15 and 30",
                  {kRot15, kRot30},
                  {"√2／2", "-√2／2", "√2／2", "√2／2"},
                  "(√2／2, -√2／2; √2／2, √2／2)",
                  "(√2／2, -√2／2; √2／2, √2／2)",
                  true,
                  "原点のまわりの 45° 回転"},
        ChainCase{"rotations 30 three times", {kRot30, kRot30, kRot30}, {"0", "-1", "1", "0"},
                  "(0, -1; 1, 0)", "(0, -1; 1, 0)", true, "原点のまわりの 90° 回転"},
        ChainCase{"rotations 45 and 45 and 30 back",
                  {kRot45, kRot45, {"Cos30", "Sin30", "-Sin30", "Cos30"}},
                  {"1／2", "-√3／2", "√3／2", "1／2"},
                  "(1／2, -√3／2; √3／2, 1／2)",
                  "(1／2, -√3／2; √3／2, 1／2)",
                  true,
                  "原点のまわりの 60° 回転"},
        // Two reflections in lines at angle φ make the rotation by 2φ.
        ChainCase{"reflections in the x axis and in y=x", {kMirrorX, kMirrorYX},
                  {"0", "-1", "1", "0"}, "(0, -1; 1, 0)", "(0, 1; -1, 0)", false,
                  "原点のまわりの 90° 回転"},
        ChainCase{"reflections in y=x and in the x axis", {kMirrorYX, kMirrorX},
                  {"0", "1", "-1", "0"}, "(0, 1; -1, 0)", "(0, -1; 1, 0)", false,
                  "原点のまわりの -90° 回転"},
        ChainCase{"reflections in the x axis and in the line at 30°",
                  {kMirrorX, kMirror30},
                  {"1／2", "-√3／2", "√3／2", "1／2"},
                  "(1／2, -√3／2; √3／2, 1／2)",
                  "(1／2, √3／2; -√3／2, 1／2)",
                  false,
                  "原点のまわりの 60° 回転"},
        ChainCase{"a reflection twice is the identity", {kMirror30, kMirror30},
                  {"1", "0", "0", "1"}, "(1, 0; 0, 1)", "(1, 0; 0, 1)", true, "恒等変換"},
        // A shear after a stretch, and the other way round.
        ChainCase{"a stretch then a shear", {{"2", "0", "0", "1"}, {"1", "1", "0", "1"}},
                  {"2", "1", "0", "1"}, "(2, 1; 0, 1)", "(2, 2; 0, 1)", false, ""},
        ChainCase{"a stretch then a shear, roots", {{"√2", "0", "0", "1"}, {"1", "√3", "0", "1"}},
                  {"√2", "√3", "0", "1"}, "(√2, √3; 0, 1)", "(√2, √6; 0, 1)", false, ""},
        // A singular step makes the whole product singular.
        ChainCase{"a singular step then a quarter turn",
                  {{"1", "2", "2", "4"}, {"0", "-1", "1", "0"}},
                  {"-2", "-4", "1", "2"},
                  "(-2, -4; 1, 2)",
                  "(2, -1; 4, -2)",
                  false,
                  "平面全体を直線 y=-1／2x 上に移す"},
        ChainCase{"a projection after a rotation",
                  {kRot45, {"1", "0", "0", "0"}},
                  {"√2／2", "-√2／2", "0", "0"},
                  "(√2／2, -√2／2; 0, 0)",
                  "(√2／2, 0; √2／2, 0)",
                  false,
                  "平面全体を直線 y=0 上に移す"},
        // Three steps that do not commute.
        ChainCase{"stretch, shear, reflection",
                  {{"2", "0", "0", "1"}, {"1", "1", "0", "1"}, kMirrorYX},
                  {"0", "1", "2", "1"},
                  "(0, 1; 2, 1)",
                  "(2, 2; 1, 0)",
                  false,
                  ""}),
    [](const testing::TestParamInfo<ChainCase>& info) {
        std::string n;
        for (const char* p = info.param.name; *p; ++p)
            n += (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
        return n;
    });

TEST(ChainFacts, TheLineNamesTheStepsTheProductAndTheOtherOrder) {
    const ChainFacts turn = ComputeChainFacts(kCubic, {kRot30, kRot60});
    EXPECT_EQ(turn.Names, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(turn.ProductName, "BA");
    EXPECT_EQ(turn.ReverseName, "AB");
    EXPECT_EQ(turn.SummaryLine(),
              "A=(√3／2, -1／2; 1／2, √3／2), B=(1／2, -√3／2; √3／2, 1／2), BA=(0, -1; 1, 0)"
              "（AB=BA）　" +
                  turn.Facts.SummaryLine());
    const ChainFacts flips = ComputeChainFacts(kCubic, {kMirrorX, kMirrorYX});
    EXPECT_EQ(flips.SummaryLine(),
              "A=(1, 0; 0, -1), B=(0, 1; 1, 0), BA=(0, -1; 1, 0), AB=(0, 1; -1, 0)（AB≠BA）　" +
                  flips.Facts.SummaryLine());
    const ChainFacts three = ComputeChainFacts(kCubic, {kMirrorX, kRot30, kMirrorYX});
    EXPECT_EQ(three.ProductName, "CBA");
    EXPECT_EQ(three.ReverseName, "ABC");
    const std::string d = three.Details();
    for (const char* part : {"A　(1, 0; 0, -1)\n", "C　(0, 1; 1, 0)\n", "（A の次に B、次に C）",
                             "（ABC≠CBA）", "CBA の性質\n", "行列式　1（"})
        EXPECT_NE(d.find(part), std::string::npos) << part << "\n" << d;
}

// Where a text has no exact value the product is computed from decimals,
// with the same tolerance as a single matrix's facts: a turn by 17° and back
// is the identity, and the steps are decimals after «≈».
TEST(ChainFacts, DecimalStepsStillFindWhatIsExactlySo) {
    const ChainFacts f =
        ComputeChainFacts(kCubic, {{"Cos17", "-Sin17", "Sin17", "Cos17"},
                                   {"Cos17", "Sin17", "-Sin17", "Cos17"}});
    EXPECT_EQ(f.Facts.Kind, "恒等変換");
    EXPECT_EQ(f.Steps[0], "(≈0.9563, ≈-0.29237; ≈0.29237, ≈0.9563)");
    EXPECT_EQ(f.Product, "(≈1, 0; 0, ≈1)");
    EXPECT_TRUE(f.SameInBothOrders);
    // A decimal product gives a decimal image, as a decimal matrix does.
    EXPECT_EQ(f.Facts.CurveImage, "y≈0.25x^3-3x");
}

// A text that does not evaluate counts as 0, as its commit stores it.
TEST(ChainFacts, AStepTextThatDoesNotEvaluateCountsAsZero) {
    const ChainFacts f = ComputeChainFacts(kCubic, {{"1／0", "0", "0", "1"}, kRot30});
    EXPECT_EQ(f.Steps[0], "(0, 0; 0, 1)");
    EXPECT_EQ(f.Facts.Determinant, "0");
}

}  // namespace
