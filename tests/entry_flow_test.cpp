// The entry of numbers through the real window: targets, keypad, commit,
// equation and the activation reset, driven by clicks as a teacher uses it.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <cmath>
#include <random>

#include "app/toolkit/color.h"
#include "tests/support/bits.h"
#include "tests/support/form_fixture.h"

namespace {

using EntryFlow = FormFixture;

TEST_F(EntryFlow, StartsWithTheParabolaTheIdentityAndTheFirstTargetSelected) {
    const TVarnok_Form& f = *form;
    EXPECT_EQ(f.LblSiki->Text(), "y=x^2");
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(f.Board().TaisyoNo, 1);
    EXPECT_TRUE(f.Board().InpSinki);
    EXPECT_FALSE(f.Board().InpChu);
    const char* curve[] = {"0", "1", "0", "0"};
    const char* matrix[] = {"1", "0", "0", "1"};
    // Taisyo holds the four curve targets at 0 to 3 and the four matrix targets at 4 to 7.
    // TaisyoNo and Highlighted count from 1, so target 5 is Taisyo[4].
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Taisyo[i].Value->Text(), curve[i]);
        EXPECT_EQ(f.Taisyo[4 + i].Value->Text(), matrix[i]);
        EXPECT_EQ(f.Taisyo[4 + i].Mirror->Text(), matrix[i]);
    }
    EXPECT_EQ(f.Board().KeisuB, 1.0f);
    EXPECT_EQ(f.Board().Seibun11, 1.0f);
    EXPECT_EQ(f.Board().Seibun22, 1.0f);
    EXPECT_EQ(f.st.ZahyoHaba, 20);
    EXPECT_FALSE(f.CBxBuhin1->Checked());
    EXPECT_FALSE(f.CBxBuhin2->Checked());
    EXPECT_FALSE(f.CBxBuhin3->Checked());
    EXPECT_TRUE(f.CBxBuhin4->Checked());
    // The figure tables are loaded last.
    EXPECT_EQ(f.st.Buhin.Seihokei[0].X, 2.0f);
    EXPECT_EQ(f.st.Buhin.NekoTen[30].Y, 0.625f);
    // The first key replaces the "0" of a.
    Press("2");
    EXPECT_EQ(f.LblKeisuA->Text(), "2");
}

TEST_F(EntryFlow, TheRoadOfOneEntry) {
    TVarnok_Form& f = *form;
    // A deep copy, so that drawing after the commit cannot reach the picture compared at the end.
    const QImage before = f.PaintBox2->Image().copy();
    Click(f.SbnSeibun12);  // "b=" of the matrix group
    EXPECT_EQ(Highlighted(), 6);
    // The blanks separate the keys and do not reach the label.
    Type("√ 3 ／ 2");
    EXPECT_EQ(f.LblSeibun12->Text(), "√3／2");
    EXPECT_EQ(f.LblHyoji12->Text(), "√3／2");
    EXPECT_EQ(f.Board().Seibun12, 0.0f) << "a key changes only the labels";
    Press("決定");
    EXPECT_EQ(Bits(f.Board().Seibun12), Bits(0.8660254f));
    EXPECT_EQ(f.LblSeibun12->Text(), "√3／2");
    EXPECT_EQ(f.LblHyoji12->Text(), "√3／2");
    EXPECT_EQ(f.Board().TaisyoNo, 7);
    EXPECT_EQ(Highlighted(), 7);
    EXPECT_EQ(f.LblSiki->Text(), "y=x^2") << "a matrix commit leaves the equation";
    // Both views redrawn: the blue image of (0, 1) now leans to (0.866, 1),
    // from the centre to about pixel (228, 189).
    const QImage& after = f.PaintBox2->Image();
    EXPECT_NE(after, before);
    bool blueOnNewLine = false;
    // The scale is about 21 pixels a unit from the centre (210, 210). At x = 219, halfway to 228,
    // the line is near y = 199.5, and the rows 197 to 202 leave room for rounding.
    for (int y = 197; y <= 202; ++y) blueOnNewLine |= FromQColor(after.pixelColor(219, y)) == clBlue;
    EXPECT_TRUE(blueOnNewLine);
    // The old image ran straight up from (210, 210) to about (210, 189) and covered this pixel. At
    // this height the new line is about 13 pixels to the right.
    EXPECT_NE(FromQColor(after.pixelColor(210, 195)), clBlue) << "old image of (0, 1) gone";
}

