// The named matrices in the real window: a kind chosen from the views' menu
// or by its key, its parameter typed on its dialog's keypad, gives the very
// window that typing the four entries on the keypad gives (labels, matrix
// display, singles, facts, both views), as one step of undo; a parameter
// that gives no matrix shows why in the dialog and changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "app/named/named_dialog.h"
#include "app/named/named_part.h"
#include "app/toolkit/button.h"
#include "tests/support/form_fixture.h"
#include "tests/support/no_dialogs.h"
#include "tests/support/window_seen.h"

namespace {

using named::Kind;

class NamedWindow : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        ForbidDialogs();
    }
    void Restart() {
        TearDown();
        SetUp();
    }
    // A key pressed on the window, on the control that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target && target->window() == form ? target : static_cast<QWidget*>(form),
                        key, mods);
    }
    // Chooses the entry of the views' menu whose caption starts with `caption`;
    // false when the menu has none.
    bool ChooseFromMenu(const QString& caption) {
        bool found = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator() && a->text().startsWith(caption)) {
                    found = true;
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
        });
        QWidget* view = form->PaintBox2;
        QContextMenuEvent event(QContextMenuEvent::Mouse, view->rect().center(),
                                view->mapToGlobal(view->rect().center()));
        QApplication::sendEvent(view, &event);
        QCoreApplication::processEvents();
        return found;
    }
    // The kind's dialog, open.
    NamedDialog* OpenDialog(Kind kind) {
        NamedDialog* d = form->Named->Dialog(kind);
        return d && d->isVisible() ? d : nullptr;
    }
    // Clicks the dialog's keys by their captions, space-separated.
    static void PressDialogKeys(NamedDialog& d, const QString& captions) {
        for (const QString& c : captions.split(u' ', Qt::SkipEmptyParts)) {
            TButton* b = d.Key(c);
            ASSERT_NE(b, nullptr) << c.toStdString();
            Click(b);
        }
    }
};

TEST_F(NamedWindow, TheReflectionInY2xFromTheMenuIsWhatTypingGivesAndOneUndoTakesItBack) {
    const WindowSeen start = SeeWindow(*form);
    ASSERT_TRUE(ChooseFromMenu(QStringLiteral("直線 y = mx に関する対称移動")));
    NamedDialog* d = OpenDialog(Kind::Reflection);
    ASSERT_NE(d, nullptr) << "the menu entry opens the kind's dialog";
    PressDialogKeys(*d, QStringLiteral("２"));
    EXPECT_EQ(d->Message(), QStringLiteral("行列 (-3／5, 4／5; 4／5, 3／5)"));
    EXPECT_EQ(SeeWindow(*form), start) << "typing the parameter changes nothing yet";
    Click(d->Key(QStringLiteral("OK")));
    EXPECT_FALSE(d->isVisible());
    const WindowSeen byMenu = SeeWindow(*form);
    const board::Board boardByMenu = form->Board();
    EXPECT_EQ(form->MatrixTexts(), (std::array<std::string, 4>{"-3／5", "4／5", "4／5", "3／5"}));
    EXPECT_NE(form->FactsText.find("直線 y=2x に関する対称移動"), std::string::npos)
        << form->FactsText;

    ASSERT_TRUE(form->CanUndo());
    form->Undo();
    EXPECT_EQ(SeeWindow(*form), start);
    EXPECT_FALSE(form->CanUndo()) << "the four entries are one step";
    form->Redo();
    EXPECT_EQ(SeeWindow(*form), byMenu);

    Restart();
    Type("T5 - 3 ／ 5 決定 4 ／ 5 決定 4 ／ 5 決定 3 ／ 5 決定");
    EXPECT_EQ(SeeWindow(*form), byMenu);
    EXPECT_EQ(form->Board(), boardByMenu);
}

struct ByKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Kind kind;
    const char* dialogKeys;  // none for a kind without a parameter
    const char* typed;       // the same matrix on the window's keypad
};

