// The board on its own, without a window: the keypad's entry flow key by
// key, what a change touched, scenes to and from lessons, the chain's two
// actions, and undo and redo of board copies.
#include "board/board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board/history.h"
#include "entry/equation.h"
#include "entry/evaluate.h"
#include "tests/support/bits.h"

namespace {

using board::Board;
using Texts4 = std::array<std::string, 4>;

// The identity with the curve y = x, as a lesson scene holds it.
lesson::Scene IdentityWithLine() {
    // The curve's texts are the coefficients from the cube down to the constant, so the 1 in third
    // place is the slope. The matrix is written row by row: 11, 12, 21, 22.
    lesson::Scene s;
    s.curve = {"0", "0", "1", "0"};
    s.matrix = {"1", "0", "0", "1"};
    return s;
}

// A board as the window holds it after a step: what an entry given up goes
// back to is where the step left the texts.
void MarkStep(Board& b) { b.Last = Board::Committed{b.Labels, b.Mirrors, b.TaisyoNo}; }

Board Start(const lesson::Scene& scene = IdentityWithLine()) {
    // FromScene leaves the board without a last step, so one is marked here; the tests that give
    // up an entry need texts to go back to.
    Board b = board::FromScene(scene);
    MarkStep(b);
    return b;
}

void Type(Board& b, const std::vector<std::string>& keys) {
    // ASSERT_TRUE leaves only this helper, not the test that called it: after a refused key the
    // rest of the keys are not pressed, but the caller runs on with the failure recorded.
    for (const std::string& k : keys) ASSERT_TRUE(b.PressKey(k)) << "key " << k;
}

// Equal, and each stored value the same to the bit (operator== takes −0
// for 0).
::testing::AssertionResult SameBoard(const Board& x, const Board& y) {
    // The whole board is compared first, texts and flags included; the loop after it adds what ==
    // can't see in the eight values.
    if (!(x == y)) return ::testing::AssertionFailure() << "the boards differ";
    for (std::size_t i = 0; i < board::kTargets; ++i)
        if (Bits(x.Value(i)) != Bits(y.Value(i)))
            return ::testing::AssertionFailure() << "value " << i << " differs in its bits";
    return ::testing::AssertionSuccess();
}

// ---- the entry flow --------------------------------------------------------

struct KeyCase {
    // Counted from 1 as on the board: 1 to 4 are the curve's coefficients, 5 to 8 the matrix's.
    // The tests take one off to index Labels and Value.
    int target;
    std::vector<std::string> before;  // keys taken first
    const char* key;
    bool taken;
};

TEST(BoardEntry, TheKeypadRefusesSinAndCosOnACurveAndTheBarAsTheFirstKeyChangingNothing) {
    // Sin and Cos are refused on a curve even after a digit, and taken on the matrix. The bar
    // depends on what stands before it, not on the target: refused on an empty entry, taken after
    // "3" and even after a lone "-".
    const KeyCase cases[] = {
        {1, {}, "Sin", false},    {4, {}, "Cos", false},     {3, {"2"}, "Sin", false},
        {5, {}, "Sin", true},     {8, {"2"}, "Cos", true},   {5, {}, "／", false},
        {2, {}, "／", false},     {6, {"3"}, "／", true},    {2, {"-"}, "／", true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string("target ") + std::to_string(c.target) + " key " + c.key);
        Board b = Start();
        b.SelectTarget(c.target);
        Type(b, c.before);
        // Copied after the earlier keys, so a refusal is measured against the entry in progress
        // and not against the fresh board.
        const Board before = b;
        EXPECT_EQ(b.PressKey(c.key), c.taken);
        const std::size_t t = static_cast<std::size_t>(c.target - 1);
        if (!c.taken) {
            EXPECT_TRUE(SameBoard(b, before)) << "a refused key is not even the last key taken";
            continue;
        }
        std::string typed;
        for (const std::string& k : c.before) typed += k;
        EXPECT_EQ(b.Labels[t], typed + c.key);
        EXPECT_EQ(b.InpKey, c.key);
        EXPECT_TRUE(b.InpChu);
        // Mirrors holds the four matrix texts alone, so its index starts at the first matrix
        // target: target 6 is label 5 and mirror 1.
        if (t >= board::kFirstMatrixTarget) {
            EXPECT_EQ(b.Mirrors[t - board::kFirstMatrixTarget], b.Labels[t]);
        }
    }
}

TEST(BoardEntry, ClrEmptiesTheValueButTheMatrixDisplayWaitsForTheNextKey) {
    Board b = Start();
    b.SelectTarget(6);
    Type(b, {"2"});
    // The mirror follows each key at once, which makes the difference after CLR visible: the label
    // goes empty while the mirror still shows the 2.
    EXPECT_EQ(b.Mirrors[1], "2");
    b.ClearEntry();
    EXPECT_EQ(b.Labels[5], "");
    EXPECT_EQ(b.Mirrors[1], "2");
    // The value is still the 0 of the identity, so neither the 2 that was typed nor CLR has
    // reached it; storing is left to the commit.
    EXPECT_EQ(b.Seibun12, 0.0f) << "CLR stores nothing";
    // The entry has begun: the bar is taken now, as the first key after CLR.
    Type(b, {"／"});
    EXPECT_EQ(b.Labels[5], "／");
    EXPECT_EQ(b.Mirrors[1], "／");
}

TEST(BoardEntry, CommittingAnEmptyTextStoresAndWritesZero) {
    // Two ways to an empty text: CLR during an entry, and CLR as the first act on a target that
    // still shows its committed 1.
    for (const bool typedFirst : {false, true}) {
        SCOPED_TRACE(typedFirst ? "a key, CLR, 決定" : "CLR, 決定");
        Board b = Start();
        b.SelectTarget(5);  // holds 1
        if (typedFirst) Type(b, {"7"});
        b.ClearEntry();
        ASSERT_TRUE(b.Commit());
        EXPECT_EQ(b.Labels[4], "0");
        EXPECT_EQ(b.Mirrors[0], "0");
        // Compared by bits, so the empty text must store a plain 0 and not a −0.
        EXPECT_EQ(Bits(b.Seibun11), Bits(0.0f));
        EXPECT_EQ(b.TaisyoNo, 6);
    }
}

TEST(BoardEntry, ATextThatEvaluatesToZeroOrMinusZeroIsWrittenZero) {
    struct ZeroCase {
        int target;
        std::vector<std::string> keys;
    };
    // Zeros reached in different ways: a typed −0, repeated digits, a sine or root of 0, and
    // "3／0", which the evaluator also turns into 0. They are spread over curve and matrix targets,
    // as both must write the text as "0".
    const ZeroCase cases[] = {
        {6, {"-", "0"}},      {6, {"0", "0"}},           {7, {"-", "0", "／", "7"}},
        {8, {"Sin", "0"}},    {5, {"-", "Sin", "0"}},    {5, {"3", "／", "0"}},
        {1, {"-", "0"}},      {2, {"-", "0", "／", "2"}}, {3, {"√", "0"}},
    };
    for (const ZeroCase& c : cases) {
        std::string text;
        for (const std::string& k : c.keys) text += k;
        SCOPED_TRACE(text + " on target " + std::to_string(c.target));
        // Settles first that the evaluator gives zero for the text, so that a failure further down
        // points at the commit and not at the evaluation. A −0 passes here too, since it equals 0.
        ASSERT_EQ(AtaiHyoka(text), 0.0f);
        Board b = Start();
        b.SelectTarget(c.target);
        Type(b, c.keys);
        ASSERT_TRUE(b.Commit());
        const std::size_t t = static_cast<std::size_t>(c.target - 1);
        EXPECT_EQ(b.Labels[t], "0");
        EXPECT_EQ(b.Value(t), 0.0f);
        if (t >= board::kFirstMatrixTarget) {
            EXPECT_EQ(b.Mirrors[t - board::kFirstMatrixTarget], "0");
        } else {
            // c, the slope, was 1; anything else was 0 already.
            EXPECT_EQ(b.Equation, t == 2 ? "y=0" : "y=x");
        }
    }
}

TEST(BoardEntry, OnlyACurveCommitRewritesTheEquation) {
    Board b = Start();
    EXPECT_EQ(b.Equation, "y=x");
    b.SelectTarget(1);
    Type(b, {"2"});
    // The equation shows committed values, not the entry: with a 2 typed for the cube it still
    // reads y=x until the commit.
    EXPECT_EQ(b.Equation, "y=x") << "keys alone leave it";
    ASSERT_TRUE(b.Commit());
    EXPECT_EQ(b.Equation, "y=2x^3+x");
    // A stale equation shows which commit writes it.
    b.Equation = "stale";
    // The planted text survives the matrix commit only if that commit doesn't touch the equation
    // at all. An equation rebuilt to the same wording would otherwise go unnoticed.
    b.SelectTarget(5);
    Type(b, {"3"});
    ASSERT_TRUE(b.Commit());
    EXPECT_EQ(b.Equation, "stale") << "a matrix commit";
    b.SelectTarget(4);
    Type(b, {"5"});
    ASSERT_TRUE(b.Commit());
    // The whole equation is built again from the stored coefficients, so the planted text is gone
    // and the earlier 2 and slope 1 stand beside the new 5.
    EXPECT_EQ(b.Equation, "y=2x^3+x+5");
}

TEST(BoardEntry, EachCommitSelectsTheNextTargetAndTheEighthGoesBackToTheFirst) {
    Board b = Start();
    ASSERT_EQ(b.TaisyoNo, 1);
    for (int n = 1; n <= 8; ++n) {
        b.SelectTarget(n);
        // No key was pressed, yet the commit succeeds: it takes the text already standing there
        // and moves on. That is how a user steps past a value without changing it.
        ASSERT_TRUE(b.Commit());
        EXPECT_EQ(b.TaisyoNo, n == 8 ? 1 : n + 1) << "from " << n;
        EXPECT_TRUE(b.InpSinki);
        EXPECT_FALSE(b.InpChu);
    }
    // An entry in progress keeps its target.
    b.SelectTarget(3);
    Type(b, {"4"});
    // Ignored because the 4 has begun an entry. A test or caller that wants another target must
    // first commit or give up the entry.
    b.SelectTarget(7);
    EXPECT_EQ(b.TaisyoNo, 3);
    // Without a target a commit only ends the entry.
    Board none;
    // A default board has target 0, meaning none is selected. The flag is set by hand to show that
    // Commit clears it even when it returns false and stores nothing.
    none.InpChu = true;
    EXPECT_FALSE(none.Commit());
    EXPECT_FALSE(none.InpChu);
    EXPECT_EQ(none.TaisyoNo, 0);
}

TEST(BoardEntry, BackspaceTakesBackNamedKeysWhole) {
    struct BackCase {
        int target;
        std::vector<std::string> keys;
        std::vector<std::string> after;  // the text after each backspace
    };
    // One expected text for each key, last key first. "Sin" goes as a whole though it is three
    // letters, and √ and ／ go as a whole though each is several bytes: "2Sin30" shrinks to
    // "2Sin3", then "2Sin", then "2".
    const BackCase cases[] = {
        {5, {"2", "Sin", "3", "0"}, {"2Sin3", "2Sin", "2", ""}},
        {6, {"-", "Cos", "6", "0"}, {"-Cos6", "-Cos", "-", ""}},
        {2, {"3", "√", "2", "／", "5"}, {"3√2／", "3√2", "3√", "3", ""}},
        {7, {"1", "／", "√", "3"}, {"1／√", "1／", "1", ""}},
        {8, {"Sin", "Cos"}, {"Sin", ""}},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        Board b = Start();
        b.SelectTarget(c.target);
        Type(b, c.keys);
        const std::size_t t = static_cast<std::size_t>(c.target - 1);
        for (const std::string& expected : c.after) {
            // Asked before every step, since taking back with nothing left does nothing and would
            // hide an entry that ended too early.
            ASSERT_TRUE(b.CanTakeBackKey());
            b.TakeBackKey();
            EXPECT_EQ(b.Labels[t], expected);
            if (t >= board::kFirstMatrixTarget) {
                EXPECT_EQ(b.Mirrors[t - board::kFirstMatrixTarget], expected);
            }
        }
        EXPECT_FALSE(b.CanTakeBackKey()) << "nothing left";
        const Board emptied = b;
        b.TakeBackKey();
        EXPECT_TRUE(SameBoard(b, emptied));
    }
    // A committed value is no entry to take keys from.
    Board b = Start();
    b.SelectTarget(5);
    Type(b, {"3", "2"});
    ASSERT_TRUE(b.Commit());
    b.SelectTarget(5);
    // The 32 is a stored value now. Selecting its target again shows it but opens no entry, so
    // there is no key to take back.
    EXPECT_FALSE(b.CanTakeBackKey());
    const Board committed = b;
    b.TakeBackKey();
    EXPECT_TRUE(SameBoard(b, committed));
}

TEST(BoardEntry, AnEntryGivenUpShowsTheLastStepsTextsAndStartsAfreshOnItsTarget) {
    Board b = Start();
    b.SelectTarget(5);
    Type(b, {"3"});
    ASSERT_TRUE(b.Commit());
    // Without this mark the entry given up below would fall back to the start's texts, and the 3
    // just committed would vanish from the labels.
    MarkStep(b);  // the commit was a step
    // A copy, so the expected texts stay fixed whatever the board does to its own Last.
    const Board::Committed last = *b.Last;
    const Board committed = b;
    b.SelectTarget(7);
    Type(b, {"-", "√", "2"});
    ASSERT_EQ(b.Mirrors[2], "-√2");
    b.DropEntry();
    EXPECT_EQ(b.Labels, last.Labels);
    EXPECT_EQ(b.Mirrors, last.Mirrors);
    EXPECT_EQ(b.Labels[4], "3");
    EXPECT_EQ(b.TaisyoNo, 7) << "the target stays";
    EXPECT_FALSE(b.InpChu);
    EXPECT_TRUE(b.InpSinki);
    // The stored value was never touched while typing, so giving the entry up has only texts and
    // flags to put back.
    EXPECT_EQ(Bits(b.Seibun21), Bits(committed.Seibun21));
    Type(b, {"4"});
    // Target 7 shows "0" again. As the entry is fresh the 4 replaces it; a continued entry would
    // have read "04".
    EXPECT_EQ(b.Labels[6], "4") << "the next key starts afresh";
    // Without an entry in progress nothing is given up.
    Board idle = committed;
    idle.SelectTarget(2);
    const Board before = idle;
    idle.DropEntry();
    EXPECT_TRUE(SameBoard(idle, before));
}

// ---- what a change touched -------------------------------------------------

TEST(BoardChanges, DiffNamesExactlyThePartsAChangeTouched) {
    struct DiffCase {
        const char* name;
        std::function<void(Board&)> change;
        // The parts as bits joined by |. The comparison is for equality, so a part reported
        // without need fails just as a missing one does.
        unsigned touched;
    };
    // The first cases set one member directly and expect one part; the last three run real
    // actions, which touch several at once. The two cases with −0 need a comparison by bits,
    // because −0 equals the 0 already there.
    const DiffCase cases[] = {
        {"nothing", [](Board&) {}, board::kNothing},
        {"a curve label", [](Board& b) { b.Labels[1] = "5"; }, board::kCurve},
        {"a curve value", [](Board& b) { b.KeisuD = 2; }, board::kCurve},
        {"a curve value to -0", [](Board& b) { b.KeisuA = -0.0f; }, board::kCurve},
        {"the equation", [](Board& b) { b.Equation = "y=2"; }, board::kCurve},
        {"a matrix label", [](Board& b) { b.Labels[7] = "2"; }, board::kMatrix},
        {"a matrix value", [](Board& b) { b.Seibun21 = 0.5f; }, board::kMatrix},
        {"a matrix value to -0", [](Board& b) { b.Seibun12 = -0.0f; }, board::kMatrix},
        {"the matrix display", [](Board& b) { b.Mirrors[3] = "9"; }, board::kMatrix},
        {"the target", [](Board& b) { b.TaisyoNo = 4; }, board::kEntry},
        {"a fresh entry", [](Board& b) { b.InpSinki = !b.InpSinki; }, board::kEntry},
        {"an entry in progress", [](Board& b) { b.InpChu = !b.InpChu; }, board::kEntry},
        {"the last key", [](Board& b) { b.InpKey = "7"; }, board::kEntry},
        {"the last step", [](Board& b) { b.Last->TaisyoNo = 3; }, board::kEntry},
        {"no last step", [](Board& b) { b.Last.reset(); }, board::kEntry},
        {"the chain", [](Board& b) { b.Chain.Continue(ChainStep{}); }, board::kChain},
        {"a point", [](Board& b) { b.Points.push_back(board::PointOf("1", "2")); }, board::kPoints},
        {"a figure box", [](Board& b) { b.Figures[2] = true; }, board::kFigures},
        {"the invariant lines", [](Board& b) { b.Invariant = true; }, board::kInvariant},
        {"a matrix key", [](Board& b) { b.SelectTarget(6); b.PressKey("2"); },
         board::kMatrix | board::kEntry},
        {"a curve commit", [](Board& b) { b.SelectTarget(2); b.PressKey("2"); b.Commit(); },
         board::kCurve | board::kEntry},
        {"the chain continued", [](Board& b) { b.ContinueChain(); },
         board::kChain | board::kMatrix | board::kEntry},
    };
    lesson::Scene s = IdentityWithLine();
    // Must differ from the identity. Continuing the chain resets the matrix to the identity, and
    // from there that would change nothing and leave the matrix part out of the last case.
    s.matrix = {"2", "0", "0", "3"};
    const Board from = Start(s);
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that no change is carried into the next one.
        Board to = from;
        c.change(to);
        EXPECT_EQ(board::Diff(from, to), c.touched);
        EXPECT_EQ(board::Diff(to, from), c.touched) << "either way";
    }
}

