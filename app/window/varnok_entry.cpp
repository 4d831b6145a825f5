// The entry of the eight numbers: targets, keypad, commit, equation, and the
// reset that gives everything its start values.
#include "app/chain/chain_controller.h"
#include "app/exercise/exercise_part.h"
#include "app/working/working_part.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/window/varnok_form.h"
#include "entry/equation.h"
#include "entry/evaluate.h"
#include "entry/floattext.h"
#include "plane/figures.h"

#include <utility>

void TVarnok_Form::BuildTargetTable() {
    Taisyo = {{
        {SbnKeisuA, LblKeisuA, nullptr, &board::Board::KeisuA, &TVarnok_Form::SbnKeisuAClick},
        {SbnKeisuB, LblKeisuB, nullptr, &board::Board::KeisuB, &TVarnok_Form::SbnKeisuBClick},
        {SbnKeisuC, LblKeisuC, nullptr, &board::Board::KeisuC, &TVarnok_Form::SbnKeisuCClick},
        {SbnKeisuD, LblKeisuD, nullptr, &board::Board::KeisuD, &TVarnok_Form::SbnKeisuDClick},
        {SbnSeibun11, LblSeibun11, LblHyoji11, &board::Board::Seibun11,
         &TVarnok_Form::SbnSeibun11Click},
        {SbnSeibun12, LblSeibun12, LblHyoji12, &board::Board::Seibun12,
         &TVarnok_Form::SbnSeibun12Click},
        {SbnSeibun21, LblSeibun21, LblHyoji21, &board::Board::Seibun21,
         &TVarnok_Form::SbnSeibun21Click},
        {SbnSeibun22, LblSeibun22, LblHyoji22, &board::Board::Seibun22,
         &TVarnok_Form::SbnSeibun22Click},
    }};
}

const TVarnok_Form::EntryTarget* TVarnok_Form::CurrentTarget() const {
    const std::optional<std::size_t> t = board_.Target();
    return t ? &Taisyo[*t] : nullptr;
}

// ---- the board on the screen -------------------------------------------------

void TVarnok_Form::ShowTarget(std::size_t index) {
    const EntryTarget& t = Taisyo[index];
    t.Value->SetText(board_.Labels[index]);
    if (t.Mirror) t.Mirror->SetText(board_.Mirrors[index - board::kFirstMatrixTarget]);
}

void TVarnok_Form::ShowTexts(const board::Board& before) {
    // Only the labels whose text changed: each one written lays itself out again.
    for (std::size_t i = 0; i < board::kTargets; ++i) {
        const EntryTarget& t = Taisyo[i];
        if (board_.Labels[i] != before.Labels[i]) t.Value->SetText(board_.Labels[i]);
        if (t.Mirror) {
            const std::size_t k = i - board::kFirstMatrixTarget;
            if (board_.Mirrors[k] != before.Mirrors[k]) t.Mirror->SetText(board_.Mirrors[k]);
        }
    }
    if (board_.Equation != before.Equation) LblSiki->SetText(board_.Equation);
}

void TVarnok_Form::Apply(board::Board next, Step step) {
    const board::Board before = std::exchange(board_, std::move(next));
    Changed(before, board::Diff(before, board_), step);
}

void TVarnok_Form::Changed(const board::Board& before, unsigned touched, Step step) {
    if (touched & board::kLabels) ShowTexts(before);
    if (touched & board::kEntry) {
        InpTaisyo();
        InpBtn();
    }
    if (touched & board::kChain) ChainPart->ShowCaptions();
    if (touched & board::kFigures) {
        // Each box that changes repaints; the pass below draws the end state.
        TCheckBox* const boxes[] = {CBxBuhin1, CBxBuhin2, CBxBuhin3, CBxBuhin4};
        for (std::size_t k = 0; k < 4; ++k) boxes[k]->SetChecked(board_.Figures[k]);
    }
    if (touched & board::kInvariant) CBxInvariant->SetChecked(board_.Invariant);
    if (touched & board::kFacts) {
        ShowFacts();
        if (Working) Working->BoardChanged();
    }
    if (touched & board::kDrawn) PaintBoxPaint(this);
    if (step != Step::None) RecordStep(step == Step::Scene);
}