// One step of the entry state machine: from a state reached by `setup`, the
// event `event` leads to the given target, flags and value-label text.
struct StateCase {
    const char* name;
    // Keys and target buttons separated by blanks, Tn being the button of target n. Empty means
    // the state right after the start.
    const char* setup;
    const char* event;
    int target;
    // Expected InpChu; InpSinki must be its opposite.
    bool typing;
    const char* label;  // the value label of the target that is current after
};

// A fresh target lets the selection move, and its first key replaces the label; once typing, the
// target is locked and keys append. CLR does not change which of the two holds, so "／" is refused
// first on a fresh target but taken after "7 CLR". A commit row shows the label of the next
// target: "T2 7" then 決定 expects the "0" of target 3, not the 7.
const StateCase kStateCases[] = {
    {"fresh_select_moves_the_target", "", "T3", 3, false, "0"},
    {"fresh_key_replaces_the_label", "T3", "5", 3, true, "5"},
    {"fresh_slash_is_refused", "T3", "／", 3, false, "0"},
    {"fresh_clr_empties_without_starting", "T3", "CLR", 3, false, ""},
    {"fresh_commit_moves_on", "T3", "決定", 4, false, "0"},
    {"typing_select_keeps_the_target", "T2 7", "T8", 2, true, "7"},
    {"typing_key_appends", "T2 7", "／", 2, true, "7／"},
    {"typing_clr_empties_and_keeps_typing", "T2 7", "CLR", 2, true, ""},
    {"typing_commit_ends_the_entry", "T2 7", "決定", 3, false, "0"},
    {"typing_after_clr_accepts_slash_first", "T2 7 CLR", "／", 2, true, "／"},
    {"curve_target_refuses_sin", "T1", "Sin", 1, false, "0"},
    {"curve_target_refuses_cos_while_typing", "T1 3", "Cos", 1, true, "3"},
    {"matrix_target_takes_sin_first", "T5", "Sin", 5, true, "Sin"},
    {"matrix_target_takes_cos_anywhere", "T5 2 Sin", "Cos", 5, true, "2SinCos"},
    {"own_button_while_typing_stays_down", "T4 1", "T4", 4, true, "1"},
    {"own_button_when_fresh_stays_down", "T4", "T4", 4, false, "0"},
};

// GoogleTest itself runs SetUp before this body and TearDown after it, so both must bear being
// called twice in a row.
TEST_F(EntryFlow, StateTable) {
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a fresh window per case
        Type(c.setup);
        Type(c.event);
        // Bound inside the loop, after SetUp, because each case has its own window and a reference
        // from an earlier pass would dangle.
        const TVarnok_Form& f = *form;
        EXPECT_EQ(f.Board().TaisyoNo, c.target);
        EXPECT_EQ(Highlighted(), c.target);
        EXPECT_EQ(f.Board().InpChu, c.typing);
        EXPECT_EQ(f.Board().InpSinki, !c.typing);
        EXPECT_EQ(f.Taisyo[c.target - 1].Value->Text(), c.label);
        TearDown();
    }
}

TEST_F(EntryFlow, LockedTargetWhileTypingTakesTheNextDigit) {
    TVarnok_Form& f = *form;
    // The 4 has started an entry in target 2, so the click on T8 must not move the selection, and
    // the 5 below still goes to b.
    Type("T2 4 T8");
    EXPECT_TRUE(f.SbnKeisuB->Down());
    EXPECT_FALSE(f.SbnSeibun22->Down());
    EXPECT_EQ(f.SbnSeibun22->FontColor(), clMaroon);
    Press("5");
    EXPECT_EQ(f.LblKeisuB->Text(), "45");
    EXPECT_EQ(f.LblSeibun22->Text(), "1");
}

