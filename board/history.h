#pragma once
// Undo and redo: a copy of what stood on the screen right after each step
// (a commit, a scene opened, a drag released), so that going back and forth
// puts back exactly that. The window keeps its board in it, with the lesson
// open then. Plain C++.
#include <cstddef>
#include <utility>
#include <vector>

namespace board {

template <typename Step>
class History {
public:
    // Steps kept; the oldest are dropped beyond it.
    static constexpr std::size_t kSteps = 200;

    // Forgets everything; `start` is where undo stops.
    void Reset(Step start) {
        steps_.clear();
        steps_.push_back(std::move(start));
        pos_ = 0;
    }
    // A new step: what was undone can no longer be redone.
    void Record(Step after) {
        if (steps_.empty()) {
            Reset(std::move(after));
            return;
        }
        steps_.resize(pos_ + 1);
        steps_.push_back(std::move(after));
        if (steps_.size() > kSteps + 1) steps_.erase(steps_.begin());
        pos_ = steps_.size() - 1;
    }
    bool CanUndo() const { return pos_ > 0; }
    bool CanRedo() const { return pos_ + 1 < steps_.size(); }
    // The step to go back to; `undone` gets the step undone.
    const Step& Undo(const Step** undone) {
        *undone = &steps_[pos_];
        --pos_;
        return steps_[pos_];
    }
    const Step& Redo() { return steps_[++pos_]; }
    // Where the window stands (its last step, before any entry in progress).
    const Step* Current() const { return steps_.empty() ? nullptr : &steps_[pos_]; }

private:
    std::vector<Step> steps_;
    std::size_t pos_ = 0;
};

}  // namespace board
