// Undo and redo of commits and lesson scenes.
#include "app/varnok_undo.h"

#include "app/chain_controller.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/label.h"
#include "app/varnok_form.h"
#include "app/view_pointer.h"

void UndoHistory::Reset(WindowSnapshot start) {
    steps_.clear();
    steps_.push_back(std::move(start));
    pos_ = 0;
}

void UndoHistory::Record(WindowSnapshot after) {
    // An empty history has no base to go back to, so the first snapshot becomes it.
    if (steps_.empty()) {
        Reset(std::move(after));
        return;
    }
    // Cuts off the undone steps: with five snapshots and pos_ at 2, three stay and the new one
    // becomes the fourth.
    steps_.resize(pos_ + 1);
    steps_.push_back(std::move(after));
    // One more than kSteps, because the starting snapshot is not itself a step.
    if (steps_.size() > kSteps + 1) steps_.erase(steps_.begin());
    pos_ = steps_.size() - 1;
}

// The flag comes from the snapshot being left, since SceneStep tells of the step that led to it.
// Call only when CanUndo holds: at 0 the unsigned pos_ would wrap.
const WindowSnapshot& UndoHistory::Undo(bool* sceneStep) {
    *sceneStep = steps_[pos_].SceneStep;
    --pos_;
    return steps_[pos_];
}

const WindowSnapshot& UndoHistory::Redo() { return steps_[++pos_]; }

// ---- the window's side -----------------------------------------------------

WindowSnapshot TVarnok_Form::TakeSnapshot(bool sceneStep) const {
    WindowSnapshot s;
    for (std::size_t i = 0; i < 8; ++i) {
        s.Parameters[i] = st.*(Taisyo[i].Parameter);
        s.Values[i] = Taisyo[i].Value->Text();
        // Mirrors are kept for targets 4 to 7 only, the matrix entries, in slots 0 to 3.
        if (i >= 4) s.Mirrors[i - 4] = Taisyo[i].Mirror->Text();
    }
    s.Equation = LblSiki->Text();
    s.Chain = ChainPart->Chain().Earlier();
    if (Pointer) s.Points = Pointer->PointTexts();
    s.Target = st.TaisyoNo;
    s.Figures = {CBxBuhin1->Checked(), CBxBuhin2->Checked(), CBxBuhin3->Checked(),
                 CBxBuhin4->Checked()};
    s.Invariant = CBxInvariant->Checked();
    s.Lesson = Lesson;
    s.Scene = SceneNo;
    s.SceneStep = sceneStep;
    return s;
}

void TVarnok_Form::RecordStep(bool sceneStep) {
    if (RecordingSteps) History.Record(TakeSnapshot(sceneStep));
}

void TVarnok_Form::RestoreSnapshot(const WindowSnapshot& s, bool withScene) {
    for (std::size_t i = 0; i < 8; ++i) {
        st.*(Taisyo[i].Parameter) = s.Parameters[i];
        Taisyo[i].Value->SetText(s.Values[i]);
        if (i >= 4) Taisyo[i].Mirror->SetText(s.Mirrors[i - 4]);
    }
    LblSiki->SetText(s.Equation);
    // Neither repaints nor records; the pass at the end shows the points.
    if (Pointer) Pointer->SetPoints(s.Points);
    st.TaisyoNo = s.Target;
    st.InpSinki = true;
    st.InpChu = false;
    InpTaisyo();
    InpBtn();
    if (withScene) {
        // Each box that changes repaints; the pass below draws the end state.
        TCheckBox* const boxes[] = {CBxBuhin1, CBxBuhin2, CBxBuhin3, CBxBuhin4};
        for (std::size_t k = 0; k < 4; ++k) boxes[k]->SetChecked(s.Figures[k]);
        CBxInvariant->SetChecked(s.Invariant);
        Lesson = s.Lesson;
        SceneNo = s.Scene;
        ShowLessonTitle();
    }
    ChainPart->SetEarlier(s.Chain);
    ShowFacts();  // of the matrix put back, and its invariant lines
    PaintBoxPaint(this);
}

bool TVarnok_Form::CanUndo() const { return History.CanUndo(); }
bool TVarnok_Form::CanRedo() const { return History.CanRedo(); }

void TVarnok_Form::Undo() {
    if (!History.CanUndo()) return;
    bool sceneStep = false;
    // A reference into the history's own vector, so nothing that the restore sets off may record a
    // step while it is being read.
    const WindowSnapshot& back = History.Undo(&sceneStep);
    RestoreSnapshot(back, sceneStep);
}

void TVarnok_Form::Redo() {
    if (!History.CanRedo()) return;
    const WindowSnapshot& forward = History.Redo();
    // Here the snapshot arrived at carries the flag, as the step redone is the one that led to it.
    RestoreSnapshot(forward, forward.SceneStep);
}
