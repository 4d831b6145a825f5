#include "plane/math_layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace math {

int SmallerSize(int size, int lineSize) {
    const int floor = std::max(rules::kSmallestPixels,
                               static_cast<int>(std::lround(lineSize * rules::kSmallest)));
    const int smaller = static_cast<int>(std::lround(size * rules::kScriptStep));
    // Never below the floor, and never larger than it was (a part already at
    // the floor stays there).
    return std::min(size, std::max(smaller, floor));
}

namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }
// Advances and heights are taken up to the next whole pixel, so that texts
// set side by side never overlap.
int Up(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

// Where an item sits in a row, for the room around it.
enum class Class { Ordinary, Operator, Relation, Opening, Punctuation, Words };

bool Among(std::string_view s, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), s) != set.end();
}

Class ClassOf(const Node& n) {
    if (n.kind == Node::Kind::Text) return Class::Words;
    if (n.kind != Node::Kind::Symbol) return Class::Ordinary;
    const std::string_view s = n.text;
    if (Among(s, {"=", "≠", "<", ">", "≤", "≥", "→"}))
        return Class::Relation;
    if (Among(s, {"+", "−", "-", "±", "·", "×"})) return Class::Operator;
    if (Among(s, {"(", "[", "{"})) return Class::Opening;
    if (Among(s, {",", ";", "、"})) return Class::Punctuation;
    return Class::Ordinary;
}

// An italic letter at the end leans into what follows it: an exponent or a
// prime after it is moved right a little.
bool EndsItalic(const Node& n) {
    if (n.kind == Node::Kind::Variable) return true;
    if (n.kind == Node::Kind::Row && !n.children.empty()) return EndsItalic(n.children.back());
    return false;
}

void Shift(std::vector<TPoint>& points, int dx, int dy) {
    for (TPoint& p : points) p = {p.X + dx, p.Y + dy};
}

// `part` drawn with its origin at (dx, dy) of `into`; the box is the caller's.
void Put(Layout& into, Layout&& part, int dx, int dy) {
    for (PlacedText& t : part.Texts) {
        t.Baseline = {t.Baseline.X + dx, t.Baseline.Y + dy};
        into.Texts.push_back(std::move(t));
    }
    for (PlacedStroke& s : part.Strokes) {
        Shift(s.Points, dx, dy);
        into.Strokes.push_back(std::move(s));
    }
    for (PlacedRule r : part.Rules)
        into.Rules.push_back({r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy});
}

class Setter {
public:
    Setter(const ITextMeasure& measure, int lineSize, TColor color)
        : measure_(measure), lineSize_(lineSize), color_(color) {}

    // `inner`: inside a fraction or an exponent, where a fraction is set
    // smaller.
    Layout Set(const Node& n, int size, bool inner) const {
        switch (n.kind) {
            case Node::Kind::Row: return SetRow(n.children, size, inner);
            case Node::Kind::Text: return Words(n.text, {TTextFace::Mincho, size, false, color_});
            case Node::Kind::Symbol:
                // A hyphen typed for a minus is shown as the minus sign.
                return Words(n.text == "-" ? "−" : n.text, Upright(size));
            case Node::Kind::Number: return Words(n.text, Upright(size));
            case Node::Kind::Variable: return Words(n.text, {TTextFace::Serif, size, true, color_});
            case Node::Kind::Fraction: return SetFraction(n, size, inner);
            case Node::Kind::Root: return SetRoot(n, size, inner);
            case Node::Kind::Power: return SetPower(n, size, inner);
            case Node::Kind::Prime: return SetPrime(n, size, inner);
            case Node::Kind::Matrix: return SetMatrix(n, size, inner);
            case Node::Kind::Function: return SetFunction(n, size, inner);
        }
        return {};
    }

private:
    TextStyle Upright(int size) const { return {TTextFace::Serif, size, false, color_}; }

    // The serif's own ascent at a size: what a plain letter reaches.
    int FaceAscent(int size) const { return Up(measure_.Measure("0", Upright(size)).Ascent); }

    static int Thickness(int size) { return std::max(1, Round(size * rules::kRule)); }
    static int Axis(int size) { return Round(size * rules::kAxis); }

