/*
 * Builds the step-by-step workings a class would write for a 2×2 matrix: the image of a point,
 * products, eigenvalues with invariant lines, the image of a cubic, the determinant and inverse.
 * Read() turns the entry texts into numbers, and Worked() hands them to a builder by position, the
 * matrix entries first. Worked() runs that builder exactly under a time budget, then once more in
 * decimals if the budget runs out, so a builder must leave what it captured unchanged. The
 * builders test for zero before they divide, and PlainText() flattens a finished working, substeps
 * included, to indented lines.
 */
#include "algebra/working.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "algebra/exact_number.h"
#include "algebra/fact_number.h"
#include "algebra/fact_text.h"
#include "entry/evaluate_walk.h"
#include "entry/text.h"

// Every number of the working is a facts::Num (algebra/fact_number.h),
// read from the texts as the facts read them and carried by the same exact
// arithmetic; it is written by the facts' own notation (facts::Text) and
// that text is then laid out as nodes, so that a number in the working
// reads exactly as the same number in the facts.

namespace {

using algebra::Language;
using facts::Num;
using math::Node;

// The words of a step in the language of the working: the Japanese as the
// class writes it, the English as an English textbook does. The numbers
// between them are the same.
bool English(Language lang) { return lang == Language::English; }
// Both wordings stand side by side at the place of use, so a step changed in one language has to
// be changed in the other there as well. The pointers are copied into the returned string, so the
// result does not depend on the literals.
std::string W(Language lang, const char* japanese, const char* english) {
    return English(lang) ? english : japanese;
}

// The facts give each fact 5 ms of exact work; a working is one fact's
// working, so it has the same.
constexpr std::uint64_t kBudget = ExactBudget::ForMilliseconds(5);

// Worked() puts this sentence in front of a working that had to be repeated in decimals. Values
// that were inexact from the start get a different, shorter note.
constexpr const char* kInDecimals = "正確な値は時間内に求めきれないので、小数で計算する";
constexpr const char* kInDecimalsEnglish =
    "The exact values cannot be found in time, so the working is done in decimals";

// ---------------------------------------------------------------------------
// A number text of the facts («(2√3-1)／2», «-√3／2», «(√3±i)／2»,
// «≈-0.30573», «y=(1+√5)／2x») laid out as nodes: a lone bracketed sum over
// «／» becomes the stacked numerator, roots take their radicand, letters
// become variables. Whatever is not understood is kept as text, so that
// nothing is lost.

class TextReader {
public:
    // Only a view is kept, so the text must outlive the reader. FromText() meets this by reading
    // its own parameter to the end within one expression.
    explicit TextReader(std::string_view s) : s_(s) {}

    // Reads signs and terms until the text ends or a closing bracket comes up; the bracket is left
    // for Group() to take. Each pass consumes at least one byte, because a term is returned only
    // after something was read and the fallback takes a whole character, so the loop ends for any
    // text.
    Node Sum() {
        std::vector<Node> items;
        while (i_ < s_.size() && !At(")")) {
            if (Take("+")) {
                items.push_back(math::Sym("+"));
            } else if (Take("-")) {
                items.push_back(math::Sym("−"));
            } else if (Take("±")) {
                items.push_back(math::Sym("±"));
            } else if (Take("≈")) {
                items.push_back(math::Sym("≈"));
            } else if (Take("≥")) {
                items.push_back(math::Sym("≥"));
            } else if (Take("≤")) {
                items.push_back(math::Sym("≤"));
            } else if (Take("=")) {
                items.push_back(math::Sym("="));
            } else if (Take(", ") || Take(",")) {
                // The spelling with a space is tried first; otherwise the space would be left over
                // and become a text node of its own.
                items.push_back(math::Sym(","));
            } else if (auto t = Term()) {
                items.push_back(std::move(*t));
            } else {
                // No symbol and no term starts here, for instance at a bar with nothing before it.
                // The character goes in as text and the reading carries on behind it.
                items.push_back(math::Text(OneCharacter()));
            }
        }
        // A single item is returned bare rather than as a row of one, so that a plain number stays
        // a number node and IsSum() sees the node itself.
        if (items.size() == 1) return std::move(items.front());
        return math::Row(std::move(items));
    }

private:
    // One factor of a term with its brackets still undecided. Over or under a fraction bar the
    // brackets are dropped and elsewhere they are needed, so the node is kept without them and the
    // flag remembers that they were typed.
    struct Factor {
        Node inner;  // a group without its brackets
        bool group = false;
        // As it stands, a group with its brackets; made only where it is
        // needed (not over a fraction bar), the parts moved rather than copied.
        Node Standing() && {
            // The inner node is moved out, so a factor can be asked for its standing form once;
            // afterwards it is only fit to be assigned or destroyed.
            if (!group) return std::move(inner);
            return math::Row({math::Sym("("), std::move(inner), math::Sym(")")});
        }
    };

