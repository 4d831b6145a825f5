// Exercises: every template over many seeds (its rules hold, the answer is
// a keypad text, the question is sound), the checking table (equivalent
// forms taken, each classic mistake named, nothing else named), the hints,
// the refusals of unsound questions, and sets.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "algebra/exact_number.h"
#include "exercise/exercise.h"
#include "exercise/exercise_set.h"

namespace {

using namespace exercise;

// Reads a keypad text as an exact number. The EXPECT marks the test failed but does not stop it,
// so value_or supplies a default number and the caller can go on without touching an empty
// optional.
ExactNumber V(const std::string& text) {
    const EntryValue v = ReadEntry(text);
    EXPECT_TRUE(v.Exact && !v.Failed) << text;
    return v.Exact.value_or(ExactNumber());
}

// The four texts run row by row, a, b, c, d, so this is ad-bc in exact arithmetic. A comparison
// with zero therefore needs no tolerance.
ExactNumber Det(const MatrixTexts& m) { return V(m[0]) * V(m[3]) - V(m[1]) * V(m[2]); }

// Makes a question that is expected to be sound. On a refusal the test is marked failed with the
// reason, and a default Exercise keeps the caller running.
Exercise Made(const Question& q) {
    const auto m = Make(q);
    EXPECT_TRUE(m.exercise) << m.error;
    return m.exercise.value_or(Exercise());
}

TEST(ExerciseTemplates, EveryDrawIsSoundAndItsAnswerIsAKeypadTextThatChecksRight) {
    for (Template t : kTemplates) {
        std::set<std::string> prompts;
        // The third argument of Draw cycles through 0 to 6 along with the seed, so both inputs of
        // the draw vary over the 150 rounds.
        for (std::uint64_t seed = 0; seed < 150; ++seed) {
            const Question q = Draw(t, seed, seed % 7);
            SCOPED_TRACE(std::string(TemplateName(t)) + " seed " + std::to_string(seed));
            EXPECT_EQ(q.kind, t);
            EXPECT_EQ(q, Draw(t, seed, seed % 7)) << "the same seed draws the same question";
            const auto m = Make(q);
            // ASSERT rather than EXPECT, because the next line dereferences the optional. A
            // refusal here ends the whole test, not just this seed.
            ASSERT_TRUE(m.exercise) << m.error;
            const Exercise& e = *m.exercise;
            prompts.insert(Prompt(e));
            const std::vector<std::string> texts = e.AnswerTexts();
            // There must be one answer text for each named entry. The loop below also indexes
            // e.answer with the same i.
            ASSERT_EQ(texts.size(), EntryNames(e.shape).size());
            // The bytes of «√» and «／» in UTF-8 all have the high bit set, which is what c & 0x80
            // lets through. In ASCII just the minus sign and the digits pass, so a plain slash, a
            // space or a letter fails.
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // A keypad text: only the keypad's keys, reading back exactly.
                for (char c : texts[i]) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c & 0x80)) << texts[i];
                EXPECT_EQ(V(texts[i]), e.answer[i]) << texts[i];
            }
            // The program's own answer texts go back in as if typed. An empty simplified form
            // shows that they are already in the form the checker would display.
            const Verdict v = Check(e, texts);
            EXPECT_TRUE(v.right) << v.message;
            EXPECT_EQ(v.simplified, "");
            // The question is sound, by the template's own rule.
            switch (t) {
            case Template::PointPreimage:
            case Template::Inverse:
            case Template::LineImage: EXPECT_FALSE(Det(q.a).IsZero()); break;
            case Template::TwoPoints: {
                // Puts the two source points in the columns of a matrix, (x1, x2; y1, y2). Its
                // determinant is zero exactly when the points lie on one line through the origin,
                // and then their images do not settle A. For (1, 1) and (2, 0) it is 1·0-2·1 = -2.
                const MatrixTexts p{q.from[0][0], q.from[1][0], q.from[0][1], q.from[1][1]};
                EXPECT_FALSE(Det(p).IsZero());
                break;
            }
            // Two equal eigenvalues would leave just one number to find, so a drawn question must
            // have two different ones.
            case Template::Eigenvalues: EXPECT_FALSE(e.answer[0] == e.answer[1]); break;
            case Template::Product: {
                // The same matrices multiplied the other way round. If they commuted, a student
                // who computed BA for AB would have the right answer and OrderSwapped could not be
                // told from it.
                Question other = q;
                other.productAB = !q.productAB;
                EXPECT_FALSE(Made(other).answer == e.answer) << "AB and BA must differ";
                break;
            }
            default: break;
            }
            // The classic mistakes this template names are there to be made.
            if (t == Template::PointImage || t == Template::PointPreimage) {
                // With x equal to y, swapping the coordinates would change nothing, and the
                // mistake would count as right.
                EXPECT_FALSE(e.answer[0] == e.answer[1]) << "x and y must differ";
                // The off-diagonal entries are b and c. Were they equal, the matrix would be its
                // own transpose and reading rows as columns would do no harm.
                EXPECT_NE(q.a[1], q.a[2]) << "the transpose must be another matrix";
            }
            if (t == Template::Inverse) {
                // The factor 1／(ad-bc) has to matter. With determinant 1 leaving it out still
                // gives the inverse, and with -1 it gives the inverse with each sign turned, which
                // looks like a sign mistake.
                const ExactNumber d = Det(q.a);
                EXPECT_FALSE(d == ExactNumber(1) || d == ExactNumber(-1));
            }
        }
        // The set holds the distinct prompts of this template's 150 draws. Repeats are allowed,
        // but a draw that ignored its seed would leave far fewer than six.
        EXPECT_GT(prompts.size(), 5u) << TemplateName(t) << ": the seeds give different questions";
    }
}

