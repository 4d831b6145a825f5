#pragma once
// Exercises: a question made from a template and a seed (or written by a
// teacher), its exact answer, the check of an answer typed on the keypad,
// and three hints that end in the working.
//
// Every number of a question is a keypad text; the answer is computed from
// those texts by the exact algebra (algebra/exact_number.h) and kept as
// ExactNumbers, never as decimals. An answer is right when each entry has
// the exact value, whatever its form: «√8» and «2√2», «Cos60» and «1／2»,
// «2／4» and «1／2» are the same answer. A wrong answer that is one of the
// classic mistakes of the class is named; any other is «違います».
//
// For A = (1, 2; 3, 4) and the point (2, -1) the question (PointImage) is
//   「行列 A = (1, 2; 3, 4) で、点 (2, -1) はどんな点に移りますか。」
// the answer (0, 2); (2, 0) is named «x 座標と y 座標が入れかわっています»,
// and (-2, 4), A's transpose applied, «行列の行と列を取りちがえて計算しています».
//
// Plain C++, no Qt; never throws.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/exact_number.h"
#include "algebra/language.h"
#include "algebra/working.h"

namespace exercise {

enum class Template {
    PointImage,     // the image of a point under a given matrix
    PointPreimage,  // the point that a given matrix sends to a given point
    Rotation,       // the matrix of the rotation by θ about the origin
    Reflection,     // the matrix of the reflection in y = mx
    Scaling,        // the matrix of a scaling (along x, along y, from the origin)
    TwoPoints,      // the matrix that sends two given points to two given points
    Inverse,        // the inverse of a given matrix
    Product,        // the product of two given matrices in a given order
    LineImage,      // the image of the line y = px + q under a given matrix
    Eigenvalues,    // the eigenvalues of a given matrix
};
inline constexpr std::array<Template, 10> kTemplates = {
    Template::PointImage, Template::PointPreimage, Template::Rotation, Template::Reflection,
    Template::Scaling,    Template::TwoPoints,     Template::Inverse,  Template::Product,
    Template::LineImage,  Template::Eigenvalues};

// The name in lesson files: "point-image", "point-preimage", "rotation",
// "reflection", "scaling", "two-points", "inverse", "product", "line-image",
// "eigenvalues".
std::string_view TemplateName(Template t);
std::optional<Template> TemplateNamed(std::string_view name);

enum class Scale { AlongX, AlongY, FromOrigin };
// "x", "y", "origin".
std::string_view ScaleName(Scale s);
std::optional<Scale> ScaleNamed(std::string_view name);

using MatrixTexts = std::array<std::string, 4>;  // keypad texts, row by row
using PointTexts = std::array<std::string, 2>;   // x, y

// What a question gives, as keypad texts. Each template reads only its own
// fields (the rest keep their defaults):
//   PointImage     a, from[0]            PointPreimage  a, to[0]
//   Rotation       parameter (θ in degrees)
//   Reflection     parameter (m of y = mx)
//   Scaling        scale, parameter (k)
//   TwoPoints      from[0], from[1], to[0], to[1]
//   Inverse        a                     Eigenvalues    a
//   Product        a, b, productAB (AB asked, else BA)
//   LineImage      a, line (p, q of y = px + q)
struct Question {
    Template kind = Template::PointImage;
    MatrixTexts a{"1", "0", "0", "1"};
    MatrixTexts b{"1", "0", "0", "1"};
    bool productAB = true;
    std::array<PointTexts, 2> from{{{"0", "0"}, {"0", "0"}}};
    std::array<PointTexts, 2> to{{{"0", "0"}, {"0", "0"}}};
    PointTexts line{"0", "0"};
    std::string parameter = "0";
    Scale scale = Scale::AlongX;
    bool operator==(const Question&) const = default;
};

// What the answer is made of: a point (x, y), a matrix (a, b, c, d row by
// row), a line (p, q of y = px + q), or the two eigenvalues in any order
// (a double one typed twice).
enum class Shape { Point, Matrix, Line, Eigenvalues };
Shape ShapeOf(Template t);
// The names of the answer's entries: «x», «y»; «a», «b», «c», «d»;
// «p», «q»; «λ₁», «λ₂».
std::vector<std::string> EntryNames(Shape s);

struct Exercise {
    Question question;
    Shape shape = Shape::Point;
    // The exact answer, one number per entry (eigenvalues from the smaller).
    std::vector<ExactNumber> answer;
    // The answer's entries in school notation, each a keypad text that
    // reads back as the exact value: «1／2», «-√3／2», «2√2».
    std::vector<std::string> AnswerTexts() const;
};

struct Made {
    std::optional<Exercise> exercise;
    // Why a question was refused, in Japanese, when it was.
    std::string error;
};
// Checks a question and computes its answer. Refused: a text the keypad
// cannot type or that has no exact value, an unsound question (a singular
// matrix where an inverse is needed, two points in line with the origin,
// a line whose image is no line y = px + q, complex eigenvalues), and an
// answer that is no keypad text (an eigenvalue 1+√2, the rotation by 15°).
Made Make(const Question& question);

// A question of the template drawn from the seed; index tells the
// exercises of one set apart. The same on every build: the generator is
// std::mt19937_64 stepped by hand, its raw outputs reduced by our own
// modulo. Always sound, and its answer is always a keypad text.
Question Draw(Template t, std::uint64_t seed, std::uint64_t index);

// The question as the student reads it, in `language`: «Find the image of
// the point P(2, -1) under A = (1, 2; 3, 4).»
std::string Prompt(const Exercise& e, algebra::Language language = algebra::Language::Japanese);
// The matrix the views show while the question is open (the question's
// matrix; the identity where the question asks for the matrix).
MatrixTexts ShownMatrix(const Exercise& e);
// The answer written out: «(0, 2)», «(1, 0; 0, -1)», «y = 2x+1»,
// «λ = -1, 3».
std::string AnswerText(const Exercise& e, const std::vector<std::string>& entries);


// The line y = px + q written out: «y = 2x+1», «y = (1／2)x-3», «y = -x», «y = 4».
std::string LineEquation(const std::string& p, const std::string& q);

enum class Mistake {
    None,                       // right
    Empty,                      // an entry left empty
    Unreadable,                 // an entry the keypad's evaluation cannot read exactly
    Transposed,                 // the matrix transposed (or the transpose used)
    OrderSwapped,               // BA for AB
    InverseWithoutDeterminant,  // the inverse without 1／(ad − bc)
    RotationReversed,           // the rotation the wrong way
    CoordinatesSwapped,         // x and y of the point swapped
    SignTurned,                 // a sign turned
    Wrong,                      // anything else: «違います»
};

// The message of a verdict in `language`: «正解です», the mistake named
// («That is the transpose of the answer.»), or «違います» («Not right.»).
std::string MessageOf(const Exercise& e, Mistake m, algebra::Language language = algebra::Language::Japanese);

struct Verdict {
    bool right = false;
    Mistake mistake = Mistake::Wrong;
    // «正解です», the mistake named, or «違います».
    std::string message;
    // When right and typed otherwise than simplified: the simplified form
    // («(1／2, 2√2)»), to show beside it; empty otherwise.
    std::string simplified;
};
// Checks an answer typed entry by entry (as many texts as EntryNames of the
// shape). Takes well under a millisecond. The verdict is the same in every
// language; only its message is in `language`.
Verdict Check(const Exercise& e, const std::vector<std::string>& typed, algebra::Language language = algebra::Language::Japanese);

struct Hints {
    // What to compute first.
    std::string first;
    // The formula with the question's numbers put in.
    std::string formula;
    // The working in full (algebra/working.h).
    Working working;
};
inline constexpr int kHintCount = 3;
Hints HintsOf(const Exercise& e, algebra::Language language = algebra::Language::Japanese);

}  // namespace exercise
