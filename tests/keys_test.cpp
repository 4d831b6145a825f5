// The keyboard on the real window: each key acts as a click on its keypad
// button, whichever control has the focus; Backspace takes back one key; the
// arrows step through the targets as a click on a target's button does.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <set>

#include "app/actions/key_list_window.h"
#include "app/actions/window_actions.h"
#include "tests/support/form_fixture.h"
#include "tests/support/window_seen.h"

namespace {

// Drives a real window through Qt key events. Every test here compares snapshots or label texts,
// so a key is judged by what the window shows after it.
class Keys : public FormFixture {
protected:
    // A key pressed on the control that has the focus, as the keyboard does.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        // With no control focused, focusWidget() is null and the key goes to the form itself;
        // KeysWorkWhicheverControlHasTheFocus relies on this for its last choice.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : static_cast<QWidget*>(form), key, mods);
    }
    // A fresh window.
    void Restart() {
        // Runs the fixture's own teardown and setup in the middle of a test, so a reference to
        // *form taken before belongs to the old window. Tests that restart take it anew afterwards
        // or go through form.
        TearDown();
        SetUp();
    }
};

// One key and the click it must equal. The expected result is never written out: it is whatever
// the click does after the same setup.
struct KeyCase {
    const char* name;
    const char* setup;  // clicks before the key
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* click;  // the click the key stands for
    bool acts;          // whether it changes anything at all
};

// Targets T1 to T4 are the curve's and T5 to T8 the matrix's, which is why S and C appear both as
// accepted and as refused. An empty setup leaves the fresh window on target 1, so Left from there
// gives T8.
const KeyCase kKeyCases[] = {
    {"zero", "T3", Qt::Key_0, {}, "0", true},
    {"nine_on_the_pad", "T3", Qt::Key_9, Qt::KeypadModifier, "9", true},
    {"minus", "T2", Qt::Key_Minus, {}, "-", true},
    {"minus_on_the_pad", "T2 4", Qt::Key_Minus, Qt::KeypadModifier, "-", true},
    {"slash_after_a_digit", "T1 3", Qt::Key_Slash, {}, "／", true},
    {"slash_on_the_pad", "T6 3", Qt::Key_Slash, Qt::KeypadModifier, "／", true},
    {"slash_refused_as_the_first_key", "T1", Qt::Key_Slash, {}, "／", false},
    {"slash_with_shift_as_some_layouts_type_it", "T1 3", Qt::Key_Slash, Qt::ShiftModifier, "／",
     true},
    {"r_for_root", "T2", Qt::Key_R, {}, "√", true},
    {"s_for_sin_on_a_matrix_target", "T5", Qt::Key_S, {}, "Sin", true},
    {"s_refused_on_a_curve_target", "T1", Qt::Key_S, {}, "Sin", false},
    {"c_for_cos_while_typing", "T8 2", Qt::Key_C, {}, "Cos", true},
    {"c_refused_on_a_curve_target", "T4 2", Qt::Key_C, {}, "Cos", false},
    {"return_commits", "T6 √ 3", Qt::Key_Return, {}, "決定", true},
    {"enter_commits_a_curve_value", "T1 2", Qt::Key_Enter, Qt::KeypadModifier, "決定", true},
    {"escape_clears", "T7 5", Qt::Key_Escape, {}, "CLR", true},
    {"delete_clears", "T2 5 ／ 2", Qt::Key_Delete, {}, "CLR", true},
    {"right_selects_the_next_target", "T3", Qt::Key_Right, {}, "T4", true},
    {"down_selects_the_next_target", "T8", Qt::Key_Down, {}, "T1", true},
    {"left_wraps_to_the_last_target", "", Qt::Key_Left, {}, "T8", true},
    {"up_selects_the_previous_target", "T6", Qt::Key_Up, {}, "T5", true},
    // An entry in progress keeps its target, as a click on the next one.
    {"right_during_an_entry_keeps_the_target", "T2 7", Qt::Key_Right, {}, "T3", false},
};