    // Compares bytes, which also works for signs of several bytes such as «√» or «／». The position
    // never passes the end of the text, so substr() cannot throw, and at the end a non-empty token
    // simply does not match.
    bool At(std::string_view t) const { return s_.substr(i_, t.size()) == t; }
    bool Take(std::string_view t) {
        if (!At(t)) return false;
        i_ += t.size();
        return true;
    }
    // Takes one whole UTF-8 character: the bytes after the first have the form 10xxxxxx, which is
    // what the mask tests. Splitting a character would put broken text into the node.
    std::string OneCharacter() {
        std::size_t n = 1;
        while (i_ + n < s_.size() && (static_cast<unsigned char>(s_[i_ + n]) & 0xC0) == 0x80) ++n;
        std::string c(s_.substr(i_, n));
        i_ += n;
        return c;
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // Reads a run of digits and points as one number node, keeping the spelling as it was written.
    // The result is empty, with the position unchanged, when no digit or point stands here, so
    // callers can go on to try another form.
    std::optional<Node> Digits() {
        const std::size_t start = i_;
        while (i_ < s_.size() && (Digit(s_[i_]) || s_[i_] == '.')) ++i_;
        if (i_ == start) return std::nullopt;
        // A decimal's exponent: «1.2346e+20».
        if (i_ + 2 < s_.size() && s_[i_] == 'e' && (s_[i_ + 1] == '+' || s_[i_ + 1] == '-') &&
            Digit(s_[i_ + 2])) {
            // Skips the «e» and its sign together. The exponent is taken only when a sign and a
            // digit follow the «e»; otherwise the number ends before it.
            i_ += 2;
            while (i_ < s_.size() && Digit(s_[i_])) ++i_;
        }
        return math::Num(std::string(s_.substr(start, i_ - start)));
    }

    // Calls back into Sum(), so brackets may be nested. The node comes back without its brackets,
    // and the caller decides whether they are shown. A missing closing bracket is tolerated: the
    // group then runs to the end of the text.
    std::optional<Node> Group() {
        if (!Take("(")) return std::nullopt;
        Node inner = Sum();
        Take(")");
        return inner;
    }

    // Reads one number, root, bracketed group or letter, together with a prime and a power behind
    // it. When none of these starts here nothing is consumed, which Term() and Sum() rely on to
    // move on to their own fallbacks.
    std::optional<Factor> FactorAt() {
        std::optional<Factor> f;
        if (auto d = Digits()) {
            f = Factor{std::move(*d), false};
        } else if (Take("√")) {
            // The radicand is a digit run or a bracketed group, so «√2i» reads as √2 followed by
            // i, and the root does not swallow the letter. If neither follows, the root is drawn
            // over an empty row.
            std::optional<Node> radicand = Digits();
            if (!radicand) radicand = Group();
            if (!radicand) radicand = math::Row({});
            f = Factor{math::Sqrt(std::move(*radicand)), false};
        } else if (At("(")) {
            f = Factor{*Group(), true};
        } else {
            for (const char* letter : {"x", "y", "i", "λ", "t"}) {
                if (Take(letter)) {
                    f = Factor{math::Var(letter), false};
                    break;
                }
            }
        }
        if (!f) return std::nullopt;
        // The prime is read before the power, so «x′^3» becomes the cube of x′. A group that gets
        // a prime or a power keeps its brackets, since Standing() is used, and the result is no
        // longer a group.
        if (Take("′")) f = Factor{math::Primed(std::move(*f).Standing()), false};
        if (Take("^")) {
            std::optional<Node> exponent = Digits();
            if (!exponent) exponent = Group();
            if (exponent) f = Factor{math::Pow(std::move(*f).Standing(), std::move(*exponent)), false};
        }
        return f;
    }

    // Collects neighbouring factors into a product and, if a bar follows, makes all of them the
    // numerator. In «2√3／2» both 2 and √3 go over the bar. In «(√3±i)／2» the only factor is the
    // group, so it is drawn over the bar without brackets.
    std::optional<Node> Term() {
        std::vector<Factor> factors;
        while (auto f = FactorAt()) factors.push_back(std::move(*f));
        if (factors.empty()) return std::nullopt;
        // Moves the nodes out of the factors, so it may run only once. The two uses below cannot
        // both happen, because the fraction branch returns.
        const auto standing = [&factors] {
            std::vector<Node> nodes;
            nodes.reserve(factors.size());
            for (Factor& f : factors) nodes.push_back(std::move(f).Standing());
            return nodes;
        };
        if (Take("／")) {
            // Over the bar a lone group stands without its brackets.
            Node top = factors.size() == 1 ? std::move(factors.front().inner) : math::Row(standing());
            // Only one factor goes under the bar. In «y=(1+√5)／2x» the denominator is therefore 2,
            // the term ends there, and x is read as the next term beside the fraction, which is
            // the meaning the facts give to that text.
            std::optional<Factor> bottom = FactorAt();
            return math::Frac(std::move(top), bottom ? std::move(bottom->inner) : math::Row({}));
        }
        std::vector<Node> nodes = standing();
        if (nodes.size() == 1) return std::move(nodes.front());
        return math::Row(std::move(nodes));
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// The way from notation to nodes: numbers, equations and bounds written by the facts all pass
// through here, so a change of notation in the facts has to be matched in TextReader.
Node FromText(const std::string& text) { return TextReader(text).Sum(); }

Node N(const Num& x) { return FromText(facts::Text(x)); }
Node N(const facts::Nested& x) { return FromText(facts::Text(x)); }

Node Bracket(Node n) { return math::Row({math::Sym("("), std::move(n), math::Sym(")")}); }

// A factor of a product: a bare sum in brackets («(1+√2)·3»).
Node AsFactor(Node n) { return math::IsSum(n) ? Bracket(std::move(n)) : n; }

// A number standing as a factor with its sign: a negative one in brackets
// («(−1／2)·1／2»), as in the formula ad − bc with the values put in.
Node SignedFactor(const Num& x) {
    // The sign of the value decides, not the first character. A bare sum is bracketed too, even
    // when positive, because the node is put straight into a product.
    Node n = N(x);
    if (facts::Sign(x) < 0 || math::IsSum(n)) return Bracket(std::move(n));
    return n;
}

// A name of one or more letters: «A», «BA», «CBA».
Node Name(const std::string& letters) {
    // Makes one variable node per character, so «CBA» is set as three letters side by side. It
    // works byte by byte and is meant for the ASCII names that ProductSteps() builds.
    std::vector<Node> v;
    for (char c : letters) v.push_back(math::Var(std::string(1, c)));
    if (v.size() == 1) return v.front();
    return math::Row(std::move(v));
}

Node Column(Node top, Node bottom) { return math::Mat(2, 1, {std::move(top), std::move(bottom)}); }

Node XY() { return Column(math::Var("x"), math::Var("y")); }
Node XYPrimed() { return Column(math::Primed(math::Var("x")), math::Primed(math::Var("y"))); }

// The empty row stands for "no node here": a step without a left side, a point without a name, the
// power of a constant term. Code below compares with it, so the same empty row has to be used for
// that purpose everywhere.
Node Nothing() { return math::Row({}); }

// The left side, the words of the rule and the right side of one step, starting without substeps;
// callers that need substeps add them afterwards.
WorkingStep Step(Node before, std::string rule, Node after) {
    return WorkingStep{std::move(before), std::move(rule), std::move(after), {}};
}
// A step without a left side. Lines() then writes no « = » for it, so a whole equation or a
// sentence can stand as its right side.
WorkingStep Line(std::string rule, Node after) { return Step(Nothing(), std::move(rule), std::move(after)); }

// p₁q₁ + p₂q₂ + … with the numbers put in, each product's sign in front of
// it: «√3／2·2−1／2·1».
Node SumOfProducts(const std::vector<std::pair<Num, Num>>& products) {
    std::vector<Node> items;
    for (const auto& [p, q] : products) {
        // The sign of a product is pulled out in front, and the factors are then written by their
        // magnitudes. For the row (√3／2, -1／2) and the point (2, 1) the second product is negative
        // and gives «√3／2·2−1／2·1». A product with a zero factor counts as not negative and is
        // still written out, so the row (0, 1) with (1, 0) shows «0·1+1·0».
        const bool negative = (facts::Sign(p) < 0) != (facts::Sign(q) < 0) && facts::Sign(p) != 0 &&
                              facts::Sign(q) != 0;
        if (negative) {
            items.push_back(math::Sym("−"));
        } else if (!items.empty()) {
            items.push_back(math::Sym("+"));
        }
        items.push_back(AsFactor(N(facts::Abs(p))));
        items.push_back(math::Sym("·"));
        items.push_back(AsFactor(N(facts::Abs(q))));
    }
    return math::Row(std::move(items));
}

// ---------------------------------------------------------------------------
// Reading the texts, and the budget.

Num Entry(const std::string& text) {
    // The third argument is the size the value was computed from; for a typed entry that is its
    // own absolute value. Later sums carry such sizes along so that the zero tests can judge a
    // decimal remainder against what it came from.
    const EntryValue e = ReadEntry(text);
    return Num(e.Exact, e.Extended, std::fabs(e.Extended));
}

using Matrix = std::array<Num, 4>;

// True when every number still has its exact form; one number without it is enough to make the
// working count as decimal.
bool AllExact(const std::vector<Num>& v) {
    for (const Num& n : v) {
        if (!n.x) return false;
    }
    return true;
}

// Reads texts under a budget of their own, as the facts do; past it every
// value is a decimal.
std::vector<Num> Read(const std::vector<std::string>& texts) {
    std::vector<Num> v;
    ExactBudget budget(kBudget);
    for (const std::string& t : texts) v.push_back(Entry(t));
    // Exhaustion is asked for while the budget object is still in scope. If it ran out, all the
    // values are turned into decimals, not only the later ones, so that a working does not mix
    // exact entries with entries that merely came too late.
    if (ExactBudget::Exhausted()) {
        for (Num& n : v) n = facts::Decimal(n);
    }
    return v;
}

// Takes the vector by value and changes the copy, so the caller's exact values stay as they were.
std::vector<Num> Decimals(std::vector<Num> v) {
    for (Num& n : v) n = facts::Decimal(n);
    return v;
}

// Works the steps exactly under the budget; when the budget runs out the
// same working is done in decimals, led by a step that says so. A working
// that fails anyhow gives its title alone.
template <class Build>
Working Worked(const std::string& title, const std::vector<Num>& values, Build build, Language lang) {
    // The title is set before anything that can throw, so a failed working still has its heading.
    // The builder may be called twice, with exact values and then with decimals, and must give a
    // full list of steps each time.
    Working w;
    w.title = title;
    try {
        {
            // The inner block ends the budget before the decimal run begins, so that run does not
            // take place under a budget already used up.
            ExactBudget budget(kBudget);
            w.steps = build(values);
            // Steps are accepted only if the budget lasted to the end. If it ran out, the steps
            // just built are dropped as a whole, because some of their numbers may be exact and
            // others not, and the decimal run below replaces them.
            if (!ExactBudget::Exhausted()) {
                if (!AllExact(values))
                    w.steps.insert(w.steps.begin(),
                                   Line(W(lang, "値は小数で表す", "The values are given as decimals"), Nothing()));
                return w;
            }
        }
        w.steps = build(Decimals(values));
        w.steps.insert(w.steps.begin(), Line(W(lang, kInDecimals, kInDecimalsEnglish), Nothing()));
    } catch (...) {
        // Steps built before the failure are thrown away too; an empty list is how callers such as
        // MatrixLine() recognise that nothing could be worked.
        w.steps.clear();
    }
    return w;
}

// ---------------------------------------------------------------------------
// The matrix as it was typed: an entry typed as the sine or cosine of an
// angle («Cos30», «-Sin30», «2Cos45») is written as the textbook writes it,
// «cos 30°», before its value.

// The pieces of a text in the sine or cosine form, read by the evaluator's
// own walk (entry/evaluate_walk.h), so that the form shown is the one the
// value was read in: value = sign × coefficient × sin(angle°). As in that
// walk, a denominator plays no part in this form.
struct AngleForm {
    bool angle = false;  // the text is in the sine or cosine form
    bool cosine = false;
    std::int32_t sign = 1;
    std::string piece;   // a signed digit run: the coefficient, or the angle
    std::string degrees;
};

// The operations handed to the evaluator's walk in place of arithmetic: instead of computing a
// value they remember the pieces the text was made of. TypedAngle() reads the form from the
// result.
struct AngleFormOps {
    using Value = AngleForm;
    using Result = std::optional<AngleForm>;
    Result Real(std::string_view piece) {
        // A piece that is not a readable number gives no result, just as it has no value, so
        // nothing is shown as typed for it.
        if (!TextToReal(piece)) return std::nullopt;
        AngleForm f;
        f.piece = std::string(piece);
        return f;
    }
    Value FromInt(std::int32_t) { return {}; }
    // Arithmetic other than a sine or cosine gives a blank form with the angle flag off. A text
    // that ends in one of these operations is therefore shown by its value only.
    Result Mul(const Value&, const Value&) { return Value{}; }
    Result Div(const Value&, const Value&) { return Value{}; }
    Result Sqrt(const Value&) { return Value{}; }
    // The first operand is the coefficient and the second the angle; both arrive as the digit runs
    // recorded by Real(). The sign is kept apart from the coefficient because either may be
    // negative, and TypedAngle() combines the two.
    Result Trig(const Value& f, const Value& angle, bool cosine, std::int32_t sign) {
        AngleForm t;
        t.angle = true;
        t.cosine = cosine;
        t.sign = sign;
        t.piece = f.piece;
        t.degrees = angle.piece;
        return t;
    }
};

// A signed digit run without its sign and its leading zeros.
std::string Magnitude(std::string_view run, bool& negative) {
    // The sign is reported separately and at least one digit is kept: «-030» gives "30" and
    // negative, «00» gives "0". Callers can then compare with "0" and "1" as text.
    negative = run.starts_with('-');
    if (negative) run.remove_prefix(1);
    while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
    return std::string(run);
}

// «cos 30°», «−sin 30°», «2sin 45°», «sin(−15°)»; nothing for a text in any
// other form, or with the coefficient 0.
std::optional<Node> TypedAngle(const std::string& text) {
    AngleFormOps ops;
    const std::optional<AngleForm> f = entry_walk::Evaluate(ops, text);
    if (!f || !f->angle) return std::nullopt;
    bool coefficientNegative = false, angleNegative = false;
    const std::string coefficient = Magnitude(f->piece, coefficientNegative);
    const std::string degrees = Magnitude(f->degrees, angleNegative);
    // With the coefficient 0 the entry is simply 0, and the matrix shows that value instead of a
    // product with a sine or cosine.
    if (coefficient == "0") return std::nullopt;
    Node angle = math::Degrees(math::Num(degrees));
    // A negative angle goes in brackets, so the minus is not read as a subtraction after the
    // function name. The test for "0" keeps an angle typed as «-0» from being written with a
    // minus.
    if (angleNegative && degrees != "0")
        angle = math::Row({math::Sym("("), math::Sym("−"), math::Num(degrees), math::Sym("°"), math::Sym(")")});
    Node function = math::Fn(f->cosine ? "cos" : "sin", std::move(angle));
    std::vector<Node> items;
    // The two signs multiply: the minus is written only when exactly one of the walk's sign and
    // the coefficient is negative. With sign -1 and coefficient -2 it cancels, leaving «2» in
    // front of the function. A coefficient of 1 is left out.
    if ((f->sign < 0) != coefficientNegative) items.push_back(math::Sym("−"));
    if (coefficient != "1") items.push_back(math::Num(coefficient));
    if (items.empty()) return function;
    items.push_back(std::move(function));
    return math::Row(std::move(items));
}

using TypedMatrix = std::array<std::optional<Node>, 4>;

// One slot per entry in the order 11, 12, 21, 22; an empty slot means that the entry is shown by
// its value.
TypedMatrix TypedAngles(const std::array<std::string, 4>& texts) {
    TypedMatrix typed;
    for (std::size_t i = 0; i < 4; ++i) typed[i] = TypedAngle(texts[i]);
    return typed;
}

// ---------------------------------------------------------------------------
// 点の像

Node MatrixNode(const Matrix& m) { return math::Mat(2, 2, {N(m[0]), N(m[1]), N(m[2]), N(m[3])}); }

// «A = (cos 30°, −sin 30°; sin 30°, cos 30°) = (√3／2, −1／2; 1／2, √3／2)»:
// the matrix as typed, the other entries as their values, then its values.
// Only where an entry was typed as an angle and every value is exact (in
// decimals the working says so already, and the values are what it shows).
std::optional<WorkingStep> TypedMatrixStep(const TypedMatrix& typed, const Matrix& m, const std::string& name,
                                           const std::string& rule) {
    // The loop checks exactness of all four entries before the answer counts, so a single inexact
    // entry suppresses the step even when another was typed as an angle.
    bool any = false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!m[i].x) return std::nullopt;
        any = any || typed[i].has_value();
    }
    if (!any) return std::nullopt;
    std::vector<Node> entries;
    // Typed entries and plain values can stand in one matrix: with «Cos30» and «0» the first is
    // written as cos 30° and the second as 0.
    for (std::size_t i = 0; i < 4; ++i) entries.push_back(typed[i] ? *typed[i] : N(m[i]));
    return Step(Name(name), rule, math::Row({math::Mat(2, 2, std::move(entries)), math::Sym("="), MatrixNode(m)}));
}

std::string TheMatrixIs(Language lang) { return W(lang, "行列は", "The matrix is"); }

// The steps with the typed matrix in front of them, where there is one.
std::vector<WorkingStep> AfterTypedMatrix(const TypedMatrix& typed, const Matrix& m, Language lang,
                                          std::vector<WorkingStep> steps) {
    // The matrix is always named A here, which fits the workings of a single matrix.
    // ProductWorking() names its matrices itself and calls TypedMatrixStep() directly.
    if (std::optional<WorkingStep> first = TypedMatrixStep(typed, m, "A", TheMatrixIs(lang)))
        steps.insert(steps.begin(), std::move(*first));
    return steps;
}

// The point's name with its coordinates: «P′((2√3-1)／2, (2+√3)／2)».
Node PointNode(Node name, Node x, Node y) {
    std::vector<Node> v;
    // An empty row as the name leaves just the coordinates in brackets, as needed for unnamed
    // points.
    if (!(name == Nothing())) v.push_back(std::move(name));
    for (Node n : {math::Sym("("), std::move(x), math::Sym(","), std::move(y), math::Sym(")")})
        v.push_back(std::move(n));
    return math::Row(std::move(v));
}

// Works A(x; y) in four steps: the product set up, the sums written out, the sums simplified, the
// image as a point. The name may be empty, as for the unit vectors; then neither the point nor its
// image is given a letter.
std::vector<WorkingStep> PointSteps(const Matrix& m, const Num& x, const Num& y, const std::string& name,
                                    Language lang) {
    const Node nameNode = name.empty() ? Nothing() : math::Var(name);
    const Node image = name.empty() ? Nothing() : math::Primed(math::Var(name));
    std::vector<WorkingStep> steps;
    std::string let;
    if (English(lang)) {
        // «Let P(2, 1) be mapped to P′(x′, y′).», «Let the point (1, 0) be
        // mapped to (x′, y′).»
        let = "Let " + (name.empty() ? std::string("the point ") : name) + facts::PointText(x, y) +
              " be mapped to " + (name.empty() ? std::string() : name + "′") + "(x′, y′).";
    } else {
        const std::string from = "点 " + name + facts::PointText(x, y);
        const std::string to = "点 " + (name.empty() ? std::string() : name + "′") + "(x′, y′)";
        let = from + " が" + to + " に移るとすると";
    }
    steps.push_back(Step(XYPrimed(), let, math::Row({MatrixNode(m), Column(N(x), N(y))})));
    steps.push_back(Step(XYPrimed(), W(lang, "成分を計算すると", "Multiplying out:"),
                         Column(SumOfProducts({{m[0], x}, {m[1], y}}),
                                SumOfProducts({{m[2], x}, {m[3], y}}))));
    // Row times column. For the rotation by 30° and the point (2, 1), x′ is √3／2·2 - 1／2·1 =
    // (2√3-1)／2 and y′ is 1／2·2 + √3／2·1 = (2+√3)／2.
    const Num ix = m[0] * x + m[1] * y;
    const Num iy = m[2] * x + m[3] * y;
    steps.push_back(Step(XYPrimed(), W(lang, "整理すると", "Simplifying:"), Column(N(ix), N(iy))));
    steps.push_back(Line(W(lang, "よって、移る点は", "So the image is"), PointNode(image, N(ix), N(iy))));
    return steps;
}

// ---------------------------------------------------------------------------
// 行列の積

Matrix Times(const Matrix& l, const Matrix& r) {
    // The same sums in the same order as the chain's facts.
    return {l[0] * r[0] + l[1] * r[2], l[0] * r[1] + l[1] * r[3], l[2] * r[0] + l[3] * r[2],
            l[2] * r[1] + l[3] * r[3]};
}

// Pairs row entries of the left matrix with column entries of the right one exactly as Times()
// does; if the pairing changes in one, the line «Multiplying out» no longer leads to the product
// shown below it.
Node ProductSums(const Matrix& l, const Matrix& r) {
    return math::Mat(2, 2,
                     {SumOfProducts({{l[0], r[0]}, {l[1], r[2]}}), SumOfProducts({{l[0], r[1]}, {l[1], r[3]}}),
                      SumOfProducts({{l[2], r[0]}, {l[3], r[2]}}),
                      SumOfProducts({{l[2], r[1]}, {l[3], r[3]}})});
}

// Compares entry by entry with the facts' own notion of equal numbers, so products that exist only
// as decimals can be compared too.
bool Same(const Matrix& m, const Matrix& n) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (!facts::Same(m[i], n[i])) return false;
    }
    return true;
}

