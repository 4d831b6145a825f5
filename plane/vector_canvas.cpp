#include "plane/vector_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(TPoint p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Liang-Barsky: a-b cut to the box; false when nothing of it is inside.
// Far ends are handled in extended precision, as on the screen.
bool Clip(TPoint& a, TPoint& b, double left, double top, double right, double bottom) {
    const long double dx = static_cast<long double>(b.X) - a.X,
                      dy = static_cast<long double>(b.Y) - a.Y;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {a.X - left, right - a.X, a.Y - top, bottom - a.Y};
    long double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const TPoint a0 = a;
    a = {std::round(static_cast<double>(a0.X + t0 * dx)), std::round(static_cast<double>(a0.Y + t0 * dy))};
    b = {std::round(static_cast<double>(a0.X + t1 * dx)), std::round(static_cast<double>(a0.Y + t1 * dy))};
    return true;
}

}  // namespace

VectorCanvas::VectorCanvas(IVectorSink& sink, int width, int height)
    : sink_(sink), width_(width), height_(height) {}

VectorCanvas::~VectorCanvas() { Flush(); }

void VectorCanvas::SetPenColor(TColor color) {
    if (color == penColor_) return;
    Flush();
    penColor_ = color;
}

void VectorCanvas::SetPenWidth(int width) {
    width = std::max(width, 1);
    if (width == penWidth_) return;
    Flush();
    penWidth_ = width;
}

void VectorCanvas::SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }

VectorPoint VectorCanvas::At(TPoint p) const {
    const double o = penWidth_ % 2 ? 0.5 : 0;
    return {p.X + o, p.Y + o};
}

// Beyond the pen's reach of the view on one side, or passing it by.
bool VectorCanvas::Outside(TPoint a, TPoint b) const {
    const double m = penWidth_ + 2;
    TPoint p = a, q = b;
    return !Clip(p, q, -m, -m, width_ + m, height_ + m);
}

// Far enough out that a file should not hold the number: such an end is
// moved along its line to just outside the view.
bool VectorCanvas::Far(TPoint p) const {
    const double m = 4 * (penWidth_ + 2);
    return p.X < -m || p.Y < -m || p.X > width_ + m || p.Y > height_ + m;
}

void VectorCanvas::Flush() {
    if (run_.size() >= 2) sink_.Polyline(run_, penColor_, penWidth_);
    run_.clear();
}

void VectorCanvas::Segment(TPoint a, TPoint b) {
    const double m = penWidth_ + 2;
    if (!Clip(a, b, -m, -m, width_ + m, height_ + m)) return;
    const VectorPoint pts[2] = {At(a), At(b)};
    sink_.Polyline(pts, penColor_, penWidth_);
}

void VectorCanvas::Rectangle(TRect r) {
    Flush();
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (w <= 0 || h <= 0) return;
    if (brushStyle_ == TBrushStyle::bsSolid) sink_.FillRect(r.Left, r.Top, w, h, brushColor_);
    // The outline covers the border pixels themselves, inside the rectangle.
    const int t = std::min({penWidth_, w, h});
    sink_.FillRect(r.Left, r.Top, w, t, penColor_);
    sink_.FillRect(r.Left, r.Bottom - t, w, t, penColor_);
    sink_.FillRect(r.Left, r.Top + t, t, h - 2 * t, penColor_);
    sink_.FillRect(r.Right - t, r.Top + t, t, h - 2 * t, penColor_);
}

void VectorCanvas::MoveTo(TPoint p) {
    Flush();
    pos_ = p;
}

void VectorCanvas::LineTo(TPoint p) {
    const TPoint from = pos_;
    pos_ = p;
    if (!Finite(from) || !Finite(p)) {
        Flush();
        return;
    }
    if (from == p) {
        if (penWidth_ > 1 && !Outside(from, p)) {
            Flush();
            sink_.Disc(At(p), penWidth_, penColor_);
        }
        return;
    }
    if (Outside(from, p)) {
        Flush();
        return;
    }
    if (Far(from) || Far(p)) {
        Flush();
        Segment(from, p);
        return;
    }
    if (run_.empty()) run_.push_back(At(from));
    run_.push_back(At(p));
}

void VectorCanvas::Polygon(std::span<const TPoint> points) {
    Flush();
    if (points.empty()) return;
    const bool plain = std::all_of(points.begin(), points.end(),
                                   [this](TPoint q) { return Finite(q) && !Far(q); });
    if (plain) {
        std::vector<VectorPoint> pts;
        pts.reserve(points.size());
        for (TPoint q : points) pts.push_back(At(q));
        sink_.Polygon(pts, penColor_, penWidth_,
                      brushStyle_ == TBrushStyle::bsSolid ? &brushColor_ : nullptr);
        return;
    }
    // Far-off or position-less corners: the outline edge by edge, each on
    // its true line. (No fill: the program draws only clear polygons.)
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint a = points[i], b = points[(i + 1) % points.size()];
        if (Finite(a) && Finite(b) && !(a == b)) Segment(a, b);
    }
}

void VectorCanvas::TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) {
    // After the lines drawn before it, so that the order of the calls stays.
    Flush();
    if (!Finite(baseline) || utf8.empty()) return;
    // Left out when wholly off the view: no character reaches farther than
    // two of the face's heights above or below its baseline, nor is wider
    // than two heights (a character is at least one byte of UTF-8).
    const double reach = 2.0 * style.Size;
    if (baseline.X > width_ + reach || baseline.Y < -reach || baseline.Y > height_ + reach ||
        baseline.X + reach * static_cast<double>(utf8.size()) < -reach)
        return;
    sink_.Text({baseline.X, baseline.Y}, utf8, style);
}
