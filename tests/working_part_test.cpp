// The 「途中式」 window on the main window: opened by its key, it shows the
// working of the board's committed texts and follows every commit, point
// and zoom, as the facts line does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "algebra/math_text.h"
#include "algebra/working.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/textwindow.h"
#include "app/working/working_part.h"
#include "plane/mapping.h"
#include "tests/support/form_fixture.h"

namespace {

// Comparing plain text instead of nodes makes a failed expectation readable.
std::vector<std::string> Plain(const std::vector<math::Node>& lines) {
    std::vector<std::string> out;
    for (const math::Node& line : lines) out.push_back(math::PlainText(line));
    return out;
}

// The expected lines come from the same working functions called directly with the texts, so these
// tests check what the window hands over and when it refreshes, not the mathematics.
class WorkingOnTheWindow : public FormFixture {
protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        // A key goes to whichever widget has the focus, as it would for a user, and to the main
        // window when none has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(form),
                        key, mods);
    }
    // Null until the working is first opened, so the tests assert on it before they call Shown(),
    // which dereferences it.
    WorkingWindow* Window() const { return form->Working->Window(); }
    std::vector<std::string> Shown() const { return Plain(Window()->Lines()->Lines()); }
    // Turns plane coordinates into view pixels at the form's present scale, then presses and
    // releases on the same spot, so no drag is made.
    void PutPointAt(float x, float y) {
        const TPoint at = PixelPoint(*form->PaintBox1, form->st.ZahyoHaba, x, y);
        form->Pointer->Press(form->PaintBox1, QPointF(at.X, at.Y));
        form->Pointer->Release(QPointF(at.X, at.Y), false);
    }
};

TEST_F(WorkingOnTheWindow, ItsKeyOpensTheUnitVectorsWorkingOfTheMatrixAsItStands) {
    EXPECT_EQ(form->Working->Window(), nullptr) << "nothing is made before it is asked for";
    Key(Qt::Key_T);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->Kind(), WorkingKind::PointImage);
    EXPECT_EQ(Shown(), Plain(WorkingLines(UnitVectorWorking({"1", "0", "0", "1"}))));
}

TEST_F(WorkingOnTheWindow, EachCommitAndPointIsWorkedAgainWhileItIsOpen) {
    Key(Qt::Key_T);
    ASSERT_NE(Window(), nullptr);
    // T5 picks the first entry and each 決定 commits and moves on, so four commits fill the matrix
    // in the order a, b, c, d.
    Type("T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    const std::array<std::string, 4> rotation = {"Cos30", "-Sin30", "Sin30", "Cos30"};
    EXPECT_EQ(Shown(), Plain(WorkingLines(UnitVectorWorking(rotation))));
    // The kind stays as it was: with a point on the board the same kind works that point, named P,
    // in place of the unit vectors.
    PutPointAt(2, 1);
    ASSERT_EQ(form->Board().Points.size(), 1u);
    EXPECT_EQ(Shown(), Plain(WorkingLines(PointImageWorking(rotation, {"2", "1"}, "P"))));
    // Another kind follows the board too.
    Window()->SetKind(WorkingKind::DeterminantInverse);
    EXPECT_EQ(Shown(), Plain(WorkingLines(InverseWorking(rotation))));
    // Only the first entry changes; the other three keep their committed angle texts.
    Type("T5 2 決定");
    EXPECT_EQ(Shown(), Plain(WorkingLines(InverseWorking({"2", "-Sin30", "Sin30", "Cos30"}))));
}

TEST_F(WorkingOnTheWindow, AKeyTypedIsNoValueYetForTheWorking) {
    Key(Qt::Key_T);
    ASSERT_NE(Window(), nullptr);
    Window()->SetKind(WorkingKind::Eigen);
    // Taken before typing, so the comparison below shows that neither the unfinished 3 nor the
    // refresh caused by the point let it into the matrix.
    const std::vector<std::string> identity = Shown();
    Type("T5 3");  // an entry in progress, then a point put down meanwhile
    PutPointAt(1, 1);
    EXPECT_EQ(Shown(), identity);
    EXPECT_EQ(identity, Plain(WorkingLines(EigenWorking({"1", "0", "0", "1"}))));
}

TEST_F(WorkingOnTheWindow, TheCurveAndTheChainAreWorkedFromTheBoard) {
    Key(Qt::Key_T);
    ASSERT_NE(Window(), nullptr);
    Window()->SetKind(WorkingKind::CurveImage);
    // The board starts with the curve y=x^2 and the identity matrix.
    EXPECT_EQ(Shown(), Plain(WorkingLines(CurveImageWorking({"0", "1", "0", "0"}, {"1", "0", "0", "1"}))));
    Window()->SetKind(WorkingKind::MatrixProduct);
    const std::vector<std::string> alone = Shown();
    EXPECT_EQ(alone.size(), 2u) << "a title and a line saying how a product comes";
    Type("T5 2 決定");
    Key(Qt::Key_K, Qt::ControlModifier);  // go on with a next step
    // T6 is the second entry. The new step starts from the identity, so it becomes (1, 1; 0, 1),
    // while the first step keeps its 2.
    Type("T6 1 決定");
    EXPECT_EQ(Shown(), Plain(WorkingLines(ProductWorking({{"2", "0", "0", "1"}, {"1", "1", "0", "1"}}))));
}

TEST_F(WorkingOnTheWindow, ItFollowsTheZoom) {
    Key(Qt::Key_T);
    ASSERT_NE(Window(), nullptr);
    EXPECT_DOUBLE_EQ(Window()->Zoom(), 1.0);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    // ShownZoom() is in per cent and the working's zoom is a factor, hence the division: 125 would
    // be 1.25.
    EXPECT_DOUBLE_EQ(Window()->Zoom(), form->ShownZoom() / 100.0);
    EXPECT_GT(Window()->Zoom(), 1.0);
}

}  // namespace

namespace {

TEST_F(WorkingOnTheWindow, TheDetailsWindowLeadsOnToTheWorking) {
    Click(form->BtnDetails);
    ASSERT_NE(form->FactsWindow, nullptr);
    QPushButton* button = nullptr;
    // The button is found by its caption among all descendants; if several matched, the last would
    // be taken.
    for (QPushButton* b : form->FactsWindow->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("途中式…")) button = b;
    ASSERT_NE(button, nullptr) << "the details window offers the working";
    EXPECT_EQ(button->accessibleName(), QStringLiteral("途中式…"));
    // Opening the details must not make the working window; only the button does.
    EXPECT_EQ(Window(), nullptr);
    button->click();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
}

}  // namespace
