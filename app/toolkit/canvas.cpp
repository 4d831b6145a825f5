#include "app/toolkit/canvas.h"

#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "app/toolkit/color.h"
#include "app/toolkit/font.h"

namespace {

// Coordinates up to this magnitude go to Qt as they are; beyond it the
// raster engine's fixed-point arithmetic loses lines, so such segments are
// clipped first.
constexpr double kSafeCoordinate = 1 << 20;
// Clipped ends are put this far outside the image, beyond any pen's reach.
constexpr double kClipMargin = 16;

bool Finite(TPoint p) { return std::isfinite(p.X) && std::isfinite(p.Y); }
bool Far(TPoint p) { return std::fabs(p.X) > kSafeCoordinate || std::fabs(p.Y) > kSafeCoordinate; }
QPoint ToQPoint(TPoint p) { return QPoint(static_cast<int>(p.X), static_cast<int>(p.Y)); }

// Clips a-b to the box, Cohen-Sutherland style: each end outside is moved
// onto the boundary it crosses, the boundary coordinate set exactly and the
// other one taken along the line from that end, in extended precision, so
// that ends far beyond the 32-bit range still give the true line near the
// box. False when nothing of the segment is inside.
bool Clip(TPoint& a, TPoint& b, double left, double top, double right, double bottom) {
    enum { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
    auto code = [&](TPoint p) {
        return (p.X < left ? kLeft : p.X > right ? kRight : 0) |
               (p.Y < top ? kTop : p.Y > bottom ? kBottom : 0);
    };
    long double x0 = a.X, y0 = a.Y, x1 = b.X, y1 = b.Y;
    int c0 = code(a), c1 = code(b);
    for (int round = 0; round < 4 && (c0 | c1); ++round) {
        if (c0 & c1) return false;
        const bool first = c0 != 0;
        const int c = first ? c0 : c1;
        long double x, y;
        if (c & kTop) {
            x = x0 + (x1 - x0) * ((top - y0) / (y1 - y0));
            y = top;
        } else if (c & kBottom) {
            x = x0 + (x1 - x0) * ((bottom - y0) / (y1 - y0));
            y = bottom;
        } else if (c & kLeft) {
            y = y0 + (y1 - y0) * ((left - x0) / (x1 - x0));
            x = left;
        } else {
            y = y0 + (y1 - y0) * ((right - x0) / (x1 - x0));
            x = right;
        }
        const TPoint q{static_cast<double>(x), static_cast<double>(y)};
        if (first) {
            x0 = x, y0 = y, c0 = code(q);
        } else {
            x1 = x, y1 = y, c1 = code(q);
        }
    }
    if (c0 | c1) return false;
    a = {std::round(static_cast<double>(x0)), std::round(static_cast<double>(y0))};
    b = {std::round(static_cast<double>(x1)), std::round(static_cast<double>(y1))};
    return true;
}

}  // namespace

TCanvas::TCanvas(QImage& image, std::function<void()> onDraw)
    : image_(image), onDraw_(std::move(onDraw)) {}

TCanvas::~TCanvas() { Flush(); }

void TCanvas::SetPenColor(TColor color) {
    if (color == penColor_) return;
    FlushRun();
    penColor_ = color;
    penDirty_ = true;
}

namespace {

// round(w * scale), halves away from zero, and never thinner than 1.
int ScaledWidth(int width, double scale) {
    if (scale == 1) return width;
    return std::max(1, static_cast<int>(std::floor(width * scale + 0.5)));
}

}  // namespace

void TCanvas::SetPenWidth(int width) {
    width = std::max(width, 1);
    if (width == penWidth_) return;
    FlushRun();
    penWidth_ = width;
    pen_ = ScaledWidth(width, penScale_);
    penDirty_ = true;
}

void TCanvas::SetPenScale(double scale) {
    if (!(scale > 0) || scale == penScale_) return;
    FlushRun();
    penScale_ = scale;
    pen_ = ScaledWidth(penWidth_, scale);
    penDirty_ = true;
}

void TCanvas::SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }

void TCanvas::SetBrushColor(TColor color) { brushColor_ = color; }

QPainter& TCanvas::Painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        penDirty_ = true;
    }
    return painter_;
}