// name = left·right, worked: the two matrices, the entries as sums of
// products, the product.
std::vector<WorkingStep> ProductOf(const std::string& name, const std::string& rule, const Matrix& l,
                                   const Matrix& r, Matrix& product, Language lang) {
    std::vector<WorkingStep> steps;
    steps.push_back(Step(Name(name), rule, math::Row({MatrixNode(l), MatrixNode(r)})));
    steps.push_back(Step(Name(name), W(lang, "成分を計算すると", "Multiplying out:"), ProductSums(l, r)));
    // The product is handed back through the reference, so the caller goes on with the very matrix
    // shown in the last step instead of computing it again.
    product = Times(l, r);
    steps.push_back(Step(Name(name), W(lang, "整理すると", "Simplifying:"), MatrixNode(product)));
    return steps;
}

// Needs at least one matrix, since front() is read at once; ProductWorking() calls it with two or
// more. The matrices come in the order in which they are applied, and the first is A.
std::vector<WorkingStep> ProductSteps(const std::vector<Matrix>& ms, Language lang) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ms.size(); ++i) names.push_back(std::string(1, static_cast<char>('A' + i)));
    std::vector<WorkingStep> steps;
    Matrix product = ms.front();
    std::string productName = names.front();
    for (std::size_t i = 1; i < ms.size(); ++i) {
        // A later transformation multiplies from the left, so its letter goes in front: A, then
        // BA, then CBA. The call below passes the new matrix as the left factor to match. For
        // A=(0, 1; 1, 0) and B=(2, 0; 0, 1) this gives BA=(0, 2; 1, 0).
        const std::string name = names[i] + productName;
        std::string rule;
        if (English(lang)) {
            rule = i == 1 ? "The matrix of " + names[0] + " followed by " + names[1] + " is"
                          : "Following with " + names[i] + ": since " + name + "=" + names[i] + "(" +
                                productName + "),";
        } else {
            rule = i == 1 ? names[0] + " の次に " + names[1] + " を行う変換を表す行列は"
                          : "さらに " + names[i] + " を行うと " + name + "=" + names[i] + "(" + productName +
                                ") だから";
        }
        Matrix next;
        for (WorkingStep& s : ProductOf(name, rule, ms[i], product, next, lang)) steps.push_back(std::move(s));
        product = next;
        productName = name;
    }
    // The other order: AB, then (AB)C.
    Matrix reverse = ms.front();
    std::string reverseName = names.front();
    std::vector<WorkingStep> other;
    for (std::size_t i = 1; i < ms.size(); ++i) {
        // Here the new letter goes behind and the new matrix is the right factor: AB, then ABC.
        // With the same two example matrices AB=(0, 1; 2, 0), which differs from BA. The steps are
        // collected separately, because it is not yet known whether they will be shown.
        const std::string name = reverseName + names[i];
        Matrix next;
        std::string rule;
        if (English(lang)) {
            rule = i == 1 ? std::string("In the other order:")
                          : "Since " + name + "=(" + reverseName + ")" + names[i] + ",";
        } else {
            rule = i == 1 ? std::string("順序を入れかえると") : name + "=(" + reverseName + ")" + names[i] + " だから";
        }
        for (WorkingStep& s : ProductOf(name, rule, reverse, ms[i], next, lang)) other.push_back(std::move(s));
        reverse = next;
        reverseName = name;
    }
    // Only the two full orders are compared, not the partial products. When they agree, one line
    // says so and the collected steps of the other order are dropped.
    if (Same(product, reverse)) {
        steps.push_back(Step(Name(reverseName),
                             W(lang, "順序を入れかえて計算しても同じ行列になり",
                               "The other order gives the same matrix:"),
                             Name(productName)));
    } else {
        WorkingStep differs = Line(W(lang, "順序を入れかえると別の行列になる", "The other order gives another matrix:"),
                                   math::Row({Name(reverseName), math::Sym("≠"), Name(productName)}));
        // The full calculation in the other order hangs below the one line that states the
        // difference, so the main thread of the working stays with the product asked for.
        differs.substeps = std::move(other);
        steps.push_back(std::move(differs));
    }
    // The product is repeated at the end, because the comparison of the two orders has come
    // between its calculation and the close of the working.
    steps.push_back(Step(Name(productName), W(lang, "したがって", "Therefore"), MatrixNode(product)));
    return steps;
}

// ---------------------------------------------------------------------------
// 行列式と逆行列

// ad − bc as letters.
Node DeterminantLetters() {
    return math::Row({math::Var("a"), math::Var("d"), math::Sym("−"), math::Var("b"), math::Var("c")});
}

// ad − bc with the values put in.
Node DeterminantValues(const Matrix& m) {
    return math::Row({SignedFactor(m[0]), math::Sym("·"), SignedFactor(m[3]), math::Sym("−"),
                      SignedFactor(m[1]), math::Sym("·"), SignedFactor(m[2])});
}

Node Inverse() { return math::Pow(math::Var("A"), math::Row({math::Sym("−"), math::Num("1")})); }

// 1／k with the minus in front of the bar for a negative k.
Node Reciprocal(const Num& k) {
    // The magnitude goes under the bar and the sign in front of it, so for the determinant -2 the
    // factor reads −1／2 with the minus before the fraction.
    const Node f = math::Frac(math::Num("1"), N(facts::Abs(k)));
    if (facts::Sign(k) < 0) return math::Row({math::Sym("−"), f});
    return f;
}