void TVarnok_Form::FigureBoxClick(TObject* Sender) {
    // A box is the teacher's input: the board takes what it shows. (Set
    // from the board, it shows what the board holds already.)
    TCheckBox* const boxes[] = {CBxBuhin1, CBxBuhin2, CBxBuhin3, CBxBuhin4};
    for (std::size_t k = 0; k < 4; ++k)
        if (Sender == boxes[k]) board_.Figures[k] = boxes[k]->Checked();
    PaintBoxPaint(Sender);
}

// ---- activation reset ------------------------------------------------------

// The decimal text of each parameter of targets [from, to) into its label.
void TVarnok_Form::ShowDecimal(int from, int to, TLabel* EntryTarget::*label) {
    for (int n = from; n < to; ++n) {
        const EntryTarget& t = Taisyo[static_cast<std::size_t>(n)];
        const std::string text = FloatToStr(board_.*(t.Parameter));
        if (label == &EntryTarget::Value)
            board_.Labels[static_cast<std::size_t>(n)] = text;
        else
            board_.Mirrors[static_cast<std::size_t>(n) - board::kFirstMatrixTarget] = text;
        (t.*label)->SetText(text);
    }
}

void TVarnok_Form::Syokika(TObject* Sender) {
    st.ZahyoHaba = 20;
    board_.InpSinki = true;
    board_.InpChu = false;
    board_.KeisuA = 0;
    board_.KeisuB = 1;
    board_.KeisuC = 0;
    board_.KeisuD = 0;
    ShowDecimal(0, 4, &EntryTarget::Value);
    board_.Seibun11 = 1;
    board_.Seibun12 = 0;
    board_.Seibun21 = 0;
    board_.Seibun22 = 1;
    ShowDecimal(4, 8, &EntryTarget::Value);
    ShowDecimal(4, 8, &EntryTarget::Mirror);
    board_.TaisyoNo = 1;
    // One commit of the first target writes the equation and draws both views;
    // it leaves the second target selected, which the next steps undo.
    BtnKetteiClick(Sender);
    board_.TaisyoNo = 1;
    SbnKeisuA->SetDown(true);
    SbnKeisuA->SetFontColor(clRed);
    SbnKeisuB->SetFontColor(clMaroon);
    CBxBuhin1->SetChecked(false);
    CBxBuhin2->SetChecked(false);
    CBxBuhin3->SetChecked(false);
    CBxBuhin4->SetChecked(true);
    board_.Figures = {false, false, false, true};
    LoadSankaku(st.Buhin);
    LoadSeihokei(st.Buhin);
    NekoZahyo();
}

// ---- entry targets ---------------------------------------------------------

void TVarnok_Form::SelectTarget(int n) {
    // While an entry is in progress the target stays; the click only
    // restores the highlight.
    board_.SelectTarget(n);
    InpTaisyo();
    InpBtn();
}

void TVarnok_Form::SbnKeisuAClick(TObject*) { SelectTarget(1); }
void TVarnok_Form::SbnKeisuBClick(TObject*) { SelectTarget(2); }
void TVarnok_Form::SbnKeisuCClick(TObject*) { SelectTarget(3); }
void TVarnok_Form::SbnKeisuDClick(TObject*) { SelectTarget(4); }
void TVarnok_Form::SbnSeibun11Click(TObject*) { SelectTarget(5); }
void TVarnok_Form::SbnSeibun12Click(TObject*) { SelectTarget(6); }
void TVarnok_Form::SbnSeibun21Click(TObject*) { SelectTarget(7); }
void TVarnok_Form::SbnSeibun22Click(TObject*) { SelectTarget(8); }

