// The entry of the eight numbers: targets, keypad, commit, equation, and the
// reset that gives everything its start values.
#include "app/toolkit/checkbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/varnok_form.h"
#include "entry/equation.h"
#include "entry/evaluate.h"
#include "entry/floattext.h"
#include "plane/figures.h"

// One table ties eight numbers to their buttons, labels and stored floats, so selecting, typing
// and committing share the same code. Keys reach the current target's label through TextKey and
// InpAtai; BtnKetteiClick evaluates that label, stores the result in st and moves on to the next
// target. Between a key and the commit, label and st can therefore differ. InpChu marks such an
// open entry, and InpSinki makes the next key replace the text instead of extending it. The table
// copies the control pointers, so it has to be built after CreateControls.
void TVarnok_Form::BuildTargetTable() {
    Taisyo = {{
        {SbnKeisuA, LblKeisuA, nullptr, &VarnokState::KeisuA, &TVarnok_Form::SbnKeisuAClick},
        {SbnKeisuB, LblKeisuB, nullptr, &VarnokState::KeisuB, &TVarnok_Form::SbnKeisuBClick},
        {SbnKeisuC, LblKeisuC, nullptr, &VarnokState::KeisuC, &TVarnok_Form::SbnKeisuCClick},
        {SbnKeisuD, LblKeisuD, nullptr, &VarnokState::KeisuD, &TVarnok_Form::SbnKeisuDClick},
        {SbnSeibun11, LblSeibun11, LblHyoji11, &VarnokState::Seibun11,
         &TVarnok_Form::SbnSeibun11Click},
        {SbnSeibun12, LblSeibun12, LblHyoji12, &VarnokState::Seibun12,
         &TVarnok_Form::SbnSeibun12Click},
        {SbnSeibun21, LblSeibun21, LblHyoji21, &VarnokState::Seibun21,
         &TVarnok_Form::SbnSeibun21Click},
        {SbnSeibun22, LblSeibun22, LblHyoji22, &VarnokState::Seibun22,
         &TVarnok_Form::SbnSeibun22Click},
    }};
}

const TVarnok_Form::EntryTarget* TVarnok_Form::CurrentTarget() const {
    // TaisyoNo counts from 1 and the table from 0: target 5 is Taisyo[4], the first matrix entry.
    // Callers have to check for null, the result outside 1 to 8.
    if (st.TaisyoNo < 1 || st.TaisyoNo > 8) return nullptr;
    return &Taisyo[static_cast<std::size_t>(st.TaisyoNo - 1)];
}

// ---- activation reset ------------------------------------------------------

// The decimal text of each parameter of targets [from, to) into its label.
void TVarnok_Form::ShowDecimal(int from, int to, TLabel* EntryTarget::*label) {
    // The range counts from 0, so (4, 8) covers targets 5 to 8. Mirror is null for the four curve
    // targets; a call that passes it must start at 4.
    for (int n = from; n < to; ++n) {
        const EntryTarget& t = Taisyo[static_cast<std::size_t>(n)];
        (t.*label)->SetText(FloatToStr(st.*(t.Parameter)));
    }
}

void TVarnok_Form::Syokika(TObject* Sender) {
    st.ZahyoHaba = 20;
    st.InpSinki = true;
    st.InpChu = false;
    st.KeisuA = 0;
    st.KeisuB = 1;
    st.KeisuC = 0;
    st.KeisuD = 0;
    // Labels are filled before the commit below because it evaluates the label's text and
    // overwrites st with the result.
    ShowDecimal(0, 4, &EntryTarget::Value);
    st.Seibun11 = 1;
    st.Seibun12 = 0;
    st.Seibun21 = 0;
    st.Seibun22 = 1;
    ShowDecimal(4, 8, &EntryTarget::Value);
    ShowDecimal(4, 8, &EntryTarget::Mirror);
    st.TaisyoNo = 1;
    // One commit of the first target writes the equation and draws both views;
    // it leaves the second target selected, which the next steps undo.
    BtnKetteiClick(Sender);
    st.TaisyoNo = 1;
    SbnKeisuA->SetDown(true);
    SbnKeisuA->SetFontColor(clRed);
    // The commit's Select call had made this second target red.
    SbnKeisuB->SetFontColor(clMaroon);
    CBxBuhin1->SetChecked(false);
    CBxBuhin2->SetChecked(false);
    CBxBuhin3->SetChecked(false);
    CBxBuhin4->SetChecked(true);
    LoadSankaku(st.Buhin);
    LoadSeihokei(st.Buhin);
    NekoZahyo();
}

