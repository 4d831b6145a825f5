#pragma once
// The text of the curve's equation, y = ax^3 + bx^2 + cx + d, in caret
// notation: «y=2x^3-3x^2+1／2x+5».

#include <array>
#include <string>

// keisu: the stored coefficients a, b, c, d. texts: the captions of their
// value labels, the texts the coefficients were entered with. Which terms
// appear, and where a "+" goes, is decided on the values (compared exactly,
// -0 counting as 0); a written coefficient is its label's text, except that
// a coefficient of x^3, x^2 or x equal to 1 or -1 is written by its sign alone.
//
// Two mends keep the formula honest when a label's text cannot stand in
// front of its power as it is:
// - A text whose leading sign disagrees with its value (a minus after the
//   bar, or two minus signs) is written in a normalised form of the same
//   value with the sign in front: «3／-4» as «-3／4», «-3／-4» as «3／4»,
//   «--3» as «3», «-√2／-2» as «√2／2». The form is the text with its minus
//   signs taken out and, for a value below 0, one put in front; should that
//   not evaluate to the stored value, the value's shortest decimal text is
//   written instead. Texts whose sign is already in front are written
//   exactly as typed.
// - An empty text is written as the value's shortest decimal text
//   (FloatToStr), so that no power stands alone and «y=» cannot appear.
std::string SikiHyojiText(const std::array<float, 4>& keisu,
                          const std::array<std::string, 4>& texts);