const ByKeyCase kByKey[] = {
    {"rotation_by_30", Qt::Key_K, {}, Kind::Rotation, "３ ０",
     "T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定"},
    {"rotation_by_minus_90", Qt::Key_K, {}, Kind::Rotation, "－ ９ ０",
     "T5 0 決定 1 決定 - 1 決定 0 決定"},
    {"reflection_in_the_x_axis", Qt::Key_X, {}, Kind::ReflectionInXAxis, nullptr,
     "T5 1 決定 0 決定 0 決定 - 1 決定"},
    {"reflection_in_y_x", Qt::Key_M, Qt::ShiftModifier, Kind::ReflectionInYEqualsX, nullptr,
     "T5 0 決定 1 決定 1 決定 0 決定"},
    {"projection_onto_y_root3x", Qt::Key_O, {}, Kind::Projection, "√ ３",
     "T5 1 ／ 4 決定 √ 3 ／ 4 決定 √ 3 ／ 4 決定 3 ／ 4 決定"},
    {"enlargement_simplified", Qt::Key_E, {}, Kind::Enlargement, "２ ／ ４",
     "T5 1 ／ 2 決定 0 決定 0 決定 1 ／ 2 決定"},
    {"shear_with_a_key_taken_back", Qt::Key_Z, {}, Kind::ShearX, "３ ← － ２",
     "T5 1 決定 - 2 決定 0 決定 1 決定"},
    {"scale_y_by_cos", Qt::Key_V, {}, Kind::ScaleY, "Cos ２ ０",
     "T5 1 決定 0 決定 0 決定 Cos 2 0 決定"},
};

TEST_F(NamedWindow, EachKindByItsKeyGivesTheWindowThatTypingItsEntriesGives) {
    for (const ByKeyCase& c : kByKey) {
        SCOPED_TRACE(c.name);
        Restart();
        // An entry left half typed gives way, as a click on 11 could not take it.
        Type("T2 7");
        Key(c.key, c.mods);
        if (c.dialogKeys) {
            NamedDialog* d = OpenDialog(c.kind);
            ASSERT_NE(d, nullptr);
            PressDialogKeys(*d, QString::fromUtf8(c.dialogKeys));
            Click(d->Key(QStringLiteral("OK")));
            EXPECT_FALSE(d->isVisible());
        } else {
            EXPECT_EQ(form->Named->Dialog(c.kind), nullptr) << "no parameter, no dialog";
        }
        const WindowSeen named = SeeWindow(*form);
        EXPECT_TRUE(form->CanUndo());
        form->Undo();
        EXPECT_FALSE(form->CanUndo()) << "one step of undo";
        // The half-typed entry given up: the window is the one a fresh
        // window shows after the four entries typed.
        Restart();
        Type(c.typed);
        EXPECT_EQ(named, SeeWindow(*form));
    }
}

TEST_F(NamedWindow, InAChainTheNamedMatrixIsTheStepBeingEntered) {
    const char* rotation = "T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定";
    Type(rotation);
    Key(Qt::Key_K, Qt::ControlModifier);
    const WindowSeen continued = SeeWindow(*form);
    Key(Qt::Key_M);
    NamedDialog* d = OpenDialog(Kind::Reflection);
    ASSERT_NE(d, nullptr);
    PressDialogKeys(*d, QStringLiteral("２"));
    Click(d->Key(QStringLiteral("OK")));
    const WindowSeen named = SeeWindow(*form);
    EXPECT_NE(form->FactsText.find("B　(-3／5, 4／5; 4／5, 3／5)"), std::string::npos)
        << form->FactsText;
    form->Undo();
    EXPECT_EQ(SeeWindow(*form), continued) << "one undo goes back to the chain's new step";

    Restart();
    Type(rotation);
    Key(Qt::Key_K, Qt::ControlModifier);
    Type("T5 - 3 ／ 5 決定 4 ／ 5 決定 4 ／ 5 決定 3 ／ 5 決定");
    EXPECT_EQ(named, SeeWindow(*form));
}