void TVarnok_Form::InpTaisyo() {
    // Both groups are lowered here, so the end state never depends on what
    // the speed-button groups did with the click.
    for (TSpeedButton* b : {SbnKeisuA, SbnKeisuB, SbnKeisuC, SbnKeisuD}) b->SetDown(false);
    for (TSpeedButton* b : {SbnKeisuA, SbnKeisuB, SbnKeisuC, SbnKeisuD}) b->SetFontColor(clMaroon);
    for (TSpeedButton* b : {SbnSeibun11, SbnSeibun12, SbnSeibun21, SbnSeibun22}) b->SetDown(false);
    for (TSpeedButton* b : {SbnSeibun11, SbnSeibun12, SbnSeibun21, SbnSeibun22})
        b->SetFontColor(clMaroon);
}

void TVarnok_Form::InpBtn() {
    if (const EntryTarget* t = CurrentTarget()) {
        t->Button->SetDown(true);
        t->Button->SetFontColor(clRed);
    }
}

// ---- keypad ----------------------------------------------------------------

void TVarnok_Form::TextKey(const char* text) {
    // The board knows which keys the keypad refuses; a refused key changes
    // nothing, not even InpKey.
    if (board_.PressKey(text)) InpAtai();
}

void TVarnok_Form::Btn00Click(TObject*) { TextKey("0"); }
void TVarnok_Form::Btn01Click(TObject*) { TextKey("1"); }
void TVarnok_Form::Btn02Click(TObject*) { TextKey("2"); }
void TVarnok_Form::Btn03Click(TObject*) { TextKey("3"); }
void TVarnok_Form::Btn04Click(TObject*) { TextKey("4"); }
void TVarnok_Form::Btn05Click(TObject*) { TextKey("5"); }
void TVarnok_Form::Btn06Click(TObject*) { TextKey("6"); }
void TVarnok_Form::Btn07Click(TObject*) { TextKey("7"); }
void TVarnok_Form::Btn08Click(TObject*) { TextKey("8"); }
void TVarnok_Form::Btn09Click(TObject*) { TextKey("9"); }
void TVarnok_Form::BtnMinusClick(TObject*) { TextKey("-"); }
// Only for a matrix entry.
void TVarnok_Form::BtnSinClick(TObject*) { TextKey("Sin"); }
void TVarnok_Form::BtnCosClick(TObject*) { TextKey("Cos"); }
void TVarnok_Form::BtnRootClick(TObject*) { TextKey("√"); }
// Not as the first key of an entry.
void TVarnok_Form::BtnWaruClick(TObject*) { TextKey("／"); }

void TVarnok_Form::InpAtai() {
    // The board took the key (the entry begun, the text grown): its label
    // and the matrix display show it.
    if (const std::optional<std::size_t> t = board_.Target()) ShowTarget(*t);
}

void TVarnok_Form::BtnCLRClick(TObject*) {
    // Only the value label: the mirror keeps its text until the next key.
    board_.ClearEntry();
    if (const EntryTarget* t = CurrentTarget()) t->Value->SetText("");
}

// ---- commit ----------------------------------------------------------------

void TVarnok_Form::BtnKetteiClick(TObject* Sender) {
    const std::optional<std::size_t> t = board_.Target();
    // Stores the value and the equation and selects the next target.
    if (!board_.Commit()) return;
    ShowTarget(*t);
    if (*t < board::kFirstMatrixTarget) SikiHyoji();
    (this->*Taisyo[static_cast<std::size_t>(board_.TaisyoNo - 1)].Select)(Sender);
    // The facts, both views and the step of undo (none during the reset),
    // whatever the value: a commit always draws.
    Changed(board_, *t < board::kFirstMatrixTarget ? board::kCurve : board::kMatrix, Step::Commit);
    // In the 「演習」 mode the last entry of an answer checks it.
    if (Exercises) Exercises->Committed(*t);
}

float TVarnok_Form::AtaiHyoka(const std::string& text) { return ::AtaiHyoka(text); }

void TVarnok_Form::SikiHyoji() { LblSiki->SetText(board_.Equation); }
