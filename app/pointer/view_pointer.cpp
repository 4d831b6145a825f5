#include "app/pointer/view_pointer.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "app/window/board_host.h"
#include "app/toolkit/paintbox.h"
#include "plane/mapping.h"
#include "plane/repaint.h"

namespace {

double Distance(QPointF a, TPoint b) { return std::hypot(a.x() - b.X, a.y() - b.Y); }

}  // namespace

ViewPointer::ViewPointer(BoardHost& host, TPaintBox& source, TPaintBox& transformed,
                         const int& ZahyoHaba)
    : QObject(&source),
      host_(host),
      source_(source),
      transformed_(transformed),
      haba_(ZahyoHaba),
      handles_(host, source, transformed, ZahyoHaba) {
    source.installEventFilter(this);
    transformed.installEventFilter(this);
    // Moves without a button too: a chain's handles show while the pointer
    // hovers over the transformed view.
    transformed.setMouseTracking(true);
}

const std::vector<PlacedPoint>& ViewPointer::Points() const { return host_.Board().Points; }

void ViewPointer::ClearPoints() {
    if (Points().empty()) return;
    EndDrag();
    board::Board next = host_.Board();
    next.Points.clear();
    host_.Apply(std::move(next), BoardHost::Step::Commit);
}

void ViewPointer::GiveUp() { EndDrag(); }

std::vector<PlacedPoint> ViewPointer::ShownPoints() const {
    std::vector<PlacedPoint> out = Points();
    if (drag_ == Drag::Point && pointOff_ && point_ < out.size())
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(point_));
    return out;
}

double ViewPointer::DeviceRadius(double layoutPixels) const {
    return layoutPixels * source_.DeviceScale();
}

std::pair<double, double> ViewPointer::PlaneAt(QPointF device) const {
    // Both views share the source view's scale.
    const PlanePoint p = PlaneAtPixel(source_, haba_, device.x(), device.y());
    return {p.x, p.y};
}

bool ViewPointer::InsideView(QPointF device) const {
    const TPaintBox& v = *view_;
    return device.x() >= 0 && device.y() >= 0 && device.x() < v.Width() && device.y() < v.Height();
}

void ViewPointer::EndDrag() {
    drag_ = Drag::None;
    handles_.SetDragging(false);
}

void ViewPointer::Press(TPaintBox* view, QPointF device) {
    EndDrag();
    view_ = view;
    pressAt_ = device;
    const double radius = DeviceRadius(kHitRadius);
    if (view == &transformed_) {
        // The tips of the matrix being entered: with a chain the step's own
        // columns, not the product's arrows, so that a drag gives keypad texts.
        const UnitVectorTips tips = UnitVectorTipsOf(source_, haba_, host_.Board().Matrix());
        const double red = Distance(device, tips.Red), blue = Distance(device, tips.Blue);
        if (std::min(red, blue) > radius) return;
        drag_ = red <= blue ? Drag::Red : Drag::Blue;
        handles_.SetDragging(true);
        // An entry in progress gives way: the drag edits the committed matrix.
        board::Board next = host_.Board();
        next.DropEntry();
        startTexts_ = next.MatrixTexts();
        texts_ = startTexts_;
        host_.Apply(std::move(next), BoardHost::Step::None);
        return;
    }
    if (view != &source_) return;
    // The point nearest the pointer within the radius, the latest on a tie.
    double best = radius;
    std::optional<std::size_t> hit;
    const std::vector<PlacedPoint>& points = Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = Distance(device, PixelPoint(source_, haba_, points[i].x, points[i].y));
        if (d <= best) {
            best = d;
            hit = i;
        }
    }
    if (hit) {
        drag_ = Drag::Point;
        point_ = *hit;
        pointOff_ = false;
        startPoint_ = std::array<std::string, 2>{points[*hit].X, points[*hit].Y};
    } else {
        drag_ = Drag::Click;
    }
}

void ViewPointer::ShowTip(const SnappedPoint& p) {
    std::array<std::string, 4> texts = texts_;
    // The red tip is the first column (a, c), the blue tip the second (b, d).
    const std::size_t col = drag_ == Drag::Red ? 0 : 1;
    texts[col] = p.X;
    texts[col + 2] = p.Y;
    if (texts == texts_) return;  // the same rest point: nothing to draw anew
    texts_ = texts;
    // The labels, the facts line and the invariant lines follow the drag too.
    board::Board next = host_.Board();
    next.SetMatrixTexts(texts_);
    host_.Apply(std::move(next), BoardHost::Step::None);
}