void TCanvas::ApplyPen(bool flatCaps, bool bevelJoins) {
    if (!penDirty_ && flatCaps == flatCaps_ && bevelJoins == bevelJoins_) return;
    QPen pen(ToQColor(penColor_));
    pen.setWidth(pen_);
    if (pen_ > 1) {
        pen.setCapStyle(flatCaps ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(bevelJoins ? Qt::BevelJoin : Qt::RoundJoin);
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    penDirty_ = false;
    flatCaps_ = flatCaps;
    bevelJoins_ = bevelJoins;
}

namespace {

// Pixels are coloured where their centres fall inside the outline that Qt
// builds. A round join and a bevel join differ only in the sliver between
// the chord across the outer corner and the arc round the vertex; its
// points lie between r*cos(t/2) and r from the vertex (r half the pen's
// width, t the turn). The vertices are whole pixels, so pixel centres sit at
// half-integer offsets from them: if r*cos(t/2) is beyond the farthest centre
// within reach of the arc, no centre is in the sliver and the cheaper bevel
// colours the same pixels. The slack covers Qt's approximation of the arc
// and its fixed-point coordinates.
constexpr double kJoinSlack = 0.06;

// The pixels that a round cap or join of an even pen colours around its
// vertex, beyond what the flat cap or bevel join colours: the pixels whose
// centres lie within half the pen's width of the vertex. A round cap and a
// flat one (a round join and a bevel) differ only inside that disc, and the
// outlines Qt builds for them differ only there too, so outside it they
// colour the same pixels; inside it the round one colours every centre.
// This holds where no centre lies near the disc's rim: Qt flattens the arcs
// into chords that may cut up to a fifth of a pixel into the disc (its
// flattening threshold is a quarter of a pixel), and its circles bulge out
// by far less than the slack. It is worked out here for each width (it
// holds for 2 and 4); for widths where it does not hold, or is not worked
// out, there is no disc and Qt draws the round pen itself.
// Each row of the disc is the span [-half, half) of columns around the
// vertex, for rows -r .. r-1 (r half the width).
constexpr double kChordDepth = 0.25;

struct PenDisc {
    bool ok = false;
    int r = 0;
    int half[16] = {};  // rows -r .. r-1, r at most 8
};

// What an even pen of width 2 to 16 takes from its geometry: the least cos(t)
// of a gentle turn (2 where no turn is gentle) and its disc. Worked out once,
// on first use, by whichever thread draws first (two views may be drawn at
// once); other widths have neither.
struct EvenPen {
    double gentleTurnLimit = 2;
    PenDisc disc;
};

const EvenPen& EvenPenOf(int width) {
    static const std::array<EvenPen, 17> pens = [] {
        std::array<EvenPen, 17> all{};
        for (int w = 2; w <= 16; w += 2) {
            EvenPen& pen = all[static_cast<std::size_t>(w)];
            const int r = w / 2;
            double reach = 0;
            bool ok = true;
            for (int j = -w; j < w; ++j)
                for (int i = -w; i < w; ++i) {
                    const double d = std::hypot(i + 0.5, j + 0.5);
                    if (d <= r + kJoinSlack) reach = std::max(reach, d);
                    if (d <= r ? d > r - kChordDepth : d <= r + kJoinSlack) ok = false;
                }
            const double half = (reach + kJoinSlack) / r;  // least cos(t/2)
            pen.gentleTurnLimit = 2 * half * half - 1;
            pen.disc.r = r;
            for (int j = -r; j < r; ++j) {
                int h = 0;
                while (std::hypot(h + 0.5, j + 0.5) <= r) ++h;
                pen.disc.half[j + r] = h;
            }
            pen.disc.ok = ok;
        }
        return all;
    }();
    static const EvenPen none;
    if (width < 2 || width > 16 || width % 2 != 0) return none;
    return pens[static_cast<std::size_t>(width)];
}

const PenDisc& DiscOf(int width) { return EvenPenOf(width).disc; }

// The least cos(t) of a gentle turn for a pen of even width, or 2 (no turn
// is gentle) for widths this is not worked out for.
double GentleTurnLimit(int width) { return EvenPenOf(width).gentleTurnLimit; }

bool GentleTurns(const QVector<QPoint>& run, int width) {
    const double limit = GentleTurnLimit(width);
    if (limit > 1) return false;
    for (qsizetype i = 1; i + 1 < run.size(); ++i) {
        const QPoint u = run[i] - run[i - 1], v = run[i + 1] - run[i];
        const double dot = double(u.x()) * v.x() + double(u.y()) * v.y();
        const double uu = double(u.x()) * u.x() + double(u.y()) * u.y();
        const double vv = double(v.x()) * v.x() + double(v.y()) * v.y();
        if (dot < limit * std::sqrt(uu * vv)) return false;
    }
    return true;
}

}  // namespace

// A point farther outside the image than the pen reaches: a cap there
// colours nothing.
bool TCanvas::Hidden(QPoint q) const {
    const int m = pen_ + 2;
    return q.x() < -m || q.x() > image_.width() + m || q.y() < -m || q.y() > image_.height() + m;
}

// Runs are what costs: a round cap or join is a curve that Qt builds and
// flattens, a thin line is walked pixel by pixel from end to end. Where the
// pixels cannot tell, cheaper calls give exactly the same ones: a run whose
// two ends are both hidden is drawn with flat caps (the stroker builds the
// same edges, only the caps are left out), a run that turns gently at every
// vertex with bevel joins (see GentleTurns), and a lone horizontal or
// vertical segment that crosses the whole image is the band of rows or
// columns its pen covers. (Qt draws a single line with flat caps by another
// rasterizer, with slightly different pixels, so a flat-capped run of two
// points goes to Qt as a polyline.)
void TCanvas::FlushRun() {
    if (run_.size() >= 2) {
        QPainter& p = Painter();
        const bool capsHidden = Hidden(run_.front()) && Hidden(run_.back());
        const QPoint a = run_[0], b = run_[1];
        const bool axis = run_.size() == 2 && (a.x() == b.x() || a.y() == b.y());
        if (capsHidden && axis && (pen_ == 1 || pen_ % 2 == 0)) {
            // Both ends hidden and the segment not wholly outside: it runs
            // across the image. A pen of width w covers w rows (columns)
            // centred on the line, one row for the thin pen.
            const int from = pen_ == 1 ? 0 : pen_ / 2;
            if (a.y() == b.y())
                FillBand(QRect(0, a.y() - from, image_.width(), pen_));
            else
                FillBand(QRect(a.x() - from, 0, pen_, image_.height()));
        } else if (pen_ > 1 && CanStamp()) {
            // Flat caps and bevel joins, then the pen's disc at every vertex:
            // the pixels of round caps and joins without the curves that Qt
            // builds and flattens for each of them, which were most of the
            // cost of the curve.
            ApplyPen(true, true);
            p.drawPolyline(run_.constData(), static_cast<int>(run_.size()));
            for (const QPoint q : run_) Stamp(q);
        } else if (run_.size() == 2 && !capsHidden) {
            ApplyPen();
            p.drawLine(a, b);
        } else {
            const bool wide = pen_ > 1;
            ApplyPen(wide && capsHidden, wide && run_.size() > 2 && GentleTurns(run_, pen_));
            p.drawPolyline(run_.constData(), static_cast<int>(run_.size()));
        }
    }
    run_.clear();
}

// The pixels of r in the pen's colour. A band one or two pixels across is
// hundreds of one-pixel spans to Qt; written straight into the image it
// costs a store per pixel. The painter draws into the same buffer at once
// (the image is not shared while the painter is active: it is ended before
// the image is handed out), so the order of everything drawn is kept.
void TCanvas::FillBand(QRect r) {
    r &= image_.rect();
    if (r.isEmpty()) return;
    if (image_.depth() != 32) {
        Painter().fillRect(r, ToQColor(penColor_));
        return;
    }
    const QRgb v = ToQColor(penColor_).rgba();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = r.left(); x <= r.right(); ++x) row[x] = v;
    }
}

