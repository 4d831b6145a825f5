#include "algebra/transform_facts.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "algebra/exact_number.h"
#include "algebra/fact_number.h"
#include "algebra/fact_text.h"

// Every number of the facts is carried exactly and as a decimal
// (algebra/fact_number.h) and written by algebra/fact_text.h.

namespace {

using namespace facts;
using algebra::Language;

// The words are chosen here, the numbers and equations are the same texts
// in both languages.
bool English(Language language) { return language == Language::English; }

// Each fact may take 5 ms of exact work; past that it is given in decimals.
constexpr std::uint64_t kFactBudget = ExactBudget::ForMilliseconds(5);

// ---------------------------------------------------------------------------
// The facts.

struct Matrix {
    Num a, b, c, d;
    Num Det() const { return a * d - b * c; }
};

bool IsZeroMatrix(const Matrix& m) { return IsZero(m.a) && IsZero(m.b) && IsZero(m.c) && IsZero(m.d); }

bool IsScalar(const Matrix& m) { return IsZero(m.b) && IsZero(m.c) && Same(m.a, m.d); }

Matrix Square(const Matrix& m) {
    return {m.a * m.a + m.b * m.c, m.a * m.b + m.b * m.d, m.c * m.a + m.d * m.c,
            m.c * m.b + m.d * m.d};
}

bool Equal(const Matrix& m, const Matrix& n) {
    return Same(m.a, n.a) && Same(m.b, n.b) && Same(m.c, n.c) && Same(m.d, n.d);
}

// A direction of the kernel of a rank-1 matrix.
std::pair<Num, Num> Kernel(const Matrix& n) {
    if (!IsZero(n.a) || !IsZero(n.b)) return {-n.b, n.a};
    return {-n.d, n.c};
}

// A direction of the image of a rank-1 matrix: its first column that is not 0.
std::pair<Num, Num> ImageDirection(const Matrix& m) {
    if (!IsZero(m.a) || !IsZero(m.c)) return {m.a, m.c};
    return {m.b, m.d};
}

std::string ImageLine(const Matrix& m) {
    const auto [dx, dy] = ImageDirection(m);
    return LineText(dx, dy);
}

void DeterminantFacts(const Matrix& m, TransformFacts& f) {
    const Num det = m.Det();
    f.Determinant = Text(det);
    const int s = Sign(det);
    if (English(f.Lang)) {
        if (s == 0) {
            f.DeterminantMeaning = "the plane collapses onto a line or a point";
        } else {
            f.DeterminantMeaning = "area scale factor " + Text(Abs(det)) + ", orientation " +
                                   (s > 0 ? "preserved" : "reversed");
        }
        return;
    }
    if (s == 0) {
        f.DeterminantMeaning = "平面は直線（または点）につぶれる";
    } else {
        f.DeterminantMeaning = "面積は " + Text(Abs(det)) + " 倍、" +
                               (s > 0 ? "向きはそのまま" : "向きは裏返る");
    }
}

// The angle of a rotation with cos θ : sin θ = a : c, as «30°» when it is a
// whole multiple of 15 degrees and «≈53.13°» otherwise.
std::string RotationAngle(const Num& a, const Num& c) {
    const Extended degrees = std::atan2(c.v, a.v) * 57.295779513082320876798L;
    if (a.x && c.x) {
        // Only the multiple of 15 nearest to the decimal angle can be it.
        const long long k = std::llround(degrees / 15);
        const BigInt whole = 15 * k;
        const Num cosine(ExactNumber::CosDegrees(whole), 0, 1);
        const Num sine(ExactNumber::SinDegrees(whole), 0, 1);
        if (IsZero(a * sine - c * cosine) && Sign(a * cosine + c * sine) > 0) {
            return std::to_string(k == -12 ? 180 : 15 * k) + "°";
        }
    }
    return DecimalOrZero(degrees) + "°";
}

// The names of the kinds, each with its numbers or line.
std::string ComplexMultiplication(Language l, const std::string& z) {
    return English(l) ? "multiplies z by " + z : "z に " + z + " をかける";
}
std::string Enlargement(Language l, const std::string& k) {
    return English(l) ? "enlargement with scale factor " + k + " about the origin"
                      : "原点を中心とする " + k + " 倍の拡大・縮小";
}
std::string Rotation(Language l, const std::string& angle) {
    return English(l) ? "rotation about the origin by " + angle : "原点のまわりの " + angle + " 回転";
}
// A rotation followed by an enlargement about the origin.
std::string Scaled(Language l, const std::string& rotation, const std::string& k) {
    return English(l) ? rotation + " and enlargement with scale factor " + k : rotation + "、" + k + " 倍";
}
std::string Reflection(Language l, const std::string& line) {
    return English(l) ? "reflection in the line " + line : "直線 " + line + " に関する対称移動";
}
std::string Projection(Language l, const std::string& line) {
    return English(l) ? "orthogonal projection onto the line " + line : "直線 " + line + " への正射影";
}
std::string OntoLine(Language l, const std::string& line) {
    return English(l) ? "maps the whole plane onto the line " + line : "平面全体を直線 " + line + " 上に移す";
}

void KindFacts(const Matrix& m, TransformFacts& f) {
    const Num det = m.Det();
    const Matrix e{1, 0, 0, 1};
    const Language l = f.Lang;
    // (a, -c; c, a) maps x+yi to (a+ci)(x+yi): on the complex plane it is a
    // multiplication, worth saying for anything but O and E.
    if (Same(m.a, m.d) && Same(m.b, -m.c) && !IsZeroMatrix(m) && !Equal(m, e)) {
        f.ComplexPlane = ComplexMultiplication(l, ComplexNumberText(m.a, m.c));
    }
    if (IsZeroMatrix(m)) {
        f.Kind = English(l) ? "the zero transformation" : "零変換";
    } else if (Equal(m, e)) {
        f.Kind = English(l) ? "the identity transformation" : "恒等変換";
    } else if (IsScalar(m)) {
        // kE for k < 0 turns the plane half round: -E is the point reflection
        // in the origin, and any other negative k a half-turn with a stretch.
        if (Sign(m.a) > 0) {
            f.Kind = Enlargement(l, Text(m.a));
        } else if (Same(m.a, Num(-1))) {
            f.Kind = English(l) ? "reflection in the origin" : "原点に関する対称移動";
        } else {
            f.Kind = Scaled(l, Rotation(l, "180°"), Text(-m.a));
        }
    } else if (Same(m.a, m.d) && Same(m.b, -m.c)) {
        f.Kind = Rotation(l, RotationAngle(m.a, m.c));
        const Num r2 = m.a * m.a + m.c * m.c;
        if (!Same(r2, Num(1))) {
            std::string r;
            if (r2.x) {
                if (auto root = SquareRoot(*r2.x)) r = root->ToText();
            }
            if (r.empty()) r = DecimalText(std::sqrt(r2.v));
            f.Kind = Scaled(l, f.Kind, r);
        }
    } else if (Same(m.b, m.c) && Same(det, Num(-1)) && Equal(Square(m), e)) {
        // The reflection in a line is symmetric. An involution that is not
        // (M² = E, det -1, b ≠ c) fixes one line and flips the plane along
        // another direction that is not perpendicular to it: it has no name
        // here, its two invariant lines say what it does.
        const Matrix shifted{m.a - Num(1), m.b, m.c, m.d - Num(1)};
        const auto [dx, dy] = Kernel(shifted);
        f.Kind = Reflection(l, LineText(dx, dy));
    } else if (IsZero(det)) {
        if (Same(m.b, m.c) && Equal(Square(m), m)) {
            f.Kind = Projection(l, ImageLine(m));
        } else {
            f.Kind = OntoLine(l, ImageLine(m));
        }
    }
}

// After an eigenvalue that is a double root of the characteristic equation.
const char* Repeated(Language l) { return English(l) ? " (repeated)" : "（重解）"; }

void EigenFacts(const Matrix& m, TransformFacts& f) {
    const Language l = f.Lang;
    if (IsScalar(m)) {
        f.Eigenvalues = Text(m.a) + Repeated(l);
        f.AllLinesInvariant = true;
        f.InvariantLinesText = English(l) ? "every line through the origin" : "原点を通るすべての直線";
        return;
    }
    const Num t = m.a + m.d;
    const Num det = m.Det();
    const Num disc = t * t - Num(4) * det;
    const int s = Sign(disc);
    if (s < 0) {
        f.Eigenvalues = English(l) ? "no real eigenvalues" : "実数の固有値なし";
        f.InvariantLinesText = English(l) ? "none" : "なし";
        // (a, -c; c, a) has a ± ci, found without a root.
        f.ComplexEigenvalues = Same(m.a, m.d) && Same(m.b, -m.c) ? ConjugatePair(m.a, Abs(m.c))
                                                                 : ConjugateRoots(t, disc);
        return;
    }
    const Num half = Num(1) / Num(2);
    // λ = t/2 ± √D/2, largest first.
    std::vector<Nested> lambdas;
    if (s == 0) {
        lambdas.push_back(FromNum(t * half));
    } else {
        const Extended root = std::sqrt(disc.v);
        std::optional<NestedNumber> exactRoot;
        if (disc.x) exactRoot = SquareRoot(*disc.x);
        for (int sign : {1, -1}) {
            Nested l;
            l.v = (t.v + sign * root) / 2;
            l.mag = std::fmax(std::fabs(t.v), root);
            if (exactRoot && t.x) {
                const ExactNumber h(BigRational(sign, 2));
                l.x = NestedNumber{*t.x * ExactNumber(BigRational(1, 2)) + exactRoot->P * h,
                                   exactRoot->Q * h, exactRoot->D};
            }
            lambdas.push_back(l);
        }
    }
    std::string values;
    std::string lines;
    for (const Nested& l : lambdas) {
        InvariantLine line;
        line.Eigenvalue = Text(l);
        if (!IsZero(m.b)) {
            // (b, λ − a): slope (λ − a) / b.
            Nested slope;
            slope.v = (l.v - m.a.v) / m.b.v;
            slope.mag = std::fmax(std::fabs(slope.v), std::fmax(l.mag, m.a.mag) / std::fabs(m.b.v));
            if (l.x && m.a.x && m.b.x) {
                const auto p = ExactNumber::Divide(l.x->P - *m.a.x, *m.b.x);
                const auto q = ExactNumber::Divide(l.x->Q, *m.b.x);
                if (p && q) slope.x = NestedNumber{*p, *q, l.x->D};
            }
            line.dx = 1;
            line.dy = static_cast<double>(slope.v);
            if (std::fabs(slope.v) <= kRelativeZero * slope.mag && !slope.x) line.dy = 0;
            line.Equation = LineText(slope);
        } else {
            // b = 0: λ is a or d, both without nested roots.
            const Num lambda(l.x ? std::optional<ExactNumber>(l.x->P) : std::nullopt, l.v, l.mag);
            Num dx, dy;
            if (!Same(lambda, m.a)) {
                dx = 0;
                dy = 1;
            } else {
                dx = m.a - m.d;
                dy = m.c;
            }
            line.dx = static_cast<double>(dx.v);
            line.dy = static_cast<double>(dy.v);
            if (IsZero(dx)) line.dx = 0;
            line.Equation = LineText(dx, dy);
        }
        if (!values.empty()) {
            values += ", ";
            lines += ", ";
        }
        values += line.Eigenvalue;
        lines += line.Equation;
        f.Lines.push_back(std::move(line));
    }
    if (lambdas.size() == 1) values += Repeated(l);
    f.Eigenvalues = values;
    f.InvariantLinesText = lines;
}

void InverseFacts(const Matrix& m, TransformFacts& f) {
    const Num det = m.Det();
    if (IsZero(det)) return;
    f.Inverse = std::array<std::string, 4>{Text(m.d / det), Text(-m.b / det), Text(-m.c / det),
                                           Text(m.a / det)};
}

using Curve = std::array<Num, 4>;  // y = k3 x^3 + k2 x^2 + k1 x + k0

// The image of the curve under an invertible matrix: the curve's points
// (x, y) = M⁻¹(X, Y) = (pX + qY, rX + sY).
std::string InvertibleImage(const Matrix& m, const Curve& k) {
    const Num det = m.Det();
    const Num p = m.d / det, q = -m.b / det, r = -m.c / det, s = m.a / det;
    const auto& [k3, k2, k1, k0] = k;
    if (IsZero(q)) {
        // x = pX: the image is again a graph over x.
        return Equation("y", {{k3 * p * p * p / s, "x^3"},
                              {k2 * p * p / s, "x^2"},
                              {(k1 * p - r) / s, "x"},
                              {k0 / s, ""}});
    }
    if (IsZero(k3) && IsZero(k2)) {
        // (s − k1·q)·Y = (k1·p − r)·X + k0.
        const Num lead = s - k1 * q;
        const Num slope = k1 * p - r;
        if (!IsZero(lead)) return Equation("y", {{slope / lead, "x"}, {k0 / lead, ""}});
        return Equation("x", {{-k0 / slope, ""}});
    }
    // k3(pX+qY)^3 + k2(pX+qY)^2 + (k1·p − r)X + (k1·q − s)Y + k0 = 0.
    const Num three(3), two(2);
    // The powers once each: with roots in p and q every product counts.
    const Num p2 = p * p, q2 = q * q, pq = p * q;
    const Num k3x3 = k3 * three;
    std::vector<PolyTerm> terms = {
        {k3 * p2 * p, "x^3"},     {k3x3 * p2 * q, "x^2y"}, {k3x3 * pq * q, "xy^2"},
        {k3 * q2 * q, "y^3"},     {k2 * p2, "x^2"},        {k2 * two * pq, "xy"},
        {k2 * q2, "y^2"},         {k1 * p - r, "x"},       {k1 * q - s, "y"},
        {k0, ""}};
    ScaleToBoard(terms);
    const std::string left = PolyText(terms);
    return left + (AllExact(terms) ? "=0" : "≈0");
}

// The set the curve lands on under a matrix of rank 0 or 1.
std::string CollapsedImage(const Matrix& m, const Curve& k, Language l) {
    const std::string point = English(l) ? "the point " : "点 ";
    const std::string straight = English(l) ? "the line " : "直線 ";
    if (IsZeroMatrix(m)) return point + "(0, 0)";
    // M(x, y) = (αx + βy)·u with u the first column that is not 0.
    const auto [ux, uy] = ImageDirection(m);
    Num alpha, beta;
    if (!IsZero(m.a) || !IsZero(m.c)) {
        alpha = 1;
        beta = !IsZero(m.a) ? m.b / m.a : m.d / m.c;
    } else {
        alpha = 0;
        beta = 1;
    }
    const auto& [k3, k2, k1, k0] = k;
    // The parameter along u: g(x) = βk3·x^3 + βk2·x^2 + (α + βk1)·x + βk0.
    const Num g3 = beta * k3, g2 = beta * k2, g1 = alpha + beta * k1, g0 = beta * k0;
    const std::string line = LineText(ux, uy);
    if (!IsZero(g3) || (IsZero(g2) && !IsZero(g1))) return straight + line;
    if (IsZero(g2)) return point + PointText(g0 * ux, g0 * uy);
    // A parabola in x: g reaches its extreme value t0 at the vertex.
    const Num t0 = g0 - g1 * g1 / (Num(4) * g2);
    const Num px = t0 * ux, py = t0 * uy;
    // The half-line runs from the point in the direction ±u.
    const int direction = Sign(g2);
    std::string bound;
    if (!IsZero(ux)) {
        bound = (Sign(ux) * direction > 0 ? "x≥" : "x≤") + Text(px);
    } else {
        bound = (Sign(uy) * direction > 0 ? "y≥" : "y≤") + Text(py);
    }
    if (English(l)) return "the half-line " + line + " (" + bound + ")";
    return "半直線 " + line + "（" + bound + "）";
}

void CurveFacts(const Matrix& m, const Curve& k, TransformFacts& f) {
    f.CurveImage = IsZero(m.Det()) ? CollapsedImage(m, k, f.Lang) : InvertibleImage(m, k);
}

Num Entry(const std::string& text) {
    const EntryValue e = ReadEntry(text);
    return Num(e.Exact, e.Extended, std::fabs(e.Extended));
}

// Runs one fact under its budget; when the exact computation does not finish
// in time (or goes past reach), the fact is computed again from decimals.
// Each fact first clears the fields it writes, so that it can run again on
// the same facts without a copy of them.
template <class Fact>
void WithBudget(TransformFacts& f, const Matrix& m, const Curve& k, Fact fact) {
    {
        ExactBudget budget(kFactBudget);
        fact(m, k, f);
        if (!ExactBudget::Exhausted()) return;
    }
    const Matrix dm{Decimal(m.a), Decimal(m.b), Decimal(m.c), Decimal(m.d)};
    const Curve dk{Decimal(k[0]), Decimal(k[1]), Decimal(k[2]), Decimal(k[3])};
    fact(dm, dk, f);
}

}  // namespace