// Shows the determinant first in letters, then with values, then worked out, and only after that
// decides whether there is an inverse.
std::vector<WorkingStep> InverseSteps(const Matrix& m, Language lang) {
    std::vector<WorkingStep> steps;
    const Num det = m[0] * m[3] - m[1] * m[2];
    steps.push_back(Step(DeterminantLetters(), W(lang, "A の行列式は", "The determinant of A is"), DeterminantValues(m)));
    steps.push_back(Step(DeterminantLetters(), W(lang, "計算すると", "Working it out:"), N(det)));
    // Everything below divides by the determinant, so a zero has to leave the function here.
    if (facts::IsZero(det)) {
        steps.push_back(Line(W(lang,
                               "ad−bc=0 だから、A によって平面全体が直線（または点）につぶれ、"
                               "異なる点が同じ点に移る。もとに戻す変換はないので",
                               "Since ad − bc = 0, A collapses the whole plane onto a line (or a point) "
                               "and maps different points to the same point. No transformation undoes it, so"),
                             math::Text(W(lang, "A は逆行列をもたない", "A has no inverse"))));
        steps.push_back(Line(W(lang, "よって", "So"), math::Text(W(lang, "逆行列はない", "there is no inverse"))));
        return steps;
    }
    const Node adjugateLetters = math::Mat(
        2, 2,
        {math::Var("d"), math::Row({math::Sym("−"), math::Var("b")}),
         math::Row({math::Sym("−"), math::Var("c")}), math::Var("a")});
    steps.push_back(Step(Inverse(), W(lang, "≠ 0 だから逆行列があり", "Since ad − bc ≠ 0, the inverse exists:"),
                         math::Row({math::Frac(math::Num("1"), DeterminantLetters()), math::Sym("·"),
                                    adjugateLetters})));
    // The diagonal entries change places and the other two change sign. For (1, 2; 3, 4) the
    // determinant is 1·4 - 2·3 = -2 and this matrix is (4, -2; -3, 1); dividing by -2 gives (-2,
    // 1; 3／2, -1／2) in the last step.
    steps.push_back(Step(Inverse(), W(lang, "値を入れると", "Substituting the values:"),
                         math::Row({Reciprocal(det), math::Sym("·"),
                                    MatrixNode({m[3], -m[1], -m[2], m[0]})})));
    steps.push_back(
        Step(Inverse(), W(lang, "よって", "So"), MatrixNode({m[3] / det, -m[1] / det, -m[2] / det, m[0] / det})));
    return steps;
}

// ---------------------------------------------------------------------------
// Equations: coefficients in front of their powers, as the facts write an
// equation (facts::PolyText): a minus in front of a coefficient without a
// positive term, a bare sum in brackets, a coefficient 1 left out.

bool NoPositiveTerm(const ExactNumber& x) {
    // Looks at the signs of the terms, not at the sign of the value. -1-√2 has no positive term,
    // whereas √3-2 is negative but has one, so its minus stays inside. Zero has no terms to speak
    // of and is answered with false, so it never gets a minus.
    for (const ExactNumber::Term& t : x.Terms()) {
        if (t.Coefficient > 0) return false;
    }
    return !x.IsZero();
}

// A coefficient prepared for printing: sign and magnitude are separated, so that Polynomial() can
// place the sign between the terms and leave out a magnitude of 1.
struct Coefficient {
    bool zero = false;
    bool minus = false;
    bool one = false;    // the magnitude is 1
    // Tells EquationNode() and ZeroEquation() whether they may write «=»; one inexact coefficient
    // turns the relation into «≈».
    bool exact = true;
    Node magnitude;
};

// Brackets a bare sum right away, since the coefficient will stand directly in front of a power:
// «(1+√2)x».
Node CoefficientNode(const std::string& text) {
    Node n = FromText(text);
    return AsFactor(std::move(n));
}

// Exact numbers take their sign from NoPositiveTerm(), decimals from the value. So -1-√2 becomes a
// minus and the magnitude «(1+√2)», while 1-√5 keeps both signs inside the brackets without a
// minus in front.
Coefficient Coef(const Num& c) {
    Coefficient k;
    k.zero = facts::IsZero(c);
    k.exact = c.x.has_value();
    k.minus = c.x ? NoPositiveTerm(*c.x) : c.v < 0;
    const Num m = k.minus ? -c : c;
    k.one = facts::Same(m, Num(1));
    k.magnitude = c.x ? CoefficientNode(m.x->ToText()) : math::Num(facts::PlainDecimal(m.v));
    return k;
}

// A nested number has the value P + Q√D. Without an exact form, or with Q = 0, it is an ordinary
// number and goes through the other overload.
Coefficient Coef(const facts::Nested& c) {
    if (!c.x || c.x->Q.IsZero()) {
        return Coef(Num(c.x ? std::optional<ExactNumber>(c.x->P) : std::nullopt, c.v, c.mag));
    }
    Coefficient k;
    NestedNumber m = *c.x;
    // As the facts write a nested slope (facts::LineText).
    k.minus = (m.P.IsZero() || NoPositiveTerm(m.P)) && NoPositiveTerm(m.Q);
    if (k.minus) {
        // P and Q are negated together while D stays, which negates the whole number; the minus
        // recorded above makes up for it.
        m.P = -m.P;
        m.Q = -m.Q;
    }
    k.magnitude = CoefficientNode(m.ToText());
    return k;
}

// Σ coefficient·power = 0 (or ≈ 0): the terms in the order given; a term
// with an empty power is the constant.
Node Polynomial(std::vector<std::pair<Coefficient, Node>> terms) {
    std::vector<Node> items;
    for (auto& [k, power] : terms) {
        // Zero terms are skipped before the sign is written, so no stray «+» is left behind. The
        // first term that is written gets no «+», only a «−» if it needs one.
        if (k.zero) continue;
        if (k.minus) {
            items.push_back(math::Sym("−"));
        } else if (!items.empty()) {
            items.push_back(math::Sym("+"));
        }
        // An empty power marks the constant. Its magnitude is written even when it is 1, while in
        // front of a power a 1 is left out: «x^2+1», not «1x^2+».
        const bool constant = power == Nothing();
        if (constant || !k.one) items.push_back(std::move(k.magnitude));
        if (!constant) items.push_back(std::move(power));
    }
    // If every term was zero the row would be empty and an equation would lose one side, so a 0 is
    // written.
    if (items.empty()) items.push_back(math::Num("0"));
    return math::Row(std::move(items));
}

bool AllExact(const std::vector<std::pair<Coefficient, Node>>& terms) {
    for (const auto& t : terms) {
        if (!t.first.exact) return false;
    }
    return true;
}

// The relation is settled before the terms are moved away. Terms that are dropped as zero count as
// well: a zero known only as a decimal still makes the relation «≈».
Node EquationNode(Node left, std::vector<std::pair<Coefficient, Node>> right) {
    const char* relation = AllExact(right) ? "=" : "≈";
    return math::Row({std::move(left), math::Sym(relation), Polynomial(std::move(right))});
}

Node ZeroEquation(std::vector<std::pair<Coefficient, Node>> left) {
    const char* relation = AllExact(left) ? "=" : "≈";
    return math::Row({Polynomial(std::move(left)), math::Sym(relation), math::Num("0")});
}

// ---------------------------------------------------------------------------
// 固有値と不変直線

using facts::Nested;

Node Lambda() { return math::Var("λ"); }

Nested Plain(const Num& a) { return facts::FromNum(a); }

// k·x + a for a nested x.
Nested Affine(const Num& k, const Nested& x, const Num& a) {
    // The decimal value is carried along in any case, and the size kept with it is the larger of
    // the two summands. IsZero() measures against that size, so a remainder left when nearly equal
    // decimals cancel counts as zero.
    Nested r;
    r.v = k.v * x.v + a.v;
    r.mag = std::fmax(std::fabs(k.v) * x.mag, a.mag);
    // From k(P + Q√D) + a follow the new parts kP + a and kQ under the same D. The exact form
    // survives only if all three operands have one.
    if (k.x && x.x && a.x) r.x = NestedNumber{*k.x * x.x->P + *a.x, *k.x * x.x->Q, x.x->D};
    return r;
}

// An exact number is zero only when both of its parts are; a decimal is zero when it is tiny
// beside the size it was computed from.
bool IsZero(const Nested& x) {
    if (x.x) return x.x->P.IsZero() && x.x->Q.IsZero();
    return std::fabs(x.v) <= facts::kRelativeZero * x.mag;
}

bool IsOne(const Nested& x) { return IsZero(Affine(1, x, -1)); }

// a + d with the values put in: «1+(−2)» is written «1−2».
Node SumOfTwo(const Num& a, const Num& d) {
    // Takes the sign of d out of the bracket. For a = 1 and d = -2 the row is 1, −, 2.
    std::vector<Node> items{N(a)};
    items.push_back(math::Sym(facts::Sign(d) < 0 ? "−" : "+"));
    items.push_back(AsFactor(N(facts::Abs(d))));
    return math::Row(std::move(items));
}

// λ − h: «λ−2», «λ+1», «λ» for h = 0.
Node LambdaMinus(const Num& h) {
    // For h = 0 the bare λ is returned, which is no sum; for a negative h the sign turns, so h =
    // -1 gives λ+1.
    if (facts::IsZero(h)) return Lambda();
    return math::Row({Lambda(), math::Sym(facts::Sign(h) < 0 ? "+" : "−"), AsFactor(N(facts::Abs(h)))});
}

// One invariant line through the origin with its eigenvalue, kept after its own step because the
// later parts of EigenSteps() need it: the test of parallel lines, the search for fixed points and
// the final answer. The slope is left unset for a vertical line.
struct EigenLine {
    Nested lambda;
    std::string equation;  // «y=x», as the facts write it
    bool vertical = false;
    Nested slope;          // when not vertical
};

