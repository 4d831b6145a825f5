#pragma once
// The history of the window for undo and redo: a copy of the board right
// after each step (a commit, or a lesson scene opened), so that undo and redo
// put back exactly what stood on the screen then.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"

struct OpenLesson;

struct WindowSnapshot {
    // The board as the step left it. Only a scene step puts its figure and
    // invariant-lines boxes back: a commit does not touch them.
    board::Board Board;
    std::shared_ptr<OpenLesson> Lesson;
    int Scene = 0;
    bool SceneStep = false;  // the step that led here opened a lesson scene
};

class UndoHistory {
public:
    // Steps kept; the oldest are dropped beyond it.
    static constexpr std::size_t kSteps = 200;

    // Forgets everything; `start` is where undo stops.
    void Reset(WindowSnapshot start);
    // A new step: what was undone can no longer be redone.
    void Record(WindowSnapshot after);
    bool CanUndo() const { return pos_ > 0; }
    bool CanRedo() const { return pos_ + 1 < steps_.size(); }
    // The snapshot to go back to, and whether the step undone was a scene step.
    const WindowSnapshot& Undo(bool* sceneStep);
    const WindowSnapshot& Redo();
    // Where the window stands (its last step, before any entry in progress).
    const WindowSnapshot* Current() const { return steps_.empty() ? nullptr : &steps_[pos_]; }

private:
    std::vector<WindowSnapshot> steps_;
    std::size_t pos_ = 0;
};
