#include "algebra/fact_text.h"

#include <cmath>
#include <cstdio>

#include "algebra/school_notation.h"

namespace facts {

std::string DecimalOrZero(Extended v) { return v == 0 ? "0" : DecimalText(v); }

std::string PlainDecimal(Extended v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5g", static_cast<double>(v));
    return buffer;
}

std::string Text(const Num& a) {
    if (a.x) return a.x->ToText();
    if (IsZero(a)) return "0";
    return DecimalText(a.v);
}

std::string Text(const Nested& a) {
    if (a.x) return a.x->ToText();
    if (std::fabs(a.v) <= kRelativeZero * a.mag) return "0";
    return DecimalText(a.v);
}

namespace {

// True when a number text is a sum at its top level («1+√(2+√3)», not
// «√(2+√3)» nor «(1+√5)／2»).
bool IsBareSum(const std::string& t) {
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++depth;
        if (t[i] == ')') --depth;
        if (depth == 0 && i > 0 && (t[i] == '+' || t[i] == '-')) return true;
    }
    return false;
}

// The text of a coefficient standing in front of a power, for a value
// without a minus in front (see LeadsWithMinus): «2», «1／2», «√3»,
// «(√2+√6)／4», «(1+√2)»; decimals without «≈»
// (the equation as a whole then says «≈»).
std::string CoefficientText(const Num& positive) {
    if (!positive.x) return PlainDecimal(positive.v);
    std::string t = positive.x->ToText();
    // A sum without a denominator is bracketed so that the power multiplies
    // all of it.
    if (IsBareSum(t)) t = "(" + t + ")";
    return t;
}

// True when no term of an exact number is positive (and it is not 0).
bool NoPositiveTerm(const ExactNumber& x) {
    for (const ExactNumber::Term& t : x.Terms()) {
        if (t.Coefficient > 0) return false;
    }
    return !x.IsZero();
}

// True when a coefficient is written with a minus in front of its power: a
// negative single term («-2x», «-√3／2x») or a sum without a positive term
// («-(1+√5)／2x»). A sum with a positive term keeps its signs inside its
// brackets, led by a positive term as the number is written («+(√5-1)／2x»,
// «+(√2-√6)y»).
bool LeadsWithMinus(const Num& c) {
    if (!c.x) return c.v < 0;
    return NoPositiveTerm(*c.x);
}

// b·i for a decimal b ≥ 0: «0.5i», and «i» for what shows as 1.
std::string ImaginaryDecimal(Extended b) {
    const std::string t = PlainDecimal(b);
    return t == "1" ? "i" : t + "i";
}

}  // namespace

// «2x^3-x+1», «x^2+2xy-y^2», with «0» for no terms at all.
std::string PolyText(const std::vector<PolyTerm>& terms) {
    std::string s;
    for (const PolyTerm& t : terms) {
        if (IsZero(t.Coefficient)) continue;
        const bool minus = LeadsWithMinus(t.Coefficient);
        const Num magnitude = minus ? -t.Coefficient : t.Coefficient;
        if (minus) {
            s += "-";
        } else if (!s.empty()) {
            s += "+";
        }
        if (!t.Power.empty() && Same(magnitude, Num(1))) {
            s += t.Power;
        } else {
            s += CoefficientText(magnitude) + t.Power;
        }
    }
    return s.empty() ? "0" : s;
}

bool AllExact(const std::vector<PolyTerm>& terms) {
    for (const PolyTerm& t : terms) {
        if (!t.Coefficient.x) return false;
    }
    return true;
}

// «y=…», «x=…» or «…=0», with «≈» in place of «=» when a coefficient is a
// decimal.
std::string Equation(const std::string& left, const std::vector<PolyTerm>& right) {
    return left + (AllExact(right) ? "=" : "≈") + PolyText(right);
}

// The slope of a line through the origin as a coefficient of x: «y=x»,
// «y=-2x», «y=0», «x=0», «y=(1+√5)／2x», «y≈0.30573x».
std::string LineText(const Num& dx, const Num& dy) {
    if (IsZero(dx)) return "x=0";
    return Equation("y", {{dy / dx, "x"}});
}

// The same for a slope that may hold a nested root.
std::string LineText(const Nested& slope) {
    if (!slope.x || slope.x->Q.IsZero()) {
        Num m(slope.x ? std::optional<ExactNumber>(slope.x->P) : std::nullopt, slope.v, slope.mag);
        return Equation("y", {{m, "x"}});
    }
    NestedNumber m = *slope.x;
    // A minus in front when no term is positive («y=-√(2+√3)x»,
    // «y=-(1+√(3+√2))／2x»).
    const bool minus = (m.P.IsZero() || NoPositiveTerm(m.P)) && NoPositiveTerm(m.Q);
    if (minus) {
        m.P = -m.P;
        m.Q = -m.Q;
    }
    std::string t = m.ToText();
    if (IsBareSum(t)) t = "(" + t + ")";
    return std::string("y=") + (minus ? "-" : "") + t + "x";
}

