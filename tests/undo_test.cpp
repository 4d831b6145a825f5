// Undo and redo on the real window: every step taken back and done again
// gives exactly the labels, parameters and view pixels it had.
#include <gtest/gtest.h>

#include <random>

#include "app/toolkit/filedialog.h"
#include "tests/support/form_fixture.h"
#include "tests/support/window_seen.h"

namespace {

class Undo : public FormFixture {
protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    void UndoKey() { Key(Qt::Key_Z, Qt::ControlModifier); }
};

// Commits of the curve and the matrix, across both groups, a failed entry
// and a commit that leaves its value as it was.
const char* const kSteps[] = {
    "T5 Cos 3 0 決定", "- Sin 3 0 決定", "Sin 3 0 決定", "Cos 3 0 決定", "T1 1 ／ 4 決定", "決定",
    "- 3 決定",        "T7 1 ／ 0 決定", "T2 √ 2 決定",
};

TEST_F(Undo, EachUndoGivesBackTheStateAfterTheCommitBeforeAndRedoGoesForwardAgain) {
    std::vector<WindowSeen> after = {SeeWindow(*form)};
    for (const char* step : kSteps) {
        Type(step);
        after.push_back(SeeWindow(*form));
    }
    ASSERT_NE(after.front(), after.back());
    for (std::size_t i = after.size() - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        UndoKey();
        EXPECT_EQ(SeeWindow(*form), after[i - 1]);
    }
    EXPECT_FALSE(form->CanUndo()) << "the start-up state is the first step";
    UndoKey();
    EXPECT_EQ(SeeWindow(*form), after.front());
    for (std::size_t i = 1; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        Key(i % 2 ? Qt::Key_Y : Qt::Key_Z,
            i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(SeeWindow(*form), after[i]);
    }
    EXPECT_FALSE(form->CanRedo());
}

TEST_F(Undo, TheFactsAndTheInvariantLinesFollowTheMatrixPutBack) {
    Click(form->CBxInvariant);
    const WindowSeen identity = SeeWindow(*form);
    Type("T5 2 決定 0 決定 0 決定 3 決定");  // lines along both axes
    const WindowSeen stretched = SeeWindow(*form);
    ASSERT_NE(stretched.labels.back(), identity.labels.back());
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), identity);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), stretched);
}

TEST_F(Undo, BackToTheStartIsTheWindowAsItOpened) {
    Type("T1 2 決定 T6 √ 3 決定");
    UndoKey();
    UndoKey();
    const WindowSeen undone = SeeWindow(*form);
    TearDown();
    SetUp();
    EXPECT_EQ(undone, SeeWindow(*form));
}

TEST_F(Undo, AnEntryInProgressIsDroppedAndItsTargetSelectedFresh) {
    Type("T3 5 決定");  // c = 5, d selected
    const WindowSeen committed = SeeWindow(*form);
    Type("T6 2 決定 7 √");  // a commit, then an entry in progress on T7
    UndoKey();
    EXPECT_EQ(SeeWindow(*form), committed);
    EXPECT_EQ(Highlighted(), 4);
    EXPECT_TRUE(form->Board().InpSinki);
    Press("9");
    EXPECT_EQ(form->LblKeisuD->Text(), "9") << "a fresh entry replaces the value";
}

TEST_F(Undo, ANewCommitAfterUndoDropsWhatCouldBeRedone) {
    Type("T1 2 決定 3 決定");
    UndoKey();
    Type("4 決定");
    EXPECT_FALSE(form->CanRedo());
    const WindowSeen now = SeeWindow(*form);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), now);
    UndoKey();
    EXPECT_EQ(form->LblKeisuB->Text(), "1");
    EXPECT_EQ(form->LblKeisuA->Text(), "2");
}

TEST_F(Undo, ACommitUndoneLeavesTheFigureBoxes) {
    Type("T5 2 決定");
    Click(form->CBxBuhin3);
    ASSERT_TRUE(form->CBxBuhin3->Checked());
    UndoKey();
    EXPECT_TRUE(form->CBxBuhin3->Checked());
    EXPECT_EQ(form->Board().Seibun11, 1.0f);
}

TEST_F(Undo, AHundredAndFiftyCommitsCanBeTakenBackAtLeastAHundredDeep) {
    std::vector<std::string> texts;
    for (int i = 0; i < 150; ++i) {
        Press("T1");
        Type(std::to_string(i % 10) + " " + std::to_string(i / 10 % 10) + " 決定");
        texts.push_back(form->LblKeisuA->Text());
    }
    for (int back = 1; back <= 100; ++back) {
        UndoKey();
        ASSERT_EQ(form->LblKeisuA->Text(), texts[texts.size() - 1 - back]) << back;
    }
    EXPECT_TRUE(form->CanUndo());
}

}  // namespace

namespace {

// Random keys of the window (the F1 list may open, the file dialog is
// cancelled), a lesson open: nothing raises (the suite's
// reporter fails a handler that throws), exactly one target is highlighted
// all along, and undoing every step comes back to the window as it started.
TEST_F(Undo, RandomKeysThenUndoAllTheWayIsTheStartAgain) {
    SetFileDialogForTesting([](bool) { return QString(); });  // Ctrl+O, Ctrl+S: cancelled
    const WindowSeen start = SeeWindow(*form);
    ASSERT_TRUE(form->OpenLessonFile(QStringLiteral(ICHIJI_SOURCE_DIR "/examples/first-lesson.ichiji")));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_0, {}},          {Qt::Key_1, {}},           {Qt::Key_3, Qt::KeypadModifier},
        {Qt::Key_Minus, {}},      {Qt::Key_Slash, {}},       {Qt::Key_R, {}},
        {Qt::Key_S, {}},          {Qt::Key_C, {}},           {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier},                 {Qt::Key_Escape, {}},
        {Qt::Key_Delete, {}},     {Qt::Key_Backspace, {}},   {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},      {Qt::Key_Up, {}},          {Qt::Key_Down, {}},
        {Qt::Key_PageDown, {}},   {Qt::Key_PageUp, {}},      {Qt::Key_Home, {}},
        {Qt::Key_End, {}},        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},                    {Qt::Key_F1, {}},
        {Qt::Key_O, Qt::ControlModifier},
    };
    std::mt19937 random(20261220);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(keys) - 1);
    for (int i = 0; i < 600; ++i) {
        const auto& [key, mods] = keys[pick(random)];
        Key(key, mods);
        ASSERT_GE(Highlighted(), 1) << "after key " << i;
        ASSERT_EQ(Highlighted(), form->Board().TaisyoNo) << "after key " << i;
    }
    while (form->CanUndo()) UndoKey();
    EXPECT_EQ(SeeWindow(*form), start);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換"));
}

}  // namespace
