#pragma once
// The history of the window for undo and redo: a snapshot right after each
// step (a commit, or a lesson scene opened), so that undo and redo put back
// exactly what stood on the screen then.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/transform_chain.h"

struct OpenLesson;

struct WindowSnapshot {
    std::array<float, 8> Parameters{};
    std::array<std::string, 8> Values;   // the targets' labels
    std::array<std::string, 4> Mirrors;  // the matrix display
    std::string Equation;
    // The earlier steps of a chain of transformations (none without one).
    std::vector<ChainStep> Chain;
    // The points put down, as keypad texts (P, Q, R in order).
    std::vector<std::array<std::string, 2>> Points;
    int Target = 1;  // selected again as a fresh entry
    // Only a scene step puts these back: a commit does not touch them.
    std::array<bool, 4> Figures{};
    bool Invariant = false;  // the invariant-lines box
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
