#include "app/toolkit/canvas.h"

#include <QPen>
#include <algorithm>
#include <cmath>

#include "app/toolkit/color.h"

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

void TCanvas::SetPenWidth(int width) {
    width = std::max(width, 1);
    if (width == penWidth_) return;
    FlushRun();
    penWidth_ = width;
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

void TCanvas::ApplyPen() {
    if (!penDirty_) return;
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_);
    if (penWidth_ > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    penDirty_ = false;
}

void TCanvas::FlushRun() {
    if (run_.size() >= 2) {
        QPainter& p = Painter();
        ApplyPen();
        if (run_.size() == 2)
            p.drawLine(run_[0], run_[1]);
        else
            p.drawPolyline(run_.constData(), static_cast<int>(run_.size()));
    }
    run_.clear();
}

void TCanvas::Flush() {
    FlushRun();
    if (painter_.isActive()) painter_.end();
}

bool TCanvas::Outside(TPoint a, TPoint b) const {
    const double m = penWidth_ + 2;
    const double w = image_.width(), h = image_.height();
    return (a.X < -m && b.X < -m) || (a.X > w + m && b.X > w + m) || (a.Y < -m && b.Y < -m) ||
           (a.Y > h + m && b.Y > h + m);
}

// One segment on its own (no polyline run): clipped when an end is far off.
void TCanvas::DrawSegment(TPoint a, TPoint b) {
    if (!Finite(a) || !Finite(b) || Outside(a, b)) return;
    if ((Far(a) || Far(b)) &&
        !Clip(a, b, -kClipMargin, -kClipMargin, image_.width() + kClipMargin,
              image_.height() + kClipMargin))
        return;
    QPainter& p = Painter();
    ApplyPen();
    p.drawLine(ToQPoint(a), ToQPoint(b));
}

void TCanvas::Rectangle(TRect r) {
    FlushRun();
    QPainter& p = Painter();
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (w <= 0 || h <= 0) return;
    if (brushStyle_ == TBrushStyle::bsSolid) p.fillRect(QRect(r.Left, r.Top, w, h), ToQColor(brushColor_));
    // The outline covers the border pixels themselves, inside the rectangle.
    const QColor pen = ToQColor(penColor_);
    const int t = std::min({penWidth_, w, h});
    p.fillRect(QRect(r.Left, r.Top, w, t), pen);
    p.fillRect(QRect(r.Left, r.Bottom - t, w, t), pen);
    p.fillRect(QRect(r.Left, r.Top, t, h), pen);
    p.fillRect(QRect(r.Right - t, r.Top, t, h), pen);
    if (onDraw_) onDraw_();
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
        if (penWidth_ > 1 && !Outside(from, p)) {
            FlushRun();
            QPainter& qp = Painter();
            ApplyPen();
            // A sliver of a line shows exactly the round caps that the
            // pen's lines end in.
            qp.drawLine(QPointF(p.X, p.Y), QPointF(p.X + 1e-3, p.Y));
            if (onDraw_) onDraw_();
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
    if (onDraw_) onDraw_();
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
    if (onDraw_) onDraw_();
}