TEST_F(EntryFlow, ClrLeavesTheMirrorUntilTheNextKey) {
    TVarnok_Form& f = *form;
    // CLR empties the value label alone; the mirror is rewritten by the next accepted key. The 7
    // therefore stays in the mirror until the 2 replaces it in both.
    Type("T6 7 CLR");
    EXPECT_EQ(f.LblSeibun12->Text(), "");
    EXPECT_EQ(f.LblHyoji12->Text(), "7");
    Press("2");
    EXPECT_EQ(f.LblSeibun12->Text(), "2");
    EXPECT_EQ(f.LblHyoji12->Text(), "2");
}

TEST_F(EntryFlow, ClrWhenFreshKeepsTheValueUntilTheTargetIsCommittedAgain) {
    TVarnok_Form& f = *form;
    // CLR on a fresh target starts no entry, so T7 can still take the selection and leaves target
    // 6 blank, with its number untouched.
    Type("T6 CLR T7");
    EXPECT_EQ(f.LblSeibun12->Text(), "");
    EXPECT_EQ(f.Board().Seibun12, 0.0f);
    EXPECT_EQ(f.Board().TaisyoNo, 7);
    Type("T6 決定");
    EXPECT_EQ(f.LblSeibun12->Text(), "0");
    EXPECT_EQ(f.LblHyoji12->Text(), "0");
}

TEST_F(EntryFlow, EightCommitsCycleBackAndChangeNothing) {
    TVarnok_Form& f = *form;
    const board::Board before = f.Board();
    std::vector<int> visited;
    for (int i = 0; i < 8; ++i) {
        Press("決定");
        // Read after the press, so the list begins with 2 and ends with 1, the target it started
        // from.
        visited.push_back(Highlighted());
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1}));
    // These three start at 1, so a commit that wrongly stored 0 would show here; in the parameters
    // that start at 0 it would go unseen.
    EXPECT_EQ(f.Board().KeisuB, before.KeisuB);
    EXPECT_EQ(f.Board().Seibun11, before.Seibun11);
    EXPECT_EQ(f.Board().Seibun22, before.Seibun22);
    EXPECT_EQ(f.LblSiki->Text(), "y=x^2");
}

TEST_F(EntryFlow, AFailedEntryIsShownAsZero) {
    TVarnok_Form& f = *form;
    Type("T1 1 ／ 0 決定");
    EXPECT_EQ(f.Board().KeisuA, 0.0f);
    EXPECT_EQ(f.LblKeisuA->Text(), "0");
    EXPECT_EQ(f.LblSiki->Text(), "y=x^2");
    // This entry starts at 1, so the 0 proves that a failed commit overwrites the old number
    // instead of keeping it.
    Type("T5 √ - 3 決定");
    EXPECT_EQ(f.Board().Seibun11, 0.0f);
    EXPECT_EQ(f.LblSeibun11->Text(), "0");
    EXPECT_EQ(f.LblHyoji11->Text(), "0");
    Type("T7 - 0 決定");  // zero by right
    EXPECT_EQ(f.LblSeibun21->Text(), "0");
    // The stored zero may carry a minus sign, as long as the label shows none.
    EXPECT_FALSE(std::signbit(f.Board().Seibun21) && f.LblSeibun21->Text() != "0");
}

TEST_F(EntryFlow, CommitsRewriteTheEquationAndCrossBetweenGroups) {
    TVarnok_Form& f = *form;
    // Each 決定 moves to the next target, so one selection serves a, b, c and d in turn. The last 5
    // is not yet committed, hence target 4 is still current.
    Type("T1 2 決定 - 3 決定 1 ／ 2 決定 5");
    EXPECT_EQ(Highlighted(), 4);
    Press("決定");
    EXPECT_EQ(f.LblSiki->Text(), "y=2x^3-3x^2+1／2x+5");
    EXPECT_EQ(Highlighted(), 5) << "from d= of the curve to a= of the matrix";
    // The selection has passed to the other group, so the button left behind must come up, or two
    // targets would look selected.
    EXPECT_FALSE(f.SbnKeisuD->Down());
    Type("T8 決定");
    EXPECT_EQ(Highlighted(), 1) << "from d= of the matrix back to a= of the curve";
}