// Goes from the characteristic equation to the eigenvalues, from each eigenvalue to its line, then
// to lines off the origin and to fixed points. For (1, 2; 2, 1) the trace is 2, the determinant -3
// and the discriminant 16, so the eigenvalues are 3 and -1 with the lines y=x and y=-x.
std::vector<WorkingStep> EigenSteps(const Matrix& m, Language lang) {
    const Num &a = m[0], &b = m[1], &c = m[2], &d = m[3];
    std::vector<WorkingStep> steps;
    const Num t = a + d;
    const Num det = a * d - b * c;
    const Node l2 = math::Pow(Lambda(), math::Num("2"));
    steps.push_back(Line(W(lang, "固有方程式は", "The characteristic equation is"),
                         math::Row({l2, math::Sym("−"), Bracket(math::Row({math::Var("a"), math::Sym("+"),
                                                                           math::Var("d")})),
                                    Lambda(), math::Sym("+"), Bracket(DeterminantLetters()), math::Sym("="),
                                    math::Num("0")})));
    steps.push_back(Line(W(lang, "値を入れると", "Substituting the values:"),
                         math::Row({l2, math::Sym("−"), Bracket(SumOfTwo(a, d)), Lambda(), math::Sym("+"),
                                    Bracket(DeterminantValues(m)), math::Sym("="), math::Num("0")})));
    // The roots solve λ² - (a+d)λ + (ad-bc) = 0, which is why the trace enters with its sign
    // turned. Coef() and Polynomial() drop zero terms, so (0, 1; 1, 0) gives λ²-1=0.
    steps.push_back(Line(W(lang, "すなわち", "That is,"), ZeroEquation({{Coef(Num(1)), l2}, {Coef(-t), Lambda()}, {Coef(det), Nothing()}})));

    // True for a multiple of E. Then A - λE is the zero matrix, no single direction belongs to the
    // eigenvalue, and the list of lines stays empty, so later parts ask this flag first.
    const bool scalar = facts::IsZero(b) && facts::IsZero(c) && facts::Same(a, d);
    // The sign of the trace squared minus four times the determinant splits the working: negative
    // has no real eigenvalue and returns early, zero gives one value, positive gives two.
    const Num disc = t * t - Num(4) * det;
    const int s = facts::Sign(disc);
    const Num half = Num(1) / Num(2);
    std::vector<Nested> lambdas;
    if (s < 0) {
        // For a matrix (a, -c; c, a) the discriminant is -4c², so the roots are a ± |c|i. They can
        // be written from the entries directly, without taking a root of the discriminant.
        const bool turn = facts::Same(a, d) && facts::Same(b, -c);
        const std::string roots = turn ? facts::ConjugatePair(a, facts::Abs(c)) : facts::ConjugateRoots(t, disc);
        steps.push_back(Line(English(lang) ? "The discriminant D=" + facts::Text(disc) +
                                                 " is negative, so by the quadratic formula"
                                           : "判別式 D=" + facts::Text(disc) + " が負だから、解の公式より",
                             math::Row({Lambda(), math::Sym("="),
                                        math::Frac(math::Row({N(t), math::Sym("±"), math::Sqrt(N(disc))}),
                                                   math::Num("2"))})));
        steps.push_back(Line(W(lang, "よって", "So"), math::Row({Lambda(), math::Sym("="), FromText(roots)})));
        steps.push_back(Line(W(lang,
                               "実数の固有値はないから、A(x; y)=λ(x; y) となる実数の向きはなく、"
                               "不変直線も動かない点のなす直線もない",
                               "There are no real eigenvalues, so no real direction satisfies A(x; y)=λ(x; y): "
                               "there are no invariant lines and no line of invariant points"),
                             Nothing()));
        steps.push_back(Line(W(lang, "よって、原点を通る不変直線は", "So the invariant lines through the origin are"),
                             math::Text(W(lang, "なし", "none"))));
        return steps;
    }
    if (s == 0) {
        // A zero discriminant makes the left side the square of λ - t／2. Only one eigenvalue goes
        // on the list, so its line is worked once and not twice.
        const Num h = t * half;
        steps.push_back(Line(W(lang, "左辺を変形すると", "Writing the left-hand side as a square:"),
                             math::Row({math::Pow(LambdaMinus(h), math::Num("2")), math::Sym("="), math::Num("0")})));
        steps.push_back(Line(W(lang, "よって", "So"), math::Row({Lambda(), math::Sym("="), N(h),
                                                              math::Text(W(lang, "（重解）", " (repeated root)"))})));
        lambdas.push_back(Plain(h));
    } else {
        std::optional<NestedNumber> root;
        if (disc.x) root = SquareRoot(*disc.x);
        // The positive sign comes first, and as the root is positive here the larger eigenvalue
        // leads. The lines found below keep this order down to the final answer.
        for (int sign : {1, -1}) {
            // As the facts take them: t／2 ± √D／2, the larger first.
            Nested l;
            // The decimal value is computed even when an exact form follows, because signs, sizes
            // and the fallback text depend on it.
            const long double r = std::sqrt(disc.v);
            l.v = (t.v + sign * r) / 2;
            l.mag = std::fmax(std::fabs(t.v), r);
            // The exact form needs both an exact trace and a root that could be taken. Half the
            // trace goes into P together with half of the root's own P, and half of its Q goes in
            // front of √D. For trace 1 and discriminant 5 the decimal values are about 1.618 and
            // -0.618.
            if (root && t.x) {
                const ExactNumber h(BigRational(sign, 2));
                l.x = NestedNumber{*t.x * ExactNumber(BigRational(1, 2)) + root->P * h, root->Q * h, root->D};
            }
            lambdas.push_back(l);
        }
        // λ(λ − 5): the bare λ in front, without brackets.
        auto Factor = [](const Num& h) { return facts::IsZero(h) ? Lambda() : Bracket(LambdaMinus(h)); };
        // Factorising is shown only when trace, determinant and root are all rational, as in
        // λ²-2λ-3 = (λ-3)(λ+1). In other cases the formula for quadratic equations is written
        // instead.
        const bool rational = t.x && det.x && t.x->IsRational() && det.x->IsRational() && root &&
                              root->Q.IsZero() && root->P.IsRational();
        if (rational) {
            Num l1(lambdas[0].x->P, lambdas[0].v, lambdas[0].mag);
            Num l2n(lambdas[1].x->P, lambdas[1].v, lambdas[1].mag);
            // Puts the factor λ in front, so that it reads λ(λ−5) and not (λ−5)λ. Only the two
            // local copies change places; the list of eigenvalues keeps the larger first.
            if (facts::IsZero(l2n)) std::swap(l1, l2n);
            steps.push_back(Line(W(lang, "左辺を因数分解すると", "Factorising the left-hand side:"),
                                 math::Row({Factor(l1), Factor(l2n), math::Sym("="), math::Num("0")})));
        } else {
            steps.push_back(Line(W(lang, "解の公式より", "By the quadratic formula,"),
                                 math::Row({Lambda(), math::Sym("="),
                                            math::Frac(math::Row({N(t), math::Sym("±"), math::Sqrt(N(disc))}),
                                                       math::Num("2"))})));
        }
        steps.push_back(Line(W(lang, "よって", "So"), math::Row({Lambda(), math::Sym("="), N(lambdas[0]), math::Sym(","),
                                                  N(lambdas[1])})));
    }

    // Each eigenvalue's direction, as the facts find it.
    steps.push_back(Line(W(lang, "それぞれの λ について", "For each λ,"),
                         math::Row({Bracket(math::Row({math::Var("A"), math::Sym("−"), Lambda(), math::Var("E")})),
                                    XY(), math::Sym("="), Column(math::Num("0"), math::Num("0"))})));
    std::vector<EigenLine> lines;
    for (const Nested& l : lambdas) {
        // The diagonal entries of A - λE. Affine() keeps them nested and exact where possible, so
        // an entry that vanishes is recognised as zero and dropped from the equations below.
        const Nested aMinus = Affine(-1, l, a), dMinus = Affine(-1, l, d);
        WorkingStep step = Line(English(lang) ? "When λ=" + facts::Text(l) + ":" : "λ=" + facts::Text(l) + " のとき",
                                math::Row({math::Mat(2, 2, {N(aMinus), N(b), N(c), N(dMinus)}), XY(), math::Sym("="),
                                           Column(math::Num("0"), math::Num("0"))}));
        // Here there is no line to record, so the step gets its sentence and the loop goes on
        // without adding to the list.
        if (scalar) {
            step.substeps.push_back(Line(W(lang, "A−λE=O だから、すべての (x; y) がこれを満たし",
                                           "Since A−λE=O, every (x; y) satisfies this, so"),
                                         math::Text(W(lang, "原点を通るすべての直線が不変直線",
                                                      "every line through the origin is an invariant line"))));
            steps.push_back(std::move(step));
            continue;
        }
        step.substeps.push_back(Line(W(lang, "すなわち", "That is,"),
                                     ZeroEquation({{Coef(aMinus), math::Var("x")}, {Coef(b), math::Var("y")}})));
        step.substeps.push_back(Line(W(lang, "かつ", "and"),
                                     ZeroEquation({{Coef(c), math::Var("x")}, {Coef(dMinus), math::Var("y")}})));
        EigenLine line;
        line.lambda = l;
        // The first row (a-λ)x + by = 0 gives the slope as long as b is not 0. For (1, 2; 2, 1)
        // and λ = 3 it is (3-1)／2 = 1, and for λ = -1 it is (-1-1)／2 = -1.
        if (!facts::IsZero(b)) {
            // (b, λ − a): slope (λ − a)／b.
            Nested slope;
            slope.v = (l.v - a.v) / b.v;
            // A difference of nearly equal numbers may leave a small remainder. The size of the
            // operands, divided by |b| like the slope itself, is kept so that IsZero() can still
            // recognise a slope of 0.
            slope.mag = std::fmax(std::fabs(slope.v), std::fmax(l.mag, a.mag) / std::fabs(b.v));
            if (l.x && a.x && b.x) {
                // P and Q are divided separately by b, with a taken from P only. If either
                // division has no exact result, the slope stays a decimal.
                const auto p = ExactNumber::Divide(l.x->P - *a.x, *b.x);
                const auto q = ExactNumber::Divide(l.x->Q, *b.x);
                if (p && q) slope.x = NestedNumber{*p, *q, l.x->D};
            }
            line.slope = slope;
            line.equation = facts::LineText(slope);
        } else {
            const Num lambda(l.x ? std::optional<ExactNumber>(l.x->P) : std::nullopt, l.v, l.mag);
            Num dx, dy;
            // With b = 0 the matrix is triangular and its eigenvalues are a and d. If λ is not a,
            // the first row forces x = 0 and the line is vertical. If it is a, the second row cx +
            // (d-a)y = 0 is met by the direction (a-d, c).
            if (!facts::Same(lambda, a)) {
                dx = 0;
                dy = 1;
            } else {
                // When a and d are equal this direction is (0, c), again the vertical line. It is
                // not (0, 0), because b = c = 0 with a = d is the scalar case handled earlier.
                dx = a - d;
                dy = c;
            }
            line.vertical = facts::IsZero(dx);
            if (!line.vertical) line.slope = Plain(dy / dx);
            line.equation = facts::LineText(dx, dy);
        }
        step.substeps.push_back(Line(W(lang, "これを満たす点 (x, y) 全体は直線", "The points (x, y) that satisfy these form the line"),
                                     FromText(line.equation)));
        steps.push_back(std::move(step));
        lines.push_back(std::move(line));
    }

    // The lines that do not pass through the origin: y = mx + n (n ≠ 0) goes
    // to itself when the image of (x, mx + n), ((a + bm)x + bn, (c + dm)x + dn),
    // lies on it for every x: c + dm = m(a + bm), which m already meets, and
    // dn = bmn + n, that is d − bm = 1. A line x = k (k ≠ 0) needs b = 0, a = 1.
    if (scalar) {
        // Among the multiples of E only E itself leaves points in place; the zero matrix gets its
        // own sentence, as there the lines shrink to a point.
        if (facts::Same(a, Num(1))) {
            steps.push_back(Line(W(lang, "A=E だから、すべての点が動かず", "Since A=E, no point moves, so"),
                                 math::Text(W(lang, "平面上のすべての直線が不動直線",
                                              "every line of the plane is a line of invariant points"))));
        } else {
            steps.push_back(Line(facts::IsZero(a)
                                     ? W(lang, "A=O だから、すべての点は原点に移り",
                                         "Since A=O, every point is mapped to the origin, so")
                                     : W(lang, "A=kE（k≠1）だから、原点を通らない直線はそれと平行な別の直線に移り",
                                         "Since A=kE (k≠1), a line not through the origin is mapped to another "
                                         "line parallel to it, so"),
                                 math::Text(W(lang, "原点を通らない不変直線はない",
                                              "there is no invariant line not through the origin"))));
            steps.push_back(Line(W(lang, "1 は固有値でないから、動かない点は原点だけで",
                                   "Since 1 is not an eigenvalue, the only invariant point is the origin, so"),
                                 math::Text(W(lang, "不動直線はない", "there is no line of invariant points"))));
        }
    } else {
        WorkingStep other = Line(W(lang,
                                   "原点を通らない直線 y=mx+n（n≠0）上の点 (x, mx+n) の像が同じ直線上にあるのは、"
                                   "m が上の傾きで d−bm=1 のとき",
                                   "A line y=mx+n (n≠0) not through the origin is invariant when the image of its "
                                   "point (x, mx+n) lies on it, that is when m is one of the gradients above and d−bm=1"),
                                 Nothing());
        for (const EigenLine& line : lines) {
            if (line.vertical) {
                // A line x = k goes to itself only if x′ = ax + by equals k for every y, hence b =
                // 0 and a = 1. For (1, 0; 0, 2) every line x=k is invariant.
                const bool invariant = facts::IsZero(b) && facts::Same(a, Num(1));
                other.substeps.push_back(
                    Line(English(lang) ? "For the lines x=k (k≠0), b=0 and a=" + facts::Text(a) + ", so"
                                       : "直線 x=k（k≠0）は b=0, a=" + facts::Text(a) + " だから",
                         invariant ? math::Text(W(lang, "x=k はすべて不変直線", "every line x=k is invariant"))
                                   : math::Text(W(lang, "x=k の形の不変直線はない",
                                                  "there is no invariant line of the form x=k"))));
                continue;
            }
            // The test value for parallels to this line. For the reflection (0, 1; 1, 0) the slope
            // 1 gives 0 - 1 = -1 and the slope -1 gives 0 + 1 = 1, so only the lines y=-x+n are
            // invariant off the origin.
            const Nested dMinusBm = Affine(-b, line.slope, d);
            WorkingStep slope = Step(math::Row({math::Var("d"), math::Sym("−"), math::Var("b"), math::Var("m")}),
                                     English(lang) ? "When m=" + facts::Text(line.slope) + ":"
                                                   : "m=" + facts::Text(line.slope) + " のとき",
                                     N(dMinusBm));
            other.substeps.push_back(std::move(slope));
            // For slope 0 the equation would read «y=0+n», so «y=n» is built by hand. For the
            // shear (1, 1; 0, 1) the slope is 0 and d - bm = 1, which makes all lines y=n
            // invariant.
            Node lineN = IsZero(line.slope) ? math::Row({math::Var("y"), math::Sym("="), math::Var("n")})
                                                : math::Row({FromText(line.equation), math::Sym("+"), math::Var("n")});
            if (IsOne(dMinusBm)) {
                other.substeps.push_back(
                    Line(W(lang, "d−bm=1 だから n はどんな値でもよく", "Since d−bm=1, n may take any value:"),
                         math::Row({lineN, math::Text(W(lang, " はすべて不変直線", " is invariant for every n"))})));
            } else {
                other.substeps.push_back(
                    Line(W(lang, "d−bm≠1 だから n=0 に限り", "Since d−bm≠1, only n=0 works:"),
                         math::Text(W(lang, "この傾きで原点を通らない不変直線はない",
                                      "there is no invariant line of this gradient not through the origin"))));
            }
        }
        steps.push_back(std::move(other));
        // The points that do not move: (A − E)(x; y) = 0, the direction of λ = 1.
        const EigenLine* fixed = nullptr;
        // The scalar case is out of the way here, so at most one line belongs to λ = 1. The
        // pointer refers into the list, which is not changed any more after this.
        for (const EigenLine& line : lines) {
            if (IsOne(line.lambda)) fixed = &line;
        }
        if (fixed) {
            steps.push_back(Line(W(lang, "λ=1 の向きの直線上の点は A(x; y)=(x; y) を満たして動かないから",
                                   "The points of the line in the direction of λ=1 satisfy A(x; y)=(x; y) and "
                                   "do not move, so"),
                                 math::Row({FromText(fixed->equation),
                                            math::Text(W(lang, " は不動直線（ほかの不変直線は自分自身に移るが、その上の点は動く）",
                                                         " is a line of invariant points (the other invariant lines "
                                                         "are mapped to themselves, but their points move)"))})));
        } else {
            steps.push_back(Line(W(lang, "1 は固有値でないから、動かない点は原点だけで",
                                   "Since 1 is not an eigenvalue, the only invariant point is the origin, so"),
                                 math::Text(W(lang, "不動直線はない（不変直線は自分自身に移るが、その上の点は動く）",
                                              "there is no line of invariant points (an invariant line is mapped "
                                              "to itself, but its points move)"))));
        }
    }
    Node answer;
    if (scalar) {
        answer = math::Text(W(lang, "原点を通るすべての直線", "every line through the origin"));
    } else {
        std::vector<Node> items;
        // The equations are the strings kept from the steps above, so the answer repeats them
        // exactly and in the order of the eigenvalues.
        for (const EigenLine& line : lines) {
            if (!items.empty()) items.push_back(math::Sym(","));
            items.push_back(FromText(line.equation));
        }
        answer = math::Row(std::move(items));
    }
    steps.push_back(Line(W(lang, "よって、原点を通る不変直線は", "So the invariant lines through the origin are"), answer));
    return steps;
}

