#pragma once
// The handles of the step being entered while a chain of transformations is
// in use. The transformed view's arrows then end at the product's columns,
// but what a drag edits is the last step B, whose columns B·(1, 0) and
// B·(0, 1) are keypad texts; the product's would need B = P·A⁻¹, generally
// none. So the handles are B's own columns, placed as the arrows of B alone
// would end, and drawn as rings in the arrows' red and blue, each with a thin
// line from the origin.
//
// They are drawn only while they can be taken and the pointer is at them:
// while it hovers over the transformed view, and during a drag of one (a
// finger or a pen shows them from the press on). They go over the view on
// the screen only, never into its pixels, so pictures and copies of the view
// never hold them; without a chain nothing is drawn at all.
class BoardHost;
class TPaintBox;
class QPainter;

class StepHandles {
public:
    // Draws over `view` (the transformed view) from now on, placed with the
    // scale of `reference` (the source view) and `ZahyoHaba`, the views'
    // scale as the activation reset sets it.
    StepHandles(const BoardHost& host, TPaintBox& reference, TPaintBox& view, const int& ZahyoHaba);

    // The pointer is over the transformed view (a mouse or a hovering pen).
    void SetHovering(bool hovering);
    // A handle is dragged.
    void SetDragging(bool dragging);
    // Whether the rings are on the screen now.
    bool Shown() const;

private:
    void Draw(QPainter& painter) const;
    // Asks for the view to be shown again when what is shown changed.
    void Update(bool wasShown);

    const BoardHost& host_;
    TPaintBox& reference_;
    TPaintBox& view_;
    const int& haba_;
    bool hovering_ = false;
    bool dragging_ = false;
};
