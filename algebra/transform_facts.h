#pragma once
// What a teacher asks about the matrix on the board, answered from the texts
// that were typed: the determinant and what it means, the kind of the
// transformation, its real eigenvalues and invariant lines through the
// origin, the inverse and the image of the curve y=ax^3+bx^2+cx+d. Numbers
// are written exactly in school notation («√3／2», «(1-√5)／2») wherever
// the entry texts allow it, and as a decimal after «≈» otherwise.
//
// Qt-free; the window shows SummaryLine() in its facts line and Details()
// in the details view.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "algebra/exact_number.h"
#include "algebra/language.h"

// A line through the origin that the transformation maps onto itself.
struct InvariantLine {
    // A direction of the line for drawing (not normalised, never (0, 0)).
    double dx = 0;
    double dy = 0;
    // The line as the class writes it: «y=x», «y=-2x», «y=0», «x=0»,
    // «y=(1+√5)／2x», «y≈0.30573x».
    std::string Equation;
    // The eigenvalue that belongs to this direction, as text.
    std::string Eigenvalue;
};

struct TransformFacts {
    // 行列式 as a number text: «-1», «√3／2», «≈1.8566».
    std::string Determinant;
    // What it means: 「面積は 2 倍、向きはそのまま」, 「面積は 1 倍、向きは裏返る」,
    // 「平面は直線（または点）につぶれる」.
    std::string DeterminantMeaning;
    // 種類, the first name that applies, or empty when no name applies:
    // 「零変換」, 「恒等変換」, 「原点を中心とする 2 倍の拡大・縮小」,
    // 「原点に関する対称移動」 (-E), 「原点のまわりの 180° 回転、2 倍」 (-2E),
    // 「原点のまわりの 30° 回転」, 「原点のまわりの 45° 回転、√2 倍」,
    // 「直線 y=x に関する対称移動」 (only the true reflection, a symmetric
    // matrix), 「直線 y=x への正射影」, 「平面全体を直線 y=2x 上に移す」.
    std::string Kind;
    // The real eigenvalues, largest first: «1, -1», «1（重解）»,
    // «(1+√5)／2, (1-√5)／2», or 「実数の固有値なし」. The zero matrix has
    // «0（重解）».
    std::string Eigenvalues;
    // The eigenvalues on the complex plane when there is no real one: the
    // conjugate pair «(√3±i)／2», «1±√2i», «±i», «≈0.5±0.86603i»; empty
    // when the eigenvalues are real. The details give it after
    // 「実数の固有値なし」.
    std::string ComplexEigenvalues;
    // For a matrix (a, -c; c, a) other than O and E, what it does on the
    // complex plane: «z に (√3+i)／2 をかける», «z に 1+i をかける»,
    // «z に -2 をかける»; empty otherwise.
    std::string ComplexPlane;
    // One line per real eigen-direction, in the order of the eigenvalues.
    // Empty when there is no real eigenvalue and when every line through the
    // origin is invariant (see AllLinesInvariant).
    std::vector<InvariantLine> Lines;
    // True for kE, including the zero matrix and E: every line through the
    // origin is invariant (text 「原点を通るすべての直線」); Lines is empty then.
    bool AllLinesInvariant = false;
    // The invariant lines as one text: «y=x, y=-x», 「原点を通るすべての直線」,
    // or 「なし」 when there is no real eigenvalue.
    std::string InvariantLinesText;
    // 逆行列 entries 11, 12, 21, 22 as number texts; empty when det = 0.
    std::optional<std::array<std::string, 4>> Inverse;
    // 曲線の像: «y=3x+3», «y^2+x=0», «x=2», or for det = 0 the set, such as
    // 「直線 y=2x」, 「半直線 y=x（x≥-1）」, 「点 (0, 0)」.
    std::string CurveImage;
    // The language every text above is written in; SummaryLine and Details
    // speak it too. In English the words are an English textbook's («rotation
    // about the origin by 30°», «area scale factor 2, orientation reversed»,
    // «no real eigenvalues», «the half-line y=x (x≥-1)»); the numbers and
    // equations are written exactly as in Japanese.
    algebra::Language Lang = algebra::Language::Japanese;

    // 行列式, 種類 and 固有値／不変直線 on one line, for the facts line:
    // 「行列式 -1（面積は 1 倍、向きは裏返る）　直線 y=x に関する対称移動　固有値 1, -1／不変直線 y=x, y=-x」,
    // in English «Determinant -1 (area scale factor 1, orientation reversed);
    // reflection in the line y=x; eigenvalues 1, -1; invariant lines y=x, y=-x».
    std::string SummaryLine() const;
    // Everything, one fact per line, for the details view (selectable text
    // that can be copied into a worksheet).
    std::string Details() const;
};

// The facts from the committed label texts: curveTexts are the coefficients
// a, b, c, d of y=ax^3+bx^2+cx+d, matrixTexts the entries 11, 12, 21, 22.
// Any text is accepted; a text that does not evaluate counts as 0, just as
// its commit stores 0. Never throws. Each fact is computed within a time
// budget of 5 ms; a fact whose exact form does not finish in time is given
// as a decimal instead. The texts are written in `language`; the numbers in
// them do not depend on it.
TransformFacts ComputeTransformFacts(const std::array<std::string, 4>& curveTexts,
                                     const std::array<std::string, 4>& matrixTexts,
                                     algebra::Language language = algebra::Language::Japanese);

// The same facts computed from the evaluator's decimal values only, every
// number written as a decimal: the reference that the exact facts are
// checked against.
TransformFacts ComputeTransformFactsInDecimals(
    const std::array<std::string, 4>& curveTexts, const std::array<std::string, 4>& matrixTexts,
    algebra::Language language = algebra::Language::Japanese);

// A matrix entry that is not an entry text but was computed (a chain's
// product): its exact value when known, its extended value, and the size of
// what that value was computed from (a decimal within 2^-48 of it counts as 0).
struct ComputedEntry {
    std::optional<ExactNumber> Exact;
    long double Value = 0;
    long double Magnitude = 0;
};

// The same facts for a matrix given by computed entries 11, 12, 21, 22.
TransformFacts ComputeTransformFactsOfEntries(
    const std::array<std::string, 4>& curveTexts, const std::array<ComputedEntry, 4>& matrix,
    algebra::Language language = algebra::Language::Japanese);
