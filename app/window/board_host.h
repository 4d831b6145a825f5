#pragma once
// What a part of the window is given instead of the window: the board as it
// stands, and the one way to change it. The host shows the new board (labels,
// facts, views, as far as the change touched them) and records the undo step.
#include "board/board.h"

class BoardHost {
public:
    enum class Step {
        None,    // a move in progress (a drag): shown, not yet a step of undo
        Commit,  // a step of undo
        Scene,   // a step of undo that opened a scene (it also puts the boxes back)
    };
    virtual const board::Board& Board() const = 0;
    virtual void Apply(board::Board next, Step step) = 0;
    // The views drawn anew with the board as it is: what a part shows over
    // it changed (a point dragged off the view is left out while it is).
    virtual void Redraw() = 0;

protected:
    ~BoardHost() = default;
};