// ---------------------------------------------------------------------------
// 曲線の像

using Curve = std::array<Num, 4>;  // y = k3 x^3 + k2 x^2 + k1 x + k0

// A power as the facts name it («x^2y», «y^3», «x», or empty for the
// constant) as nodes, the letters primed or not.
Node PowerNode(const std::string& power, bool primed) {
    if (power.empty()) return Nothing();
    std::vector<Node> items;
    for (std::size_t i = 0; i < power.size(); ++i) {
        const char letter = power[i];
        // Characters that are none of the three letters are passed over. Exponents do not arrive
        // here, because the branch below skips them along with their «^».
        if (letter != 'x' && letter != 'y' && letter != 't') continue;
        Node v = math::Var(std::string(1, letter));
        if (primed) v = math::Primed(std::move(v));
        // Reads one digit after «^». For «x^2y» the x takes the 2, the index jumps over both
        // signs, and y follows as a factor of its own.
        if (i + 2 < power.size() && power[i + 1] == '^') {
            v = math::Pow(std::move(v), math::Num(std::string(1, power[i + 2])));
            i += 2;
        }
        items.push_back(std::move(v));
    }
    if (items.size() == 1) return items.front();
    return math::Row(std::move(items));
}

using Terms = std::vector<std::pair<Coefficient, Node>>;

Terms TermsOf(const std::vector<facts::PolyTerm>& terms, bool primed) {
    Terms t;
    // The text of the power travels separately from the coefficient; an empty text becomes the
    // empty row by which Polynomial() recognises a constant.
    for (const facts::PolyTerm& p : terms) t.emplace_back(Coef(p.Coefficient), PowerNode(p.Power, primed));
    return t;
}

// The same terms in x, y, their coefficients as already written for x′, y′
// (a coefficient is written the same whatever letters follow it).
Terms Unprimed(const Terms& primed, const std::vector<facts::PolyTerm>& terms) {
    Terms t;
    t.reserve(terms.size());
    // Pairs by position, so the first list has to come from the same terms in the same order, and
    // those terms must not have been scaled in between.
    for (std::size_t i = 0; i < terms.size(); ++i) t.emplace_back(primed[i].first, PowerNode(terms[i].Power, false));
    return t;
}

// p·x′ + q·y′.
Node Linear(const Num& p, const Num& q) {
    return Polynomial(TermsOf({{p, "x"}, {q, "y"}}, true));
}

// The curve's own equation y = k3x³ + k2x² + k1x + k0, in x or in t.
std::vector<facts::PolyTerm> CurveTerms(const Curve& k, const char* letter) {
    // The curve is stored from the highest power down, so index 0 belongs to the cube and index 3
    // to the constant.
    const std::string v(letter);
    return {{k[0], v + "^3"}, {k[1], v + "^2"}, {k[2], v}, {k[3], ""}};
}