// The pixels of r in one colour, as QPainter::fillRect gives them on an
// opaque image. Qt's fill is the fastest there is on the desktop (SIMD); in
// the page it is built for size and without SIMD, and the views' two
// backgrounds alone took a quarter of the pass, so there the pixels are
// stored directly, two to a store (the page's memset is slower still). As
// for the bands, the painter draws into the same buffer at once.
void TCanvas::FillArea(QRect r, TColor color) {
#ifdef Q_OS_WASM
    r &= image_.rect();
    if (r.isEmpty()) return;
    if (image_.depth() == 32) {
        const QRgb v = ToQColor(color).rgba();
        const std::uint64_t pair = std::uint64_t{v} << 32 | v;
        uchar* bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        const std::size_t bytes = static_cast<std::size_t>(r.width()) * sizeof v;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            uchar* row = bits + y * stride + static_cast<qsizetype>(r.left()) * sizeof v;
            std::size_t i = 0;
            for (; i + sizeof pair <= bytes; i += sizeof pair) std::memcpy(row + i, &pair, sizeof pair);
            if (i < bytes) std::memcpy(row + i, &v, sizeof v);
        }
        return;
    }
#endif
    Painter().fillRect(r, ToQColor(color));
}

bool TCanvas::CanStamp() const { return image_.depth() == 32 && DiscOf(pen_).ok; }