TEST_F(Keys, EachKeyGivesWhatTheClickOnItsButtonGives) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        Restart();
        Type(c.setup);
        const WindowSeen before = SeeWindow(*form);
        Key(c.key, c.mods);
        const WindowSeen byKey = SeeWindow(*form);

        // The click gets a window of its own, brought to the same state by the same setup; on the
        // first window it would act on top of the key.
        Restart();
        Type(c.setup);
        Type(c.click);
        const WindowSeen byClick = SeeWindow(*form);
        EXPECT_EQ(byKey, byClick);
        // Equality with the click also holds when both do nothing, so this tells the two cases
        // apart: for the slash refused as first key, byKey equals before and !acts is true.
        EXPECT_EQ(byKey == before, !c.acts);
    }
}

TEST_F(Keys, EveryDigitOnBothBlocksTypesItself) {
    for (Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::KeypadModifier}}) {
        // Without a new window the keypad's digits would be typed into the state the first block
        // left behind.
        Restart();
        Press("T2");
        // Qt numbers Key_0 to Key_9 consecutively, so Key_0 + 7 is Key_7. The zero comes first to
        // show that a leading zero stays in the entry.
        for (int d = 0; d <= 9; ++d) Key(static_cast<Qt::Key>(Qt::Key_0 + d), mods);
        EXPECT_EQ(form->LblKeisuB->Text(), "0123456789");
    }
}

TEST_F(Keys, KeysWorkWhicheverControlHasTheFocus) {
    // Quit, a figure box, 決定, and no control at all.
    for (int choice = 0; choice < 4; ++choice) {
        SCOPED_TRACE(choice);
        Restart();
        TVarnok_Form& f = *form;
        QWidget* const focus[] = {f.BtnSyuryo, f.CBxBuhin2, f.BtnKettei, nullptr};
        if (focus[choice])
            focus[choice]->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        // Stops here if the focus did not move; otherwise the keys would go to some other control
        // and the case would prove nothing about this one.
        ASSERT_EQ(QApplication::focusWidget(), focus[choice]);
        const bool box = f.CBxBuhin2->Checked();
        Key(Qt::Key_3);
        Key(Qt::Key_Slash);
        Key(Qt::Key_4);
        Key(Qt::Key_Return);
        EXPECT_EQ(f.LblSiki->Text(), "y=3／4x^3+x^2");
        // The box's state was read after it got the focus and before the first key, so a key that
        // toggled it shows up here, above all for choice 1, where the box itself has the focus.
        EXPECT_EQ(f.CBxBuhin2->Checked(), box) << "no key of the table reached the focused box";
    }
}

TEST_F(Keys, SpaceStillPressesTheFocusedControlAndNothingElse) {
    TVarnok_Form& f = *form;
    f.CBxBuhin1->setFocus();
    const WindowSeen before = SeeWindow(f);
    Key(Qt::Key_Space);
    EXPECT_TRUE(f.CBxBuhin1->Checked());
    // Only the labels are compared, because the box's own tick has just changed and the whole
    // snapshots would differ.
    EXPECT_EQ(SeeWindow(f).labels, before.labels);
    f.Btn07->setFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(f.LblKeisuA->Text(), "7");
}

TEST_F(Keys, BackspaceTakesBackOneKeyNamedKeysWhole) {
    TVarnok_Form& f = *form;
    Type("T6 2 Sin 3 0");
    ASSERT_EQ(f.LblSeibun12->Text(), "2Sin30");
    // Four presses empty the entry: 0 and 3 go singly, Sin goes as one key, then 2.
    const char* steps[] = {"2Sin3", "2Sin", "2", ""};
    for (const char* want : steps) {
        Key(Qt::Key_Backspace);
        EXPECT_EQ(f.LblSeibun12->Text(), want);
        EXPECT_EQ(f.LblHyoji12->Text(), want) << "the matrix display follows";
    }
    EXPECT_EQ(f.Board().TaisyoNo, 6);
    EXPECT_TRUE(f.Board().InpChu) << "the entry goes on, as after CLR";
    // Root, 3 and slash give √3／; one Backspace leaves √3 and two more leave nothing. The root
    // sign and the full-width slash take several bytes each in UTF-8, so a key must be taken back
    // as a whole, not as its last byte.
    Key(Qt::Key_R);
    Key(Qt::Key_3);
    Key(Qt::Key_Slash);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(f.LblSeibun12->Text(), "√3");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(f.LblSeibun12->Text(), "");
    // The emptied entry still accepts keys: minus, 1 and Return commit -1 to the same target 6.
    Key(Qt::Key_Minus);
    Key(Qt::Key_1);
    Key(Qt::Key_Return);
    EXPECT_EQ(f.Board().Seibun12, -1.0f);
    EXPECT_EQ(f.LblHyoji12->Text(), "-1");
}

