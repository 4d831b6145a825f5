#pragma once
// The matrices a teacher names instead of typing them entry by entry: 「原点の
// まわりの 30° 回転」, 「直線 y = 2x に関する対称移動」, 「x 軸方向に 3 倍」 ...
// For a kind and its parameter (a keypad text, as typed on the keypad), the
// four entries 11, 12, 21, 22 as keypad texts: texts the keypad types, whose
// exact value is the matrix's entry, each in its simplest form («-3／5»,
// «√3／2», «2»). A parameter that gives no such matrix is refused with the
// reason in the window's language (Japanese unless asked for English); an
// entry is never written as a decimal, in either language.
// The names and reasons in English are an English textbook's: «Rotation
// about the origin by θ», «Reflection in the line y = mx».
//
//   rotation by θ (θ in whole degrees, −360 to 360): (Cos θ, -Sin θ; Sin θ, Cos θ)
//       as the keypad writes them, «Cos30», «-Sin30»; a negative θ turns the
//       signs instead (θ = −30: Cos30, Sin30; -Sin30, Cos30); at a multiple
//       of 90° the entries are the whole numbers they are (90°: 0, -1; 1, 0);
//   reflection in y = mx: (1−m², 2m; 2m, m²−1)／(1+m²); in the x axis, the
//       y axis and y = x without a parameter;
//   scaling by k along the x axis (k, 0; 0, 1), along the y axis (1, 0; 0, k);
//   enlargement by k from the origin (k, 0; 0, k);
//   shear along the x axis (1, k; 0, 1), along the y axis (1, 0; k, 1);
//   orthogonal projection onto y = mx: (1, m; m, m²)／(1+m²).
//
// Where an entry is k itself, k is written in its simplest form when it has
// one the keypad types («2／4» gives «1／2», «Cos60» gives «1／2»), and as
// typed otherwise («Cos20», «Sin15»). Where m is computed with, m needs an
// exact value, and each entry must be a single term: m = Sin15 gives entries
// that are sums of roots, which no keypad text is, and is refused.
//
// Plain C++, no Qt.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/exact_number.h"
#include "algebra/language.h"

namespace named {

enum class Kind {
    Rotation,
    Reflection,
    ReflectionInXAxis,
    ReflectionInYAxis,
    ReflectionInYEqualsX,
    ScaleX,
    ScaleY,
    Enlargement,
    ShearX,
    ShearY,
    Projection,
};

// What the window shows of a kind.
struct KindInfo {
    Kind Id;
    // The name as a textbook has it, the parameter's letter in it:
    // 「原点のまわりの θ 回転」, 「x 軸に関する対称移動」.
    const char* Name;
    // The parameter's letter («θ», «m», «k»), or nullptr for a kind without one.
    const char* Parameter;
    // What stands after the parameter's value: «°» for the angle, else empty.
    const char* Unit;
};

// Every kind, in the order a menu lists them, named in `language`. The
// parameter's letter and unit are the same in both languages.
const std::vector<KindInfo>& Kinds(algebra::Language language = algebra::Language::Japanese);
const KindInfo& InfoOf(Kind kind, algebra::Language language = algebra::Language::Japanese);

struct NamedMatrix {
    // Entries 11, 12, 21, 22; meaningful only when Why is empty.
    std::array<std::string, 4> Texts;
    // Why there is no matrix, in the language asked for; empty when there is one.
    std::string Why;
    bool Ok() const { return Why.empty(); }
};

// The matrix of a kind for a parameter text (ignored by a kind without a
// parameter). Never throws; any text is accepted and refused with a reason
// where it gives no matrix (empty, not a keypad text, not a number, an angle
// that is not a whole number of degrees, an entry past the keypad's reach).
// The language chooses the reason's words only: the texts are the same.
NamedMatrix MatrixOf(Kind kind, std::string_view parameter,
                     algebra::Language language = algebra::Language::Japanese);

// The keypad text of an exact number: its school notation when that is one
// term («-3／5», «√3／2», «-2√3», «0»), the keypad types it (at most the keys
// a lesson may hold) and it reads back to the same exact value and to a
// single that is 0 only when the number is; nothing otherwise («(√6+√2)／4»,
// a value that overflows or vanishes in a single).
std::optional<std::string> KeypadText(const ExactNumber& value);

}  // namespace named