TEST_F(EntryFlow, ASecondActivationChangesNothingNotEvenAnEntryInProgress) {
    TVarnok_Form& f = *form;
    Type("T3 7 √");
    // Unchecked at the start, so a repeated reset would show here as well as in the entry.
    Click(f.CBxBuhin2);
    // What the platform sends on a return from another application, and a
    // hide and show as after minimising.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &activate);
    QEvent appActivate(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &appActivate);
    form->hide();
    form->show();
    // Handles what hide and show may have queued, so that the checks see its effect.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.LblKeisuC->Text(), "7√");
    EXPECT_TRUE(f.Board().InpChu);
    EXPECT_EQ(f.Board().TaisyoNo, 3);
    EXPECT_TRUE(f.CBxBuhin2->Checked());
    // The key must append; had the entry been reset, the 3 would stand alone.
    Press("3");
    EXPECT_EQ(f.LblKeisuC->Text(), "7√3");
}

// Random clicks on every key, target button, check box and the source view,
// with the invariants a user relies on checked after each one.
TEST_F(EntryFlow, MonkeyClicksKeepEveryInvariant) {
    TVarnok_Form& f = *form;
    std::vector<QWidget*> controls = {f.Btn00, f.Btn01, f.Btn02, f.Btn03, f.Btn04, f.Btn05,
                                      f.Btn06, f.Btn07, f.Btn08, f.Btn09, f.BtnMinus, f.BtnSin,
                                      f.BtnCos, f.BtnRoot, f.BtnWaru, f.BtnCLR, f.BtnKettei,
                                      f.PaintBox1};
    for (const auto& t : f.Taisyo) controls.push_back(t.Button);
    TCheckBox* const boxes[] = {f.CBxBuhin1, f.CBxBuhin2, f.CBxBuhin3, f.CBxBuhin4};
    std::mt19937 rng(20261220);
    // Both bounds are included. With 18 controls and 8 target buttons the range is 0 to 29, and 26
    // to 29 stand for the four check boxes.
    std::uniform_int_distribution<std::size_t> pick(0, controls.size() + 3);
    // Marks the targets whose label was cleared while the mirror may still show the older text;
    // their comparison is suspended until a key or a commit brings the two together.
    bool mirrorStale[8] = {};
    for (int click = 0; click < 20000; ++click) {
        const std::size_t i = pick(rng);
        // Taken before the click, since a commit or a target button may move the selection while
        // the label concerned is still that of the old target.
        const int current = f.Board().TaisyoNo - 1;
        if (i >= controls.size()) {
            Click(boxes[i - controls.size()]);
        } else {
            const std::string before = f.Taisyo[current].Value->Text();
            const bool wasFresh = f.Board().InpSinki;
            Click(controls[i]);
            if (controls[i] == f.BtnCLR) mirrorStale[current] = true;
            if (controls[i] == f.BtnKettei) mirrorStale[current] = false;
            // An accepted key copies the label to the mirror.
            const bool accepted =
                f.Taisyo[current].Value->Text() != before || (wasFresh && f.Board().InpChu);
            // Comparing texts alone would miss a 0 typed over a fresh "0"; the change from fresh
            // to typing catches it. CLR also changes the label but not the mirror, so it must not
            // lift the mark set above.
            if (accepted && controls[i] != f.BtnCLR) mirrorStale[current] = false;
        }
        // Asserting stops at the first broken click, whose number repeats with the fixed seed.
        ASSERT_EQ(Highlighted(), f.Board().TaisyoNo) << "click " << click;
        ASSERT_NE(f.Board().InpChu, f.Board().InpSinki) << "click " << click;
        for (int n = 0; n < 8; ++n) {
            // Holds after entries such as 1／0 too, because a failed commit stores 0.
            ASSERT_TRUE(std::isfinite(f.Board().*(f.Taisyo[n].Parameter))) << "click " << click;
            if (f.Taisyo[n].Mirror && !mirrorStale[n]) {
                ASSERT_EQ(f.Taisyo[n].Mirror->Text(), f.Taisyo[n].Value->Text())
                    << "click " << click << " target " << n + 1;
            }
        }
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        ASSERT_EQ(f.LblSiki->Text().rfind("y=", 0), 0u) << "click " << click;
    }
}

}  // namespace