// Substitutes the inverse, x = px′ + qy′ and y = rx′ + sy′, into the equation of the curve. The
// determinant must not be zero, which CurveSteps() checks. Then three cases follow: the image is a
// graph over x, the image of a straight line, or a general curve left as an equation in x and y.
void AddInvertibleSteps(const Matrix& m, const Curve& k, std::vector<WorkingStep>& steps, Language lang) {
    const Num det = m[0] * m[3] - m[1] * m[2];
    const Num p = m[3] / det, q = -m[1] / det, r = -m[2] / det, s = m[0] / det;
    const auto& [k3, k2, k1, k0] = k;
    steps.push_back(Step(XY(), W(lang, "ad−bc≠0 だから A は逆行列をもち", "Since ad − bc ≠ 0, A has an inverse, so"),
                         math::Row({Inverse(), XYPrimed()})));
    steps.push_back(Step(XY(), W(lang, "逆行列を求めると", "Finding the inverse:"),
                         math::Row({MatrixNode({p, q, r, s}), XYPrimed()})));
    const Node x = Linear(p, q), y = Linear(r, s);
    steps.push_back(Step(XY(), W(lang, "成分を計算すると", "Multiplying out:"), Column(x, y)));
    // As a factor, x is bracketed only when it is a sum. Under a power it is bracketed in any
    // case, because the power must cover a coefficient or a minus as well: (2x′)³, not 2x′³.
    const Node bx = math::IsSum(x) ? Bracket(x) : x;
    const Terms substituted = {{Coef(k3), math::Pow(math::IsSum(x) ? bx : Bracket(x), math::Num("3"))},
                               {Coef(k2), math::Pow(math::IsSum(x) ? bx : Bracket(x), math::Num("2"))},
                               {Coef(k1), bx},
                               {Coef(k0), Nothing()}};
    steps.push_back(Line(W(lang, "x, y は曲線の方程式を満たすから、代入すると",
                           "x and y satisfy the equation of the curve; substituting:"),
                         EquationNode(y, substituted)));
    const std::string rename =
        W(lang, "x′, y′ を x, y に書きかえると、像の方程式は", "Writing x, y for x′, y′, the equation of the image is");
    const std::string solveY = W(lang, "y′ について解くと", "Solving for y′:");
    // With q = 0, x depends on x′ alone. The inverse has a nonzero determinant ps - qr, so s
    // cannot be 0 and the divisions by s below are defined.
    if (facts::IsZero(q)) {
        // x = p·x′: the image is again a graph over x.
        const std::vector<facts::PolyTerm> image = {{k3 * p * p * p / s, "x^3"},
                                                    {k2 * p * p / s, "x^2"},
                                                    {(k1 * p - r) / s, "x"},
                                                    {k0 / s, ""}};
        const Terms primed = TermsOf(image, true);
        steps.push_back(Line(solveY, EquationNode(math::Primed(math::Var("y")), primed)));
        steps.push_back(Line(rename, EquationNode(math::Var("y"), Unprimed(primed, image))));
        return;
    }
    // Without a cube and a square the curve is a line, and rx′ + sy′ = k1(px′ + qy′) + k0 only has
    // to be sorted by x′ and y′.
    if (facts::IsZero(k3) && facts::IsZero(k2)) {
        // (s − k1·q)·y′ = (k1·p − r)·x′ + k0.
        const Num lead = s - k1 * q;
        const Num slope = k1 * p - r;
        steps.push_back(Line(W(lang, "整理すると", "Simplifying:"),
                             EquationNode(Polynomial(TermsOf({{lead, "y"}}, true)),
                                          TermsOf({{slope, "x"}, {k0, ""}}, true))));
        // The factor of y′ is 0 when the image line is vertical. The factor of x′ cannot be 0 at
        // the same time, since (r, s) would then be a multiple of (p, q) and the inverse singular.
        // Swapping the axes on y=2 gives the factors 0 and -1 and the image x = -2／-1 = 2.
        if (!facts::IsZero(lead)) {
            const std::vector<facts::PolyTerm> image = {{slope / lead, "x"}, {k0 / lead, ""}};
            const Terms primed = TermsOf(image, true);
            steps.push_back(Line(solveY, EquationNode(math::Primed(math::Var("y")), primed)));
            steps.push_back(Line(rename, EquationNode(math::Var("y"), Unprimed(primed, image))));
        } else {
            const std::vector<facts::PolyTerm> image = {{-k0 / slope, ""}};
            const Terms primed = TermsOf(image, true);
            steps.push_back(Line(W(lang, "x′ について解くと", "Solving for x′:"),
                                 EquationNode(math::Primed(math::Var("x")), primed)));
            steps.push_back(Line(rename, EquationNode(math::Var("x"), Unprimed(primed, image))));
        }
        return;
    }
    // k3(px′+qy′)^3 + k2(px′+qy′)^2 + (k1p − r)x′ + (k1q − s)y′ + k0 = 0, the
    // same terms as the facts' image.
    const Num three(3), two(2);
    // Each product is formed once and reused in the list below, which saves exact work under the
    // budget.
    const Num p2 = p * p, q2 = q * q, pq = p * q;
    const Num k3x3 = k3 * three;
    std::vector<facts::PolyTerm> terms = {
        {k3 * p2 * p, "x^3"}, {k3x3 * p2 * q, "x^2y"}, {k3x3 * pq * q, "xy^2"}, {k3 * q2 * q, "y^3"},
        {k2 * p2, "x^2"},     {k2 * two * pq, "xy"},   {k2 * q2, "y^2"},        {k1 * p - r, "x"},
        {k1 * q - s, "y"},    {k0, ""}};
    steps.push_back(Line(W(lang, "展開して整理すると", "Expanding and simplifying:"), ZeroEquation(TermsOf(terms, true))));
    // Finds a nonzero coefficient to measure the scaling by. There is one: q is not 0 here, and k3
    // or k2 is not 0, so the term in y³ or y² remains and the index stays inside the list.
    std::size_t first = 0;
    while (first < terms.size() && facts::IsZero(terms[first].Coefficient)) ++first;
    const Num before = terms[first].Coefficient;
    facts::ScaleToBoard(terms);
    // The scaling changes the terms in place and its factor is not returned, so it is recovered
    // from one coefficient before and after. If that coefficient went from 1／4 to 1, the factor is
    // 4.
    const Num factor = terms[first].Coefficient / before;
    const Terms primed = TermsOf(terms, true);
    if (!facts::Same(factor, Num(1))) {
        // The words about clearing denominators fit only a positive whole factor; for any other
        // factor the step just says that both sides were multiplied by it.
        const bool whole = factor.x && factor.x->IsRational() && denominator(factor.x->Rational()) == 1 &&
                           facts::Sign(factor) > 0;
        const std::string by = facts::Text(factor);
        steps.push_back(Line(English(lang) ? "Multiplying both sides by " + by +
                                                 (whole ? " to clear the denominators:" : ":")
                                           : "両辺に " + by + (whole ? " をかけて分母を払うと" : " をかけると"),
                             ZeroEquation(primed)));
    }
    steps.push_back(Line(rename, ZeroEquation(Unprimed(primed, terms))));
}

// The image under a matrix of rank 0 or 1, as the facts find it: the curve
// through x = t, y = f(t), its image g(t)·u along the first column u that is
// not 0, and the values g takes.
void AddCollapsedSteps(const Matrix& m, const Curve& k, std::vector<WorkingStep>& steps, Language lang) {
    // The curve is followed as the path x = t, y = f(t), because with rank below 2 there is no
    // inverse to substitute. Its image lies on one line or in one point, and the range of g(t)
    // says how much of the line is reached.
    const Node t = math::Var("t");
    const std::vector<facts::PolyTerm> f = CurveTerms(k, "t");
    steps.push_back(Line(W(lang, "ad−bc=0 だから逆行列はない。曲線上の点を x=t, y=f(t) と表すと",
                           "Since ad − bc = 0, there is no inverse. Writing a point of the curve as x=t, y=f(t):"),
                         math::Row({XY(), math::Sym("="), Column(t, Polynomial(TermsOf(f, false)))})));
    const auto& [k3, k2, k1, k0] = k;
    const Num &a = m[0], &b = m[1], &c = m[2], &d = m[3];
    // The t of the point itself adds a, or c below, to the linear coefficient only; the other
    // coefficients are those of f times b or d.
    const std::vector<facts::PolyTerm> xt = {{b * k3, "t^3"}, {b * k2, "t^2"}, {a + b * k1, "t"}, {b * k0, ""}};
    const std::vector<facts::PolyTerm> yt = {{d * k3, "t^3"}, {d * k2, "t^2"}, {c + d * k1, "t"}, {d * k0, ""}};
    steps.push_back(Step(XYPrimed(), W(lang, "その像は", "Its image is"),
                         math::Row({MatrixNode(m), Column(t, Polynomial(TermsOf(f, false)))})));
    steps.push_back(Step(XYPrimed(), W(lang, "成分を計算すると", "Multiplying out:"),
                         Column(Polynomial(TermsOf(xt, false)), Polynomial(TermsOf(yt, false)))));
    // The zero matrix has to be answered first, since the code below needs a column that is not 0.
    if (facts::IsZero(a) && facts::IsZero(b) && facts::IsZero(c) && facts::IsZero(d)) {
        steps.push_back(Line(W(lang, "A=O だから、すべての点は原点に移り、像は",
                               "Since A=O, every point is mapped to the origin, and the image is"),
                             math::Text(W(lang, "点 (0, 0)", "the point (0, 0)"))));
        return;
    }
    // A(x; y) = (αx + βy)·u.
    const bool firstColumn = !facts::IsZero(a) || !facts::IsZero(c);
    const Num ux = firstColumn ? a : b, uy = firstColumn ? c : d;
    Num alpha, beta;
    if (firstColumn) {
        alpha = 1;
        // The whole matrix maps (x, y) to (αx + βy) times the chosen column. When the first column
        // is used, β is the ratio of the second to it, taken from a row where the divisor is not
        // 0; a zero determinant makes both rows agree.
        beta = !facts::IsZero(a) ? b / a : d / c;
    } else {
        alpha = 0;
        beta = 1;
    }
    // The coefficients of g(t) = αt + βf(t). For (1, 1; 1, 1) and y=x²+x, α and β are 1 and g(t) =
    // t²+2t.
    const Num g3 = beta * k3, g2 = beta * k2, g1 = alpha + beta * k1, g0 = beta * k0;
    const std::vector<facts::PolyTerm> g = {{g3, "t^3"}, {g2, "t^2"}, {g1, "t"}, {g0, ""}};
    const Node gNode = Polynomial(TermsOf(g, false));
    steps.push_back(Step(XYPrimed(),
                         English(lang) ? "The two columns of A are parallel, so, putting g(t)=" +
                                             math::PlainText(gNode) + ","
                                       : "A の 2 つの列は平行だから、g(t)=" + math::PlainText(gNode) + " とおくと",
                         math::Row({math::Var("g"), Bracket(t), Column(N(ux), N(uy))})));
    const std::string line = facts::LineText(ux, uy);
    const Node lineNode = FromText(line);
    // A cubic and a true linear function both take every real value, so the whole line is covered.
    // A quadratic does not, which is why the linear case asks for the square to be missing.
    if (!facts::IsZero(g3) || (facts::IsZero(g2) && !facts::IsZero(g1))) {
        steps.push_back(Line(!facts::IsZero(g3)
                                 ? W(lang, "g(t) は 3 次式で、すべての実数の値をとるから",
                                     "g(t) is of degree 3 and takes every real value, so")
                                 : W(lang, "g(t) は 1 次式で、すべての実数の値をとるから",
                                     "g(t) is of degree 1 and takes every real value, so"),
                             math::Text(W(lang, "点 (x′, y′) は原点を通る直線全体を動く",
                                          "the point (x′, y′) runs over the whole line through the origin"))));
        steps.push_back(Line(W(lang, "よって、像は", "So the image is"),
                             math::Row({math::Text(W(lang, "直線 ", "the line ")), lineNode})));
        return;
    }
    // The cube is already known to be missing here, and without a square the linear coefficient
    // must be zero too, or the branch above would have returned. For (1, -1; 0, 0) and y=x+2, g(t)
    // is -2 and the image is (-2, 0).
    if (facts::IsZero(g2)) {
        steps.push_back(Line(English(lang) ? "g(t)=" + facts::Text(g0) +
                                                 " is constant, so every point is mapped to one point, and the image is"
                                           : "g(t)=" + facts::Text(g0) + " は一定だから、すべての点が 1 点に移り、像は",
                             math::Row({math::Text(W(lang, "点 ", "the point ")),
                                        PointNode(Nothing(), N(g0 * ux), N(g0 * uy))})));
        return;
    }
    // g(t) = g2(t + g1／(2g2))² + t0.
    const Num shift = g1 / (Num(2) * g2);
    // The extreme value of the parabola, reached at t = -shift. With g(t) = t²+2t the shift is 2／2
    // = 1 and the value is 0 - 4／4 = -1, so the square reads (t+1)²-1.
    const Num t0 = g0 - g1 * g1 / (Num(4) * g2);
    const Node square = math::Pow(Bracket(Polynomial(TermsOf({{1, "t"}, {shift, ""}}, false))), math::Num("2"));
    steps.push_back(Line(W(lang, "平方完成すると", "Completing the square:"),
                         math::Row({math::Var("g"), Bracket(t), math::Sym("="),
                                    Polynomial({{Coef(g2), square}, {Coef(t0), Nothing()}})})));
    // The sign of the square's coefficient tells whether the extreme value is the smallest or the
    // largest; 0 cannot occur here, as that case has returned.
    const int direction = facts::Sign(g2);
    steps.push_back(Line(W(lang, "g(t) のとる値の範囲は", "The values that g(t) takes are"),
                         math::Row({math::Var("g"), Bracket(t), math::Sym(direction > 0 ? "≥" : "≤"), N(t0)})));
    const Num px = t0 * ux, py = t0 * uy;
    std::string bound;
    if (!facts::IsZero(ux)) {
        // A negative component of the column turns the inequality round, hence the product of the
        // two signs. In the example the column is (1, 1) and the value -1, giving x≥-1 on the line
        // y=x. On a vertical line x is constant, so the bound is given for y instead.
        bound = (facts::Sign(ux) * direction > 0 ? "x≥" : "x≤") + facts::Text(px);
    } else {
        bound = (facts::Sign(uy) * direction > 0 ? "y≥" : "y≤") + facts::Text(py);
    }
    if (English(lang)) {
        steps.push_back(Line("The point (x′, y′) moves from the point " + facts::PointText(px, py) +
                                 " in one direction only, so the image is",
                             math::Row({math::Text("the half-line "), lineNode, math::Text(" ("), FromText(bound),
                                        math::Text(")")})));
        return;
    }
    steps.push_back(Line("点 (x′, y′) は点 " + facts::PointText(px, py) + " から一方の向きに動くから、像は",
                         math::Row({math::Text("半直線 "), lineNode, math::Text("（"), FromText(bound),
                                    math::Text("）")})));
}

