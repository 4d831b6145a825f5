// The layout of the working's mathematics, with a measure of fixed
// proportions (tests/support/fixed_text_measure.h), so that every position
// is exact: fractions, roots, powers, matrices and rows by the rules of
// plane/math_layout.h, what Draw hands the canvas, and the texts of an SVG.
#include "plane/math_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plane/svg_writer.h"
#include "plane/vector_canvas.h"
#include "tests/support/fixed_text_measure.h"
#include "tests/support/recording_canvas.h"

namespace {

using namespace math;

constexpr int kSize = 20;

const FixedTextMeasure& Measure() {
    static const FixedTextMeasure measure;
    return measure;
}

Layout Lay(const Node& n, int size = kSize) { return LayOut(n, Measure(), size); }

// Where a part stands inside a whole: its box in the whole's pixels, found
// by its first text, which the test data keeps unique within the whole.
struct Placement {
    int Left, Top, Right, Bottom;  // pixels [Left, Right) x [Top, Bottom)
    double Baseline;
};

const PlacedText* Find(const Layout& whole, const std::string& text) {
    const PlacedText* found = nullptr;
    for (const PlacedText& t : whole.Texts)
        if (t.Text == text) {
            EXPECT_EQ(found, nullptr) << "«" << text << "» is in the test's whole twice";
            found = &t;
        }
    EXPECT_NE(found, nullptr) << "«" << text << "» is not drawn";
    return found;
}

Placement PartIn(const Layout& whole, const Node& part, int size = kSize) {
    const Layout alone = Lay(part, size);
    if (alone.Texts.empty()) {
        ADD_FAILURE() << "a part without text cannot be found";
        return {};
    }
    const PlacedText* t = Find(whole, alone.Texts[0].Text);
    if (!t) return {};
    const double x = t->Baseline.X - alone.Texts[0].Baseline.X;
    const double y = t->Baseline.Y - alone.Texts[0].Baseline.Y;
    // The rest of the part keeps its places: the part was moved as a whole.
    for (const PlacedText& a : alone.Texts)
        if (const PlacedText* w = Find(whole, a.Text)) {
            EXPECT_EQ(w->Baseline.X, a.Baseline.X + x) << a.Text;
            EXPECT_EQ(w->Baseline.Y, a.Baseline.Y + y) << a.Text;
            EXPECT_EQ(w->Style.Size, a.Style.Size) << a.Text;
        }
    const Box b = alone.Extent;
    return {int(x), int(y) - b.Ascent, int(x) + b.Width, int(y) + b.Descent, y};
}

// A node's texts one after another, to name it in a failure.
std::string Label(const Node& n) {
    std::string s = n.text;
    for (const Node& c : n.children) s += (s.empty() ? "" : " ") + Label(c);
    return s;
}

// The topmost of a layout's bars.
TRect TopRule(const Layout& l) {
    EXPECT_FALSE(l.Rules.empty());
    if (l.Rules.empty()) return {};
    return *std::min_element(l.Rules.begin(), l.Rules.end(),
                             [](const TRect& a, const TRect& b) { return a.Top < b.Top; });
}

// ---- Fractions ----

struct FractionCase {
    const char* name;
    Node numerator, denominator;
};

TEST(MathLayoutFraction, TheBarIsAsWideAsTheWiderPartWithAMarginAndBothPartsAreCentredOnIt) {
    const std::vector<FractionCase> cases = {
        {"numerator narrower", Num("1"), Num("234")},
        {"numerator wider", Row({Var("x"), Sym("+"), Num("1")}), Num("2")},
        {"equal widths", Num("12"), Num("34")},
        {"odd difference", Num("5"), Row({Num("6"), Var("y")})},
        {"words over a number", Text("あい"), Num("7")},
    };
    for (const int size : {20, 30, 37}) {
        const int margin = std::max(1, int(std::lround(size * rules::kBarMargin)));
        for (const FractionCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size));
            const Layout f = Lay(Frac(c.numerator, c.denominator), size);
            ASSERT_EQ(f.Rules.size(), 1u);
            const TRect bar = f.Rules[0];
            const Placement num = PartIn(f, c.numerator, size);
            const Placement den = PartIn(f, c.denominator, size);
            const int wider = std::max(num.Right - num.Left, den.Right - den.Left);
            EXPECT_EQ(bar.Right - bar.Left, wider + 2 * margin);
            for (const Placement& part : {num, den}) {
                const int left = part.Left - bar.Left, right = bar.Right - part.Right;
                EXPECT_GE(left, margin);
                EXPECT_GE(right, margin);
                EXPECT_LE(std::abs(left - right), 1) << "centred to the pixel";
            }
            // Over and under the bar, and within the fraction's box.
            EXPECT_LT(num.Bottom, bar.Top + 1);
            EXPECT_GE(den.Top, bar.Bottom);
            EXPECT_EQ(num.Top, -f.Extent.Ascent);
            EXPECT_EQ(den.Bottom, f.Extent.Descent);
            EXPECT_GE(bar.Left, 0);
            EXPECT_LE(bar.Right, f.Extent.Width);
            // The bar's rows are centred on the math axis.
            const int axis = int(std::lround(size * rules::kAxis));
            EXPECT_LE(std::abs((bar.Top + bar.Bottom) - 2 * -axis), 1);
            EXPECT_EQ(bar.Bottom - bar.Top, std::max(1, int(std::lround(size * rules::kRule))));
        }
    }
}

