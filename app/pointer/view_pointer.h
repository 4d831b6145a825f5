#pragma once
// What a pointer (mouse, pen, finger) does on the two views. On the
// transformed view it takes the tip of the red or the blue arrow and drags
// it: the matrix follows at every move, each entry an exact keypad text (see
// plane/snap.h), and the release commits the changed entries as one step.
// On the source view a click or a tap puts a point down (P, Q, R, at most
// three), a point can be dragged, and a point dragged off the view is
// removed. Until a view is pressed nothing here draws or changes anything.
// While a chain of transformations is in use the tips taken are those of the
// step being entered, B's own columns, shown as handles while the pointer is
// at them (app/pointer/step_handles.h); the arrows then show the product.
//
// The window holds one and gives it the board (app/window/board_host.h) and the two
// views, whose pointer events it takes through an event filter. The points
// are the board's; the pointer says which of them the views show while one
// is dragged.
#include <QObject>
#include <QPointF>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/pointer/step_handles.h"
#include "plane/placed_points.h"
#include "plane/snap.h"

class BoardHost;
class TPaintBox;
class QMouseEvent;

class ViewPointer final : public QObject {
    Q_OBJECT
public:
    // The radius around a tip or a point that takes it, in layout pixels at
    // 100 %; it grows with the zoom and the display scale.
    static constexpr double kHitRadius = 8;
    // A press that moves less than this far (layout pixels) is a click.
    static constexpr double kClickSlop = 4;

    // `ZahyoHaba` is the views' scale, as the activation reset sets it.
    ViewPointer(BoardHost& host, TPaintBox& source, TPaintBox& transformed, const int& ZahyoHaba);

    const std::vector<PlacedPoint>& Points() const;
    bool HasPoints() const { return !Points().empty(); }
    // 「点をすべて消す」: one step when there were any.
    void ClearPoints();
    // A drag in progress is given up (the board was put back or replaced).
    void GiveUp();
    // The points the views show now: while one is dragged off the view it
    // is left out.
    std::vector<PlacedPoint> ShownPoints() const;
    bool Dragging() const { return drag_ != Drag::None; }
    // Whether the step's handles are drawn over the transformed view now.
    bool HandlesShown() const { return handles_.Shown(); }

    // The pointer's steps, in device pixels of the view (tests and the
    // event filter call them). `fine` is Shift: quarters instead of halves.
    void Press(TPaintBox* view, QPointF device);
    void Move(QPointF device, bool fine);
    void Release(QPointF device, bool fine);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Red, Blue, Point, Click };

    // The plane point under a device pixel of either view (both share the
    // source view's scale), kept within the view.
    std::pair<double, double> PlaneAt(QPointF device) const;
    double DeviceRadius(double layoutPixels) const;
    bool InsideView(QPointF device) const;
    void ShowTip(const SnappedPoint& p);
    // No drag any more (released, or given up when the state is put back).
    void EndDrag();

    BoardHost& host_;
    TPaintBox& source_;
    TPaintBox& transformed_;
    const int& haba_;
    StepHandles handles_;
    Drag drag_ = Drag::None;
    TPaintBox* view_ = nullptr;
    QPointF pressAt_;
    std::size_t point_ = 0;           // the point dragged
    bool pointOff_ = false;           // dragged off the view
    std::array<std::string, 4> startTexts_;  // the matrix entries when the drag began
    std::array<std::string, 4> texts_;       // as dragged
    std::optional<std::array<std::string, 2>> startPoint_;
};