namespace {

// The facts line in English: the parts after each other with «; », one
// eigenvalue or line said in the singular.
std::string EnglishSummary(const TransformFacts& f) {
    std::string line = "Determinant " + f.Determinant + " (" + f.DeterminantMeaning + ")";
    if (!f.Kind.empty()) line += "; " + f.Kind;
    // Exactly one eigenvalue (a double root) for kE and one real direction.
    const bool one = f.AllLinesInvariant || f.Lines.size() == 1;
    if (f.ComplexEigenvalues.empty()) {
        line += (one ? "; eigenvalue " : "; eigenvalues ") + f.Eigenvalues;
    } else {
        line += "; " + f.Eigenvalues;
    }
    if (f.AllLinesInvariant) {
        line += "; invariant lines: " + f.InvariantLinesText;
    } else if (!f.Lines.empty()) {
        line += (f.Lines.size() == 1 ? "; invariant line " : "; invariant lines ") + f.InvariantLinesText;
    }
    return line;
}

std::string EnglishDetails(const TransformFacts& f) {
    std::string d;
    d += "Determinant: " + f.Determinant + " (" + f.DeterminantMeaning + ")\n";
    d += "Transformation: " + (f.Kind.empty() ? std::string("(not one with a name)") : f.Kind) + "\n";
    if (!f.ComplexPlane.empty()) d += "On the complex plane: " + f.ComplexPlane + "\n";
    d += "Eigenvalues: " + f.Eigenvalues;
    if (!f.ComplexEigenvalues.empty()) d += " (complex eigenvalues " + f.ComplexEigenvalues + ")";
    d += "\n";
    d += "Invariant lines through the origin: " + f.InvariantLinesText + "\n";
    if (f.Inverse) {
        const auto& m = *f.Inverse;
        d += "Inverse: (" + m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3] + ")\n";
    } else {
        d += "Inverse: none\n";
    }
    d += "Image of the curve: " + f.CurveImage + "\n";
    return d;
}

}  // namespace