// Each level of a fraction inside a fraction (or inside an exponent) is set
// one step smaller than the level around it, and none below the floor.
TEST(MathLayoutFraction, NestedFractionsAreSetSmallerStepByStepDownToTheFloor) {
    for (const int size : {20, 40}) {
        SCOPED_TRACE(size);
        // a / (b / (c / (d / e))) / f: the deepest levels reach the floor.
        const Node n = Frac(Num("1"),
                            Frac(Num("2"), Frac(Num("3"), Frac(Num("4"), Frac(Num("5"), Num("6"))))));
        const Layout l = Lay(n, size);
        const int floor = std::max(rules::kSmallestPixels, int(std::lround(size * rules::kSmallest)));
        int expected = size;  // the top level's parts keep the line's size
        int previous = size + 1;
        for (const char* level : {"1", "2", "3", "4", "5"}) {
            SCOPED_TRACE(level);
            const PlacedText* t = Find(l, level);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->Style.Size, expected);
            EXPECT_GE(t->Style.Size, floor);
            EXPECT_TRUE(t->Style.Size < previous || t->Style.Size == floor);
            previous = t->Style.Size;
            expected = SmallerSize(expected, size);
        }
        EXPECT_EQ(Find(l, "6")->Style.Size, Find(l, "5")->Style.Size) << "a denominator with its numerator";
        EXPECT_EQ(Find(l, "5")->Style.Size, floor);
        // A fraction in an exponent: the exponent is a step smaller than the
        // base, and the fraction's parts a step smaller again.
        const Layout p = Lay(Pow(Var("x"), Frac(Num("7"), Num("8"))), size);
        EXPECT_EQ(Find(p, "x")->Style.Size, size);
        EXPECT_EQ(Find(p, "7")->Style.Size, SmallerSize(SmallerSize(size, size), size));
        EXPECT_LT(Find(p, "7")->Style.Size, size);
    }
}

TEST(MathLayoutFraction, OneStepSmallerNeverGoesBelowTheFloorNorGrows) {
    for (const int line : {8, 12, 20, 33, 48})
        for (int size = 1; size <= line; ++size) {
            const int floor = std::max(rules::kSmallestPixels, int(std::lround(line * rules::kSmallest)));
            const int smaller = SmallerSize(size, line);
            EXPECT_LE(smaller, size) << size << " in " << line;
            if (size > floor) {
                EXPECT_LT(smaller, size) << size << " in " << line;
                EXPECT_GE(smaller, floor) << size << " in " << line;
            } else {
                EXPECT_EQ(smaller, size) << size << " in " << line;
            }
        }
}

// ---- Rows ----

TEST(MathLayoutRow, ItemsStandOnOneBaselineLeftToRightWithoutOverlapping) {
    const Node row = Row({Text("よって"), Var("x"), Sym("="), Frac(Num("1"), Num("2")), Sym("+"),
                          Sqrt(Num("3")), Sym("−"), Pow(Var("y"), Num("4")),
                          Mat(2, 1, {Num("5"), Num("6")}), Primed(Var("z"))});
    const Layout l = Lay(row);
    // The plain items' texts, and the bases of the power and the prime, are
    // on the row's baseline.
    for (const char* t : {"よって", "x", "=", "+", "3", "−", "y", "z", "′"}) {
        const PlacedText* p = Find(l, t);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Baseline.Y, 0) << t;
    }
    // The items' boxes follow one another, and the row's box holds them all.
    double right = 0;
    int ascent = 0, descent = 0;
    for (const Node& item : row.children) {
        const Placement p = PartIn(l, item);
        EXPECT_GE(p.Left, right) << Label(item);
        EXPECT_EQ(p.Baseline, 0) << Label(item);
        right = p.Right;
        ascent = std::max(ascent, -p.Top);
        descent = std::max(descent, p.Bottom);
    }
    EXPECT_EQ(l.Extent.Width, right);
    EXPECT_EQ(l.Extent.Ascent, ascent);
    EXPECT_EQ(l.Extent.Descent, descent);
}