TEST(ExerciseTemplates, ADrawIsPinnedSoThatEveryBuildMakesTheSameQuestions) {
    // The standard fixes mt19937_64's sequence (its 10000th output from the
    // default seed); the draw reduces the raw outputs itself, so these
    // questions are the same with libstdc++ and with the browser's libc++.
    std::mt19937_64 g;
    // Skips 9999 outputs so that the call on the next line returns the 10000th, the one whose
    // value the standard states.
    g.discard(9999);
    EXPECT_EQ(g(), 9981545732273789042ULL);
    const std::vector<std::pair<Template, const char*>> pinned = {
        {Template::Inverse, "行列 A = (-3, -1; 2, 4) の逆行列を求めなさい。"},
        {Template::Rotation, "原点のまわりの 330° の回転を表す行列を求めなさい。"},
        {Template::Eigenvalues, "行列 A = (-2, 4; 4, -2) の固有値を求めなさい。"},
    };
    // Changing how Draw uses the generator breaks these prompts. A shared link carries the seed
    // and the template names, not the drawn numbers, so such a change would also make links
    // already handed out ask other questions.
    for (const auto& [t, prompt] : pinned) EXPECT_EQ(Prompt(Made(Draw(t, 2027, 0))), prompt);
    // The position and the seed must each change the draw by themselves; otherwise two exercises
    // of one template in a set could be the same question.
    EXPECT_NE(Draw(Template::Inverse, 2027, 0), Draw(Template::Inverse, 2027, 1));
    EXPECT_NE(Draw(Template::Inverse, 2027, 0), Draw(Template::Inverse, 2028, 0));
}

// The point to be mapped goes in from[0]; from[1] is left at its default, since the two-point
// template is the one that fills both.
Question PointImage(MatrixTexts a, PointTexts p) {
    Question q;
    q.kind = Template::PointImage;
    q.a = std::move(a);
    q.from[0] = std::move(p);
    return q;
}

// Sets just the template and the matrix A. Templates that need more, such as a target point, a
// line or a second matrix, have it filled in by the caller afterwards.
Question Of(Template t, MatrixTexts a) {
    Question q;
    q.kind = t;
    q.a = std::move(a);
    return q;
}

// One row of the checking table: a question, what the student types, and the verdict expected. The
// message is matched as a substring, the simplified form as a whole.
struct CheckCase {
    const char* name;
    Question question;
    std::vector<std::string> typed;
    Mistake mistake;
    const char* message;      // a part of the message
    // Empty when the typed answer is already in simplest form, and also for each wrong or
    // unreadable answer in the table.
    const char* simplified;   // for a right answer
};

Question Rotation(const char* theta) {
    Question q;
    q.kind = Template::Rotation;
    q.parameter = theta;
    return q;
}

