// Undo and redo of commits and lesson scenes.
#include "app/window/varnok_undo.h"

#include "app/window/varnok_form.h"
#include "app/pointer/view_pointer.h"

// ---- the window's side -----------------------------------------------------

WindowSnapshot TVarnok_Form::Snapshot(bool sceneStep) const {
    return {board_, Lesson, SceneNo, sceneStep};
}

void TVarnok_Form::RecordStep(bool sceneStep) {
    if (!RecordingSteps) return;
    // What an entry given up from now on goes back to. A step taken while
    // an entry is typed (a point put down) keeps the committed texts: what
    // is typed is no value yet, and undo must not bring it back as one.
    if (!board_.InpChu || !board_.Last)
        board_.Last = board::Board::Committed{board_.Labels, board_.Mirrors, board_.TaisyoNo};
    WindowSnapshot step = Snapshot(sceneStep);
    step.Board.Labels = board_.Last->Labels;
    step.Board.Mirrors = board_.Last->Mirrors;
    History.Record(std::move(step));
}

void TVarnok_Form::RestoreSnapshot(const WindowSnapshot& s, bool withScene) {
    if (Pointer) Pointer->GiveUp();
    const board::Board before = board_;
    board_ = s.Board;
    // Put back as a fresh entry of the target the step left selected.
    board_.InpSinki = true;
    board_.InpChu = false;
    if (withScene) {
        Lesson = s.Lesson;
        SceneNo = s.Scene;
        ShowLessonTitle();
    } else {
        board_.Figures = before.Figures;
        board_.Invariant = before.Invariant;
    }
    // Everything is shown anew, whatever the step touched: a drag or a
    // motion in progress gives way to it.
    Changed(before, board::kEverything, Step::None);
}

bool TVarnok_Form::CanUndo() const { return History.CanUndo(); }
bool TVarnok_Form::CanRedo() const { return History.CanRedo(); }

void TVarnok_Form::Undo() {
    if (!History.CanUndo()) return;
    const WindowSnapshot* undone = nullptr;
    const WindowSnapshot& back = History.Undo(&undone);
    RestoreSnapshot(back, undone->SceneStep);
}

void TVarnok_Form::Redo() {
    if (!History.CanRedo()) return;
    const WindowSnapshot& forward = History.Redo();
    RestoreSnapshot(forward, forward.SceneStep);
}