std::string TransformFacts::SummaryLine() const {
    if (Lang == algebra::Language::English) return EnglishSummary(*this);
    std::string line = "行列式 " + Determinant + "（" + DeterminantMeaning + "）";
    if (!Kind.empty()) line += "　" + Kind;
    line += "　固有値 " + Eigenvalues;
    if (!Lines.empty() || AllLinesInvariant) line += "／不変直線 " + InvariantLinesText;
    return line;
}

std::string TransformFacts::Details() const {
    if (Lang == algebra::Language::English) return EnglishDetails(*this);
    std::string d;
    d += "行列式　" + Determinant + "（" + DeterminantMeaning + "）\n";
    d += "種類　" + (Kind.empty() ? std::string("（名前のつく変換ではない）") : Kind) + "\n";
    if (!ComplexPlane.empty()) d += "複素数平面　" + ComplexPlane + "\n";
    d += "固有値　" + Eigenvalues;
    if (!ComplexEigenvalues.empty()) d += "（複素数では " + ComplexEigenvalues + "）";
    d += "\n";
    d += "不変直線　" + InvariantLinesText + "\n";
    if (Inverse) {
        const auto& m = *Inverse;
        d += "逆行列　(" + m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3] + ")\n";
    } else {
        d += "逆行列　逆行列なし\n";
    }
    d += "曲線の像　" + CurveImage + "\n";
    return d;
}