TEST_F(Keys, BackspaceWithoutAnEntryInProgressChangesNothing) {
    // In turn a fresh window, a target just selected, a value already committed and an entry
    // cleared before anything was typed. The committed 4 must not lose its digit.
    for (const char* setup : {"", "T5", "T3 4 決定", "T2 CLR"}) {
        SCOPED_TRACE(setup);
        Restart();
        Type(setup);
        const WindowSeen before = SeeWindow(*form);
        Key(Qt::Key_Backspace);
        EXPECT_EQ(SeeWindow(*form), before);
    }
}

TEST_F(Keys, EnterCyclesThroughTheEightTargets) {
    std::vector<int> byKey, byClick;
    for (int i = 0; i < 8; ++i) {
        Key(Qt::Key_Return);
        byKey.push_back(Highlighted());
    }
    // Taken before Restart, since the window it describes is replaced there.
    const WindowSeen afterKeys = SeeWindow(*form);
    Restart();
    for (int i = 0; i < 8; ++i) {
        Press("決定");
        byClick.push_back(Highlighted());
    }
    // The written-out list guards against both ways going wrong alike. The first entry is 2
    // because a fresh window starts on target 1.
    EXPECT_EQ(byKey, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(byKey, byClick);
    EXPECT_EQ(afterKeys, SeeWindow(*form));
}

TEST_F(Keys, TheArrowsWalkTheCycleBothWays) {
    std::vector<int> forward, back;
    for (int i = 0; i < 8; ++i) {
        Key(Qt::Key_Right);
        forward.push_back(form->Board().TaisyoNo);
    }
    // Goes on from the same window: the eighth Right came back to target 1, so the first Left
    // wraps to 8. Forward reads the board's target number and back the highlighted button, so both
    // are covered.
    for (int i = 0; i < 8; ++i) {
        Key(Qt::Key_Left);
        back.push_back(Highlighted());
    }
    EXPECT_EQ(forward, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(back, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(WindowActionTable, NoTwoActionsShareAKeyAndEveryKeyIsReadable) {
    std::set<int> seen;
    for (const WindowAction& a : WindowActions()) {
        EXPECT_FALSE(a.Keys.empty()) << a.Id;
        EXPECT_NE(a.Run, nullptr) << a.Id;
        for (const char* k : a.Keys) {
            const QKeyCombination chord = ChordOf(k);
            EXPECT_NE(chord.key(), Qt::Key_unknown) << a.Id << " " << k;
            EXPECT_NE(chord.toCombined(), 0) << a.Id << " " << k;
            // toCombined() packs key and modifiers into one number, so the same key with and
            // without Ctrl counts as two chords; insert() reports false for a chord already bound
            // by an earlier action.
            EXPECT_TRUE(seen.insert(chord.toCombined()).second)
                << a.Id << ": " << k << " is bound twice";
        }
    }
}

TEST(WindowActionTable, ShiftedSymbolsFallBackButShiftedLettersDoNot) {
    const std::vector<WindowAction>& t = WindowActions();
    const auto id = [&t](QKeyCombination c) {
        const WindowAction* a = FindAction(t, c);
        return std::string(a ? a->Id : "none");
    };
    // Slash and 1 are found with Shift held, because some layouts need it to type them. Shift+S
    // stays unbound, and so does a digit with Ctrl.
    EXPECT_EQ(id(Qt::ShiftModifier | Qt::Key_Slash), "key-waru");
    EXPECT_EQ(id(Qt::ShiftModifier | Qt::Key_1), "key-1");
    EXPECT_EQ(id(Qt::KeypadModifier | Qt::Key_Slash), "key-waru");
    EXPECT_EQ(id(Qt::ShiftModifier | Qt::Key_S), "none");
    EXPECT_EQ(id(Qt::ControlModifier | Qt::Key_1), "none");
    EXPECT_EQ(id(QKeyCombination(Qt::Key_Space)), "none");
}

// The entries of the context menu that opens on a view.
QStringList OpenMenu(QWidget* view, const QString& choose = {}) {
    QStringList entries;
    // Queued before the event is sent, because sendEvent below does not return while the menu runs
    // its own event loop; the timer fires inside that loop. The captures by reference rely on
    // this, as they are locals of this call.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) entries << a->text() + (a->isEnabled() ? "" : " (off)");
        QAction* chosen = nullptr;
        // Every text starts with an empty string, so an empty choose has to be ruled out, or the
        // last entry would be chosen. The menu must end either way, by Return or by close(), for
        // sendEvent to return.
        for (QAction* a : menu->actions())
            if (a->text().startsWith(choose) && !choose.isEmpty()) chosen = a;
        if (chosen)
            menu->setActiveAction(chosen), QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, view->rect().center(),
                            view->mapToGlobal(view->rect().center()));
    QApplication::sendEvent(view, &event);
    return entries;
}

TEST_F(Keys, BothViewsListEveryMenuActionWithItsKey) {
    QStringList expected;
    for (const WindowAction& a : WindowActions())
        if (a.Menu != MenuPlace::None)
            expected << QString::fromUtf8(a.Caption) + u'\t' + KeyText(a);
    for (QWidget* view :
         {static_cast<QWidget*>(form->PaintBox1), static_cast<QWidget*>(form->PaintBox2)}) {
        QStringList got = OpenMenu(view);
        // OpenMenu adds this mark to disabled entries; which entries are enabled depends on the
        // window's state and is not compared here.
        for (QString& e : got) e.remove(QStringLiteral(" (off)"));
        QStringList sortedGot = got, sortedExpected = expected;
        sortedGot.sort();
        sortedExpected.sort();
        EXPECT_EQ(sortedGot, sortedExpected);
    }
    // Two empty lists would compare equal, so this makes sure the table really supplies entries.
    EXPECT_TRUE(expected.join(' ').contains(QStringLiteral("Backspace")));
}

TEST_F(Keys, AMenuEntryActsAsItsKeyAndGreysWhenItCannotAct) {
    QStringList entries = OpenMenu(form->PaintBox2);
    // A fresh window has no entry in progress, so there is nothing to take back. The tab separates
    // the caption from the key's name.
    EXPECT_TRUE(entries.contains(QStringLiteral("1キー戻す\tBackspace (off)")))
        << entries.join('|').toStdString();
    OpenMenu(form->PaintBox1, QStringLiteral("次の入力対象"));
    const WindowSeen byMenu = SeeWindow(*form);
    Restart();
    Key(Qt::Key_Right);
    EXPECT_EQ(byMenu, SeeWindow(*form));
    EXPECT_EQ(form->Board().TaisyoNo, 2);
}

TEST_F(Keys, F1ListsEveryActionAndItsOwnKeysStayItsOwn) {
    TVarnok_Form& f = *form;
    // Leaves a 5 uncommitted, so that an Escape reaching the window as CLR would be seen at the
    // end.
    Type("T3 5");
    Key(Qt::Key_F1);
    ASSERT_NE(f.KeyList, nullptr);
    ASSERT_TRUE(f.KeyList->isVisible());
    QTableWidget* table = f.KeyList->Table();
    const auto& actions = WindowActions();
    // Also keeps actions[r] below within range; rows stand in the order of the action table.
    ASSERT_EQ(table->rowCount(), static_cast<int>(actions.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        EXPECT_EQ(table->item(r, 0)->text(), QString::fromUtf8(actions[r].Caption));
        EXPECT_EQ(table->item(r, 1)->text(), KeyText(actions[r]));
    }
    // Escape in the list closes the list; it is not "CLR" for the window.
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(f.KeyList->isVisible());
    EXPECT_EQ(f.LblKeisuC->Text(), "5");
}

}  // namespace
