#pragma once
// The working (途中式) of each fact, as the class writes it under the
// answer: what stands before, the words that lead on, what stands after,
// and smaller steps inside a step. Every piece of mathematics is a
// math::Node, so that the typesetter can stack its fractions and draw its
// roots; PlainText gives it on lines for tests.
//
// The numbers are the facts' own (algebra/transform_facts.h): read from the
// same texts, carried by the same exact arithmetic, written in the same
// school notation. Where the exact form does not finish within the facts'
// time budget, the working is done in decimals and a step says so.
// Qt-free; never throws.
//
// For the rotation by 30° (Cos30, -Sin30, Sin30, Cos30) and the point
// (2, 1), PlainText(PointImageWorking(...)) is
//
//   点の像
//   行列は　A = (cos 30°, -sin 30°; sin 30°, cos 30°)=(√3／2, -1／2; 1／2, √3／2)
//   点 P(2, 1) が点 P′(x′, y′) に移るとすると　(x′; y′) = (√3／2, -1／2; 1／2, √3／2)(2; 1)
//   成分を計算すると　(x′; y′) = (√3／2·2-1／2·1; 1／2·2+√3／2·1)
//   整理すると　(x′; y′) = ((2√3-1)／2; (2+√3)／2)
//   よって、移る点は　P′((2√3-1)／2, (2+√3)／2)
//
// The first line writes the matrix as it was typed, an entry typed as the
// sine or cosine of an angle as «cos 30°», then its values; a matrix with
// no such entry, or in decimals, has no such line. After it, for the
// inverse of (2, 1; 1, 1)
//
//   行列式と逆行列
//   A の行列式は　ad-bc = 2·1-1·1
//   計算すると　ad-bc = 1
//   ≠ 0 だから逆行列があり　A^(-1) = 1／(ad-bc)·(d, -b; -c, a)
//   値を入れると　A^(-1) = 1／1·(1, -1; -1, 2)
//   よって　A^(-1) = (1, -1; -1, 2)
//
// The image of y=x^2 under the same matrix ends in
//
//   x, y は曲線の方程式を満たすから、代入すると　-x′+2y′=(x′-y′)^2
//   展開して整理すると　x′^2-2x′y′+y′^2+x′-2y′=0
//   x′, y′ を x, y に書きかえると、像の方程式は　x^2-2xy+y^2+x-2y=0
//
// Each working is also given in English, by the same steps with the same
// numbers, in the words of an English textbook: the point's working above
// reads
//
//   Image of a point
//   The matrix is　A = (cos 30°, -sin 30°; sin 30°, cos 30°)=(√3／2, -1／2; 1／2, √3／2)
//   Let P(2, 1) be mapped to P′(x′, y′).　(x′; y′) = (√3／2, -1／2; 1／2, √3／2)(2; 1)
//   Multiplying out:　(x′; y′) = (√3／2·2-1／2·1; 1／2·2+√3／2·1)
//   Simplifying:　(x′; y′) = ((2√3-1)／2; (2+√3)／2)
//   So the image is　P′((2√3-1)／2, (2+√3)／2)
//
// The fractions are stacked in both languages; only the plain text writes
// them with «／».

#include <array>
#include <string>
#include <vector>

#include "algebra/language.h"
#include "algebra/math_text.h"

struct WorkingStep {
    // What stands on the left of the step's «=», or nothing (an empty Row)
    // when the step is a line of its own: 「すなわち　λ^2-2λ-3=0」.
    math::Node before;
    // The words that lead on to it: 「整理すると」, 「≠ 0 だから逆行列があり」.
    std::string rule;
    // What stands after (or the whole line when before is empty).
    math::Node after;
    // Smaller steps that make this one, in order.
    std::vector<WorkingStep> substeps;
};

struct Working {
    // 「点の像」, 「行列の積」, 「行列式と逆行列」, 「曲線の像」, 「固有値と不変直線」.
    std::string title;
    // In the order the class writes them; the last step is the answer, the
    // same as the fact. Empty only when nothing at all could be worked.
    std::vector<WorkingStep> steps;
};

// Where the matrix (entries 11, 12, 21, 22 as typed) sends the point
// (pointTexts x, y); name «P», «Q», «R», or empty for a point without a
// name. The answer is the image PointImageText gives.
// Each working speaks `language` in its title and its words.
Working PointImageWorking(const std::array<std::string, 4>& matrixTexts,
                          const std::array<std::string, 2>& pointTexts, const std::string& name,
                          algebra::Language language = algebra::Language::Japanese);

// Where the tips of the unit vectors (1, 0) and (0, 1) go: the columns of
// the matrix, each worked as a point.
Working UnitVectorWorking(const std::array<std::string, 4>& matrixTexts,
                          algebra::Language language = algebra::Language::Japanese);

// The product of a chain: the first step A applied first, so that two steps
// give BA and three CBA, each product worked entry by entry as a sum of
// products; then the other order AB (ABC) where it gives another matrix.
// The answer is the product, as ChainFacts has it. Fewer than two steps
// give no steps.
Working ProductWorking(const std::vector<std::array<std::string, 4>>& steps,
                       algebra::Language language = algebra::Language::Japanese);

// ad − bc with the values put in, then the inverse by
// A⁻¹ = 1／(ad − bc)·(d, −b; −c, a), or why there is none.
Working InverseWorking(const std::array<std::string, 4>& matrixTexts,
                       algebra::Language language = algebra::Language::Japanese);

// The image of y = ax³ + bx² + cx + d (curveTexts a, b, c, d) under the
// matrix: through the inverse when ad − bc ≠ 0, ending in the equation the
// facts give; through a parameter t otherwise, ending in the line,
// half-line or point the facts give.
Working CurveImageWorking(const std::array<std::string, 4>& curveTexts,
                          const std::array<std::string, 4>& matrixTexts,
                          algebra::Language language = algebra::Language::Japanese);

// The characteristic equation solved, each eigenvalue's direction from
// (A − λE)(x; y) = 0, the invariant lines through the origin and the others
// (y = mx + n, n ≠ 0), and which lines are lines of fixed points. The last
// step is the invariant lines through the origin, as the facts give them.
Working EigenWorking(const std::array<std::string, 4>& matrixTexts,
                     algebra::Language language = algebra::Language::Japanese);

// The matrices of a transformation on one line, as the working writes
// them (the same exact numbers and notation, decimals past the budget):
// one matrix as «行列　A = (a, b; c, d)», the steps of a chain, the first
// applied first, as «行列　(…)　のあとに　(…)». Nothing for no step. In
// English «Matrix A = (a, b; c, d)» and «Matrices (…) then (…)».
math::Node MatrixLine(const std::vector<std::array<std::string, 4>>& steps,
                      algebra::Language language = algebra::Language::Japanese);

// The title, then one line per step, a substep two spaces further in:
// «rule　before = after», without the parts a step does not have.
std::string PlainText(const Working& working);