// Operators and relations have room either side; a sign where no operand
// stands before it is the number's own and has none.
TEST(MathLayoutRow, ASignAtTheStartHasNoRoomAndABinaryOperatorHasRoomOnBothSides) {
    const double sign = kSize * 0.5;  // one serif character
    struct Case {
        const char* name;
        Node row;
        bool roomBefore, roomAfter;  // around «−»
    };
    const std::vector<Case> cases = {
        {"at the start", Row({Sym("−"), Num("3")}), false, false},
        {"after a relation", Row({Var("a"), Sym("="), Sym("−"), Num("3")}), true, false},
        {"after an opening bracket", Row({Sym("("), Sym("−"), Num("3"), Sym(")")}), false, false},
        {"between operands", Row({Num("2"), Sym("−"), Num("3")}), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout l = Lay(c.row);
        const PlacedText* minus = Find(l, "−");
        const PlacedText* three = Find(l, "3");
        ASSERT_TRUE(minus && three);
        const double after = three->Baseline.X - (minus->Baseline.X + sign);
        EXPECT_EQ(after > 0, c.roomAfter) << after;
        // The room from the end of the text just before the sign (from the
        // row's start where there is none).
        double end = 0;
        for (const PlacedText& t : l.Texts)
            if (t.Baseline.X < minus->Baseline.X)
                end = std::max(end, t.Baseline.X + FixedTextMeasure::Characters(t.Text) * sign);
        const double before = minus->Baseline.X - end;
        EXPECT_EQ(before > 0, c.roomBefore) << before;
    }
}

// ---- Roots ----

TEST(MathLayoutRoot, TheBarCoversTheWholeRadicandAndTheSignIsAsTallAsIt) {
    const std::vector<Node> radicands = {
        Num("3"),
        Row({Num("9"), Sym("+"), Num("8"), Sqrt(Num("2"))}),
        Frac(Num("1"), Num("2")),
        Mat(2, 1, {Var("a"), Var("b")}),
    };
    for (const int size : {20, 30}) {
        for (const Node& radicand : radicands) {
            SCOPED_TRACE(std::to_string(size) + ": " + Label(radicand));
            const Layout r = Lay(Sqrt(radicand), size);
            const Placement p = PartIn(r, radicand, size);
            const TRect bar = TopRule(r);
            EXPECT_LT(bar.Left, p.Left);
            EXPECT_GT(bar.Right, p.Right);
            EXPECT_LE(bar.Bottom, p.Top) << "the bar clears the radicand";
            EXPECT_EQ(bar.Top, -r.Extent.Ascent);
            // The sign's strokes: from the bar's left end down to the
            // radicand's lowest row, all left of the radicand.
            ASSERT_GE(r.Strokes.size(), 1u);
            double top = 1e9, bottom = -1e9, right = -1e9;
            bool meets = false;
            for (const PlacedStroke& s : r.Strokes) {
                // Strokes of a root or a matrix inside the radicand are the radicand's.
                if (s.Points.front().X >= p.Left) continue;
                for (const TPoint q : s.Points) {
                    top = std::min(top, q.Y);
                    bottom = std::max(bottom, q.Y);
                    right = std::max(right, q.X);
                    meets = meets || (q.X == bar.Left && q.Y == bar.Top);
                }
            }
            EXPECT_EQ(top, bar.Top);
            EXPECT_EQ(bottom, p.Bottom - 1);
            EXPECT_EQ(right, bar.Left);
            EXPECT_TRUE(meets) << "the sign meets the bar at its left end";
            EXPECT_EQ(r.Extent.Descent, p.Bottom);
            EXPECT_GE(r.Extent.Width, bar.Right);
        }
    }
}

// ---- Powers and primes ----

TEST(MathLayoutPower, TheExponentIsSmallerAndRaisedAndHigherOverATallerBase) {
    const Layout plain = Lay(Pow(Var("x"), Num("2")));
    const Layout tall = Lay(Pow(Mat(2, 2, {Num("1"), Num("3"), Num("4"), Num("5")}), Num("2")));
    for (const Layout* l : {&plain, &tall}) {
        const PlacedText* two = Find(*l, "2");
        ASSERT_NE(two, nullptr);
        EXPECT_EQ(two->Style.Size, SmallerSize(kSize, kSize));
        EXPECT_LT(two->Baseline.Y, 0);
        EXPECT_FALSE(two->Style.Italic);
    }
    EXPECT_LT(Find(tall, "2")->Baseline.Y, Find(plain, "2")->Baseline.Y);
    // After the base, which keeps the line's size and baseline.
    const PlacedText* x = Find(plain, "x");
    EXPECT_EQ(x->Style.Size, kSize);
    EXPECT_TRUE(x->Style.Italic);
    EXPECT_GE(Find(plain, "2")->Baseline.X, kSize * 0.5);
    // The box holds the raised exponent.
    const double exponentTop = -Find(plain, "2")->Baseline.Y + std::ceil(SmallerSize(kSize, kSize) * 0.8);
    EXPECT_EQ(plain.Extent.Ascent, std::max(std::ceil(kSize * 0.8), exponentTop));
}

// ---- Matrices ----

struct MatrixCase {
    const char* name;
    Node matrix;
};

TEST(MathLayoutMatrix, EntriesInAGridInsideParenthesesAsTallAsItsRows) {
    const std::vector<MatrixCase> cases = {
        {"2 x 2", Mat(2, 2, {Num("1"), Num("-22"), Num("333"), Var("a")})},
        {"column vector with a fraction", Mat(2, 1, {Frac(Num("1"), Num("2")), Var("y")})},
        {"3 x 1", Mat(3, 1, {Var("p"), Var("q"), Var("r")})},
        {"1 x 3", Mat(1, 3, {Num("4"), Frac(Num("5"), Sqrt(Num("6"))), Num("7")})},
        {"root in a 2 x 2", Mat(2, 2, {Sqrt(Num("8")), Num("0"), Num("12"), Num("9")})},
    };
    for (const int size : {20, 30}) {
        for (const MatrixCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size));
            const Node& m = c.matrix;
            const Layout l = Lay(m, size);
            std::vector<Placement> cells;
            for (const Node& e : m.children) cells.push_back(PartIn(l, e, size));
            auto at = [&](int i, int j) { return cells[std::size_t(i * m.cols + j)]; };
            // Rows on common baselines, one under another; columns centred.
            for (int i = 0; i < m.rows; ++i)
                for (int j = 0; j < m.cols; ++j) {
                    EXPECT_EQ(at(i, j).Baseline, at(i, 0).Baseline);
                    const int centre = at(i, j).Left + at(i, j).Right;
                    EXPECT_LE(std::abs(centre - (at(0, j).Left + at(0, j).Right)), 1);
                    if (i > 0) {
                        EXPECT_GE(at(i, j).Top, at(i - 1, 0).Bottom);
                    }
                    if (j > 0) {
                        EXPECT_GT(at(i, j).Left, at(i, j - 1).Right);
                    }
                }
            int top = 1 << 20, bottom = -(1 << 20), left = 1 << 20, right = -(1 << 20);
            for (const Placement& p : cells) {
                top = std::min(top, p.Top);
                bottom = std::max(bottom, p.Bottom);
                left = std::min(left, p.Left);
                right = std::max(right, p.Right);
            }
            // The two parentheses: the first two strokes, left and right of
            // the grid, each from the rows' top to their bottom row.
            ASSERT_GE(l.Strokes.size(), 2u);
            const PlacedStroke* open = nullptr;
            const PlacedStroke* close = nullptr;
            for (const PlacedStroke& s : l.Strokes) {
                double lo = 1e9, hi = -1e9;
                for (const TPoint q : s.Points) lo = std::min(lo, q.X), hi = std::max(hi, q.X);
                if (hi < left && !open) open = &s;
                if (lo >= right && !close) close = &s;
            }
            ASSERT_TRUE(open && close);
            for (const PlacedStroke* s : {open, close}) {
                double lo = 1e9, hi = -1e9;
                for (const TPoint q : s->Points) lo = std::min(lo, q.Y), hi = std::max(hi, q.Y);
                EXPECT_EQ(lo, top);
                EXPECT_EQ(hi, bottom - 1);
                // An arc whose ends are level and whose middle bulges away
                // from the grid.
                const TPoint end = s->Points.front(), mid = s->Points[s->Points.size() / 2];
                EXPECT_EQ(s->Points.back().X, end.X);
                if (s == open) {
                    EXPECT_LT(mid.X, end.X);
                } else {
                    EXPECT_GT(mid.X, end.X);
                }
            }
            // The grid on the math axis.
            const int axis = int(std::lround(size * rules::kAxis));
            EXPECT_LE(std::abs((top + bottom) - 2 * -axis), 1);
            EXPECT_EQ(l.Extent.Ascent, -top);
            EXPECT_EQ(l.Extent.Descent, bottom);
        }
    }
}