// The pen's disc around q, in the pen's colour, straight into the image (the
// painter draws into the same buffer at once, so the order is kept).
void TCanvas::Stamp(QPoint q) {
    const PenDisc& disc = DiscOf(pen_);
    const int w = image_.width(), h = image_.height();
    if (q.x() + disc.r <= 0 || q.x() - disc.r >= w || q.y() + disc.r <= 0 || q.y() - disc.r >= h)
        return;
    const QRgb v = ToQColor(penColor_).rgba();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int j = -disc.r; j < disc.r; ++j) {
        const int y = q.y() + j;
        if (y < 0 || y >= h) continue;
        const int half = disc.half[j + disc.r];
        const int from = std::max(q.x() - half, 0), to = std::min(q.x() + half, w);
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = from; x < to; ++x) row[x] = v;
    }
}

void TCanvas::Drew() {
    if (held_)
        heldDrawn_ = true;
    else if (onDraw_)
        onDraw_();
}

void TCanvas::HoldDrawn() {
    held_ = true;
    heldDrawn_ = false;
}

void TCanvas::ReleaseDrawn() {
    held_ = false;
    if (std::exchange(heldDrawn_, false) && onDraw_) onDraw_();
}

void TCanvas::Flush() {
    FlushRun();
    if (painter_.isActive()) painter_.end();
}

void TCanvas::CopyPixels(const QImage& picture) {
    Flush();
    if (picture.size() != image_.size() || picture.format() != image_.format()) return;
    const qsizetype row = std::min(picture.bytesPerLine(), image_.bytesPerLine());
    for (int y = 0; y < image_.height(); ++y)
        std::memcpy(image_.scanLine(y), picture.constScanLine(y), static_cast<std::size_t>(row));
    Drew();
}

// True when no point of a-b comes within the pen's reach of the image, so
// that drawing it would colour nothing: most often both ends lie past the
// same edge; otherwise the segment may still pass by a corner.
bool TCanvas::Outside(TPoint a, TPoint b) const {
    const double m = pen_ + 2;
    const double left = -m, top = -m, right = image_.width() + m, bottom = image_.height() + m;
    if ((a.X < left && b.X < left) || (a.X > right && b.X > right) || (a.Y < top && b.Y < top) ||
        (a.Y > bottom && b.Y > bottom))
        return true;
    // Liang-Barsky: the part of the segment within the widened image.
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.X - left, right - a.X, a.Y - top, bottom - a.Y};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) continue;  // parallel to that edge, and inside it (see above)
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 > t1;
}

// One segment on its own (no polyline run): clipped when an end is far off.
void TCanvas::DrawSegment(TPoint a, TPoint b) {
    if (!Finite(a) || !Finite(b) || Outside(a, b)) return;
    // Beyond the reach of the widest pen too, whatever the scale.
    const double margin = std::max<double>(kClipMargin, pen_);
    if ((Far(a) || Far(b)) &&
        !Clip(a, b, -margin, -margin, image_.width() + margin, image_.height() + margin))
        return;
    QPainter& p = Painter();
    ApplyPen();
    p.drawLine(ToQPoint(a), ToQPoint(b));
}

void TCanvas::Rectangle(TRect r) {
    FlushRun();
    Painter();
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (w <= 0 || h <= 0) return;
    if (brushStyle_ == TBrushStyle::bsSolid) FillArea(QRect(r.Left, r.Top, w, h), brushColor_);
    // The outline covers the border pixels themselves, inside the rectangle.
    const int t = std::min({pen_, w, h});
    FillArea(QRect(r.Left, r.Top, w, t), penColor_);
    FillArea(QRect(r.Left, r.Bottom - t, w, t), penColor_);
    FillArea(QRect(r.Left, r.Top, t, h), penColor_);
    FillArea(QRect(r.Right - t, r.Top, t, h), penColor_);
    Drew();
}

