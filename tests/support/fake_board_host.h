#pragma once
// A host for the parts that change the board, without the window: it holds
// the board, records each change with its step and counts the redraws. A
// step of undo sets what an entry given up goes back to, as the window does.
#include <functional>
#include <utility>
#include <vector>

#include "app/window/board_host.h"

class FakeBoardHost final : public BoardHost {
public:
    explicit FakeBoardHost(board::Board start) : board_(std::move(start)) { MarkStep(); }

    const board::Board& Board() const override { return board_; }
    void Apply(board::Board next, Step step) override {
        const board::Board before = std::exchange(board_, std::move(next));
        steps.push_back(step);
        if (step != Step::None) MarkStep();
        if (OnApply) OnApply(before);
    }
    void Redraw() override { ++redraws; }

    // The board changed as a window's keys would change it (no step).
    board::Board& Edit() { return board_; }

    std::vector<Step> steps;
    int redraws = 0;
    // Called after each change with the board before it.
    std::function<void(const board::Board& before)> OnApply;

private:
    void MarkStep() {
        board_.Last = board::Board::Committed{board_.Labels, board_.Mirrors, board_.TaisyoNo};
    }

    board::Board board_;
};