// ---- scenes ----------------------------------------------------------------

std::vector<lesson::Lesson> ExampleLessons() {
    const char* const names[] = {"composition",  "first-lesson",       "projection-and-singular",
                                 "reflections", "rotations", "shear-and-doubling"};
    std::vector<lesson::Lesson> out;
    for (const char* name : names) {
        const std::string path = std::string(ICHIJI_SOURCE_DIR "/examples/") + name + ".ichiji";
        // Binary, so that the reader gets the bytes of the file as they are, without any change of
        // line ends.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const lesson::ReadResult r = lesson::ReadLesson(bytes.str());
        // EXPECT and not ASSERT, which can't be used in a function that returns a value. A lesson
        // that fails to read is reported and left out, and the others are still tested.
        EXPECT_TRUE(r.lesson) << path << ": " << r.error;
        if (r.lesson) out.push_back(*r.lesson);
    }
    return out;
}

// What FromScene must give for a scene: each text committed as typed (a
// zero written "0"), its value, the equation of the curve, the first target
// selected afresh.
void ExpectBoardOfScene(const Board& b, const lesson::Scene& s) {
    for (std::size_t i = 0; i < board::kTargets; ++i) {
        const bool matrix = i >= board::kFirstMatrixTarget;
        const std::string& text = matrix ? s.matrix[i - board::kFirstMatrixTarget] : s.curve[i];
        const float value = AtaiHyoka(text);
        EXPECT_EQ(Bits(b.Value(i)), Bits(value)) << "target " << i + 1;
        // The test for 0 also catches −0: the text becomes "0" while the value, checked by bits
        // above, keeps its sign.
        EXPECT_EQ(b.Labels[i], value == 0 ? "0" : text) << "target " << i + 1;
        if (matrix) {
            EXPECT_EQ(b.Mirrors[i - board::kFirstMatrixTarget], b.Labels[i]);
        }
    }
    // Worked out again from the stored values and texts, so the board's equation can't be out of
    // step with its own coefficients.
    EXPECT_EQ(b.Equation, SikiHyojiText({b.KeisuA, b.KeisuB, b.KeisuC, b.KeisuD}, b.CurveTexts()));
    EXPECT_EQ(b.TaisyoNo, 1);
    EXPECT_TRUE(b.InpSinki);
    EXPECT_FALSE(b.InpChu);
    EXPECT_EQ(b.Figures, s.figures);
    EXPECT_EQ(b.Invariant, s.invariant);
    EXPECT_EQ(b.PointTexts(), s.points);
    // Must stop here on a mismatch, since the loop below indexes both lists by the scene's length.
    ASSERT_EQ(b.Chain.Earlier().size(), s.chain.size());
    for (std::size_t k = 0; k < s.chain.size(); ++k) {
        const ChainStep& step = b.Chain.Earlier()[k];
        // In the order of the step's texts, row by row, so one index serves both.
        const float singles[] = {step.Singles.Seibun11, step.Singles.Seibun12,
                                 step.Singles.Seibun21, step.Singles.Seibun22};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Bits(singles[i]), Bits(AtaiHyoka(s.chain[k][i]))) << "step " << k;
            EXPECT_EQ(step.Texts[i], singles[i] == 0 ? "0" : s.chain[k][i]) << "step " << k;
        }
    }
}