// The parameter m is the slope of the mirror line y = mx. For m = 2 the matrix is (1-m², 2m; 2m,
// m²-1)／(1+m²) = (-3／5, 4／5; 4／5, 3／5).
Question Reflection(const char* m) {
    Question q;
    q.kind = Template::Reflection;
    q.parameter = m;
    return q;
}

// The flag chooses which product is asked: true for AB, false for BA. The matrices keep their
// names either way.
Question Product(MatrixTexts a, MatrixTexts b, bool ab) {
    Question q = Of(Template::Product, std::move(a));
    q.b = std::move(b);
    q.productAB = ab;
    return q;
}

Question TwoPoints() {
    // A = (1, 2; 3, 4) sends (1, 1) to (3, 7) and (2, 0) to (2, 6).
    Question q;
    q.kind = Template::TwoPoints;
    q.from = {{{"1", "1"}, {"2", "0"}}};
    q.to = {{{"3", "7"}, {"2", "6"}}};
    return q;
}

Question Preimage() {
    // (2, 1; 1, 1) sends (1, 2) to (4, 3).
    Question q = Of(Template::PointPreimage, {"2", "1", "1", "1"});
    // For a preimage the known point is the image, so it goes in to[0] and the from points stay at
    // their defaults.
    q.to[0] = {"4", "3"};
    return q;
}

Question Line() {
    // (1, 1; 0, 1) sends y = 2x+1 to y = (2／3)x+1／3.
    Question q = Of(Template::LineImage, {"1", "1", "0", "1"});
    // The line is given as slope and intercept. A point (x, 2x+1) goes to (3x+1, 2x+1); with X =
    // 3x+1 the second coordinate is 2(X-1)／3+1 = (2／3)X+1／3.
    q.line = {"2", "1"};
    return q;
}

