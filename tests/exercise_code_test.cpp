// The completion code: the same set and outcomes give the same code, a
// changed outcome, answer or seed another; the teacher's reading gives the
// outcomes back and refuses a code of another set or one mistyped. The hash
// is the program's own, Qt's SHA-256.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "exercise/exercise_set.h"

namespace {

using namespace exercise;

std::array<std::uint8_t, 32> Sha(std::string_view bytes) {
    const QByteArray h = QCryptographicHash::hash(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
    std::array<std::uint8_t, 32> out{};
    std::memcpy(out.data(), h.constData(), out.size());
    return out;
}

ExerciseSet Set(std::uint64_t seed) {
    ExerciseSet set;
    set.seed = seed;
    set.items.push_back({Template::PointImage, 4, std::nullopt});
    Question fixed;
    fixed.kind = Template::Inverse;
    fixed.a = {"2", "1", "1", "1"};
    set.items.push_back({Template::Inverse, 1, fixed});
    set.items.push_back({Template::Eigenvalues, 3, std::nullopt});
    return set;
}

std::vector<Outcome> Outcomes() {
    return {{true, 0}, {true, 1}, {false, 3}, {true, 0}, {true, 2}, {false, 0}, {true, 0}, {true, 3}};
}

TEST(CompletionCode, SameInputsSameCodeAndEveryChangeAnother) {
    const std::string code = CompletionCode(Set(7), Outcomes(), Sha);
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(code, CompletionCode(Set(7), Outcomes(), Sha));
    // 8 exercises: 24 bits of outcomes and a 40-bit tag, 13 digits in groups of 4.
    EXPECT_EQ(code.size(), 13u + 3u) << code;
    for (char c : code) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << code;

    std::set<std::string> codes{code};
    codes.insert(CompletionCode(Set(8), Outcomes(), Sha));  // another seed
    for (std::size_t i = 0; i < Outcomes().size(); ++i) {
        std::vector<Outcome> o = Outcomes();
        o[i].right = !o[i].right;  // another answer right or wrong
        codes.insert(CompletionCode(Set(7), o, Sha));
        o = Outcomes();
        o[i].hints = (o[i].hints + 1) % 4;  // another count of hints
        codes.insert(CompletionCode(Set(7), o, Sha));
    }
    ExerciseSet otherFixed = Set(7);
    otherFixed.items[1].fixed->a = {"3", "1", "2", "1"};  // another question, another answer
    codes.insert(CompletionCode(otherFixed, Outcomes(), Sha));
    EXPECT_EQ(codes.size(), 2 + 2 * Outcomes().size() + 1);
}

TEST(CompletionCode, TheTeachersReadingGivesTheResultBackAndRefusesOtherCodes) {
    const std::string code = CompletionCode(Set(7), Outcomes(), Sha);
    const CodeReading r = ReadCompletionCode(Set(7), code, Sha);
    ASSERT_TRUE(r.outcomes);
    EXPECT_EQ(*r.outcomes, Outcomes());
    EXPECT_EQ(r.right, 6);
    EXPECT_EQ(r.hints, 9);
    EXPECT_EQ(r.message, "8 のうち 6 正解、解き方 9 回");

    // As a teacher may type it: small letters, spaces, O for 0, no hyphens.
    std::string typed;
    for (char c : code) {
        if (c == '-') { typed += ' '; continue; }
        typed += c == '0' ? 'o' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(ReadCompletionCode(Set(7), typed, Sha).outcomes) << typed;

    // Another set's code, one digit mistyped, a code cut short, rubbish.
    std::vector<std::string> others = {CompletionCode(Set(8), Outcomes(), Sha), code.substr(0, code.size() - 1), "", "ZZZZ-ZZZZ-ZZZZ-Z", code + "0"};
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-') continue;
        std::string changed = code;
        changed[i] = code[i] == 'A' ? 'B' : 'A';
        others.push_back(changed);
    }
    for (const std::string& o : others) {
        const CodeReading bad = ReadCompletionCode(Set(7), o, Sha);
        EXPECT_FALSE(bad.outcomes) << o;
        EXPECT_EQ(bad.message, "この演習の完了コードではありません");
    }
}

TEST(CompletionCode, TheCanonicalBytesNameTheSetTheSeedTheExactAnswersAndTheOutcomes) {
    ExerciseSet set;
    set.seed = 5;
    Question q;
    q.kind = Template::Rotation;
    q.parameter = "60";
    set.items.push_back({Template::Rotation, 1, q});
    const MadeSet made = MakeSet(set);
    ASSERT_EQ(made.error, "");
    const std::string bytes = CanonicalBytes(set, made.exercises, {{true, 2}});
    EXPECT_NE(bytes.find("seed 5\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("answer 1／2|-√3／2|√3／2|1／2 right 1 hints 2\n"), std::string::npos) << bytes;
    // Outcomes that do not fit the set give no code.
    EXPECT_EQ(CompletionCode(set, {{true, 4}}, Sha), "");
    EXPECT_EQ(CompletionCode(set, {{true, 0}, {true, 0}}, Sha), "");
}

// The code is the set's and the answers', not the window's: an English
// window and a Japanese one give the same questions, the same bytes and the
// same code, and each reads the other's code to the same outcomes.
TEST(CompletionCode, TheSameInEitherLanguage) {
    const ExerciseSet set = Set(7);
    const MadeSet japanese = MakeSet(set, algebra::Language::Japanese);
    const MadeSet english = MakeSet(set, algebra::Language::English);
    ASSERT_TRUE(japanese.error.empty() && english.error.empty());
    ASSERT_EQ(english.exercises.size(), japanese.exercises.size());
    for (std::size_t i = 0; i < english.exercises.size(); ++i)
        EXPECT_EQ(english.exercises[i].question, japanese.exercises[i].question) << i;
    EXPECT_EQ(CanonicalBytes(set, english.exercises, Outcomes()),
              CanonicalBytes(set, japanese.exercises, Outcomes()));

    const std::string code = CompletionCode(set, Outcomes(), Sha);
    const CodeReading ja = ReadCompletionCode(set, code, Sha);
    const CodeReading en = ReadCompletionCode(set, code, Sha, algebra::Language::English);
    ASSERT_TRUE(ja.outcomes && en.outcomes);
    EXPECT_EQ(*en.outcomes, *ja.outcomes);
    EXPECT_EQ(*en.outcomes, Outcomes());
    EXPECT_EQ(ja.message, "8 のうち 6 正解、解き方 9 回");
    EXPECT_EQ(en.message, "6 of 8 right, 9 hints taken");
    EXPECT_EQ(ReadCompletionCode(Set(8), code, Sha, algebra::Language::English).message,
              "Not a completion code of this set");
}

}  // namespace