TEST_F(NamedWindow, TheDialogTakesTheKeyboardAndReturnIsOK) {
    Key(Qt::Key_M);
    NamedDialog* d = OpenDialog(Kind::Reflection);
    ASSERT_NE(d, nullptr);
    // Keys typed in the dialog are its own: the window's entry does not move.
    QTest::keyClick(d, Qt::Key_R);
    QTest::keyClick(d, Qt::Key_3);
    EXPECT_EQ(d->Parameter(), "√3");
    EXPECT_EQ(form->Board().InpChu, false);
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(form->MatrixTexts(), (std::array<std::string, 4>{"-1／2", "√3／2", "√3／2", "1／2"}));
}

struct BadCase {
    const char* name;
    Qt::Key key;
    Kind kind;
    const char* dialogKeys;
    const char* says;
};

const BadCase kBad[] = {
    {"nothing_typed", Qt::Key_M, Kind::Reflection, "", "m を入力してください"},
    {"division_by_zero", Qt::Key_M, Kind::Reflection, "１ ／ ０", "数になりません"},
    {"entries_that_are_sums_of_roots", Qt::Key_O, Kind::Projection, "Sin １ ５",
     "キーパッドで打てる数になりません"},
    {"an_angle_not_whole", Qt::Key_K, Kind::Rotation, "１ ／ ２", "整数（度）"},
};

TEST_F(NamedWindow, ABadParameterIsRefusedInTheDialogAndChangesNothing) {
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.name);
        Restart();
        Type("T6 3 決定");
        const WindowSeen before = SeeWindow(*form);
        Key(c.key);
        NamedDialog* d = OpenDialog(c.kind);
        ASSERT_NE(d, nullptr);
        PressDialogKeys(*d, QString::fromUtf8(c.dialogKeys));
        Click(d->Key(QStringLiteral("OK")));
        EXPECT_TRUE(d->isVisible()) << "the dialog stays for the parameter to be put right";
        EXPECT_TRUE(d->Message().contains(QString::fromUtf8(c.says))) << d->Message().toStdString();
        EXPECT_EQ(SeeWindow(*form), before);
        // Undo takes back the commit before, not a step of the refusal.
        form->Undo();
        EXPECT_FALSE(form->CanUndo());
        d->reject();
    }
}

TEST_F(NamedWindow, TheDialogOpensAtTheWindowsZoom) {
    Key(Qt::Key_E);
    NamedDialog* d = OpenDialog(Kind::Enlargement);
    ASSERT_NE(d, nullptr);
    const qreal at100 = d->font().pointSizeF();
    const int key100 = d->Key(QStringLiteral("７"))->minimumWidth();
    d->reject();
    ASSERT_TRUE(form->SetZoom(150));
    Key(Qt::Key_E);
    ASSERT_EQ(OpenDialog(Kind::Enlargement), d);
    EXPECT_DOUBLE_EQ(d->font().pointSizeF(), at100 * 1.5);
    EXPECT_EQ(d->Key(QStringLiteral("７"))->minimumWidth(), key100 * 3 / 2);
    d->reject();
    form->SetZoom(100);  // the zoom is kept for the next start
}

TEST_F(NamedWindow, TheSlashIsRefusedAsTheFirstKeyAsOnTheWindowsKeypad) {
    Key(Qt::Key_H);
    NamedDialog* d = OpenDialog(Kind::ScaleX);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->PressKey("／"));
    EXPECT_TRUE(d->PressKey("3"));
    EXPECT_TRUE(d->PressKey("／"));
    d->TakeBackKey();
    EXPECT_EQ(d->Parameter(), "3");
    EXPECT_EQ(d->Message(), QStringLiteral("行列 (3, 0; 0, 1)"));
    // The angle's keypad has no Sin or Cos.
    d->reject();
    Key(Qt::Key_K);
    NamedDialog* r = OpenDialog(Kind::Rotation);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Key(QStringLiteral("Sin")), nullptr);
    EXPECT_FALSE(r->PressKey("Sin"));
}

}  // namespace
