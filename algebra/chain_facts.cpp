/*
 * Turns a chain of matrix texts into facts and into wording for two languages. Each entry carries
 * an exact number where there is one, an extended-precision value, and a magnitude that scales the
 * test for zero. ComputeChainFacts multiplies under a budget of exact work and, if that runs out,
 * starts again with decimals alone. It stores the matrices as finished text in ChainFacts, which
 * SummaryLine and Details later join without computing any product themselves.
 */
#include "algebra/chain_facts.h"

#include <algorithm>
#include <cmath>

namespace {

// The same budget of exact work as each fact of a single matrix has.
constexpr std::uint64_t kBudget = ExactBudget::ForMilliseconds(5);
constexpr long double kRelativeZero = 0x1p-48L;

using Matrix = std::array<ComputedEntry, 4>;

// Exact stays empty where the text has a value but no exact form within reach; the decimal value
// then stands alone.
ComputedEntry Read(const std::string& text) {
    const EntryValue e = ReadEntry(text);
    return {e.Exact, e.Extended, std::fabs(e.Extended)};
}

// One operand without an exact value leaves the sum without one, so a single decimal entry spreads
// to every entry computed from it. Magnitude keeps the size of the operands, not of the result: 1
// + (-1) has value 0 but magnitude 1, so a rounding remainder is measured against 1.
ComputedEntry Plus(const ComputedEntry& x, const ComputedEntry& y) {
    ComputedEntry r;
    if (x.Exact && y.Exact) r.Exact = *x.Exact + *y.Exact;
    r.Value = x.Value + y.Value;
    r.Magnitude = std::fmax(x.Magnitude, y.Magnitude);
    return r;
}

ComputedEntry Times(const ComputedEntry& x, const ComputedEntry& y) {
    ComputedEntry r;
    if (x.Exact && y.Exact) r.Exact = *x.Exact * *y.Exact;
    r.Value = x.Value * y.Value;
    r.Magnitude = x.Magnitude * y.Magnitude;
    return r;
}

// later · earlier.
Matrix Times(const Matrix& l, const Matrix& r) {
    // Entries run 11, 12, 21, 22, so l[0], l[1] is the upper row of l and r[0], r[2] the left
    // column of r.
    return {Plus(Times(l[0], r[0]), Times(l[1], r[2])), Plus(Times(l[0], r[1]), Times(l[1], r[3])),
            Plus(Times(l[2], r[0]), Times(l[3], r[2])), Plus(Times(l[2], r[1]), Times(l[3], r[3]))};
}

Matrix Decimals(Matrix m) {
    for (ComputedEntry& e : m) e.Exact.reset();
    return m;
}

// Decimals count as zero relative to what they were computed from: with magnitude 1, up to about
// 3.6e-15.
bool IsZero(const ComputedEntry& e) {
    if (e.Exact) return e.Exact->IsZero();
    return std::fabs(e.Value) <= kRelativeZero * e.Magnitude;
}

// An entry exact on one side only is compared by decimals: the difference, formed as m + n·(-1),
// must pass IsZero.
bool Same(const Matrix& m, const Matrix& n) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (m[i].Exact && n[i].Exact) {
            if (!(*m[i].Exact == *n[i].Exact)) return false;
        } else if (!IsZero(Plus(m[i], Times(n[i], ComputedEntry{ExactNumber(-1), -1, 1})))) {
            return false;
        }
    }
    return true;
}

std::string Text(const ComputedEntry& e) {
    if (e.Exact) return e.Exact->ToText();
    // A rounding remainder is shown as 0 instead of as a tiny approximate number.
    if (IsZero(e)) return "0";
    return DecimalText(e.Value);
}

// Appended piece by piece: g++ 12 at -O3 takes «"(" + text» for an
// overlapping copy and refuses to build.
std::string Text(const Matrix& m) {
    std::string s = "(";
    for (int i = 0; i < 4; ++i) {
        s += Text(m[i]);
        s += i == 3 ? ")" : i == 1 ? "; " : ", ";
    }
    return s;
}

struct Products {
    std::vector<Matrix> steps;
    Matrix product, reverse;
};

// Needs at least one step, since both products start from the first. For A, B, C the product grows
// on the left, C·(B·A), and the reverse on the right, (A·B)·C.
Products Multiply(const std::vector<std::array<std::string, 4>>& texts, bool exact) {
    Products p;
    for (const auto& t : texts) {
        Matrix m{Read(t[0]), Read(t[1]), Read(t[2]), Read(t[3])};
        p.steps.push_back(exact ? m : Decimals(m));
    }
    p.product = p.reverse = p.steps.front();
    for (std::size_t i = 1; i < p.steps.size(); ++i) {
        p.product = Times(p.steps[i], p.product);
        p.reverse = Times(p.reverse, p.steps[i]);
    }
    return p;
}

}  // namespace

