#pragma once
// How the facts write their numbers, lines, points and equations: exact
// numbers in school notation (algebra/school_notation.h), decimals after
// «≈», equations in the style of the curve's equation display.

#include <string>
#include <vector>

#include "algebra/fact_number.h"

namespace facts {

// «0» for 0, else a decimal after «≈».
std::string DecimalOrZero(Extended v);
// A decimal without «≈» (the text as a whole says it): «0.86603».
std::string PlainDecimal(Extended v);

// A number: «√3／2», «(1-√5)／2», «≈1.8566».
std::string Text(const Num& a);
std::string Text(const Nested& a);

// One term of an equation: a coefficient and its power of x and y.
struct PolyTerm {
    Num Coefficient;
    std::string Power;  // «x^3», «x^2y», «y», or empty for the constant
};

// «2x^3-x+1», «x^2+2xy-y^2», with «0» for no terms at all.
std::string PolyText(const std::vector<PolyTerm>& terms);
// True when every coefficient is exact.
bool AllExact(const std::vector<PolyTerm>& terms);
// «y=…», «x=…» or «…=0», with «≈» in place of «=» when a coefficient is a
// decimal.
std::string Equation(const std::string& left, const std::vector<PolyTerm>& right);
// Exact coefficients, the first 1, scaled to whole ones as on the board.
void WholeCoefficients(std::vector<PolyTerm>& terms);
// The terms of an equation «…=0», not all 0, scaled as on the board: whole
// coefficients without a common factor, the first positive, when every
// coefficient is rational; otherwise the first coefficient 1, then
// WholeCoefficients when all are exact. The curve's image and its working
// both scale through this.
void ScaleToBoard(std::vector<PolyTerm>& terms);

// The line through the origin in the direction (dx, dy): «y=x», «y=-2x»,
// «y=0», «x=0», «y=(1+√5)／2x», «y≈0.30573x».
std::string LineText(const Num& dx, const Num& dy);
// The line y = slope·x for a slope that may hold a nested root.
std::string LineText(const Nested& slope);
// A point «(1, -2)».
std::string PointText(const Num& x, const Num& y);

// re ± im·i for an im > 0: «(√3±i)／2», «1±√2i», or «≈0.5±0.86603i».
std::string ConjugatePair(const Num& re, const Num& im);
// The roots t／2 ± √(-D)／2·i of λ² - tλ + det with discriminant D < 0,
// written as ConjugatePair does.
std::string ConjugateRoots(const Num& t, const Num& disc);
// a + c·i as the complex plane has it: «(√3+i)／2», «1+i», «≈0.9563+0.29237i».
std::string ComplexNumberText(const Num& a, const Num& c);

}  // namespace facts