void ViewPointer::Move(QPointF device, bool fine) {
    switch (drag_) {
        case Drag::None:
            return;
        case Drag::Click:
            if (std::hypot(device.x() - pressAt_.x(), device.y() - pressAt_.y()) >
                DeviceRadius(kClickSlop))
                drag_ = Drag::None;  // a drag over the plane: no point
            return;
        case Drag::Red:
        case Drag::Blue: {
            const auto [x, y] = PlaneAt(device);
            ShowTip(Snap(drag_ == Drag::Red ? SnapKind::Red : SnapKind::Blue, x, y, fine));
            return;
        }
        case Drag::Point: {
            const bool off = !InsideView(device);
            const bool offChanged = off != pointOff_;
            pointOff_ = off;
            if (!off) {
                const auto [x, y] = PlaneAt(device);
                const SnappedPoint p = Snap(SnapKind::Lattice, x, y, fine);
                const PlacedPoint& q = Points()[point_];
                if (p.X != q.X || p.Y != q.Y) {
                    board::Board next = host_.Board();
                    next.Points[point_] = board::PointOf(p.X, p.Y);
                    host_.Apply(std::move(next), BoardHost::Step::None);
                    return;
                }
            }
            if (offChanged) host_.Redraw();
            return;
        }
    }
}

void ViewPointer::Release(QPointF device, bool fine) {
    Move(device, fine);
    const Drag drag = drag_;
    EndDrag();
    switch (drag) {
        case Drag::None:
            return;
        case Drag::Red:
        case Drag::Blue:
            // The board shows the dragged matrix already: the release makes it a step.
            if (texts_ != startTexts_) host_.Apply(host_.Board(), BoardHost::Step::Commit);
            return;
        case Drag::Point: {
            board::Board next = host_.Board();
            const bool off = pointOff_;
            pointOff_ = false;
            if (off) {
                next.Points.erase(next.Points.begin() + static_cast<std::ptrdiff_t>(point_));
            } else if (startPoint_ && (*startPoint_)[0] == next.Points[point_].X &&
                       (*startPoint_)[1] == next.Points[point_].Y) {
                return;  // put back where it was
            }
            host_.Apply(std::move(next), BoardHost::Step::Commit);
            return;
        }
        case Drag::Click: {
            const std::vector<PlacedPoint>& points = Points();
            if (points.size() >= kMaxPlacedPoints || !InsideView(device)) return;
            const auto [x, y] = PlaneAt(pressAt_);
            const SnappedPoint p = Snap(SnapKind::Lattice, x, y, false);
            for (const PlacedPoint& q : points)
                if (q.X == p.X && q.Y == p.Y) return;  // one there already
            board::Board next = host_.Board();
            next.Points.push_back(board::PointOf(p.X, p.Y));
            host_.Apply(std::move(next), BoardHost::Step::Commit);
            return;
        }
    }
}

bool ViewPointer::eventFilter(QObject* watched, QEvent* event) {
    auto* view = qobject_cast<TPaintBox*>(watched);
    if (!view) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave && view == &transformed_) handles_.SetHovering(false);
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Device pixels of the view, where the pass draws.
    const QPointF device = mouse->position() * view->devicePixelRatioF();
    const bool fine = mouse->modifiers() & Qt::ShiftModifier;
    // Only a mouse or a pen moves over a view with no button down.
    if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton && view == &transformed_)
        handles_.SetHovering(true);
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton) return false;
        Press(view, device);
        // The box's own click (a repaint) still comes when nothing is taken.
        return drag_ != Drag::None && drag_ != Drag::Click;
    }
    if (view != view_ || drag_ == Drag::None) return false;
    if (type == QEvent::MouseMove) {
        if (!(mouse->buttons() & Qt::LeftButton)) return false;
        Move(device, fine);
        return true;
    }
    if (mouse->button() != Qt::LeftButton) return false;
    const bool click = drag_ == Drag::Click;
    Release(device, fine);
    return !click;
}
