#pragma once
// A set of exercises for a class: templates with their count, drawn from
// one seed, and fixed exercises a teacher wrote, in the order given. Every
// tablet that has the same set makes the same questions.
//
// At the end a student's tablet shows a completion code: the outcome of
// each exercise (answered right or not, hints taken) and a tag, the first
// 40 bits of the SHA-256 of the canonical bytes (the set, its seed, each
// answer's exact canonical form, the outcomes). The teacher's program,
// given the same set, reads the outcomes back and recomputes the tag; a
// code that was typed wrong, or made for another set, is not a code of
// this set. The hash is passed in (the program's QCryptographicHash), so
// that this part stays free of Qt and of any hand-made hash.
//
// Plain C++, no Qt; never throws.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise.h"

namespace exercise {

// Enough for a lesson's practice and for a code that is still short to
// read out (the outcomes take 3 bits an exercise).
inline constexpr std::size_t kMaxExercises = 30;
// Nine digits: easy to type and exact in every JSON reader, JavaScript's too.
inline constexpr std::uint64_t kMaxSeed = 999'999'999;

struct SetItem {
    Template kind = Template::PointImage;
    // How many are drawn from the seed (1 to kMaxExercises); 1 for a fixed one.
    std::size_t count = 1;
    // A teacher's own exercise instead of drawn ones.
    std::optional<Question> fixed;
    bool operator==(const SetItem&) const = default;
};

struct ExerciseSet {
    std::uint64_t seed = 0;
    std::vector<SetItem> items;
    bool operator==(const ExerciseSet&) const = default;
};

struct MadeSet {
    std::vector<Exercise> exercises;
    // Empty when the set is good; else the place and the fault, in Japanese:
    // «演習 2 番目: 行列式が 0 なので、逆行列がありません».
    std::string error;
};
// Checks the set (the limits, each fixed exercise sound with a keypad
// answer) and makes its exercises; a refused set makes none. The set's own
// limits are told in `language`; a fixed exercise's fault in Japanese.
MadeSet MakeSet(const ExerciseSet& set, algebra::Language language = algebra::Language::Japanese);

// What became of one exercise.
struct Outcome {
    bool right = false;
    int hints = 0;  // 0 to kHintCount
    bool operator==(const Outcome&) const = default;
};

using Sha256 = std::function<std::array<std::uint8_t, 32>(std::string_view)>;

// The bytes the code is derived from: the set, its seed, each exercise's
// question and the canonical form of its exact answer, and the outcomes
// (one per exercise). The same on every build.
std::string CanonicalBytes(const ExerciseSet& set, const std::vector<Exercise>& exercises,
                           const std::vector<Outcome>& outcomes);

// The completion code, in groups of four of the digits and capitals of
// Crockford's base 32 («7K2Q-…»); empty for a refused set or outcomes that
// do not fit it.
std::string CompletionCode(const ExerciseSet& set, const std::vector<Outcome>& outcomes,
                           const Sha256& sha256);

struct CodeReading {
    // The outcomes the code stands for; nullopt when it is no code of this set.
    std::optional<std::vector<Outcome>> outcomes;
    int right = 0;
    int hints = 0;
    // «10 のうち 7 正解、解き方 3 回» or «この演習の完了コードではありません».
    std::string message;
};
// Reads a code typed by the teacher: case, spaces and hyphens do not
// matter, and O, I and L are read as 0, 1 and 1. The message in
// `language`: «7 of 10 right, 3 hints taken»; the code itself, and what it
// stands for, are the same in every language.
CodeReading ReadCompletionCode(const ExerciseSet& set, std::string_view code,
                               const Sha256& sha256, algebra::Language language = algebra::Language::Japanese);

}  // namespace exercise
