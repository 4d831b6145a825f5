#pragma once
// The school notation of exact numbers, as a teacher writes them on the
// board: one positive common denominator, whole coefficients in front of
// the roots («(2√3-1)／2»), a sum led by a positive term when it has one
// («√3-√2», not «-√2+√3»), and complex numbers with their imaginary unit
// after the coefficient («1+√2i», «(√3+i)／2»).
//
// ExactNumber::ToText and NestedNumber::ToText write through the same rules;
// the two functions here write the complex numbers of the facts.

#include <string>

#include "algebra/exact_number.h"

// re + im·i: «(√3+i)／2», «1+i», «-1+√3i», «i», «-2i», «(√2+√6+(√6-√2)i)／4».
// The real part comes first, as in a+bi; for im = 0 the text of re.
std::string ComplexText(const ExactNumber& re, const ExactNumber& im);

// The conjugate pair re ± im·i for an im > 0 that may hold a nested root:
// «(√3±i)／2», «1±√2i», «±i», «±√3i／2», «(1±√(4√3-3)i)／2».
std::string ConjugatePairText(const ExactNumber& re, const NestedNumber& im);