TEST(ExerciseCheck, TheTableOfRightFormsClassicMistakesAndPlainWrongAnswers) {
    const MatrixTexts a{"1", "2", "3", "4"};
    // The numbers keep the mistakes apart: the matrix gives (0, 2), its transpose (-1, 0), swapped
    // coordinates (2, 0) and a turned sign (0, -2).
    const Question image = PointImage(a, {"2", "-1"});  // (0, 2)
    const Question inverse = Of(Template::Inverse, {"4", "2", "3", "4"});  // det 10: (2／5, -1／5; -3／10, 2／5)
    const Question eigen = Of(Template::Eigenvalues, {"2", "1", "1", "2"});  // 1, 3
    // Some wrong answers fit more than one description, and the table fixes which name wins. The
    // reversed rotation by 30° is also the transpose and also has two signs turned, yet it must be
    // called RotationReversed. For the two points, with P = (1, 2; 1, 0) and Q = (3, 2; 7, 6), the
    // right answer is QP^(-1); P^(-1)Q gives (7, 6; -2, -2), and leaving out 1／(-2) gives (-2, -4;
    // -6, -8). The row near_but_not_exact is off by one part in 10^9 and must still be wrong,
    // because the comparison is exact.
    const std::vector<CheckCase> cases = {
        // Right in any exact form; the simplified form shown beside an unsimplified one.
        {"image_plain", image, {"0", "2"}, Mistake::None, "正解です", ""},
        {"image_unsimplified", image, {"0", "√4"}, Mistake::None, "正解です", "(0, 2)"},
        {"image_fraction", image, {"0／3", "4／2"}, Mistake::None, "正解です", "(0, 2)"},
        {"rotation_cos_for_half", Rotation("60"), {"Cos60", "-Sin60", "Sin60", "Cos60"}, Mistake::None, "正解です", "(1／2, -√3／2; √3／2, 1／2)"},
        {"rotation_simplified", Rotation("60"), {"1／2", "-√3／2", "√3／2", "1／2"}, Mistake::None, "正解です", ""},
        {"rotation_roots", Rotation("45"), {"1／√2", "-√2／2", "√8／4", "√2／2"}, Mistake::None, "正解です", "(√2／2, -√2／2; √2／2, √2／2)"},
        {"inverse_halves", inverse, {"4／10", "-2／10", "-3／10", "2／5"}, Mistake::None, "正解です", "(2／5, -1／5; -3／10, 2／5)"},
        {"eigen_either_order", eigen, {"3", "1"}, Mistake::None, "正解です", ""},
        {"eigen_forms", eigen, {"√9", "2／2"}, Mistake::None, "正解です", "λ = 1, 3"},
        {"reflection_two", Reflection("2"), {"-3／5", "4／5", "4／5", "3／5"}, Mistake::None, "正解です", ""},
        // The classic mistakes, each named.
        {"image_transposed", image, {"-1", "0"}, Mistake::Transposed, "行と列を取りちがえ", ""},
        {"image_swapped", image, {"2", "0"}, Mistake::CoordinatesSwapped, "x 座標と y 座標", ""},
        {"image_sign", image, {"0", "-2"}, Mistake::SignTurned, "正負", ""},
        {"rotation_reversed", Rotation("30"), {"√3／2", "1／2", "-1／2", "√3／2"}, Mistake::RotationReversed, "回転の向きが逆", ""},
        {"rotation_sign", Rotation("30"), {"√3／2", "1／2", "1／2", "√3／2"}, Mistake::SignTurned, "正負", ""},
        {"inverse_no_factor", inverse, {"4", "-2", "-3", "4"}, Mistake::InverseWithoutDeterminant, "1／(ad-bc) をかけていません", ""},
        {"inverse_transposed", inverse, {"2／5", "-3／10", "-1／5", "2／5"}, Mistake::Transposed, "転置", ""},
        {"inverse_signs_kept", inverse, {"2／5", "1／5", "3／10", "2／5"}, Mistake::SignTurned, "正負", ""},
        {"product_ba_for_ab", Product(a, {"0", "1", "1", "0"}, true), {"3", "4", "1", "2"}, Mistake::OrderSwapped, "BA になっています", ""},
        {"product_ab_for_ba", Product(a, {"0", "1", "1", "0"}, false), {"2", "1", "4", "3"}, Mistake::OrderSwapped, "AB になっています", ""},
        {"two_points_order", TwoPoints(), {"7", "6", "-2", "-2"}, Mistake::OrderSwapped, "順序が逆", ""},
        {"two_points_no_factor", TwoPoints(), {"-2", "-4", "-6", "-8"}, Mistake::InverseWithoutDeterminant, "かけていません", ""},
        {"two_points_transposed", TwoPoints(), {"1", "3", "2", "4"}, Mistake::Transposed, "転置", ""},
        {"preimage_right", Preimage(), {"1", "2"}, Mistake::None, "正解です", ""},
        {"preimage_swapped", Preimage(), {"2", "1"}, Mistake::CoordinatesSwapped, "x 座標と y 座標", ""},
        {"line_right", Line(), {"2／3", "1／3"}, Mistake::None, "正解です", ""},
        {"line_transposed", Line(), {"3", "1"}, Mistake::Transposed, "行と列を取りちがえ", ""},
        {"eigen_signs", eigen, {"-1", "-3"}, Mistake::SignTurned, "正負", ""},
        // Anything else: «違います», nothing given away.
        {"image_other", image, {"1", "2"}, Mistake::Wrong, "違います", ""},
        {"rotation_other", Rotation("60"), {"1", "0", "0", "1"}, Mistake::Wrong, "違います", ""},
        {"inverse_other", inverse, {"1", "2", "3", "4"}, Mistake::Wrong, "違います", ""},
        {"eigen_other", eigen, {"1", "2"}, Mistake::Wrong, "違います", ""},
        {"near_but_not_exact", Rotation("60"), {"500000001／1000000000", "-√3／2", "√3／2", "1／2"}, Mistake::Wrong, "違います", ""},
        // Entries that are not answers.
        {"empty_entry", image, {"0", ""}, Mistake::Empty, "y が空です", ""},
        {"unreadable_entry", image, {"1／0", "2"}, Mistake::Unreadable, "読めません", ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Exercise e = Made(c.question);
        const Verdict v = Check(e, c.typed);
        EXPECT_EQ(v.mistake, c.mistake) << v.message;
        // Right goes with Mistake::None and nothing else, so an empty or unreadable entry is not
        // right either.
        EXPECT_EQ(v.right, c.mistake == Mistake::None);
        EXPECT_NE(v.message.find(c.message), std::string::npos) << v.message;
        EXPECT_EQ(v.simplified, c.simplified);
        // A substring match would let extra words through. The whole message is compared here so
        // that an unnamed mistake gives the student no hint of the answer.
        if (c.mistake == Mistake::Wrong) {
            EXPECT_EQ(v.message, "違います");
        }
    }
}

// A Japanese character (kana, kanji, their punctuation): an English text
// that kept a word of the Japanese. The keypad's «／», «√» and «−» are not,
// nor the wide space the working's plain text puts between its parts.
bool HasJapanese(std::string text) {
    // The wide space is U+3000, whose first UTF-8 byte is 0xE3, so it must go before the scan or
    // it would count as Japanese. The text is taken by value, and the caller's string keeps its
    // spaces.
    for (std::size_t at = text.find("　"); at != std::string::npos; at = text.find("　"))
        text.erase(at, std::string("　").size());
    // UTF-8 lead bytes 0xE3 to 0xE9 cover U+3000 to U+9FFF. Continuation bytes stay below 0xC0 and
    // cannot be mistaken for them, while «√» and «−» start with 0xE2 and «／» with 0xEF. The bytes
    // must be read as unsigned, since a signed char would be negative here and never match.
    for (unsigned char c : text)
        if (c >= 0xE3 && c <= 0xE9) return true;
    return false;
}

// The working's last result: its plain text after the last wide space.
std::string LastResult(const std::string& working) {
    // The returned part still begins with the wide space. That does no harm, as both languages'
    // results are cut the same way before they are compared. A working without a wide space is
    // returned whole.
    const std::size_t at = working.rfind("　");
    return at == std::string::npos ? working : working.substr(at);
}

// The same answers in an English window: the same verdict, each mistake
// named as an English textbook names it.
TEST(ExerciseCheck, TheMistakesInEnglish) {
    const MatrixTexts a{"1", "2", "3", "4"};
    const Question image = PointImage(a, {"2", "-1"});                     // (0, 2)
    const Question inverse = Of(Template::Inverse, {"4", "2", "3", "4"});  // det 10
    // Unlike the Japanese table, each row holds the full message, so any change of wording shows
    // up here.
    const struct {
        const char* name;
        Question question;
        std::vector<std::string> typed;
        const char* english;
    } cases[] = {
        {"right", image, {"0", "√4"}, "Right."},
        {"transposed matrix", inverse, {"2／5", "-3／10", "-1／5", "2／5"}, "That is the transpose of the answer."},
        {"transposed point", image, {"-1", "0"}, "You used the transpose of the matrix."},
        {"ba for ab", Product(a, {"0", "1", "1", "0"}, true), {"3", "4", "1", "2"}, "That is BA; the question asks for AB."},
        {"ab for ba", Product(a, {"0", "1", "1", "0"}, false), {"2", "1", "4", "3"}, "That is AB; the question asks for BA."},
        {"no factor", inverse, {"4", "-2", "-3", "4"}, "You forgot the factor 1／(ad − bc)."},
        {"sign", image, {"0", "-2"}, "A sign is wrong."},
        {"rotation reversed", Rotation("30"), {"√3／2", "1／2", "-1／2", "√3／2"}, "That is the rotation the other way."},
        {"swapped", image, {"2", "0"}, "x and y are swapped."},
        {"two points order", TwoPoints(), {"7", "6", "-2", "-2"}, "The product is the wrong way round (the inverse goes on the right)."},
        {"other", image, {"1", "2"}, "Not right."},
        {"empty", image, {"0", ""}, "y is empty."},
        {"unreadable", image, {"1／0", "2"}, "x: “1／0” cannot be read as a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Exercise e = Made(c.question);
        // Both calls check the same typed texts. Language may change the message and nothing else:
        // the kind of mistake, right or wrong and the simplified form must agree.
        const Verdict japanese = Check(e, c.typed);
        const Verdict english = Check(e, c.typed, algebra::Language::English);
        EXPECT_EQ(english.message, c.english);
        EXPECT_EQ(english.mistake, japanese.mistake);
        EXPECT_EQ(english.right, japanese.right);
        EXPECT_EQ(english.simplified, japanese.simplified);
        // Naming Japanese outright must match the call without a language, which pins Japanese as
        // the default.
        EXPECT_EQ(Check(e, c.typed, algebra::Language::Japanese).message, japanese.message);
    }
}

// Every template's question and hints in English, over many seeds: no
// Japanese word left, the same numbers as the Japanese (the working ends in
// the same answer), the Japanese by default unchanged.
TEST(ExerciseEnglish, EveryTemplatesQuestionAndHintsAreEnglish) {
    EXPECT_EQ(Prompt(Made(PointImage({"1", "2", "3", "4"}, {"2", "-1"})), algebra::Language::English),
              "Find the image of the point P(2, -1) under A = (1, 2; 3, 4).");
    EXPECT_EQ(Prompt(Made(Product({"1", "2", "3", "4"}, {"0", "1", "1", "0"}, true)), algebra::Language::English),
              "For A = (1, 2; 3, 4) and B = (0, 1; 1, 0), find the product AB.");
    EXPECT_EQ(Prompt(Made(Reflection("2")), algebra::Language::English),
              "Find the matrix of the reflection in the line y = 2x.");
    const std::string two =
        PlainText(HintsOf(Made(TwoPoints()), algebra::Language::English).working);
    EXPECT_NE(two.find("The determinant of P is"), std::string::npos) << two;
    // The matrix being inverted is P, made of the two points. A leftover "of A" would put the
    // determinant under the name of the matrix the student is looking for.
    EXPECT_EQ(two.find("of A"), std::string::npos) << two;
    for (Template t : kTemplates)
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            SCOPED_TRACE(std::string(TemplateName(t)) + " " + std::to_string(seed));
            const Exercise e = Made(Draw(t, seed, 0));
            const std::string prompt = Prompt(e, algebra::Language::English);
            EXPECT_FALSE(HasJapanese(prompt)) << prompt;
            EXPECT_EQ(Prompt(e), Prompt(e, algebra::Language::Japanese));
            const Hints en = HintsOf(e, algebra::Language::English);
            const Hints ja = HintsOf(e);
            EXPECT_FALSE(HasJapanese(en.first)) << en.first;
            EXPECT_FALSE(HasJapanese(en.formula)) << en.formula;
            const std::string working = PlainText(en.working);
            EXPECT_FALSE(HasJapanese(working)) << working;
            // Equal step counts show that no step was dropped or added in translation, which
            // comparing the last result would not notice.
            EXPECT_EQ(en.working.steps.size(), ja.working.steps.size());
            // The same numbers: the last step's result is the same in both.
            EXPECT_EQ(LastResult(working), LastResult(PlainText(ja.working)));
        }
}

TEST(ExerciseCheck, OnlyTheClassicMistakesAreNamedAmongManyWrongAnswers) {
    // Every answer off by one in one entry is either a named classic mistake
    // that really is that mistake, or plainly «違います».
    const Exercise e = Made(PointImage({"1", "2", "3", "4"}, {"2", "-1"}));
    // Counts each wrong answer that gets any name at all, including names that the three
    // comparisons in the loop do not look for.
    int named = 0;
    for (int x = -6; x <= 6; ++x)
        for (int y = -6; y <= 6; ++y) {
            const Verdict v = Check(e, {std::to_string(x), std::to_string(y)});
            if (v.right) {
                // Within -6 to 6 the sum 10x+y is 2 just for x = 0, y = 2, so one comparison pins
                // both coordinates of the only right answer.
                EXPECT_EQ(x * 10 + y, 2);
                continue;
            }
            // The three named answers, worked out by hand from the image (0, 2): the transposed
            // matrix gives (-1, 0), the swap (2, 0) and the turned sign (0, -2).
            const bool transposed = x == -1 && y == 0, swapped = x == 2 && y == 0, sign = x == 0 && y == -2;
            named += v.mistake != Mistake::Wrong;
            EXPECT_EQ(v.mistake == Mistake::Transposed, transposed) << x << "," << y;
            EXPECT_EQ(v.mistake == Mistake::CoordinatesSwapped, swapped) << x << "," << y;
            EXPECT_EQ(v.mistake == Mistake::SignTurned, sign) << x << "," << y;
        }
    // Of the 169 pairs one is right and three are named. A fourth name, of whatever kind, would
    // make this count fail.
    EXPECT_EQ(named, 3);
}

TEST(ExerciseMake, UnsoundQuestionsAndAnswersThatAreNoKeypadTextAreRefused) {
    struct Case {
        const char* name;
        Question question;
        const char* why;
    };
    // 15° is an allowed angle, but its cosine (√6+√2)／4 is a sum of two roots and cannot be typed.
    // 7° fails earlier, at the rule that the angle is a multiple of 15°, so the two give different
    // reasons.
    Question rotation15 = Rotation("15");
    Question rotation7 = Rotation("7");
    Question collinear = TwoPoints();
    // (2, 2) is twice (1, 1), so the determinant of the points is 1·2-2·1 = 0.
    collinear.from[1] = {"2", "2"};
    Question vertical = Of(Template::LineImage, {"0", "1", "1", "0"});
    // The matrix swaps x and y and has an inverse, but it sends y = 1 to the vertical line x = 1,
    // which has no slope. The refusal thus comes from the image, not from the determinant.
    vertical.line = {"0", "1"};
    // The two eigenvalue rows fail for different reasons: λ²+1 = 0 has no real root, while λ²-2λ-1
    // = 0 has the real roots 1±√2, which are sums the keypad cannot enter.
    const std::vector<Case> cases = {
        {"singular_inverse", Of(Template::Inverse, {"1", "2", "2", "4"}), "逆行列がありません"},
        {"singular_preimage", [] { Question q = Preimage(); q.a = {"1", "1", "1", "1"}; return q; }(), "ひとつに決まりません"},
        {"collinear_points", collinear, "一直線上"},
        {"vertical_image", vertical, "y = px + q の形に書けません"},
        {"complex_eigenvalues", Of(Template::Eigenvalues, {"0", "-1", "1", "0"}), "実数になりません"},
        {"eigenvalue_one_plus_root2", Of(Template::Eigenvalues, {"1", "2", "1", "1"}), "キーパッドで打てる数になりません"},
        {"rotation_by_15", rotation15, "キーパッドで打てる数になりません"},
        {"rotation_by_7", rotation7, "15° の倍数"},
        {"untypable_text", Of(Template::Inverse, {"x", "0", "0", "1"}), "キーパッドで打てません"},
        {"empty_text", Of(Template::Inverse, {"", "0", "0", "1"}), "空です"},
        {"no_value", Of(Template::Inverse, {"1／0", "0", "0", "1"}), "正確な値になりません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = Make(c.question);
        // A refusal returns no exercise together with the reason in error; both halves are
        // checked.
        EXPECT_FALSE(m.exercise);
        EXPECT_NE(m.error.find(c.why), std::string::npos) << m.error;
    }
}

TEST(ExerciseHints, ThreeStepsFromWhatToComputeToTheWorkingThatEndsInTheAnswer) {
    const Exercise inverse = Made(Of(Template::Inverse, {"2", "1", "1", "1"}));
    const Hints h = HintsOf(inverse);
    EXPECT_NE(h.first.find("行列式"), std::string::npos);
    EXPECT_EQ(h.formula, "ad-bc = 2·1-1·1、A^(-1) = 1／(ad-bc)·(d, -b; -c, a)");
    EXPECT_EQ(h.working.title, "行列式と逆行列");
    EXPECT_NE(PlainText(h.working).find("よって　A^(-1) = (1, -1; -1, 2)"), std::string::npos)
        << PlainText(h.working);

    const Exercise image = Made(PointImage({"1", "2", "3", "4"}, {"2", "-1"}));
    // The formula puts the question's own numbers in place but leaves the sums undone, 1·2+2·(-1)
    // and 3·2+4·(-1), and a negative factor stands in brackets. The result (0, 2) first appears in
    // the working.
    EXPECT_EQ(HintsOf(image).formula, "(x′; y′) = (1, 2; 3, 4)(2; -1) = (1·2+2·(-1); 3·2+4·(-1))");
    EXPECT_NE(PlainText(HintsOf(image).working).find("P′(0, 2)"), std::string::npos);

    const std::string rotation = PlainText(HintsOf(Made(Rotation("60"))).working);
    EXPECT_NE(rotation.find("cos 60°"), std::string::npos) << rotation;
    EXPECT_NE(rotation.find("(1／2, -√3／2; √3／2, 1／2)"), std::string::npos) << rotation;

    // The product and the two points are worked under the question's names.
    const std::string product =
        PlainText(HintsOf(Made(Product({"1", "2", "3", "4"}, {"0", "1", "1", "0"}, false))).working);
    // BA is asked, so the working must write B first. Multiplying by B from the left swaps the
    // rows of A and gives (3, 4; 1, 2).
    EXPECT_NE(product.find("BA = (0, 1; 1, 0)(1, 2; 3, 4)"), std::string::npos) << product;
    EXPECT_NE(product.find("よって　BA = (3, 4; 1, 2)"), std::string::npos) << product;
    const std::string two = PlainText(HintsOf(Made(TwoPoints())).working);
    EXPECT_NE(two.find("P の行列式は　ad-bc = 1·0-2·1"), std::string::npos) << two;
    EXPECT_NE(two.find("よって　A = (1, 2; 3, 4)"), std::string::npos) << two;
    // The mirror of the check two lines up: the determinant belongs to P and must not be put under
    // the name A.
    EXPECT_EQ(two.find("A の行列式"), std::string::npos) << two;

    // Every drawn exercise has all three, and a working with steps.
    for (Template t : kTemplates)
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(std::string(TemplateName(t)) + " " + std::to_string(seed));
            const Hints x = HintsOf(Made(Draw(t, seed, 0)));
            EXPECT_FALSE(x.first.empty());
            EXPECT_FALSE(x.formula.empty());
            EXPECT_FALSE(x.working.steps.empty());
        }
}

TEST(ExerciseSets, DrawnAndFixedExercisesInOrderAndTheLimits) {
    ExerciseSet set;
    set.seed = 42;
    set.items.push_back({Template::Rotation, 3, std::nullopt});
    set.items.push_back({Template::Inverse, 1, Of(Template::Inverse, {"2", "1", "1", "1"})});
    set.items.push_back({Template::Eigenvalues, 2, std::nullopt});
    const MadeSet made = MakeSet(set);
    ASSERT_EQ(made.error, "");
    // Three rotations, one fixed inverse and two eigenvalue questions make six, in the order of
    // the items. The ASSERT guards the indexing up to 5 below.
    ASSERT_EQ(made.exercises.size(), 6u);
    // Index 3 follows the three rotations and must be the fixed question just as it was given,
    // untouched by the seed.
    EXPECT_EQ(made.exercises[3].question, *set.items[1].fixed);
    for (std::size_t i : {0, 1, 2}) EXPECT_EQ(made.exercises[i].question.kind, Template::Rotation);
    EXPECT_EQ(MakeSet(set).exercises[5].question, made.exercises[5].question);
    ExerciseSet other = set;
    other.seed = 43;
    bool differs = false;
    // Index 3 is left out because a fixed question does not depend on the seed. One difference
    // among the drawn ones is enough, as single draws may happen to coincide.
    for (std::size_t i : {0, 1, 2, 4, 5})
        differs |= !(MakeSet(other).exercises[i].question == made.exercises[i].question);
    EXPECT_TRUE(differs);

    struct Bad {
        const char* name;
        ExerciseSet set;
        const char* why;
    };
    // The limit of 30 holds for the sum as well as for one item: 20 and 20 are each within it, but
    // 40 is not. The seed 1000000000 is one above the largest allowed, 999999999. The position in
    // the last message counts from 1.
    const std::vector<Bad> bad = {
        {"ten_thousand", {1, {{Template::Rotation, 10000, std::nullopt}}}, "30 までです"},
        {"too_many_in_all", {1, {{Template::Rotation, 20, std::nullopt}, {Template::Inverse, 20, std::nullopt}}}, "30 までです"},
        {"none", {1, {}}, "ひとつもありません"},
        {"seed_too_big", {1000000000, {{Template::Rotation, 1, std::nullopt}}}, "シード"},
        {"singular_fixed", {1, {{Template::Inverse, 1, Of(Template::Inverse, {"1", "1", "1", "1"})}}}, "演習 1 番目: 行列式が 0"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        const MadeSet m = MakeSet(b.set);
        // A set is made whole or not at all: one bad item leaves the list empty, with no partial
        // set for the caller to use.
        EXPECT_TRUE(m.exercises.empty());
        EXPECT_NE(m.error.find(b.why), std::string::npos) << m.error;
    }
}

}  // namespace
