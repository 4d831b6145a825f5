/*
 * Lets the mouse drag the two column tips of the matrix on the transformed view, and put down,
 * move or remove points on the source view. An event filter on both paint boxes turns left-button
 * events into Press, Move and Release: Press decides what is held, Move shows it at its snapped
 * place, and Release ends the drag and keeps the result. drag_ carries the state from one call to
 * the next, and view_ is the box the press came from. A moved point is recorded only on release,
 * so the whole drag undoes as one step.
 */
#include "app/view_pointer.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "app/chain_controller.h"
#include "app/toolkit/label.h"
#include "app/toolkit/paintbox.h"
#include "app/varnok_form.h"
#include "entry/evaluate.h"
#include "plane/mapping.h"
#include "plane/repaint.h"

namespace {

double Distance(QPointF a, TPoint b) { return std::hypot(a.x() - b.X, a.y() - b.Y); }

// Keeps the texts beside the values worked out from them; the texts are what snapshots store and
// what points are compared by.
PlacedPoint MakePoint(const std::string& x, const std::string& y) {
    return {x, y, AtaiHyoka(x), AtaiHyoka(y)};
}

}  // namespace

ViewPointer::ViewPointer(TVarnok_Form& form) : QObject(&form), form_(form), handles_(form) {
    form.PaintBox1->installEventFilter(this);
    form.PaintBox2->installEventFilter(this);
    // Moves without a button too: a chain's handles show while the pointer
    // hovers over the transformed view.
    form.PaintBox2->setMouseTracking(true);
}

std::vector<std::array<std::string, 2>> ViewPointer::PointTexts() const {
    std::vector<std::array<std::string, 2>> out;
    for (const PlacedPoint& p : points_) out.push_back({p.X, p.Y});
    return out;
}

// Texts beyond kMaxPlacedPoints are dropped. Any drag ends, as point_ could index a point that is
// gone. The caller repaints.
void ViewPointer::SetPoints(const std::vector<std::array<std::string, 2>>& texts) {
    points_.clear();
    for (const auto& t : texts) {
        if (points_.size() == kMaxPlacedPoints) break;
        points_.push_back(MakePoint(t[0], t[1]));
    }
    EndDrag();
}

void ViewPointer::ClearPoints() {
    // With nothing to clear, no step goes into the history.
    if (points_.empty()) return;
    points_.clear();
    EndDrag();
    form_.ShowFacts();
    Repaint();
    form_.RecordStep(false);
}

// A point held outside the view is left out here but stays in points_ until the release, so
// dragging it back in shows it again.
std::vector<PlacedPoint> ViewPointer::ShownPoints() const {
    std::vector<PlacedPoint> out = points_;
    if (drag_ == Drag::Point && pointOff_ && point_ < out.size())
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(point_));
    return out;
}

double ViewPointer::DeviceRadius(double layoutPixels) const {
    return layoutPixels * form_.PaintBox1->DeviceScale();
}

std::pair<double, double> ViewPointer::PlaneAt(QPointF device) const {
    // The inverse of the mapping: x = (px − W/2)·ZahyoHaba / W, y likewise
    // upwards. The view shows ±ZahyoHaba／2.
    const TPaintBox& ref = *form_.PaintBox1;
    // As doubles, so an odd ZahyoHaba keeps its half. PaintBox1 sets the size for both views.
    const double w = ref.Width(), h = ref.Height(), haba = form_.st.ZahyoHaba;
    const double half = haba / 2;
    // With a width of 400 and ZahyoHaba 10, pixel 300 gives (300 - 200) * 10 / 400 = 2.5.
    const double x = (device.x() - w / 2) * haba / w;
    const double y = -(device.y() - h / 2) * haba / h;
    // A pointer past the edge holds at the edge: pixel 500 in that example gives 7.5, cut to 5.
    return {std::clamp(x, -half, half), std::clamp(y, -half, half)};
}

// Needs view_ set by Press. The right and bottom edges are outside, so x equal to the width no
// longer counts.
bool ViewPointer::InsideView(QPointF device) const {
    const TPaintBox& v = *view_;
    return device.x() >= 0 && device.y() >= 0 && device.x() < v.Width() && device.y() < v.Height();
}

void ViewPointer::Repaint() { form_.PaintBoxPaint(&form_); }

void ViewPointer::EndDrag() {
    drag_ = Drag::None;
    handles_.SetDragging(false);
}

void ViewPointer::Press(TPaintBox* view, QPointF device) {
    // Clears a drag whose release never arrived.
    EndDrag();
    view_ = view;
    pressAt_ = device;
    const double radius = DeviceRadius(kHitRadius);
    if (view == form_.PaintBox2) {
        // The tips of the matrix being entered: with a chain the step's own
        // columns, not the product's arrows, so that a drag gives keypad texts.
        const UnitVectorTips tips =
            UnitVectorTipsOf(*form_.PaintBox1, form_.st.ZahyoHaba, form_.StateMatrix());
        const double red = Distance(device, tips.Red), blue = Distance(device, tips.Blue);
        if (std::min(red, blue) > radius) return;
        // When both tips are equally near, as when they coincide, the red one is taken.
        drag_ = red <= blue ? Drag::Red : Drag::Blue;
        handles_.SetDragging(true);
        // Dropped before the texts are read, so startTexts_ is not taken from a half-made entry.
        form_.DropEntryInProgress();
        startTexts_ = form_.MatrixTexts();
        texts_ = startTexts_;
        return;
    }
    if (view != form_.PaintBox1) return;
    // The point nearest the pointer within the radius, the latest on a tie.
    double best = radius;
    std::optional<std::size_t> hit;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const double d = Distance(device, PixelPoint(*form_.PaintBox1, form_.st.ZahyoHaba,
                                                     points_[i].x, points_[i].y));
        if (d <= best) {
            best = d;
            hit = i;
        }
    }
    if (hit) {
        drag_ = Drag::Point;
        point_ = *hit;
        pointOff_ = false;
        // Kept so that Release can tell a moved point from one put back.
        startPoint_ = std::array<std::string, 2>{points_[*hit].X, points_[*hit].Y};
    } else {
        drag_ = Drag::Click;
    }
}