    Layout Words(std::string_view text, const TextStyle& style) const {
        const TextExtent e = measure_.Measure(text, style);
        Layout l;
        l.Extent = {Up(e.Advance), Up(e.Ascent), Up(e.Descent)};
        l.Texts.push_back({{0, 0}, std::string(text), style});
        return l;
    }

    Layout SetRow(const std::vector<Node>& items, int size, bool inner) const {
        Layout row;
        std::vector<Class> classes;
        classes.reserve(items.size());
        for (const Node& item : items) {
            Class c = ClassOf(item);
            // A sign where no operand stands before it belongs to the number
            // after it: no room around it.
            if (c == Class::Operator &&
                (classes.empty() || classes.back() == Class::Operator ||
                 classes.back() == Class::Relation || classes.back() == Class::Opening ||
                 classes.back() == Class::Punctuation || classes.back() == Class::Words))
                c = Class::Ordinary;
            classes.push_back(c);
        }
        int x = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) x += Room(classes[i - 1], classes[i], size);
            Layout part = Set(items[i], size, inner);
            const Box b = part.Extent;
            Put(row, std::move(part), x, 0);
            x += b.Width;
            row.Extent.Ascent = std::max(row.Extent.Ascent, b.Ascent);
            row.Extent.Descent = std::max(row.Extent.Descent, b.Descent);
        }
        row.Extent.Width = x;
        return row;
    }

    static int Room(Class before, Class after, int size) {
        const bool wordsBefore = before == Class::Words, wordsAfter = after == Class::Words;
        if (wordsBefore != wordsAfter) return Round(size * 0.25);
        if (before == Class::Relation || after == Class::Relation) return Round(size * 0.28);
        if (before == Class::Operator || after == Class::Operator) return Round(size * 0.22);
        if (before == Class::Punctuation) return Round(size * 0.17);
        return 0;
    }

    Layout SetFraction(const Node& n, int size, bool inner) const {
        const int partSize = inner ? SmallerSize(size, lineSize_) : size;
        Layout num = n.children.size() > 0 ? Set(n.children[0], partSize, true) : Layout{};
        Layout den = n.children.size() > 1 ? Set(n.children[1], partSize, true) : Layout{};
        const Box nb = num.Extent, db = den.Extent;
        const int t = Thickness(size);
        const int margin = std::max(1, Round(size * rules::kBarMargin));
        const int side = Round(size * 0.08);  // room outside the bar
        const int gap = std::max(1, Round(size * 0.04));
        const int bar = std::max(nb.Width, db.Width) + 2 * margin;
        // The bar's rows, centred on the axis.
        const int barTop = -Axis(size) - t / 2, barBottom = barTop + t;
        Layout f;
        f.Rules.push_back({side, barTop, side + bar, barBottom});
        const int numBaseline = barTop - gap - nb.Descent;
        const int denBaseline = barBottom + gap + db.Ascent;
        Put(f, std::move(num), side + (bar - nb.Width) / 2, numBaseline);
        Put(f, std::move(den), side + (bar - db.Width) / 2, denBaseline);
        f.Extent = {bar + 2 * side, -(numBaseline - nb.Ascent), denBaseline + db.Descent};
        return f;
    }

    Layout SetRoot(const Node& n, int size, bool inner) const {
        Layout rad = n.children.empty() ? Layout{} : Set(n.children[0], size, inner);
        const Box rb = rad.Extent;
        const int t = Thickness(size);
        const int clearance = std::max(1, Round(size * 0.05));
        const int barTop = -(rb.Ascent + clearance + t);
        const int bottom = rb.Descent - 1;  // the radicand's lowest pixel row
        const int h = bottom - barTop;
        const int lead = Round(size * 0.05);
        const int sign = Round(size * 0.42 + h * 0.1);
        const int before = Round(size * 0.08), after = Round(size * 0.06);
        const int top = lead + sign;  // where the sign meets the bar
        // The tick, the heavier down stroke to the foot, the long stroke up.
        const TPoint tick{double(lead), double(bottom - Round(h * 0.42))};
        const TPoint tickTop{double(lead + Round(sign * 0.2)), double(bottom - Round(h * 0.5))};
        const TPoint foot{double(lead + Round(sign * 0.5)), double(bottom)};
        const TPoint peak{double(top), double(barTop)};
        Layout r;
        r.Strokes.push_back({{tick, tickTop}, t});
        r.Strokes.push_back({{tickTop, foot}, std::max(t + 1, Round(size * 0.08))});
        r.Strokes.push_back({{foot, peak}, t});
        const int radLeft = top + before;
        r.Rules.push_back({top, barTop, radLeft + rb.Width + after, barTop + t});
        Put(r, std::move(rad), radLeft, 0);
        r.Extent = {radLeft + rb.Width + after + lead, -barTop, rb.Descent};
        return r;
    }

    Layout SetPower(const Node& n, int size, bool inner) const {
        if (n.children.size() < 2) return n.children.empty() ? Layout{} : Set(n.children[0], size, inner);
        Layout base = Set(n.children[0], size, inner);
        Layout exp = Set(n.children[1], SmallerSize(size, lineSize_), true);
        const Box bb = base.Extent, eb = exp.Extent;
        // Raised by a plain letter's share, and by as much again as the base
        // stands taller than a plain letter.
        const int shift = Round(size * 0.42) + std::max(0, bb.Ascent - FaceAscent(size));
        const int lean = EndsItalic(n.children[0]) ? Round(size * 0.06) : 0;
        Layout p;
        Put(p, std::move(base), 0, 0);
        Put(p, std::move(exp), bb.Width + lean, -shift);
        p.Extent = {bb.Width + lean + eb.Width, std::max(bb.Ascent, shift + eb.Ascent),
                    std::max(bb.Descent, eb.Descent - shift)};
        return p;
    }

    Layout SetPrime(const Node& n, int size, bool inner) const {
        Layout base = n.children.empty() ? Layout{} : Set(n.children[0], size, inner);
        const Box bb = base.Extent;
        Layout prime = Words("′", Upright(size));
        const Box pb = prime.Extent;
        const int raise = std::max(0, bb.Ascent - FaceAscent(size));
        const int lean = !n.children.empty() && EndsItalic(n.children[0]) ? Round(size * 0.06) : 0;
        Layout p;
        Put(p, std::move(base), 0, 0);
        Put(p, std::move(prime), bb.Width + lean, -raise);
        p.Extent = {bb.Width + lean + pb.Width, std::max(bb.Ascent, raise + pb.Ascent),
                    std::max(bb.Descent, pb.Descent - raise)};
        return p;
    }

    // «sin 30°»: the name upright, a thin space (a sixth of the size), the
    // argument on the same baseline.
    Layout SetFunction(const Node& n, int size, bool inner) const {
        Layout name = Words(n.text, Upright(size));
        if (n.children.empty()) return name;
        Layout argument = Set(n.children.front(), size, inner);
        const Box nb = name.Extent, ab = argument.Extent;
        const int thin = std::max(1, Round(size / 6.0));
        Layout f;
        Put(f, std::move(name), 0, 0);
        Put(f, std::move(argument), nb.Width + thin, 0);
        f.Extent = {nb.Width + thin + ab.Width, std::max(nb.Ascent, ab.Ascent), std::max(nb.Descent, ab.Descent)};
        return f;
    }

    Layout SetMatrix(const Node& n, int size, bool inner) const {
        int rows = n.rows, cols = n.cols;
        // A matrix whose shape does not match its entries is set as one row
        // of them, rather than read out of range.
        if (rows <= 0 || cols <= 0 || static_cast<std::size_t>(rows) * cols != n.children.size()) {
            rows = 1;
            cols = static_cast<int>(n.children.size());
        }
        std::vector<Layout> cells;
        cells.reserve(n.children.size());
        for (const Node& c : n.children) cells.push_back(Set(c, size, inner));
        std::vector<int> width(cols, 0), ascent(rows, 0), descent(rows, 0);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                const Box& b = cells[static_cast<std::size_t>(i * cols + j)].Extent;
                width[j] = std::max(width[j], b.Width);
                ascent[i] = std::max(ascent[i], b.Ascent);
                descent[i] = std::max(descent[i], b.Descent);
            }
        const int rowGap = Round(size * 0.12), colGap = Round(size * 0.8);
        int height = 0;
        for (int i = 0; i < rows; ++i) height += ascent[i] + descent[i] + (i ? rowGap : 0);
        height = std::max(height, 1);
        // The rows' pixel rows are [top, top + height), centred on the axis.
        const int top = -Axis(size) - height / 2;
        const int t = Thickness(size);
        const int lead = Round(size * 0.06);
        const int bulge = std::max(2, Round(size * 0.12 + height * 0.03));
        const int inside = Round(size * 0.12);
        const int paren = lead + bulge + t;  // the room a parenthesis takes
        int gridWidth = 0;
        for (int j = 0; j < cols; ++j) gridWidth += width[j] + (j ? colGap : 0);
        Layout m;
        const int gridLeft = paren + inside;
        int y = top;
        for (int i = 0; i < rows; ++i) {
            const int baseline = y + ascent[i];
            int x = gridLeft;
            for (int j = 0; j < cols; ++j) {
                Layout& cell = cells[static_cast<std::size_t>(i * cols + j)];
                const int w = cell.Extent.Width;
                Put(m, std::move(cell), x + (width[j] - w) / 2, baseline);
                x += width[j] + colGap;
            }
            y = baseline + descent[i] + rowGap;
        }
        const int right = gridLeft + gridWidth + inside;
        m.Strokes.push_back(Parenthesis(lead, lead + bulge, top, top + height - 1, t));
        const int farEdge = right + paren;
        m.Strokes.push_back(
            Parenthesis(farEdge - lead, farEdge - lead - bulge, top, top + height - 1, t));
        m.Extent = {farEdge, -top, top + height};
        return m;
    }

    // An arc from (ends, top) through (middle, the middle row) to (ends,
    // bottom): a circle's, through those three points, as a polyline of
    // whole pixels.
    static PlacedStroke Parenthesis(int middle, int ends, int top, int bottom, int width) {
        PlacedStroke s;
        s.Width = width;
        const double half = (bottom - top) / 2.0, sag = std::abs(ends - middle);
        const double mid = (top + bottom) / 2.0;
        const double radius = (half * half + sag * sag) / (2 * sag);
        const double toward = ends > middle ? 1 : -1;  // from the middle to the ends
        const int steps = std::clamp((bottom - top) / 3, 8, 32);
        for (int k = 0; k <= steps; ++k) {
            const double y = top + (bottom - top) * double(k) / steps;
            const double dy = y - mid;
            const double x = middle + toward * (radius - std::sqrt(std::max(0.0, radius * radius - dy * dy)));
            const TPoint p{double(Round(x)), double(Round(y))};
            if (s.Points.empty() || !(s.Points.back() == p)) s.Points.push_back(p);
        }
        // The ends exactly where the rows end, whatever the rounding did.
        s.Points.front() = {double(ends), double(top)};
        s.Points.back() = {double(ends), double(bottom)};
        return s;
    }

    const ITextMeasure& measure_;
    int lineSize_;
    TColor color_;
};

}  // namespace