ChainFacts ComputeChainFacts(const std::array<std::string, 4>& curveTexts,
                             const std::vector<std::array<std::string, 4>>& steps,
                             algebra::Language language) {
    ChainFacts f;
    // Set before the early return, so that an empty chain still has the requested language.
    f.Facts.Lang = language;
    if (steps.empty()) return f;
    Products p;
    {
        ExactBudget budget(kBudget);
        p = Multiply(steps, true);
        // Asked while the budget is still in scope, because Exhausted looks at the current one.
        // Exact multiplication returns 0 once the budget is spent, so all the exact results are
        // dropped, not just the last.
        if (ExactBudget::Exhausted()) p = Multiply(steps, false);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        f.Names.push_back(std::string(1, static_cast<char>('A' + i)));
        f.Steps.push_back(Text(p.steps[i]));
    }
    for (const std::string& n : f.Names) f.ReverseName += n;
    // Reversing by characters works because each name is a single character: ABC becomes CBA.
    f.ProductName.assign(f.ReverseName.rbegin(), f.ReverseName.rend());
    f.Product = Text(p.product);
    f.Reverse = Text(p.reverse);
    f.SameInBothOrders = Same(p.product, p.reverse);
    // Takes the computed entries, not their display texts, so exact values survive into the facts.
    f.Facts = ComputeTransformFactsOfEntries(curveTexts, p.product, language);
    return f;
}

namespace {

bool English(const ChainFacts& f) { return f.Facts.Lang == algebra::Language::English; }

// «(AB=BA)» or «（AB≠BA）», in the brackets of the language.
std::string Order(const ChainFacts& f, const char* relation) {
    const std::string inside = f.ReverseName + relation + f.ProductName;
    return English(f) ? " (" + inside + ")" : "（" + inside + "）";
}

}  // namespace

std::string ChainFacts::SummaryLine() const {
    if (English(*this)) {
        std::string line;
        for (std::size_t i = 0; i < Steps.size(); ++i) line += Names[i] + "=" + Steps[i] + ", ";
        line += ProductName + "=" + Product;
        if (Names.size() > 1) {
            if (SameInBothOrders)
                line += Order(*this, "=");
            else
                line += ", " + ReverseName + "=" + Reverse + Order(*this, "≠");
        }
        // The product's facts go on in the same sentence: «…; determinant -1 (…)».
        std::string facts = Facts.SummaryLine();
        // Only an ASCII capital is lowered; any other first character stays as it is.
        if (!facts.empty() && facts[0] >= 'A' && facts[0] <= 'Z') facts[0] = static_cast<char>(facts[0] - 'A' + 'a');
        return line + "; " + facts;
    }
    std::string line;
    for (std::size_t i = 0; i < Steps.size(); ++i) line += Names[i] + "=" + Steps[i] + ", ";
    line += ProductName + "=" + Product;
    if (Names.size() > 1) {
        if (SameInBothOrders)
            line += "（" + ReverseName + "=" + ProductName + "）";
        else
            line += ", " + ReverseName + "=" + Reverse + "（" + ReverseName + "≠" + ProductName + "）";
    }
    return line + "　" + Facts.SummaryLine();
}

std::string ChainFacts::Details() const {
    if (English(*this)) {
        // «BA: (…) (A, then B)»: the steps in the order they are applied.
        std::string d;
        for (std::size_t i = 0; i < Steps.size(); ++i) d += Names[i] + ": " + Steps[i] + "\n";
        d += ProductName + ": " + Product + " (" + Names.front();
        for (std::size_t i = 1; i < Names.size(); ++i) d += ", then " + Names[i];
        d += ")\n";
        if (Names.size() > 1) {
            d += ReverseName + ": " + Reverse;
            d += Order(*this, SameInBothOrders ? "=" : "≠") + "\n";
        }
        d += "Properties of " + ProductName + "\n";
        return d + Facts.Details();
    }
    std::string d;
    for (std::size_t i = 0; i < Steps.size(); ++i) d += Names[i] + "　" + Steps[i] + "\n";
    d += ProductName + "　" + Product + "（" + Names.front() + " の次に";
    // Three steps read «A の次に B、次に C»: the second name follows a space, later ones the longer
    // joint.
    for (std::size_t i = 1; i < Names.size(); ++i) d += (i > 1 ? "、次に " : " ") + Names[i];
    d += "）\n";
    if (Names.size() > 1) {
        d += ReverseName + "　" + Reverse;
        d += SameInBothOrders ? "（" + ReverseName + "=" + ProductName + "）\n"
                              : "（" + ReverseName + "≠" + ProductName + "）\n";
    }
    d += ProductName + " の性質\n";
    return d + Facts.Details();
}
