#include "plane/repaint.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <span>

#include "entry/extended.h"
#include "plane/mapping.h"
#include "plane/quick_extended.h"

namespace {

bool Finite(TPoint p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Beyond this many pixels from the view's corner a single no longer holds
// every whole pixel.
constexpr double kSingleWhole = 1 << 24;

// The pixel point of a plane point. Within +-2^24 pixels it is the mapping's
// own result, rounded from the single-precision position. Farther out, a
// single would move the point by up to half its spacing (64 pixels at 2^31,
// an infinity past 3.4e38), turning a segment that crosses the view off its
// true line; there the position is taken in extended precision, as the
// mapping computes it before storing it. A plane point without a position
// keeps none.
TPoint Pixel(const IPaintBox& reference, int ZahyoHaba, float x, float y) {
    TPoint pt = PixelPoint(reference, ZahyoHaba, x, y);
    if (!(std::fabs(pt.X) <= kSingleWhole)) {
        const TRect r = reference.ClientRect();
        pt.X = Roundoff(extended::Add(
            extended::Div(static_cast<long double>(r.Right) * x, ZahyoHaba),
            static_cast<long double>(reference.Width()) / 2.0L));
    }
    if (!(std::fabs(pt.Y) <= kSingleWhole)) {
        const TRect r = reference.ClientRect();
        pt.Y = Roundoff(extended::Add(
            extended::Div(static_cast<long double>(r.Bottom) * -static_cast<long double>(y),
                          ZahyoHaba),
            static_cast<long double>(reference.Height()) / 2.0L));
    }
    return pt;
}

// Pen movements on one canvas that keep points without a position off it:
// such a point ends the stroke, and the next finite point opens a new one.
class Stroke {
public:
    explicit Stroke(ICanvas& canvas) : canvas_(canvas) {}

    void MoveTo(TPoint p) {
        open_ = Finite(p);
        if (open_) canvas_.MoveTo(p);
    }

    void LineTo(TPoint p) {
        if (!Finite(p)) {
            open_ = false;
        } else if (open_) {
            canvas_.LineTo(p);
        } else {
            canvas_.MoveTo(p);
            open_ = true;
        }
    }

private:
    ICanvas& canvas_;
    bool open_ = false;
};

// A closed outline. With a corner that has no position, the edges that do
// not touch such a corner are drawn as open strokes.
void Outline(ICanvas& canvas, std::span<const TPoint> points) {
    std::size_t gap = points.size();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!Finite(points[i])) {
            gap = i;
            break;
        }
    if (gap == points.size()) {
        canvas.Polygon(points);
        return;
    }
    // Walk once round the loop starting just after the gap, ending on it.
    Stroke s(canvas);
    for (std::size_t k = 1; k <= points.size(); ++k) s.LineTo(points[(gap + k) % points.size()]);
}

// What both halves share: where points land on the view being drawn.
class View {
public:
    View(IPaintBox& box, const IPaintBox& reference, int ZahyoHaba, const Gyoretsu* m,
         const ViewPalette& palette)
        : canvas_(box.Canvas()), reference_(reference), ZahyoHaba_(ZahyoHaba), m_(m),
          palette_(palette) {}

    const ViewPalette& Palette() const { return palette_; }

    ICanvas& Canvas() { return canvas_; }

    // The pixel point of (x, y) after the view's own treatment: none on the
    // source view, the matrix on the transformed view.
    TPoint Point(float x, float y) const {
        if (m_) {
            const TZahyoR image = GyoretsuImage(*m_, x, y);
            x = image.X;
            y = image.Y;
        }
        return Pixel(reference_, ZahyoHaba_, x, y);
    }
    TPoint Point(TZahyoR p) const { return Point(p.X, p.Y); }

    // 1000 samples; the abscissa is a running single sum of the step, the
    // first sample one step right of -ZahyoHaba.
    void Kyokusen(float a, float b, float c, float d) {
        bool first = true;
        float x = static_cast<float>(-ZahyoHaba_);
        const float step = ToSingle(extended::Div(2.0L * ZahyoHaba_, 1000.0L));
        Stroke s(canvas_);
        for (int n = 0; n < 1000; ++n) {
            x = x + step;
            const TPoint p = Point(x, KyokusenY(a, b, c, d, x));
            if (first) {
                first = false;
                s.MoveTo(p);
            } else {
                s.LineTo(p);
            }
        }
    }