TEST(BoardScene, EveryExampleSceneIsTypedInAndWrittenBackAsItWas) {
    const std::vector<lesson::Lesson> lessons = ExampleLessons();
    // Without it an empty list would pass the test with nothing checked.
    ASSERT_FALSE(lessons.empty());
    for (const lesson::Lesson& l : lessons) {
        for (const lesson::Scene& s : l.scenes) {
            SCOPED_TRACE(l.title + " / " + s.caption);
            const Board b = board::FromScene(s);
            ExpectBoardOfScene(b, s);
            std::string why;
            const std::optional<lesson::Scene> back = board::ToScene(b, &why);
            ASSERT_TRUE(back) << why;
            lesson::Scene expected = s;
            expected.caption.clear();  // the caption is the lesson's, not the board's
            EXPECT_EQ(*back, expected);
            // The second check on the way back: the scene written out must also give the same
            // board again, down to the bits of its values.
            EXPECT_TRUE(SameBoard(board::FromScene(*back), b));
        }
    }
}

TEST(BoardScene, ASceneWithPointsAChainAndABarFirstComesBackWhole) {
    lesson::Scene s;
    // A bar first (which gives no number: 0) and a −0.
    s.curve = {"／2", "-0", "3√2／2", "-1"};
    s.matrix = {"Cos60", "-Sin60", "Sin60", "Cos60"};
    s.figures = {true, false, true, false};
    s.invariant = true;
    s.points = {{"1", "1／2"}, {"-2", "0"}, {"3／4", "-5"}};
    s.chain = {{"0", "1", "1", "0"}, {"2", "0", "-0", "1／2"}};
    const Board b = board::FromScene(s);
    ExpectBoardOfScene(b, s);
    // The bar came first, so "／2" evaluates to 0, and the label shows the value's text and not
    // what was typed.
    EXPECT_EQ(b.Labels[0], "0");
    EXPECT_EQ(b.Labels[1], "0");
    EXPECT_EQ(b.Chain.Earlier()[1].Texts[2], "0");
    std::string why;
    const std::optional<lesson::Scene> back = board::ToScene(b, &why);
    ASSERT_TRUE(back) << why;
    lesson::Scene expected = s;
    // The texts that come back differ from the scene in exactly three places, the ones that
    // evaluate to zero without being written "0". All the others must return as typed, "3√2／2"
    // included.
    expected.curve[0] = "0";
    expected.curve[1] = "0";  // a −0 is written 0
    expected.chain[1][2] = "0";
    EXPECT_EQ(*back, expected);
    // The −0 typed is kept as the value until the scene is written; read
    // back it is a plain 0, and from there on the trip is exact.
    const Board again = board::FromScene(*back);
    EXPECT_TRUE(again == b);
    const std::optional<lesson::Scene> twice = board::ToScene(again, &why);
    ASSERT_TRUE(twice) << why;
    EXPECT_EQ(*twice, expected);
    // By now no −0 is left, so the stricter comparison by bits holds as well.
    EXPECT_TRUE(SameBoard(board::FromScene(*twice), again));
}

