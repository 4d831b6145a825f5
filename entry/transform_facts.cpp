/*
 * Turns the four texts of a 2×2 matrix, in the order a, b, c, d, into display strings about its
 * linear map: determinant, eigenvalues, lines through the origin that map into themselves, and
 * inverse. ComputeTransformFacts evaluates the entries, fixes one zero tolerance from their size,
 * and decides each case through that tolerance. SummaryLine and Details do no arithmetic; they
 * join the strings already stored, so the facts must be computed first.
 */
#include "entry/transform_facts.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "entry/evaluate_walk.h"

// First increment: the facts from the evaluator's extended values, every
// number written as a decimal. The exact numbers replace these values next.

namespace {

using Extended = long double;

// A number of the facts.
struct Num {
    Extended v = 0;
};

// A text that fails to evaluate, or that RoundToSingle rejects, counts as 0. RoundToSingle serves
// only as a check here: the value kept is the unrounded one.
Num Entry(const std::string& text) {
    const auto value = EvaluateExtended(text);
    if (!value || !RoundToSingle(*value)) return {};
    return {*value};
}

// Differences below this fraction of the entries' size count as zero: the
// decimals carry the rounding of the evaluator.
constexpr Extended kRelativeZero = 0x1p-50L;

struct Context {
    Extended scale = 1;
    bool IsZero(Num x) const { return std::fabs(x.v) <= kRelativeZero * scale; }
    int Sign(Num x) const { return IsZero(x) ? 0 : (x.v > 0 ? 1 : -1); }
};

// Five significant digits behind "≈", which appears even when the value is exact: 2 gives "≈2".
std::string Decimal(Extended v) {
    if (v == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5Lg", v);
    return std::string("≈") + buffer;
}

std::string Text(const Context& c, Num x) { return c.IsZero(x) ? "0" : Decimal(x.v); }

// The line through the origin with direction (dx, dy) as an equation.
std::string LineEquation(const Context& c, Num dx, Num dy) {
    // The zero tests come first, so the division never meets a zero dx. The "≈" from Decimal
    // doubles as the relation sign: direction (2, 1) gives "y≈0.5x".
    if (c.IsZero(dx)) return "x=0";
    if (c.IsZero(dy)) return "y=0";
    return "y" + Decimal(dy.v / dx.v) + "x";
}

}  // namespace

std::string TransformFacts::SummaryLine() const {
    std::string line = "行列式 " + Determinant + "（" + DeterminantMeaning + "）";
    if (!Kind.empty()) line += "　" + Kind;
    line += "　固有値 " + Eigenvalues;
    if (!Lines.empty() || AllLinesInvariant) line += "／不変直線 " + InvariantLinesText;
    return line;
}

std::string TransformFacts::Details() const {
    std::string d;
    d += "行列式　" + Determinant + "（" + DeterminantMeaning + "）\n";
    d += "種類　" + (Kind.empty() ? std::string("（名前のつく変換ではない）") : Kind) + "\n";
    d += "固有値　" + Eigenvalues + "\n";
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

TransformFacts ComputeTransformFacts(const std::array<std::string, 4>& curveTexts,
                                     const std::array<std::string, 4>& matrixTexts) {
    (void)curveTexts;
    TransformFacts f;
    const Num a = Entry(matrixTexts[0]);
    const Num b = Entry(matrixTexts[1]);
    const Num c = Entry(matrixTexts[2]);
    const Num d = Entry(matrixTexts[3]);
    Context ctx;
    ctx.scale = std::fmax(std::fmax(std::fabs(a.v), std::fabs(b.v)),
                          std::fmax(std::fabs(c.v), std::fabs(d.v)));
    // Squared because the determinant and discriminant are sums of products of two entries. For a
    // zero matrix the scale is 0, and IsZero still holds through its <=.
    ctx.scale = ctx.scale * ctx.scale;
    const Num det{a.v * d.v - b.v * c.v};
    f.Determinant = Text(ctx, det);
    const int s = ctx.Sign(det);
    if (s == 0) {
        f.DeterminantMeaning = "平面は直線（または点）につぶれる";
    } else {
        f.DeterminantMeaning = "面積は " + Decimal(std::fabs(det.v)) + " 倍、" +
                               (s > 0 ? "向きはそのまま" : "向きは裏返る");
    }
    const Num t{a.v + d.v};
    // Discriminant of λ² − tλ + det. For (2, 1; 1, 2), t = 4 and det = 3 give 4, hence eigenvalues
    // 3 and 1.
    const Num disc{t.v * t.v - 4 * det.v};
    // Must be decided before the general case, where both rows of the matrix minus λ would vanish
    // and leave no direction.
    const bool scalar = ctx.IsZero(b) && ctx.IsZero(c) && ctx.IsZero(Num{a.v - d.v});
    if (scalar) {
        f.AllLinesInvariant = true;
        f.InvariantLinesText = "原点を通るすべての直線";
        f.Eigenvalues = Text(ctx, a) + "（重解）";
    } else if (ctx.Sign(disc) < 0) {
        f.Eigenvalues = "実数の固有値なし";
        f.InvariantLinesText = "なし";
    } else {
        // A discriminant within tolerance may be slightly negative; setting the root to exactly 0
        // keeps it out of sqrt and makes the count test below reliable.
        const Extended root = ctx.Sign(disc) == 0 ? 0 : std::sqrt(disc.v);
        const Extended l1 = (t.v + root) / 2;
        const Extended l2 = (t.v - root) / 2;
        const int count = root == 0 ? 1 : 2;
        for (int i = 0; i < count; ++i) {
            const Extended l = i == 0 ? l1 : l2;
            Num dx, dy;
            // The first row, (a − l)x + by = 0, gives direction (b, l − a). If that row vanishes,
            // the second gives (l − d, c): for (2, 0; 1, 3) and l = 2 that is (-1, 1).
            if (!ctx.IsZero(b) || !ctx.IsZero(Num{a.v - l})) {
                dx = b;
                dy = Num{l - a.v};
            } else {
                dx = Num{l - d.v};
                dy = c;
            }
            InvariantLine line;
            line.dx = static_cast<double>(dx.v);
            line.dy = static_cast<double>(dy.v);
            line.Equation = LineEquation(ctx, dx, dy);
            line.Eigenvalue = Text(ctx, Num{l});
            f.Lines.push_back(line);
        }
        f.Eigenvalues = count == 1 ? f.Lines[0].Eigenvalue + "（重解）"
                                   : f.Lines[0].Eigenvalue + ", " + f.Lines[1].Eigenvalue;
        f.InvariantLinesText = count == 1 ? f.Lines[0].Equation
                                          : f.Lines[0].Equation + ", " + f.Lines[1].Equation;
    }
    // The same sign test that chose the determinant's wording guards these divisions.
    if (s != 0) {
        f.Inverse = std::array<std::string, 4>{
            Text(ctx, Num{d.v / det.v}), Text(ctx, Num{-b.v / det.v}),
            Text(ctx, Num{-c.v / det.v}), Text(ctx, Num{a.v / det.v})};
    }
    return f;
}