// «cos 30°»: the name upright on the baseline, a thin space of a sixth of
// the size, the angle's number and degree sign on the same baseline; in a
// matrix entry with its sign, the sign of a number (no room after it).
TEST(MathLayoutFunction, TheNameIsUprightAndAThinSpaceStandsBeforeTheAngle) {
    const Layout l = Lay(Fn("cos", Degrees(Num("30"))));
    const PlacedText* name = Find(l, "cos");
    const PlacedText* number = Find(l, "30");
    const PlacedText* degree = Find(l, "°");
    ASSERT_TRUE(name && number && degree);
    EXPECT_EQ(name->Style.Face, TTextFace::Serif);
    EXPECT_FALSE(name->Style.Italic);
    EXPECT_EQ(name->Baseline, (TPoint{0, 0}));
    const int thin = static_cast<int>(std::lround(kSize / 6.0));
    EXPECT_EQ(number->Baseline, (TPoint{double(3 * kSize / 2 + thin), 0}));
    EXPECT_EQ(degree->Baseline, (TPoint{double(3 * kSize / 2 + thin + kSize), 0}));
    EXPECT_EQ(l.Extent.Width, 3 * kSize / 2 + thin + kSize + kSize / 2);
    EXPECT_EQ(l.Extent.Ascent, kSize * 4 / 5);
    EXPECT_EQ(l.Extent.Descent, kSize / 5);

    const Layout signed_ = Lay(Row({Sym("−"), Fn("sin", Degrees(Num("30")))}));
    EXPECT_EQ(Find(signed_, "sin")->Baseline, (TPoint{double(kSize / 2), 0}));
}

