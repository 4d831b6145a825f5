#include "algebra/school_notation.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace {

using Term = ExactNumber::Term;

std::string IntegerText(const BigInt& n) { return n.str(); }

// The length of a text as a reader sees it: characters, not bytes.
std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

// One term of a numerator over the common denominator: a whole coefficient,
// then a bracketed sum standing as a factor, a square root, a nested root
// and the imaginary unit, each where present: «3», «2√3», «√(2+√3)»,
// «(√6-√2)i», «√2i».
struct Item {
    BigInt Coefficient;  // signed, never 0
    BigInt Radicand = 1;  // square-free; 1 for none
    std::string Group;    // «(√6-√2)», or empty
    std::string Nested;   // «√(3+4√3-2√2)», or empty
    bool Imaginary = false;
};

// The item without its sign; a coefficient 1 is written only when nothing
// else stands there.
std::string Magnitude(const Item& t) {
    const BigInt k = abs(t.Coefficient);
    const bool bare = t.Radicand == 1 && t.Group.empty() && t.Nested.empty() && !t.Imaginary;
    std::string s;
    if (k != 1 || bare) s = IntegerText(k);
    s += t.Group;
    if (t.Radicand != 1) s += "√" + IntegerText(t.Radicand);
    s += t.Nested;
    if (t.Imaginary) s += "i";
    return s;
}

bool AnyPositive(const std::vector<Item>& items) {
    for (const Item& t : items) {
        if (t.Coefficient > 0) return true;
    }
    return false;
}

// A sum as the board has it: the positive terms first and then the negative
// ones, each group in the order given (rational part first, then by
// increasing radicand): «√3-√2», «2√3-1», «1+√2-√3»; «-1-√5» when no term is
// positive.
std::string Join(const std::vector<Item>& items) {
    std::string s;
    for (const bool negatives : {false, true}) {
        for (const Item& t : items) {
            if ((t.Coefficient < 0) != negatives) continue;
            if (negatives) {
                s += "-";
            } else if (!s.empty()) {
                s += "+";
            }
            s += Magnitude(t);
        }
    }
    return s;
}

// The least positive n that makes every coefficient of x whole, together
// with n.
BigInt CommonDenominator(const ExactNumber& x, BigInt n = 1) {
    for (const Term& t : x.Terms()) n = lcm(n, denominator(t.Coefficient));
    return n;
}

// The terms of x·n as items, for an n that makes them whole.
std::vector<Item> Numerators(const ExactNumber& x, const BigInt& n) {
    std::vector<Item> items;
    for (const Term& t : x.Terms()) {
        Item item;
        item.Coefficient = numerator(t.Coefficient) * (n / denominator(t.Coefficient));
        item.Radicand = t.Radicand;
        items.push_back(std::move(item));
    }
    return items;
}

// A sum of several items standing as one factor: «(√6-√2)», its minus in
// front when no term is positive.
Item Grouped(std::vector<Item> items, bool imaginary) {
    Item g;
    g.Coefficient = 1;
    if (!AnyPositive(items)) {
        g.Coefficient = -1;
        for (Item& t : items) t.Coefficient = -t.Coefficient;
    }
    g.Group = "(" + Join(items) + ")";
    g.Imaginary = imaginary;
    return g;
}

// A nested root Q·√D as one item, for a NestedNumber in the normal form
// (NestedNumber::Reduced: D with whole coefficients without a common square
// factor); Q over the common denominator n gives the factor in front. A
// root times the nested root («√3√(3+4√3-2√2)») becomes one root
// («√(9+12√3-6√2)», its square part in front) where that is shorter.
Item NestedItem(const NestedNumber& reduced, const BigInt& n, bool imaginary) {
    std::vector<Item> factor = Numerators(reduced.Q, n);
    const std::string root = "√(" + reduced.D.ToText() + ")";
    if (factor.size() != 1) {
        Item g = Grouped(std::move(factor), imaginary);
        g.Nested = root;
        return g;
    }
    Item t = factor.front();
    t.Nested = root;
    t.Imaginary = imaginary;
    if (t.Radicand == 1) return t;
    // √r·√D = √(r·D) = s·√(r·D／s²), s² the square part of the whole
    // coefficients' common factor.
    const ExactNumber merged = reduced.D * ExactNumber(BigRational(t.Radicand));
    BigInt common = 0;
    for (const Term& m : merged.Terms()) common = gcd(common, numerator(m.Coefficient));
    const auto rootOfCommon = ExactNumber::RootOfRational(BigRational(common));
    if (!rootOfCommon || rootOfCommon->Terms().empty() || ExactBudget::Exhausted()) return t;
    const BigInt s = numerator(rootOfCommon->Terms().front().Coefficient);
    const auto rest = ExactNumber::Divide(merged, ExactNumber(BigRational(s * s)));
    if (!rest) return t;
    Item one;
    one.Coefficient = t.Coefficient * s;
    one.Nested = "√(" + rest->ToText() + ")";
    one.Imaginary = imaginary;
    return Characters(Magnitude(one)) < Characters(Magnitude(t)) ? one : t;
}

