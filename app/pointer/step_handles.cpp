#include "app/pointer/step_handles.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "app/window/board_host.h"
#include "app/toolkit/color.h"
#include "app/toolkit/paintbox.h"
#include "app/pointer/view_pointer.h"
#include "plane/mapping.h"
#include "plane/repaint.h"

StepHandles::StepHandles(const BoardHost& host, TPaintBox& reference, TPaintBox& view,
                         const int& ZahyoHaba)
    : host_(host), reference_(reference), view_(view), haba_(ZahyoHaba) {
    view.OnOverlay = [this](QPainter& p) { Draw(p); };
}

bool StepHandles::Shown() const { return (hovering_ || dragging_) && !host_.Board().Chain.Empty(); }

void StepHandles::Update(bool wasShown) {
    if (Shown() != wasShown) view_.update();
}

void StepHandles::SetHovering(bool hovering) {
    const bool was = Shown();
    hovering_ = hovering;
    Update(was);
}

void StepHandles::SetDragging(bool dragging) {
    const bool was = Shown();
    dragging_ = dragging;
    Update(was);
}

void StepHandles::Draw(QPainter& painter) const {
    if (!Shown()) return;
    const TPaintBox& box = view_;
    // The tips are found in device pixels, as the pass draws them; the
    // painter of the screen counts the box's own pixels.
    const double ratio = box.devicePixelRatioF(), zoom = box.Zoom();
    const double radius = ViewPointer::kHitRadius * zoom;
    const UnitVectorTips tips = UnitVectorTipsOf(reference_, haba_, host_.Board().Matrix());
    const TPoint o = PixelPoint(reference_, haba_, 0, 0);
    const QPointF origin(o.X / ratio, o.Y / ratio);
    for (const auto& [tip, colour] : {std::pair{tips.Red, clRed}, std::pair{tips.Blue, clBlue}}) {
        const QPointF at(tip.X / ratio, tip.Y / ratio);
        // A handle off the view cannot be taken; nothing far out reaches the
        // painter.
        if (!(at.x() > -radius && at.y() > -radius && at.x() < box.width() + radius &&
              at.y() < box.height() + radius))
            continue;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ToQColor(colour), 2 * zoom));
        painter.drawEllipse(at, radius, radius);
        // The column as a vector: a thin dashed line from the origin to the ring.
        const QPointF d = at - origin;
        const double length = std::hypot(d.x(), d.y());
        if (length <= radius) continue;
        painter.setPen(QPen(ToQColor(colour), zoom, Qt::DashLine));
        painter.drawLine(origin, origin + d * ((length - radius) / length));
    }
}