Layout LayOut(const Node& node, const ITextMeasure& measure, int size, TColor color) {
    size = std::max(size, 1);
    Layout l = Setter(measure, size, color).Set(node, size, false);
    l.Color = color;
    return l;
}

void Layout::Draw(ICanvas& canvas, TPoint origin) const {
    const auto at = [origin](TPoint p) { return TPoint{origin.X + p.X, origin.Y + p.Y}; };
    canvas.SetPenColor(Color);
    for (const PlacedStroke& s : Strokes) {
        if (s.Points.size() < 2) continue;
        canvas.SetPenWidth(s.Width);
        canvas.MoveTo(at(s.Points.front()));
        for (std::size_t i = 1; i < s.Points.size(); ++i) canvas.LineTo(at(s.Points[i]));
    }
    if (!Rules.empty()) {
        // Row by row with the thin pen, which covers exactly the pixels from
        // one end to the other on any canvas, where a wider pen's caps would
        // reach past the ends.
        canvas.SetPenWidth(1);
        for (const PlacedRule& r : Rules)
            for (int y = r.Top; y < r.Bottom; ++y) {
                canvas.MoveTo(at({double(r.Left), double(y)}));
                canvas.LineTo(at({double(r.Right - 1), double(y)}));
            }
    }
    for (const PlacedText& t : Texts) canvas.TextOut(at(t.Baseline), t.Text, t.Style);
}

}  // namespace math