void ViewPointer::ShowTip(const SnappedPoint& p) {
    std::array<std::string, 4> texts = texts_;
    // The red tip is the first column (a, c), the blue tip the second (b, d).
    const std::size_t col = drag_ == Drag::Red ? 0 : 1;
    // The texts run a, b, c, d by rows, so red changes slots 0 and 2, and blue 1 and 3.
    texts[col] = p.X;
    texts[col + 2] = p.Y;
    if (texts == texts_) return;  // the same rest point: nothing to draw anew
    texts_ = texts;
    form_.ShowMatrixTexts(texts_);
    // The facts line and the invariant lines follow the drag too.
    form_.ShowFacts();
    Repaint();
}

void ViewPointer::Move(QPointF device, bool fine) {
    switch (drag_) {
        case Drag::None:
            return;
        case Drag::Click:
            // Once past the slop the click is lost for good, even if the pointer comes back.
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
            // Crossing the view's edge changes ShownPoints even when the snapped texts stay the
            // same.
            bool changed = off != pointOff_;
            pointOff_ = off;
            if (!off) {
                const auto [x, y] = PlaneAt(device);
                const SnappedPoint p = Snap(SnapKind::Lattice, x, y, fine);
                PlacedPoint& q = points_[point_];
                if (p.X != q.X || p.Y != q.Y) {
                    q = MakePoint(p.X, p.Y);
                    changed = true;
                }
            }
            if (changed) {
                form_.ShowFacts();
                Repaint();
            }
            return;
        }
    }
}

void ViewPointer::Release(QPointF device, bool fine) {
    // Takes in the final position first, which can also turn a click into no drag at all.
    Move(device, fine);
    // Saved because EndDrag resets drag_, and ended before the repaint so that the pass sees no
    // drag.
    const Drag drag = drag_;
    EndDrag();
    switch (drag) {
        case Drag::None:
            return;
        case Drag::Red:
        case Drag::Blue:
            // A tip brought back to its starting texts commits nothing.
            if (texts_ != startTexts_) form_.CommitMatrixTexts(texts_);
            return;
        case Drag::Point:
            if (pointOff_) {
                points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(point_));
            } else if (startPoint_ &&
                       (*startPoint_)[0] == points_[point_].X && (*startPoint_)[1] == points_[point_].Y) {
                return;  // put back where it was
            }
            pointOff_ = false;
            form_.ShowFacts();
            Repaint();
            form_.RecordStep(false);
            return;
        case Drag::Click: {
            if (points_.size() >= kMaxPlacedPoints || !InsideView(device)) return;
            // The press position counts, not the release, which may lie a few pixels off within
            // the slop.
            const auto [x, y] = PlaneAt(pressAt_);
            const SnappedPoint p = Snap(SnapKind::Lattice, x, y, false);
            for (const PlacedPoint& q : points_)
                if (q.X == p.X && q.Y == p.Y) return;  // one there already
            points_.push_back(MakePoint(p.X, p.Y));
            form_.ShowFacts();
            Repaint();
            form_.RecordStep(false);
            return;
        }
    }
}

// Returns true to keep an event from the box, and false to let it through.
bool ViewPointer::eventFilter(QObject* watched, QEvent* event) {
    auto* view = qobject_cast<TPaintBox*>(watched);
    if (!view) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave && view == form_.PaintBox2) handles_.SetHovering(false);
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Device pixels of the view, where the pass draws.
    const QPointF device = mouse->position() * view->devicePixelRatioF();
    const bool fine = mouse->modifiers() & Qt::ShiftModifier;
    // Only a mouse or a pen moves over a view with no button down.
    if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton && view == form_.PaintBox2)
        handles_.SetHovering(true);
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton) return false;
        Press(view, device);
        // The box's own click (a repaint) still comes when nothing is taken.
        return drag_ != Drag::None && drag_ != Drag::Click;
    }
    // Without a drag, or from the view that was not pressed, the event is left to the box.
    if (view != view_ || drag_ == Drag::None) return false;
    if (type == QEvent::MouseMove) {
        if (!(mouse->buttons() & Qt::LeftButton)) return false;
        Move(device, fine);
        return true;
    }
    if (mouse->button() != Qt::LeftButton) return false;
    // Read before Release, which resets drag_. The box gets the release of a click, as it got the
    // press.
    const bool click = drag_ == Drag::Click;
    Release(device, fine);
    return !click;
}