    void Sankaku(const FigureTables& t) {
        const std::array<TPoint, 3> pts{Point(t.Sankaku[0]), Point(t.Sankaku[1]),
                                        Point(t.Sankaku[2])};
        canvas_.SetPenColor(palette_.Triangle);
        Outline(canvas_, pts);
    }

    void Seihokei(const FigureTables& t) {
        const std::array<TPoint, 4> pts{Point(t.Seihokei[0]), Point(t.Seihokei[1]),
                                        Point(t.Seihokei[2]), Point(t.Seihokei[3])};
        canvas_.SetPenColor(palette_.Square);
        Outline(canvas_, pts);
    }

    // Leaves the nose's pen width.
    void Neko(const FigureTables& t) {
        canvas_.SetPenColor(palette_.Cat);
        Stroke s(canvas_);
        for (const NekoStep& step : kNekoStrokes) {
            if (step.PenWidth != 0) canvas_.SetPenWidth(step.PenWidth);
            const TPoint p = Point(NekoPoint(t, step));
            if (step.Move)
                s.MoveTo(p);
            else
                s.LineTo(p);
        }
    }

private:
    ICanvas& canvas_;
    const IPaintBox& reference_;
    int ZahyoHaba_;
    const Gyoretsu* m_;  // null on the source view
    const ViewPalette& palette_;
};

// The pen of the figures and, on the screen, of the grid's images.
constexpr int kFigureWidth = 2;

void Start(ICanvas& c, const ViewPalette& palette) {
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.SetPenColor(palette.Curve);
    c.SetPenWidth(kFigureWidth);
}

// The image of the line x = l from y = lo to y = hi as dashes a quarter of
// a plane unit long, a quarter apart, each taken through the matrix on its
// own: every dash stays on the image's line, and there are as many as the
// plane's units give, however far the matrix stretches them.
void DashedColumnImage(const View& dst, Stroke& stroke, float l, int lo, int hi) {
    for (int q = 4 * lo; q < 4 * hi; q += 2) {
        stroke.MoveTo(dst.Point(l, static_cast<float>(q) / 4));
        stroke.LineTo(dst.Point(l, static_cast<float>(q + 1) / 4));
    }
}

}  // namespace

#if LDBL_MANT_DIG == 64

TZahyoR GyoretsuImage(const Gyoretsu& m, float x, float y) {
    TZahyoR r;
    ZahyoR(ToSingle(static_cast<long double>(m.Seibun11) * x +
                    static_cast<long double>(m.Seibun12) * y),
           ToSingle(static_cast<long double>(m.Seibun21) * x +
                    static_cast<long double>(m.Seibun22) * y),
           r);
    return r;
}

float KyokusenY(float a, float b, float c, float d, float x) {
    const long double X = x;
    return ToSingle(((a * X) * X) * X + (b * X) * X + c * X + d);
}

#else

// The same results as the x87 format gives them: in double where that is
// sure (plane/quick_extended.h), else rounded to the x87 grid step by step.
// Products of two singles are exact in either format.
namespace {

float ImageCoordinate(float m1, float x, float m2, float y) {
    if (const std::optional<float> f = quick_extended::ImageSingle(m1, x, m2, y)) return *f;
    return ToSingle(extended::Add(static_cast<long double>(m1) * x, static_cast<long double>(m2) * y));
}

}  // namespace

TZahyoR GyoretsuImage(const Gyoretsu& m, float x, float y) {
    TZahyoR r;
    ZahyoR(ImageCoordinate(m.Seibun11, x, m.Seibun12, y),
           ImageCoordinate(m.Seibun21, x, m.Seibun22, y), r);
    return r;
}

float KyokusenY(float a, float b, float c, float d, float x) {
    if (const std::optional<float> f = quick_extended::CubicSingle(a, b, c, d, x)) return *f;
    using extended::Add;
    using extended::Mul;
    const long double X = x;
    const long double t1 = Mul(Mul(a * X, X), X), t2 = Mul(b * X, X), t3 = c * X;
    return ToSingle(Add(Add(Add(t1, t2), t3), d));
}

#endif