// The fraction in lowest terms: the common factor of n and every whole
// coefficient out of both («(2+2√(1+√3))／2» is «1+√(1+√3)»). The terms of
// an ExactNumber over their least common denominator have none; a root
// merged with the nested root (NestedItem) can bring one in. A bracketed
// group counts with its coefficient ±1, so it keeps the fraction as it is.
void ReduceFraction(std::vector<Item>& items, BigInt& n) {
    BigInt g = n;
    for (const Item& t : items) {
        if (g == 1) return;
        g = gcd(g, abs(t.Coefficient));
    }
    if (g <= 1) return;
    n /= g;
    for (Item& t : items) t.Coefficient /= g;
}

// «top／n», with the top in brackets when it is a sum.
std::string OverDenominator(const std::string& top, bool sum, const BigInt& n) {
    if (n == 1) return top;
    return (sum ? "(" + top + ")" : top) + "／" + IntegerText(n);
}

}  // namespace

std::string ExactNumber::ToText() const {
    if (terms_.empty()) return "0";
    const BigInt n = CommonDenominator(*this);
    const std::vector<Item> items = Numerators(*this, n);
    return OverDenominator(Join(items), items.size() > 1, n);
}

std::string NestedNumber::ToText() const {
    const NestedNumber r = Reduced();
    if (r.Q.IsZero()) return r.P.ToText();
    // One common denominator n for P and the factor of the nested root:
    // (A + B·√D)／n with whole coefficients in A and B.
    BigInt n = CommonDenominator(r.Q, CommonDenominator(r.P));
    std::vector<Item> items = Numerators(r.P, n);
    items.push_back(NestedItem(r, n, false));
    ReduceFraction(items, n);
    return OverDenominator(Join(items), items.size() > 1, n);
}

std::string ComplexText(const ExactNumber& re, const ExactNumber& im) {
    if (im.IsZero()) return re.ToText();
    const BigInt n = CommonDenominator(im, CommonDenominator(re));
    const std::vector<Item> real = Numerators(re, n);
    std::vector<Item> imaginary = Numerators(im, n);
    Item i;
    if (imaginary.size() == 1) {
        i = imaginary.front();
        i.Imaginary = true;
    } else {
        i = Grouped(std::move(imaginary), true);
    }
    // a+bi: the real part first, whatever the signs.
    std::string s = Join(real);
    s += i.Coefficient < 0 ? "-" : (s.empty() ? "" : "+");
    s += Magnitude(i);
    return OverDenominator(s, !real.empty(), n);
}

std::string ConjugatePairText(const ExactNumber& re, const NestedNumber& im) {
    BigInt n = CommonDenominator(re);
    Item i;
    if (im.Q.IsZero() || !im.P.IsZero()) {
        // A plain number (a nested one with a rational part too does not
        // come from a root; it is written whole in brackets).
        if (im.Q.IsZero()) {
            n = CommonDenominator(im.P, n);
            std::vector<Item> parts = Numerators(im.P, n);
            if (parts.size() == 1) {
                i = parts.front();
                i.Imaginary = true;
            } else {
                i = Grouped(std::move(parts), true);
            }
        } else {
            const ExactNumber scale{BigRational(n)};
            i.Coefficient = 1;
            i.Group = "(" + NestedNumber{im.P * scale, im.Q * scale, im.D}.ToText() + ")";
            i.Imaginary = true;
        }
    } else {
        const NestedNumber reduced = im.Reduced();
        if (reduced.Q.IsZero()) return ConjugatePairText(re, reduced);
        n = CommonDenominator(reduced.Q, n);
        i = NestedItem(reduced, n, true);
    }
    std::vector<Item> items = Numerators(re, n);
    i.Coefficient = abs(i.Coefficient);
    items.push_back(std::move(i));
    ReduceFraction(items, n);
    i = std::move(items.back());
    items.pop_back();
    const std::string s = Join(items) + "±" + Magnitude(i);
    return OverDenominator(s, !items.empty(), n);
}