namespace {

TransformFacts FactsOf(const Matrix& m, const Curve& k, Language language);

TransformFacts Compute(const std::array<std::string, 4>& curveTexts,
                       const std::array<std::string, 4>& matrixTexts, bool decimals, Language language) {
    Matrix m;
    Curve k;
    {
        // Reading the eight texts has a budget of its own.
        ExactBudget budget(kFactBudget);
        m = {Entry(matrixTexts[0]), Entry(matrixTexts[1]), Entry(matrixTexts[2]),
             Entry(matrixTexts[3])};
        for (std::size_t i = 0; i < 4; ++i) k[i] = Entry(curveTexts[i]);
        if (decimals || ExactBudget::Exhausted()) {
            m = {Decimal(m.a), Decimal(m.b), Decimal(m.c), Decimal(m.d)};
            for (Num& n : k) n = Decimal(n);
        }
    }
    return FactsOf(m, k, language);
}

TransformFacts FactsOf(const Matrix& m, const Curve& k, Language language) {
    TransformFacts f;
    f.Lang = language;
    WithBudget(f, m, k, [](const Matrix& mm, const Curve&, TransformFacts& ff) { DeterminantFacts(mm, ff); });
    WithBudget(f, m, k, [](const Matrix& mm, const Curve&, TransformFacts& ff) {
        ff.Kind.clear();
        ff.ComplexPlane.clear();
        KindFacts(mm, ff);
    });
    WithBudget(f, m, k, [](const Matrix& mm, const Curve&, TransformFacts& ff) {
        ff.Lines.clear();
        ff.AllLinesInvariant = false;
        ff.ComplexEigenvalues.clear();
        EigenFacts(mm, ff);
    });
    WithBudget(f, m, k, [](const Matrix& mm, const Curve&, TransformFacts& ff) {
        ff.Inverse.reset();
        InverseFacts(mm, ff);
    });
    WithBudget(f, m, k, [](const Matrix& mm, const Curve& kk, TransformFacts& ff) { CurveFacts(mm, kk, ff); });
    return f;
}

}  // namespace

TransformFacts ComputeTransformFacts(const std::array<std::string, 4>& curveTexts,
                                     const std::array<std::string, 4>& matrixTexts, Language language) {
    return Compute(curveTexts, matrixTexts, false, language);
}

TransformFacts ComputeTransformFactsInDecimals(const std::array<std::string, 4>& curveTexts,
                                               const std::array<std::string, 4>& matrixTexts,
                                               Language language) {
    return Compute(curveTexts, matrixTexts, true, language);
}

TransformFacts ComputeTransformFactsOfEntries(const std::array<std::string, 4>& curveTexts,
                                              const std::array<ComputedEntry, 4>& matrix,
                                              Language language) {
    Curve k;
    {
        ExactBudget budget(kFactBudget);
        for (std::size_t i = 0; i < 4; ++i) k[i] = Entry(curveTexts[i]);
        if (ExactBudget::Exhausted())
            for (Num& n : k) n = Decimal(n);
    }
    auto num = [](const ComputedEntry& e) { return Num(e.Exact, e.Value, e.Magnitude); };
    return FactsOf({num(matrix[0]), num(matrix[1]), num(matrix[2]), num(matrix[3])}, k, language);
}