TEST(MathLayoutMatrix, AShapeThatDoesNotMatchItsEntriesIsSetAsOneRow) {
    Node bad = Mat(2, 2, {Num("1"), Num("2"), Num("3")});
    const Layout l = Lay(bad);
    for (const char* t : {"1", "2", "3"}) EXPECT_EQ(Find(l, t)->Baseline.Y, Find(l, "1")->Baseline.Y);
    EXPECT_LT(Find(l, "1")->Baseline.X, Find(l, "2")->Baseline.X);
    EXPECT_LT(Find(l, "2")->Baseline.X, Find(l, "3")->Baseline.X);
}

// ---- Drawing ----

// Draw hands the canvas exactly the layout: strokes as polylines, each bar
// row by row with the thin pen from its first pixel to its last, the texts
// at their baselines, all moved by the origin.
TEST(MathLayoutDraw, TheCanvasGetsTheLayoutMovedToTheOrigin) {
    const Node n = Row({Var("x"), Sym("="), Frac(Num("1"), Sqrt(Num("2"))), Sym("+"),
                        Mat(2, 1, {Num("3"), Num("4")})});
    const Layout l = LayOut(n, Measure(), 30, clBlue);
    const TPoint origin{37, 91};
    RecordingCanvas canvas;
    l.Draw(canvas, origin);
    std::vector<std::vector<TPoint>> lines;
    std::vector<std::pair<int, std::vector<TPoint>>> widths;
    std::vector<PlacedText> texts;
    for (const CanvasCall& c : canvas.Calls) {
        if (c.Kind == CallKind::MoveTo) {
            widths.push_back({c.PenWidth, {c.Points[0]}});
        } else if (c.Kind == CallKind::LineTo) {
            ASSERT_FALSE(widths.empty());
            EXPECT_EQ(c.PenColor, clBlue);
            EXPECT_EQ(c.PenWidth, widths.back().first);
            widths.back().second.push_back(c.Points[1]);
        } else if (c.Kind == CallKind::Text) {
            texts.push_back({c.Points[0], c.Text, c.Style});
        }
    }
    auto moved = [&](TPoint p) { return TPoint{p.X + origin.X, p.Y + origin.Y}; };
    std::vector<std::pair<int, std::vector<TPoint>>> expected;
    for (const PlacedStroke& s : l.Strokes) {
        std::vector<TPoint> pts;
        for (TPoint p : s.Points) pts.push_back(moved(p));
        expected.push_back({s.Width, pts});
    }
    for (const TRect& r : l.Rules)
        for (int y = r.Top; y < r.Bottom; ++y)
            expected.push_back({1, {moved({double(r.Left), double(y)}), moved({double(r.Right - 1), double(y)})}});
    EXPECT_EQ(widths, expected);
    ASSERT_EQ(texts.size(), l.Texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].Text, l.Texts[i].Text);
        EXPECT_EQ(texts[i].Baseline, moved(l.Texts[i].Baseline));
        EXPECT_EQ(texts[i].Style, l.Texts[i].Style);
        EXPECT_EQ(texts[i].Style.Color, clBlue);
    }
    EXPECT_EQ(l.Rules.size(), 2u) << "the fraction's bar and the root's";
}