// ---- entry targets ---------------------------------------------------------

void TVarnok_Form::SelectTarget(int n) {
    // While an entry is in progress the target stays; the click only
    // restores the highlight.
    if (!st.InpChu) {
        // Choosing a target again, even the current one, makes the next key replace its text.
        st.TaisyoNo = n;
        st.InpSinki = true;
    }
    // The order matters: InpTaisyo lowers all eight buttons, then InpBtn raises the current one.
    // Reversed, none would stay down.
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

void TVarnok_Form::TextKey(const char* text, bool accepted) {
    if (!accepted) return;  // a refused key changes nothing, not even InpKey
    // Stored first, since InpAtai appends whatever InpKey holds.
    st.InpKey = text;
    InpAtai();
}

void TVarnok_Form::Btn00Click(TObject*) { TextKey("0", true); }
void TVarnok_Form::Btn01Click(TObject*) { TextKey("1", true); }
void TVarnok_Form::Btn02Click(TObject*) { TextKey("2", true); }
void TVarnok_Form::Btn03Click(TObject*) { TextKey("3", true); }
void TVarnok_Form::Btn04Click(TObject*) { TextKey("4", true); }
void TVarnok_Form::Btn05Click(TObject*) { TextKey("5", true); }
void TVarnok_Form::Btn06Click(TObject*) { TextKey("6", true); }
void TVarnok_Form::Btn07Click(TObject*) { TextKey("7", true); }
void TVarnok_Form::Btn08Click(TObject*) { TextKey("8", true); }
void TVarnok_Form::Btn09Click(TObject*) { TextKey("9", true); }
void TVarnok_Form::BtnMinusClick(TObject*) { TextKey("-", true); }
// Sin and Cos are accepted for the matrix entries (targets 5 to 8) and refused for the curve's
// coefficients.
void TVarnok_Form::BtnSinClick(TObject*) { TextKey("Sin", st.TaisyoNo >= 5); }
void TVarnok_Form::BtnCosClick(TObject*) { TextKey("Cos", st.TaisyoNo >= 5); }
void TVarnok_Form::BtnRootClick(TObject*) { TextKey("√", true); }
// Not as the first key of an entry.
void TVarnok_Form::BtnWaruClick(TObject*) { TextKey("／", !st.InpSinki); }

void TVarnok_Form::InpAtai() {
    st.InpChu = true;
    const EntryTarget* t = CurrentTarget();
    // With "0" shown and a fresh entry, the keys 1 and 2 give "1" and then "12": the first clears
    // the label, the second finds InpSinki false and appends.
    if (st.InpSinki && t) t->Value->SetText("");
    st.InpSinki = false;
    if (!t) return;
    t->Value->SetText(t->Value->Text() + st.InpKey);
    if (t->Mirror) t->Mirror->SetText(t->Value->Text());
}

// The flags and the stored value stay as they are; a commit on the emptied label takes it as "0".
void TVarnok_Form::BtnCLRClick(TObject*) {
    // Only the value label: the mirror keeps its text until the next key.
    if (const EntryTarget* t = CurrentTarget()) t->Value->SetText("");
}

// ---- commit ----------------------------------------------------------------

void TVarnok_Form::BtnKetteiClick(TObject* Sender) {
    // Cleared before the Select call below, because SelectTarget sets InpSinki only when no entry
    // is open. Otherwise the next key would append to the next target's committed text.
    st.InpChu = false;
    const EntryTarget* t = CurrentTarget();
    if (!t) return;
    if (t->Value->Text().empty()) t->Value->SetText("0");
    if (t->Mirror) t->Mirror->SetText(t->Value->Text());

    // The label keeps the text as typed while st gets its value; only a zero result rewrites the
    // label.
    const float value = AtaiHyoka(t->Value->Text());
    st.*(t->Parameter) = value;
    if (value == 0) t->Value->SetText("0");  // -0 too
    if (t->Mirror) t->Mirror->SetText(t->Value->Text());

    // The equation depends on targets 1 to 4 alone.
    if (st.TaisyoNo < 5) SikiHyoji();

    // Steps to the next target and wraps: 1 gives 2, 8 gives 8 % 8 + 1 = 1.
    st.TaisyoNo = st.TaisyoNo % 8 + 1;
    (this->*Taisyo[static_cast<std::size_t>(st.TaisyoNo - 1)].Select)(Sender);
    // Before the repaint, because this rebuilds InvariantLines, which the views draw.
    ShowFacts();
    PaintBoxPaint(Sender);
    RecordStep(false);  // for undo; nothing during the reset or a lesson scene
}

// Same order as targets 5 to 8, which ShowMatrixTexts relies on. These are label texts, so an open
// entry shows up here uncommitted.
std::array<std::string, 4> TVarnok_Form::MatrixTexts() const {
    return {LblSeibun11->Text(), LblSeibun12->Text(), LblSeibun21->Text(), LblSeibun22->Text()};
}

void TVarnok_Form::DropEntryInProgress() {
    if (!st.InpChu) return;
    st.InpChu = false;
    st.InpSinki = true;
    // Keys change labels but not the stored parameters, so putting the snapshot's texts back is
    // enough.
    if (const WindowSnapshot* now = History.Current()) {
        for (std::size_t i = 0; i < 8; ++i) {
            Taisyo[i].Value->SetText(now->Values[i]);
            // Mirrors holds the matrix entries alone: Taisyo[4] takes Mirrors[0], Taisyo[7] takes
            // Mirrors[3].
            if (i >= 4) Taisyo[i].Mirror->SetText(now->Mirrors[i - 4]);
        }
    }
}

void TVarnok_Form::ShowMatrixTexts(const std::array<std::string, 4>& texts) {
    for (std::size_t k = 0; k < 4; ++k) {
        // Skips the four curve targets: k = 2 is Taisyo[6], entry 21.
        const EntryTarget& t = Taisyo[4 + k];
        t.Value->SetText(texts[k].empty() ? "0" : texts[k]);
        const float value = AtaiHyoka(t.Value->Text());
        st.*(t.Parameter) = value;
        if (value == 0) t.Value->SetText("0");  // -0 too
        t.Mirror->SetText(t.Value->Text());
    }
}

// The four entries share one RecordStep call, made after labels, facts and views are up to date.
// The equation is left alone, as the curve doesn't change.
void TVarnok_Form::CommitMatrixTexts(const std::array<std::string, 4>& texts) {
    ShowMatrixTexts(texts);
    ShowFacts();
    PaintBoxPaint(this);
    RecordStep(false);
}

// The leading :: picks the free function; without it this member would call itself without end.
float TVarnok_Form::AtaiHyoka(const std::string& text) { return ::AtaiHyoka(text); }

// Combines stored values with label texts, so a commit calls it after both are settled.
void TVarnok_Form::SikiHyoji() {
    LblSiki->SetText(SikiHyojiText({st.KeisuA, st.KeisuB, st.KeisuC, st.KeisuD},
                                   {LblKeisuA->Text(), LblKeisuB->Text(), LblKeisuC->Text(),
                                    LblKeisuD->Text()}));
}