TEST(BoardScene, AnEntryInProgressIsNoPartOfTheScene) {
    Board b = Start();
    b.SelectTarget(6);
    Type(b, {"4"});
    std::string why;
    const std::optional<lesson::Scene> s = board::ToScene(b, &why);
    ASSERT_TRUE(s) << why;
    // The label of target 6 reads "4" at this moment, but the scene takes its texts from the last
    // step and keeps the "0" there.
    EXPECT_EQ(s->matrix, (Texts4{"1", "0", "0", "1"}));
    EXPECT_EQ(s->curve, (Texts4{"0", "0", "1", "0"}));
}

TEST(BoardScene, ATextNoLessonCanHoldIsRefusedAndNamed) {
    struct RefusedCase {
        const char* name;
        std::function<void(Board&)> put;
        std::string text;
    };
    // One key over the limit, so the limit itself is tested at its edge. The digits are fine in
    // themselves; only their number is refused.
    const std::string tooLong(lesson::kMaxKeys + 1, '1');
    const RefusedCase cases[] = {
        {"Sin on the curve", [](Board& b) { b.Labels[2] = "Sin30"; }, "Sin30"},
        {"too many keys", [&](Board& b) { b.Labels[6] = tooLong; }, tooLong},
        {"a character without a key", [](Board& b) { b.Labels[4] = "1.5"; }, "1.5"},
        {"in a chain step",
         [](Board& b) {
             ChainStep step;
             step.Texts = {"1", "x", "0", "1"};
             // Put straight into the chain, past the keypad, to show that the earlier steps are
             // examined too and not just the labels.
             b.Chain.Continue(step);
         },
         "x"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board b = board::FromScene(IdentityWithLine());  // no last step: the labels are the scene
        c.put(b);
        std::string why;
        EXPECT_FALSE(board::ToScene(b, &why));
        // The reason must quote the offending text in its brackets, so that the user can find it
        // on the board.
        EXPECT_NE(why.find("「" + c.text + "」"), std::string::npos) << why;
    }
}

// ---- the chain -------------------------------------------------------------

const Texts4 kIdentityTexts = {"1", "0", "0", "1"};

TEST(BoardChain, ContinueKeepsTheCommittedMatrixAsAStepAndStartsTheNextAtTheIdentity) {
    lesson::Scene s = IdentityWithLine();
    s.matrix = {"Cos30", "-Sin30", "Sin30", "Cos30"};
    Board b = Start(s);
    // A curve target, so that the 5 expected below can only come from ContinueChain moving the
    // selection to the first matrix value.
    b.SelectTarget(3);
    ASSERT_TRUE(b.ContinueChain());
    ASSERT_EQ(b.Chain.Earlier().size(), 1u);
    const ChainStep& a = b.Chain.Earlier()[0];
    EXPECT_EQ(a.Texts, s.matrix);
    // The step keeps the numbers beside the texts, and they must be the evaluator's own to the
    // bit, with no rounding on the way into the chain.
    EXPECT_EQ(Bits(a.Singles.Seibun12), Bits(AtaiHyoka("-Sin30")));
    EXPECT_EQ(Bits(a.Singles.Seibun22), Bits(AtaiHyoka("Cos30")));
    EXPECT_EQ(b.MatrixTexts(), kIdentityTexts);
    EXPECT_EQ(b.Mirrors, kIdentityTexts);
    const float identity[] = {1, 0, 0, 1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Bits(b.Value(board::kFirstMatrixTarget + i)), Bits(identity[i]));
    EXPECT_EQ(b.TaisyoNo, 5);
    EXPECT_TRUE(b.InpSinki);
    // The slope of 1 must survive: only the matrix starts afresh.
    EXPECT_EQ(b.CurveTexts(), s.curve) << "the curve is not the chain's";
}

TEST(BoardChain, AfterTwoEarlierStepsTheChainIsFullAndContinueChangesNothing) {
    Board b = Start();
    b.SetMatrixTexts({"2", "0", "0", "2"});
    ASSERT_TRUE(b.ContinueChain());
    b.SetMatrixTexts({"0", "-1", "1", "0"});
    ASSERT_TRUE(b.ContinueChain());
    // Room for two earlier steps, so with the matrix being entered a chain has three at most.
    EXPECT_FALSE(b.Chain.CanContinue());
    // A third matrix that differs from the identity: if the refused call still reset it, the
    // comparison with the copy would show it.
    b.SetMatrixTexts({"1", "1", "0", "1"});
    const Board full = b;
    EXPECT_FALSE(b.ContinueChain());
    EXPECT_TRUE(SameBoard(b, full));
    ASSERT_EQ(b.Chain.Earlier().size(), 2u);
    EXPECT_EQ(b.Chain.Earlier()[0].Texts, (Texts4{"2", "0", "0", "2"}));
    EXPECT_EQ(b.Chain.Earlier()[1].Texts, (Texts4{"0", "-1", "1", "0"}));
}

TEST(BoardChain, ContinueAndStopGiveUpAnEntryInProgressForTheLastStepsTexts) {
    for (const bool stop : {false, true}) {
        // One target on the curve and one on the matrix, as the entry given up may be in either
        // and must leave no trace in both.
        for (const int target : {2, 6}) {
            SCOPED_TRACE(std::string(stop ? "stop" : "continue") + " while typing on target " +
                         std::to_string(target));
            lesson::Scene s = IdentityWithLine();
            s.matrix = {"3", "1", "0", "1"};
            Board b = Start(s);
            // StopChain needs an earlier step. ContinueChain makes one but resets the matrix, so
            // the scene's texts are set again and marked as the last step.
            if (stop) {
                ASSERT_TRUE(b.ContinueChain());
                b.SetMatrixTexts(s.matrix);
                MarkStep(b);
            }
            b.SelectTarget(7);
            MarkStep(b);  // the step left target 7 selected
            // Copied before the typing starts; it remembers target 7, which neither typing target
            // equals.
            const Board::Committed last = *b.Last;
            b.SelectTarget(target);
            Type(b, {"9"});
            ASSERT_TRUE(stop ? b.StopChain() : b.ContinueChain());
            EXPECT_FALSE(b.InpChu);
            EXPECT_TRUE(b.InpSinki);
            EXPECT_EQ(b.CurveTexts()[1], "0");
            if (stop) {
                EXPECT_TRUE(b.Chain.Empty());
                EXPECT_EQ(b.MatrixTexts(), s.matrix) << "the matrix being entered stays";
                EXPECT_EQ(b.Mirrors, s.matrix);
                // Back to 7, the target of the last step, and not the one being typed on. This
                // differs from DropEntry by itself, which leaves the target where it is.
                EXPECT_EQ(b.TaisyoNo, last.TaisyoNo);
            } else {
                ASSERT_EQ(b.Chain.Earlier().size(), 1u);
                // The 9 typed on target 6 must not slip into the step that is kept.
                EXPECT_EQ(b.Chain.Earlier()[0].Texts, s.matrix) << "the committed matrix";
                EXPECT_EQ(b.MatrixTexts(), kIdentityTexts);
            }
        }
    }
}

TEST(BoardChain, StopDropsTheEarlierStepsAndWithoutThemIsRefused) {
    Board b = Start();
    const Board plain = b;
    // With no earlier step there is nothing to stop, and the refusal must leave the board as it
    // was.
    EXPECT_FALSE(b.StopChain());
    EXPECT_TRUE(SameBoard(b, plain));
    b.SetMatrixTexts({"2", "0", "0", "2"});
    ASSERT_TRUE(b.ContinueChain());
    b.SetMatrixTexts({"1", "1／2", "0", "-1"});
    ASSERT_TRUE(b.StopChain());
    EXPECT_TRUE(b.Chain.Empty());
    // The earlier doubling is dropped, not multiplied in: the matrix on the board stays as
    // entered.
    EXPECT_EQ(b.MatrixTexts(), (Texts4{"1", "1／2", "0", "-1"}));
    EXPECT_EQ(Bits(b.Seibun12), Bits(0.5f));
}

// ---- undo and redo ---------------------------------------------------------

TEST(BoardHistory, EveryKindOfStepIsUndoneAndRedoneAsTheBoardItLeft) {
    // Holds the board after each step, with the start at index 0, as the record the history is
    // measured against.
    std::vector<Board> steps;
    Board b = Start();
    steps.push_back(b);
    auto step = [&](const std::function<void(Board&)>& change) {
        // The order matters: change, mark, then copy. The copy must carry its own Last, or the
        // boards that come back from undo would not match it.
        change(b);
        MarkStep(b);
        steps.push_back(b);
    };
    step([](Board& x) { x.SelectTarget(6); Type(x, {"-", "0"}); x.Commit(); });  // a −0 written 0
    step([](Board& x) { x.SelectTarget(2); Type(x, {"3", "／", "4"}); x.Commit(); });
    step([](Board& x) { ASSERT_TRUE(x.ContinueChain()); });
    step([](Board& x) { x.SetMatrixTexts({"0", "1", "1", "0"}); });
    step([](Board& x) { x.SetPoints({{"1", "2"}, {"-1／2", "0"}}); });
    step([](Board& x) { x.Points[0] = board::PointOf("3", "3"); });
    step([](Board& x) { x.Points.erase(x.Points.begin()); });
    step([](Board& x) { ASSERT_TRUE(x.StopChain()); });
    step([](Board& x) {
        lesson::Scene s;
        s.curve = {"1", "-2", "0", "1"};
        s.matrix = {"Cos45", "-Sin45", "Sin45", "Cos45"};
        s.chain = {{"2", "0", "0", "1"}};
        s.figures = {true, true, false, false};
        // Replaces the whole board, last step included; the mark made after the change gives the
        // new board its own.
        x = board::FromScene(s);
    });

    board::History<Board> h;
    // The start is the ground of the history and no step, so nothing can be undone yet. Each
    // Record after it adds one.
    h.Reset(steps[0]);
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    for (std::size_t i = 1; i < steps.size(); ++i) h.Record(steps[i]);
    ASSERT_TRUE(SameBoard(*h.Current(), steps.back()));
    for (std::size_t i = steps.size() - 1; i > 0; --i) {
        SCOPED_TRACE("undo of step " + std::to_string(i));
        ASSERT_TRUE(h.CanUndo());
        // Undo hands out two boards: the one returned is where the history now stands, the one set
        // through the pointer is the step just left.
        const Board* undone = nullptr;
        const Board& back = h.Undo(&undone);
        ASSERT_NE(undone, nullptr);
        EXPECT_TRUE(SameBoard(*undone, steps[i]));
        EXPECT_TRUE(SameBoard(back, steps[i - 1]));
        // Compared by address: Undo returns the board held in the history itself, not a copy.
        EXPECT_EQ(h.Current(), &back);
    }
    EXPECT_FALSE(h.CanUndo());
    for (std::size_t i = 1; i < steps.size(); ++i) {
        SCOPED_TRACE("redo of step " + std::to_string(i));
        ASSERT_TRUE(h.CanRedo());
        EXPECT_TRUE(SameBoard(h.Redo(), steps[i]));
    }
    EXPECT_FALSE(h.CanRedo());
    // The −0 of the first commit was stored as −0 and kept so.
    EXPECT_EQ(Bits(steps[1].Seibun12), Bits(AtaiHyoka("-0")));
}

TEST(BoardHistory, ANewStepAfterUndoCutsWhatCouldBeRedone) {
    board::History<Board> h;
    Board b = Start();
    h.Reset(b);
    std::vector<Board> steps{b};
    for (const char* key : {"2", "3", "4"}) {
        b.SelectTarget(5);
        Type(b, {key});
        b.Commit();
        MarkStep(b);
        h.Record(b);
        steps.push_back(b);
    }
    const Board* undone = nullptr;
    h.Undo(&undone);
    h.Undo(&undone);
    ASSERT_TRUE(h.CanRedo());
    // After two undos of three steps the history stands at step 1. The new board grows from there,
    // and recording it drops steps 2 and 3.
    Board other = steps[1];
    other.Points.push_back(board::PointOf("1", "1"));
    h.Record(other);
    EXPECT_FALSE(h.CanRedo());
    EXPECT_TRUE(SameBoard(*h.Current(), other));
    EXPECT_TRUE(SameBoard(h.Undo(&undone), steps[1]));
    // The board undone can still be read through the pointer, because it stays in the history for
    // the redo that follows.
    EXPECT_TRUE(SameBoard(*undone, other));
    EXPECT_TRUE(SameBoard(h.Redo(), other));
    EXPECT_FALSE(h.CanRedo());
}

TEST(BoardHistory, OnlyTheLatestTwoHundredStepsCanBeUndone) {
    // Fails the build if the limit changes, as the numbers below are written for 200.
    static_assert(board::History<Board>::kSteps == 200);
    board::History<Board> h;
    const Board start = Start();
    h.Reset(start);
    // Step n holds n as the text of a.
    auto nth = [&](int n) {
        // Built from the start each time and not from the step before, so any n can be made again
        // later to compare with.
        Board b = start;
        b.SelectTarget(1);
        // Typed digit by digit, as the keypad has no key for a whole number: 201 is the keys 2, 0
        // and 1.
        for (char c : std::to_string(n)) b.PressKey(std::string(1, c));
        b.Commit();
        MarkStep(b);
        return b;
    };
    // One step more than the limit. With the start that makes 202 boards; 200 undos need 201 of
    // them, so the start is dropped and the oldest board left is step 1.
    const int recorded = 201;
    for (int n = 1; n <= recorded; ++n) h.Record(nth(n));
    int undos = 0;
    const Board* undone = nullptr;
    const Board* at = h.Current();
    while (h.CanUndo()) {
        // Keeps the last board reached, to be examined after the loop has ended.
        at = &h.Undo(&undone);
        ++undos;
    }
    EXPECT_EQ(undos, 200);
    EXPECT_TRUE(SameBoard(*at, nth(recorded - 200))) << "the start and the first step are gone";
    EXPECT_EQ(at->Labels[0], "1");
    int redos = 0;
    while (h.CanRedo()) {
        h.Redo();
        ++redos;
    }
    // Undoing drops nothing: the same 200 steps lead back to the newest board.
    EXPECT_EQ(redos, 200);
    EXPECT_TRUE(SameBoard(*h.Current(), nth(recorded)));
}

TEST(BoardHistory, RecordingIntoAnEmptyHistoryStartsIt) {
    board::History<Board> h;
    EXPECT_EQ(h.Current(), nullptr);
    const Board b = Start();
    // With no Reset before it, the first board recorded becomes the ground, so there is a current
    // board but nothing to undo.
    h.Record(b);
    ASSERT_NE(h.Current(), nullptr);
    EXPECT_TRUE(SameBoard(*h.Current(), b));
    EXPECT_FALSE(h.CanUndo());
}

}  // namespace