// A point «(1, -2)».
// Appended piece by piece: g++ 12 at -O3 takes «"(" + text» for an
// overlapping copy and refuses to build.
std::string PointText(const Num& x, const Num& y) {
    std::string s = "(";
    s += Text(x);
    s += ", ";
    s += Text(y);
    s += ")";
    return s;
}
// With roots too the board has whole coefficients: the equation, its first
// coefficient 1, multiplied through by the common denominator of every
// coefficient's terms, and the common whole factor of their numerators
// taken out («3x^2+2√3xy+y^2-4x+4√3y=0»). The first coefficient is that
// denominator over the factor, so it stays positive.
void WholeCoefficients(std::vector<PolyTerm>& terms) {
    // The rationals' own parts, read in place: numerator() and denominator()
    // would copy them.
    const auto top = [](const ExactNumber::Term& u) -> const BigInt& {
        return u.Coefficient.backend().data().numerator();
    };
    const auto bottom = [](const ExactNumber::Term& u) -> const BigInt& {
        return u.Coefficient.backend().data().denominator();
    };
    BigInt den = 1;
    for (const PolyTerm& t : terms) {
        for (const ExactNumber::Term& u : t.Coefficient.x->Terms()) {
            if (bottom(u) != 1 && bottom(u) != den) den = lcm(den, bottom(u));
        }
    }
    BigInt common = 0;
    for (const PolyTerm& t : terms) {
        for (const ExactNumber::Term& u : t.Coefficient.x->Terms()) {
            common = gcd(common, bottom(u) == den ? top(u) : BigInt(top(u) * (den / bottom(u))));
            if (common == 1) break;
        }
        if (common == 1) break;
    }
    if (common == 0 || common == den) return;
    // Dividing by the rational common／den scales each term in place.
    const ExactNumber divisor{BigRational(common, den)};
    const Extended factor = BigRational(den, common).convert_to<Extended>();
    for (PolyTerm& t : terms) {
        t.Coefficient.x = ExactNumber::Divide(*t.Coefficient.x, divisor);
        t.Coefficient.v *= factor;
    }
}

// An equation «…=0» as on the board: with rational coefficients, whole ones
// without a common factor, the first positive; otherwise the first
// coefficient 1, then whole coefficients where every one is exact.
void ScaleToBoard(std::vector<PolyTerm>& terms) {
    std::size_t first = 0;
    while (first < terms.size() && IsZero(terms[first].Coefficient)) ++first;
    bool rational = true;
    for (const PolyTerm& t : terms) {
        if (!t.Coefficient.x || !t.Coefficient.x->IsRational()) rational = false;
    }
    if (rational) {
        BigInt den = 1;
        BigInt common = 0;
        for (const PolyTerm& t : terms) den = lcm(den, denominator(t.Coefficient.x->Rational()));
        for (const PolyTerm& t : terms) {
            const BigRational q2 = t.Coefficient.x->Rational() * den;
            common = gcd(common, numerator(q2));
        }
        BigRational factor(den, common == 0 ? BigInt(1) : common);
        if (terms[first].Coefficient.x->Sign() < 0) factor = -factor;
        const Num scale(ExactNumber(factor), factor.convert_to<Extended>(), 1);
        for (PolyTerm& t : terms) t.Coefficient = t.Coefficient * scale;
    } else {
        const Num inverse = Num(1) / terms[first].Coefficient;
        for (PolyTerm& t : terms) t.Coefficient = t.Coefficient * inverse;
        if (AllExact(terms)) WholeCoefficients(terms);
    }
}

namespace {

std::string DecimalPair(const Num& re, Extended im) {
    const std::string real = IsZero(re) ? "" : PlainDecimal(re.v);
    return "≈" + real + "±" + ImaginaryDecimal(im);
}

}  // namespace

std::string ConjugatePair(const Num& re, const Num& im) {
    if (re.x && im.x) return ConjugatePairText(*re.x, NestedNumber{*im.x, ExactNumber(), ExactNumber()});
    return DecimalPair(re, std::fabs(im.v));
}

std::string ConjugateRoots(const Num& t, const Num& disc) {
    const Num re = t * (Num(1) / Num(2));
    if (re.x && disc.x) {
        if (const auto root = SquareRoot(-*disc.x)) {
            const ExactNumber half(BigRational(1, 2));
            return ConjugatePairText(*re.x, NestedNumber{root->P * half, root->Q * half, root->D});
        }
    }
    return DecimalPair(re, std::sqrt(-disc.v) / 2);
}

// a + c·i as the complex plane has it: «(√3+i)／2», «1+i», «≈0.9563+0.29237i».
std::string ComplexNumberText(const Num& a, const Num& c) {
    if (a.x && c.x) return ComplexText(*a.x, *c.x);
    if (IsZero(c)) return Text(a);
    std::string s = "≈";
    if (!IsZero(a)) s += PlainDecimal(a.v);
    if (Sign(c) < 0) {
        s += "-";
    } else if (!IsZero(a)) {
        s += "+";
    }
    return s + ImaginaryDecimal(std::fabs(c.v));
}

}  // namespace facts