void Kyokusen_Dsp(IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba, const Gyoretsu& m,
                  const FigureTables& t, const BuhinChecked& checked, float a, float b, float c,
                  float d, std::span<const InvariantDirection> invariant,
                  const ViewPalette& palette) {
    // Source view: the figures as they are. The curve keeps the colour set
    // at the start.
    View src(PaintBox1, PaintBox1, ZahyoHaba, nullptr, palette);
    Start(src.Canvas(), palette);
    if (!invariant.empty()) {
        DrawInvariantLines(src.Canvas(), PaintBox1, ZahyoHaba, invariant, palette);
        Start(src.Canvas(), palette);
    }
    if (checked.Buhin4) src.Kyokusen(a, b, c, d);
    if (checked.Buhin1) src.Sankaku(t);
    if (checked.Buhin2) src.Seihokei(t);
    if (checked.Buhin3) src.Neko(t);
    src.Canvas().SetPenWidth(1);

    DrawTransformedHalf(PaintBox1, PaintBox2, ZahyoHaba, m, t, checked, a, b, c, d, invariant,
                        palette);
}

void DrawTransformedHalf(const IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba,
                         const Gyoretsu& m, const FigureTables& t, const BuhinChecked& checked,
                         float a, float b, float c, float d,
                         std::span<const InvariantDirection> invariant,
                         const ViewPalette& palette) {
    // Transformed view: the image of the grid under the figures, the unit
    // vectors over them, all mapped with the source view's scale.
    View dst(PaintBox2, PaintBox1, ZahyoHaba, &m, palette);
    ICanvas& c2 = dst.Canvas();
    Start(c2, palette);
    // Only a palette of thinner images sets the pen here and back below: the
    // screen's pass makes exactly the calls it always made.
    if (palette.ImageWidth != kFigureWidth) c2.SetPenWidth(palette.ImageWidth);
    const float lo = static_cast<float>(-ZahyoHaba), hi = static_cast<float>(ZahyoHaba);
    Stroke grid(c2);
    for (int l = -ZahyoHaba; l <= ZahyoHaba; ++l) {
        const float fl = static_cast<float>(l);
        const TPoint y1 = dst.Point(lo, fl), y2 = dst.Point(hi, fl);
        c2.SetPenColor(palette.RowImages);
        grid.MoveTo(y1);
        grid.LineTo(y2);
        c2.SetPenColor(palette.ColumnImages);
        if (palette.DashedColumnImages) {
            DashedColumnImage(dst, grid, fl, -ZahyoHaba, ZahyoHaba);
        } else {
            const TPoint x1 = dst.Point(fl, lo), x2 = dst.Point(fl, hi);
            grid.MoveTo(x1);
            grid.LineTo(x2);
        }
    }
    if (palette.ImageWidth != kFigureWidth) c2.SetPenWidth(kFigureWidth);
    if (!invariant.empty()) {
        DrawInvariantLines(c2, PaintBox1, ZahyoHaba, invariant, palette);
        // The pen as the grid left it.
        Start(c2, palette);
        c2.SetPenColor(palette.ColumnImages);
    }
    if (checked.Buhin4) {
        // The grid left the pen lime.
        c2.SetPenColor(palette.Curve);
        dst.Kyokusen(a, b, c, d);
    }
    if (checked.Buhin1) dst.Sankaku(t);
    if (checked.Buhin2) dst.Seihokei(t);
    if (checked.Buhin3) dst.Neko(t);
    // The unit vectors keep whatever width the figures left: 4 after the
    // cat's nose, 2 otherwise.
    const TPoint o = Pixel(PaintBox1, ZahyoHaba, 0, 0);
    const UnitVectorTips tips = UnitVectorTipsOf(PaintBox1, ZahyoHaba, m);
    Stroke e(c2);
    c2.SetPenColor(palette.UnitX);
    e.MoveTo(o);
    e.LineTo(tips.Red);
    c2.SetPenColor(palette.UnitY);
    e.MoveTo(o);
    e.LineTo(tips.Blue);
    c2.SetPenWidth(1);
}

UnitVectorTips UnitVectorTipsOf(const IPaintBox& reference, int ZahyoHaba, const Gyoretsu& m) {
    return {Pixel(reference, ZahyoHaba, m.Seibun11, m.Seibun21),
            Pixel(reference, ZahyoHaba, m.Seibun12, m.Seibun22)};
}