// The opening is common to both cases: the equation, the mapping of a point, the determinant. The
// determinant then chooses the path, so the steps that divide by it run only when it is not zero.
std::vector<WorkingStep> CurveSteps(const Matrix& m, const Curve& k, Language lang) {
    std::vector<WorkingStep> steps;
    steps.push_back(Line(W(lang, "曲線の方程式は", "The equation of the curve is"),
                         EquationNode(math::Var("y"), TermsOf(CurveTerms(k, "x"), false))));
    steps.push_back(Step(XYPrimed(),
                         W(lang, "曲線上の点 (x, y) が点 (x′, y′) に移るとすると",
                           "Let the point (x, y) of the curve be mapped to (x′, y′)."),
                         math::Row({MatrixNode(m), XY()})));
    const Num det = m[0] * m[3] - m[1] * m[2];
    steps.push_back(Step(DeterminantLetters(), W(lang, "A の行列式は", "The determinant of A is"),
                         math::Row({DeterminantValues(m), math::Sym("="), N(det)})));
    if (facts::IsZero(det)) {
        AddCollapsedSteps(m, k, steps, lang);
    } else {
        AddInvertibleSteps(m, k, steps, lang);
    }
    return steps;
}

}  // namespace

// ---------------------------------------------------------------------------

Working PointImageWorking(const std::array<std::string, 4>& matrixTexts,
                          const std::array<std::string, 2>& pointTexts, const std::string& name,
                          Language language) {
    // The order of this list fixes the indices used in the builder: 0 to 3 for the matrix, 4 and 5
    // for the point.
    const std::vector<Num> v = Read({matrixTexts[0], matrixTexts[1], matrixTexts[2], matrixTexts[3],
                                     pointTexts[0], pointTexts[1]});
    const TypedMatrix typed = TypedAngles(matrixTexts);
    return Worked(
        W(language, "点の像", "Image of a point"), v,
        [&](const std::vector<Num>& n) {
            const Matrix m{n[0], n[1], n[2], n[3]};
            return AfterTypedMatrix(typed, m, language, PointSteps(m, n[4], n[5], name, language));
        },
        language);
}

Working UnitVectorWorking(const std::array<std::string, 4>& matrixTexts, Language language) {
    const std::vector<Num> v = Read({matrixTexts[0], matrixTexts[1], matrixTexts[2], matrixTexts[3]});
    const TypedMatrix typed = TypedAngles(matrixTexts);
    return Worked(
        W(language, "基本ベクトルの像", "Images of the unit vectors"), v,
        [&](const std::vector<Num>& n) {
            const Matrix m{n[0], n[1], n[2], n[3]};
            std::vector<WorkingStep> steps;
            const std::string axes[] = {
                W(language, "x 軸の向きの単位ベクトルの終点", "The tip of the unit vector along the x-axis"),
                W(language, "y 軸の向きの単位ベクトルの終点", "The tip of the unit vector along the y-axis")};
            // The images of these two points are the columns of the matrix. Each is worked without
            // a name and placed under its own heading as substeps.
            const std::pair<Num, Num> tips[] = {{1, 0}, {0, 1}};
            for (int i = 0; i < 2; ++i) {
                WorkingStep s = Line(axes[i], Nothing());
                s.substeps = PointSteps(m, tips[i].first, tips[i].second, "", language);
                steps.push_back(std::move(s));
            }
            return AfterTypedMatrix(typed, m, language, std::move(steps));
        },
        language);
}

math::Node MatrixLine(const std::vector<std::array<std::string, 4>>& steps, Language language) {
    std::vector<Node> items;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::array<std::string, 4>& t = steps[i];
        // Runs through Worked() just for its budget, its decimal fallback and its catching of
        // failures; the title is not used, and each matrix gets a budget of its own.
        const Working w = Worked(
            "", Read({t[0], t[1], t[2], t[3]}),
            [](const std::vector<Num>& n) {
                return std::vector<WorkingStep>{Line("", MatrixNode({n[0], n[1], n[2], n[3]}))};
            },
            language);
        // A matrix that fails anyhow is written as it was typed.
        Node m = w.steps.empty() ? math::Mat(2, 2, {math::Text(t[0]), math::Text(t[1]),
                                                    math::Text(t[2]), math::Text(t[3])})
                                 : w.steps.back().after;
        if (English(language)) {
            // The word depends on the position: a heading before the first matrix, singular or
            // plural by the number of matrices, and a connecting word before the later ones. The
            // name A is added only when there is a single matrix.
            items.push_back(math::Text(i > 0 ? " then " : steps.size() == 1 ? "Matrix " : "Matrices "));
        } else {
            items.push_back(math::Text(i == 0 ? "行列　" : "　のあとに　"));
        }
        if (steps.size() == 1) {
            items.push_back(math::Var("A"));
            items.push_back(math::Sym("="));
        }
        items.push_back(std::move(m));
    }
    return math::Row(std::move(items));
}

// Needs two matrices or more; with fewer, the title comes back without steps.
Working ProductWorking(const std::vector<std::array<std::string, 4>>& steps, Language language) {
    const std::string title = W(language, "行列の積", "Product of matrices");
    Working none;
    none.title = title;
    if (steps.size() < 2) return none;
    std::vector<std::string> texts;
    // All entries go into one flat list, four per matrix, so they share one reading budget and
    // become exact or decimal together. The builder cuts the list into fours again.
    for (const auto& s : steps) texts.insert(texts.end(), s.begin(), s.end());
    const std::vector<Num> v = Read(texts);
    std::vector<TypedMatrix> typed;
    for (const auto& s : steps) typed.push_back(TypedAngles(s));
    return Worked(
        title, v,
        [&](const std::vector<Num>& n) {
            std::vector<Matrix> ms;
            // The matrices come out in typing order, which keeps them in step with the list of
            // typed forms indexed below.
            for (std::size_t i = 0; i + 3 < n.size(); i += 4) ms.push_back({n[i], n[i + 1], n[i + 2], n[i + 3]});
            // Each matrix typed with an angle, by its name, under one line of words.
            std::vector<WorkingStep> first;
            for (std::size_t i = 0; i < ms.size(); ++i) {
                if (auto step = TypedMatrixStep(typed[i], ms[i], std::string(1, static_cast<char>('A' + i)), ""))
                    first.push_back(std::move(*step));
            }
            // With one such matrix the words fit into its own step; with several a heading line is
            // put in front, and the steps themselves stay without words.
            if (first.size() == 1) first.front().rule = TheMatrixIs(language);
            if (first.size() > 1) first.insert(first.begin(), Line(W(language, "行列は", "The matrices are"), Nothing()));
            std::vector<WorkingStep> steps = ProductSteps(ms, language);
            // The typed matrices are put in after the product steps are built, so they lead the
            // working and Worked() can still place its note on decimals before them.
            steps.insert(steps.begin(), first.begin(), first.end());
            return steps;
        },
        language);
}

Working EigenWorking(const std::array<std::string, 4>& matrixTexts, Language language) {
    // Builds nothing but the matrix values; the eigenvalue steps derive the rest from these four
    // numbers.
    const std::vector<Num> v = Read({matrixTexts[0], matrixTexts[1], matrixTexts[2], matrixTexts[3]});
    const TypedMatrix typed = TypedAngles(matrixTexts);
    return Worked(
        W(language, "固有値と不変直線", "Eigenvalues and invariant lines"), v,
        [&](const std::vector<Num>& n) {
            const Matrix m{n[0], n[1], n[2], n[3]};
            return AfterTypedMatrix(typed, m, language, EigenSteps(m, language));
        },
        language);
}

Working CurveImageWorking(const std::array<std::string, 4>& curveTexts,
                          const std::array<std::string, 4>& matrixTexts, Language language) {
    // The matrix is read before the curve although the parameters come the other way round, so
    // that it sits at indices 0 to 3 as in the other workings and the coefficients follow at 4 to
    // 7.
    const std::vector<Num> v = Read({matrixTexts[0], matrixTexts[1], matrixTexts[2], matrixTexts[3],
                                     curveTexts[0], curveTexts[1], curveTexts[2], curveTexts[3]});
    const TypedMatrix typed = TypedAngles(matrixTexts);
    return Worked(
        W(language, "曲線の像", "Image of the curve"), v,
        [&](const std::vector<Num>& n) {
            const Matrix m{n[0], n[1], n[2], n[3]};
            return AfterTypedMatrix(typed, m, language, CurveSteps(m, {n[4], n[5], n[6], n[7]}, language));
        },
        language);
}

Working InverseWorking(const std::array<std::string, 4>& matrixTexts, Language language) {
    const std::vector<Num> v = Read({matrixTexts[0], matrixTexts[1], matrixTexts[2], matrixTexts[3]});
    const TypedMatrix typed = TypedAngles(matrixTexts);
    return Worked(
        W(language, "行列式と逆行列", "Determinant and inverse"), v,
        [&](const std::vector<Num>& n) {
            // The matrix is rebuilt from the numbers passed in, not from the values read above,
            // because on the second run those numbers are the decimals.
            const Matrix m{n[0], n[1], n[2], n[3]};
            return AfterTypedMatrix(typed, m, language, InverseSteps(m, language));
        },
        language);
}

namespace {

// Writes each step and then its substeps, one level deeper with two more spaces. The line break
// comes before each line, so the text begins right after the title and has no break at its end.
void Lines(const std::vector<WorkingStep>& steps, int depth, std::string& out) {
    for (const WorkingStep& s : steps) {
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        const std::string before = math::PlainText(s.before);
        const std::string after = math::PlainText(s.after);
        std::string maths = before;
        // The sign goes between the two sides only if both are there; a step that has just a right
        // side shows it alone. In the same way the wide space is set only between words and
        // formulas that both exist.
        if (!before.empty() && !after.empty()) maths += " = ";
        maths += after;
        line += s.rule;
        if (!s.rule.empty() && !maths.empty()) line += "　";
        line += maths;
        out += "\n" + line;
        Lines(s.substeps, depth + 1, out);
    }
}

}  // namespace

// A working that failed has no steps, so its text is the title by itself.
std::string PlainText(const Working& working) {
    std::string out = working.title;
    Lines(working.steps, 0, out);
    return out;
}