TEST(MathLayoutDraw, FacesAndStylesFollowTheKindOfItem) {
    struct Case {
        Node node;
        TTextFace face;
        bool italic;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {Text("だから"), TTextFace::Mincho, false, "だから"},
        {Num("12"), TTextFace::Serif, false, "12"},
        {Var("λ"), TTextFace::Serif, true, "λ"},
        {Sym("±"), TTextFace::Serif, false, "±"},
        {Sym("-"), TTextFace::Serif, false, "−"},  // a hyphen shows as the minus sign
    };
    for (const Case& c : cases) {
        const Layout l = Lay(c.node);
        ASSERT_EQ(l.Texts.size(), 1u);
        EXPECT_EQ(l.Texts[0].Text, c.shown);
        EXPECT_EQ(l.Texts[0].Style.Face, c.face) << c.shown;
        EXPECT_EQ(l.Texts[0].Style.Italic, c.italic) << c.shown;
        EXPECT_EQ(l.Texts[0].Style.Size, kSize);
        EXPECT_EQ(l.Extent.Width, int(std::ceil(Measure().Measure(c.shown, l.Texts[0].Style).Advance)));
    }
}

// The vector canvas writes each text as an SVG text at its baseline, in the
// families of its face, escaped; a text wholly off the view is left out.
TEST(MathLayoutDraw, TheSvgHoldsTheTextsInTheirFaces) {
    const Layout l = Lay(Row({Text("a<b だから"), Var("x"), Sym("="), Frac(Num("1"), Num("2"))}));
    SvgView view(0, 0, 300, 100);
    {
        VectorCanvas canvas(view, 300, 100);
        l.Draw(canvas, {10, 50});
        canvas.TextOut({-5000, 50}, "far", {});
        canvas.TextOut({10, 9000}, "below", {});
    }
    const std::string& svg = view.Body();
    for (const PlacedText& t : l.Texts) {
        std::string shown = t.Text == "a<b だから" ? "a&lt;b だから" : t.Text;
        const std::string element = "<text x=\"" + SvgNumber(t.Baseline.X + 10) + "\" y=\"" +
                                    SvgNumber(t.Baseline.Y + 50) + "\"";
        const std::size_t at = svg.find(element);
        ASSERT_NE(at, std::string::npos) << element;
        const std::size_t end = svg.find("</text>", at);
        const std::string one = svg.substr(at, end - at);
        EXPECT_NE(one.find(">" + shown), std::string::npos) << one;
        EXPECT_NE(one.find(SvgFontFamily(t.Style.Face)), std::string::npos) << one;
        EXPECT_EQ(one.find("italic") != std::string::npos, t.Style.Italic) << one;
        EXPECT_NE(one.find("font-size=\"" + std::to_string(t.Style.Size) + "\""), std::string::npos);
    }
    EXPECT_NE(SvgFontFamily(TTextFace::Mincho), SvgFontFamily(TTextFace::Serif));
    EXPECT_EQ(svg.find(">far<"), std::string::npos);
    EXPECT_EQ(svg.find(">below<"), std::string::npos);
    // The bar went in too, before the texts that were drawn after it.
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
}

}  // namespace
