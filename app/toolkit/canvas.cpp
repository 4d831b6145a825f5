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

// Liang-Barsky clipping of a-b to the box; false when nothing is left.
bool Clip(TPoint& a, TPoint& b, double left, double top, double right, double bottom) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.X - left, right - a.X, a.Y - top, bottom - a.Y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const TPoint a0 = a;
    if (t0 > 0) a = {std::round(a0.X + t0 * dx), std::round(a0.Y + t0 * dy)};
    if (t1 < 1) b = {std::round(a0.X + t1 * dx), std::round(a0.Y + t1 * dy)};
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
            qp.setPen(Qt::NoPen);
            qp.setBrush(ToQColor(penColor_));
            qp.drawEllipse(QPointF(p.X, p.Y), penWidth_ / 2.0, penWidth_ / 2.0);
            penDirty_ = true;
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