void TCanvas::MoveTo(TPoint p) {
    FlushRun();
    pos_ = p;
}

void TCanvas::LineTo(TPoint p) {
    const TPoint from = pos_;
    pos_ = p;
    if (!Finite(from) || !Finite(p)) {
        FlushRun();  // a point without a position ends the stroke
        return;
    }
    if (from == p) {
        // Qt draws nothing for a zero-length round-capped line; the contract
        // is a round dot of the pen's width.
        if (pen_ > 1 && !Outside(from, p)) {
            FlushRun();
            const QPoint q = ToQPoint(p);
            if (CanStamp() && q.x() == p.X && q.y() == p.Y) {
                Stamp(q);
            } else {
                QPainter& qp = Painter();
                ApplyPen();
                // A sliver of a line shows exactly the round caps that the
                // pen's lines end in.
                qp.drawLine(QPointF(p.X, p.Y), QPointF(p.X + 1e-3, p.Y));
            }
            Drew();
        }
        return;
    }
    if (Outside(from, p)) {
        FlushRun();
        return;
    }
    if (Far(from) || Far(p)) {
        FlushRun();
        DrawSegment(from, p);
    } else {
        if (run_.empty()) run_.push_back(ToQPoint(from));
        run_.push_back(ToQPoint(p));
    }
    Drew();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    FlushRun();
    if (points.empty()) return;
    const bool plain = std::all_of(points.begin(), points.end(),
                                   [](TPoint q) { return Finite(q) && !Far(q); });
    if (plain) {
        QVector<QPoint> poly;
        poly.reserve(static_cast<qsizetype>(points.size()));
        for (TPoint q : points) poly.push_back(ToQPoint(q));
        QPainter& p = Painter();
        ApplyPen();
        if (brushStyle_ == TBrushStyle::bsSolid) p.setBrush(ToQColor(brushColor_));
        p.drawPolygon(poly.constData(), static_cast<int>(poly.size()));
        p.setBrush(Qt::NoBrush);
    } else {
        // Far-off or position-less corners: the outline edge by edge, each on
        // its true line. (No fill: the program draws only clear polygons.)
        for (std::size_t i = 0; i < points.size(); ++i)
            DrawSegment(points[i], points[(i + 1) % points.size()]);
    }
    Drew();
}

const TTextMeasure::Kept& TTextMeasure::Find(const TextStyle& style) const {
    for (const Kept& k : kept_)
        if (k.Style == style) return k;
    // A handful of styles at most (two faces, three sizes, italic or not);
    // a long-lived measure that met many sizes (zoom after zoom) starts again.
    if (kept_.size() >= 32) kept_.clear();
    QFont font = ToQFont(style);
    QFontMetricsF metrics(font);
    kept_.push_back({style, std::move(font), std::move(metrics), {}});
    return kept_.back();
}

const QFont& TTextMeasure::Font(const TextStyle& style) const { return Find(style).Font; }

TextExtent TTextMeasure::Measure(std::string_view utf8, const TextStyle& style) const {
    const Kept& k = Find(style);
    std::string key(utf8);
    auto at = k.Advances.find(key);
    if (at == k.Advances.end()) {
        // Texts of a working are few; a measure that met very many (a
        // long-lived window, number after number) starts its list again.
        if (k.Advances.size() >= 4096) k.Advances.clear();
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        at = k.Advances.emplace(std::move(key), k.Metrics.horizontalAdvance(text)).first;
    }
    return {at->second, k.Metrics.ascent(), k.Metrics.descent()};
}

void TCanvas::TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) {
    FlushRun();
    if (!Finite(baseline) || Far(baseline) || utf8.empty()) return;
    QPainter& p = Painter();
    p.setFont(measure_.Font(style));
    p.setPen(ToQColor(style.Color));
    p.drawText(QPointF(baseline.X, baseline.Y),
               QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // The painter's pen is the text's now: the next stroke sets its own.
    penDirty_ = true;
    Drew();
}
