// The main window's controls as a user and a screen reader meet them: the
// speed-button and check-box rules, focus and tab order, where the controls
// stand and how the window scrolls, how labels show their text, and that the
// named fonts resolve to faces that can draw the captions.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/toolkit/checkbox.h"
#include "app/toolkit/color.h"
#include "app/toolkit/groupbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/window/varnok_form.h"

// Failure messages show texts, not their bytes.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using F = TVarnok_Form;

// The caption a control shows, whatever its kind; empty for paint boxes.
QString CaptionOf(const QWidget* w) {
    // A failed qobject_cast gives null, so the chain falls through to the first kind that fits.
    // Buttons are matched through their common Qt base, which leaves one branch for everything
    // that keeps its caption in text().
    if (auto* l = qobject_cast<const TLabel*>(w)) return l->Caption();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const TGroupBox*>(w)) return g->Caption();
    return {};
}

// An allow-list of kinds: findChildren also returns plain containers and helper widgets, which
// must not count as controls. A new kind of control has to be added here before the tests built on
// ControlsOf see it.
bool IsControl(const QWidget* w) {
    return qobject_cast<const TPaintBox*>(w) || qobject_cast<const TLabel*>(w) ||
           qobject_cast<const TButton*>(w) || qobject_cast<const TSpeedButton*>(w) ||
           qobject_cast<const TCheckBox*>(w) || qobject_cast<const TGroupBox*>(w);
}

// The 57 controls of the layout; the ones features added beside it are not
// among them.
std::vector<QWidget*> ControlsOf(const F& form) {
    std::vector<QWidget*> controls;
    // The search is recursive, so controls inside group boxes are found too. Added controls are
    // left out by pointer, not by kind, so a feature must register its widget in AddedControls or
    // the fixed count of 57 no longer holds.
    for (QWidget* w : form.Client()->findChildren<QWidget*>())
        if (IsControl(w) && std::find(form.AddedControls.begin(), form.AddedControls.end(), w) ==
                                form.AddedControls.end())
            controls.push_back(w);
    return controls;
}

// Used for failure messages and traces only; two controls of the same class and caption get the
// same name.
std::string Name(const QWidget* w) {
    const QString caption = CaptionOf(w);
    return std::string(w->metaObject()->className()) + " \"" + caption.toStdString() + "\"";
}

// Place and size in the client area's coordinates.
QRect ClientRect(const F& form, const QWidget* w) {
    // Needs Client() to be an ancestor of the widget, as mapTo requires. Scrolling moves the
    // client area and its children together, so these rectangles stay the same at any scroll
    // position.
    return QRect(w->mapTo(form.Client(), QPoint(0, 0)), w->size());
}

// Splits at grapheme boundaries rather than at UTF-16 units, so a surrogate pair or a base with
// combining marks stays one piece. For "曲線" the boundaries are 1, 2 and then -1, which gives two
// pieces; an empty text gives an empty list.
QStringList Characters(const QString& text) {
    QStringList chars;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = f.toNextBoundary(); end != -1; end = f.toNextBoundary()) {
        chars << text.mid(start, end - start);
        start = end;
    }
    return chars;
}

// The conversion makes every pixel opaque, so that it can be compared directly with QColor::rgb(),
// whose alpha is 255 too. grab() renders the widget itself, so it works for windows that were
// never shown.
QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Stops at the first differing pixel. An image without pixels counts as pure background.
bool HasPixelOtherThan(const QImage& image, QRgb background) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return true;
    return false;
}

// The window as the program creates it: stored in the variable first, its
// creation handler run once the controls exist.
struct WindowTest : ::testing::Test {
    void SetUp() override {
        app.CreateForm(Varnok_Form);
        form = Varnok_Form;
    }
    // A fatal assertion leaves only the function it stands in. Show() is the last step of the
    // shown fixture's SetUp, so nothing there runs on after a failure, and GoogleTest then skips
    // the test body.
    void Show() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    // A member, so the application object exists before SetUp creates the form, and each test gets
    // its own because GoogleTest builds a new fixture per test.
    TApplication app;
    F* form = nullptr;
};

// For tests that depend on focus, key events, visibility or scroll bars, which need an active
// window on the screen. Tests that only read state or grab pixels use the plain fixture.
struct ShownWindowTest : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        Show();
    }
};

// ---- Speed buttons ---------------------------------------------------------

// Two parents, each with buttons of group 1; the first also has one button
// of group 2.
struct SpeedButtonGroups : ::testing::Test {
    // The arrays are set to null by their member initializers before this body runs, so the
    // pointers filled in here stay. The references in the loops are what makes the assignment
    // reach the arrays.
    SpeedButtonGroups() {
        for (TSpeedButton*& b : left) b = Make(&leftParent, 1);
        for (TSpeedButton*& b : right) b = Make(&rightParent, 1);
        other = Make(&leftParent, 2);
    }
    static TSpeedButton* Make(QWidget* parent, int group) {
        auto* b = new TSpeedButton(parent, QStringLiteral("x"));
        b->SetGroupIndex(group);
        // Without this a single down button could not be raised again, which the all-up test
        // relies on.
        b->SetAllowAllUp(true);
        return b;
    }
    QWidget leftParent, rightParent;
    TSpeedButton* left[3] = {};
    TSpeedButton* right[2] = {};
    TSpeedButton* other = nullptr;
};

TEST_F(SpeedButtonGroups, SettingOneDownRaisesOnlyTheOthersOfItsOwnGroup) {
    // Three buttons can be down at once here because each differs from the others in parent or
    // index. Only left[0] shares both with left[1], so it alone must rise in the next step.
    left[0]->SetDown(true);
    right[0]->SetDown(true);
    other->SetDown(true);

    left[1]->SetDown(true);

    EXPECT_FALSE(left[0]->Down());
    EXPECT_TRUE(left[1]->Down());
    EXPECT_FALSE(left[2]->Down());
    EXPECT_TRUE(right[0]->Down()) << "same index, other parent";
    EXPECT_TRUE(other->Down()) << "same parent, other index";
}

TEST_F(SpeedButtonGroups, RaisingAButtonWithAllUpAllowedLeavesTheGroupAllUp) {
    left[0]->SetDown(true);
    left[0]->SetDown(false);
    for (TSpeedButton* b : left) EXPECT_FALSE(b->Down());
}

struct ClickCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* what;
    int group;
    bool allowAllUp;
    bool downAfterFirst, downAfterSecond;
};

class SpeedButtonClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(SpeedButtonClick, ToggleDownBeforeOnClickRuns) {
    const ClickCase& c = GetParam();
    // Declared before the button so that it is destroyed after it. The button then leaves its
    // parent first, and the parent does not try to delete an object on the stack.
    QWidget parent;
    TSpeedButton button(&parent, QStringLiteral("a="));
    button.SetGroupIndex(c.group);
    button.SetAllowAllUp(c.allowAllUp);
    button.setGeometry(0, 0, 49, 33);
    std::vector<bool> seen;
    // Records the state as the handler sees it, which tells the order of toggling and notifying.
    // With group 1 and all-up allowed the record must be down, up; a handler called before the
    // toggle would record up, down.
    button.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &button);
        seen.push_back(button.Down());
    };
    parent.show();

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    // Comparing whole vectors also checks the number of calls: two clicks must give exactly two
    // entries. The last state is then read again, in case it changed after the handler returned.
    EXPECT_EQ(seen, (std::vector<bool>{c.downAfterFirst, c.downAfterSecond}));
    EXPECT_EQ(button.Down(), c.downAfterSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpeedButtonClick,
    ::testing::Values(ClickCase{"GroupedAllUpAllowedGoesDownThenUp", 1, true, true, false},
                      ClickCase{"GroupedAllUpForbiddenStaysDown", 1, false, true, true},
                      ClickCase{"UngroupedNeverStaysDown", 0, true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WindowTest, AllEightSpeedButtonsStartUp) {
    const auto buttons = form->Client()->findChildren<TSpeedButton*>();
    ASSERT_EQ(buttons.size(), 8);
    for (TSpeedButton* b : buttons) EXPECT_FALSE(b->Down()) << Name(b);
}

// The curve group and the matrix group share the index 1 but not the parent.
// (Set by the program: a click would also run the target handlers, which
// set the current target's button down again.)
TEST_F(WindowTest, TheCurveAndTheMatrixTargetsAreSeparateGroups) {
    // Index 0 is the button set down, index 1 the neighbour that must rise, and index 2 of the
    // other list the one that must stay down.
    const std::vector<TSpeedButton*> curve = {form->SbnKeisuA, form->SbnKeisuB, form->SbnKeisuC,
                                              form->SbnKeisuD};
    const std::vector<TSpeedButton*> matrix = {form->SbnSeibun11, form->SbnSeibun12,
                                               form->SbnSeibun21, form->SbnSeibun22};
    // Runs the same check in both directions, so neither group can reach into the other. The
    // buttons are all raised again at the end of a pass, so the second starts from the same state
    // as the first.
    for (const auto& [group, others] : {std::pair{curve, matrix}, std::pair{matrix, curve}}) {
        SCOPED_TRACE(Name(group[0]->parentWidget()));
        others[2]->SetDown(true);
        group[1]->SetDown(true);

        group[0]->SetDown(true);

        EXPECT_TRUE(group[0]->Down());
        EXPECT_FALSE(group[1]->Down());
        EXPECT_TRUE(others[2]->Down());

        group[0]->SetDown(false);
        for (TSpeedButton* b : group) EXPECT_FALSE(b->Down()) << "all up is allowed";
        others[2]->SetDown(false);
    }
}

TEST_F(ShownWindowTest, ClickingASpeedButtonLeavesTheFocusWhereItWas) {
    // Fixes the starting point: without it the test could pass with no focus widget at all, before
    // and after.
    ASSERT_EQ(QApplication::focusWidget(), form->Btn00);
    QTest::mouseClick(form->SbnSeibun12, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->Btn00);
}

// ---- Check boxes -----------------------------------------------------------

struct CheckCase {
    const char* what;
    bool initially;
    // A plain function pointer, so the lambdas in the table must not capture anything; they get
    // the box as their argument.
    void (*act)(TCheckBox&);
    int clicks;
    bool finally;
};

class CheckBoxOnClick : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckBoxOnClick, RunsOncePerChangeOfState) {
    const CheckCase& c = GetParam();
    QWidget parent;
    TCheckBox box(&parent, QStringLiteral("曲　線"));
    box.setGeometry(8, 8, 97, 17);
    // Set before OnClick is assigned, so that bringing the box to its starting state is not
    // counted as a click.
    box.SetChecked(c.initially);
    int clicks = 0;
    // Starts as the opposite of the expected state, so a handler that never ran cannot look as if
    // it had seen the right one.
    bool seenState = !c.finally;
    box.OnClick = [&](TObject*) {
        ++clicks;
        seenState = box.Checked();
    };
    parent.show();
    // The space key reaches the box only if it can take the focus, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    box.setFocus();

    c.act(box);

    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(box.Checked(), c.finally);
    // When no call is expected, seenState still holds its inverted start value, so comparing it
    // would fail for no reason.
    if (c.clicks > 0) {
        EXPECT_EQ(seenState, c.finally) << "OnClick sees the new state";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CheckBoxOnClick,
    ::testing::Values(
        CheckCase{"ProgramChecks", false, [](TCheckBox& b) { b.SetChecked(true); }, 1, true},
        CheckCase{"ProgramUnchecks", true, [](TCheckBox& b) { b.SetChecked(false); }, 1, false},
        CheckCase{"ProgramRepeatsChecked", true, [](TCheckBox& b) { b.SetChecked(true); }, 0, true},
        CheckCase{"ProgramRepeatsUnchecked", false, [](TCheckBox& b) { b.SetChecked(false); }, 0,
                  false},
        CheckCase{"UserClicksTheBox", false,
                  [](TCheckBox& b) {
                      // Aims at the square at the left end rather than at the centre of the
                      // control. With the height of 17 set in the test the point is (6, 8).
                      QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(6, b.height() / 2));
                  },
                  1, true},
        CheckCase{"UserPressesSpace", true,
                  [](TCheckBox& b) { QTest::keyClick(&b, Qt::Key_Space); }, 1, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WindowTest, OnlyTheCurveStartsPlaced) {
    EXPECT_FALSE(form->CBxBuhin1->Checked());
    EXPECT_FALSE(form->CBxBuhin2->Checked());
    EXPECT_FALSE(form->CBxBuhin3->Checked());
    EXPECT_TRUE(form->CBxBuhin4->Checked());
}

TEST_F(ShownWindowTest, EachCheckBoxCaptionIsDrawnInItsFontColour) {
    for (TCheckBox* box : form->GroupBox4->findChildren<TCheckBox*>()) {
        SCOPED_TRACE(Name(box));
        const QImage image = Grab(box);
        const QRgb ink = ToQColor(box->FontColor()).rgb();
        int inked = 0;
        // Only exact matches count. Antialiased edges blend with the background and are missed, so
        // the test asks for just over ten pure pixels instead of a glyph's full area.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) == ink;
        EXPECT_GT(inked, 10);
    }
}

// ---- Handlers --------------------------------------------------------------

// Clicks on the source view and on each figure check box, and a paint request
// of either view, run the repaint pass, which redraws both views whole. A
// click on the transformed view runs nothing.
TEST_F(ShownWindowTest, ViewsAndFigureBoxesRunTheRepaintPass) {
    // Covers both views in red, which the repaint pass wipes out. Waiting events are handled
    // before the trigger acts, so that a paint request queued earlier is not mistaken for its
    // effect.
    auto stain = [&] {
        for (TPaintBox* box : {form->PaintBox1, form->PaintBox2}) {
            TCanvas& canvas = box->QtCanvas();
            canvas.SetPenColor(clRed);
            canvas.SetBrushColor(clRed);
            canvas.SetBrushStyle(TBrushStyle::bsSolid);
            canvas.Rectangle(box->ClientRect());
        }
        QApplication::processEvents();
    };
    // One pixel near the corner is enough, since the pass redraws a view whole: red there means
    // that no pass has run since the stain.
    auto stained = [&](TPaintBox* box) { return box->Image().pixelColor(1, 1) == QColor(Qt::red); };
    struct Trigger {
        const char* what;
        std::function<void()> act;
        bool repaints;
    };
    // The order matters for the last three entries. The curve box starts checked, so the click
    // unchecks it, the program's SetChecked(true) is then a real change and repaints, and the
    // repeated call changes nothing and must leave the stain.
    const Trigger triggers[] = {
        {"click on the source view", [&] { QTest::mouseClick(form->PaintBox1, Qt::LeftButton); },
         true},
        {"click on the transformed view",
         [&] { QTest::mouseClick(form->PaintBox2, Qt::LeftButton); }, false},
        {"paint request of the source view", [&] { form->PaintBox1->repaint(); }, true},
        {"paint request of the transformed view", [&] { form->PaintBox2->repaint(); }, true},
        {"click on 正三角形", [&] { form->CBxBuhin1->click(); }, true},
        {"click on 正方形", [&] { form->CBxBuhin2->click(); }, true},
        {"click on ミーコ", [&] { form->CBxBuhin3->click(); }, true},
        {"click on 曲　線", [&] { form->CBxBuhin4->click(); }, true},
        {"program checking 曲　線 again", [&] { form->CBxBuhin4->SetChecked(true); }, true},
        {"program setting 曲　線 as it is", [&] { form->CBxBuhin4->SetChecked(true); }, false},
    };
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.what);
        stain();
        // Makes sure both stains are really there; otherwise a view that was never red would pass
        // for repainted.
        ASSERT_TRUE(stained(form->PaintBox1) && stained(form->PaintBox2));
        t.act();
        // Two booleans that must differ: the stain is gone exactly when the trigger is meant to
        // repaint. Both views are checked, since a click on one must redraw the other as well.
        EXPECT_NE(stained(form->PaintBox1), t.repaints);
        EXPECT_NE(stained(form->PaintBox2), t.repaints);
    }
}

TEST_F(WindowTest, EveryButtonAndSpeedButtonHasAClickHandler) {
    // Searches the whole client area without the filter of ControlsOf, so buttons added beside the
    // layout need a handler too.
    for (TButton* b : form->Client()->findChildren<TButton*>())
        EXPECT_TRUE(static_cast<bool>(b->OnClick)) << Name(b);
    for (TSpeedButton* b : form->Client()->findChildren<TSpeedButton*>())
        EXPECT_TRUE(static_cast<bool>(b->OnClick)) << Name(b);
}

// ---- Keyboard --------------------------------------------------------------

TEST_F(ShownWindowTest, TheZeroKeyHasTheFocusAndSpacePressesIt) {
    ASSERT_EQ(QApplication::focusWidget(), form->Btn00);
    int zero = 0;
    // Connected beside the form's own OnClick, so the count comes from Qt's signal and does not
    // replace the handler.
    QObject::connect(form->Btn00, &QAbstractButton::clicked, [&] { ++zero; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(zero, 1);
}

TEST_F(ShownWindowTest, ReturnAndEscapePressNoButton) {
    int clicks = 0;
    for (TButton* b : form->Client()->findChildren<TButton*>()) {
        // Qt lets Return press a push button that is default or auto-default, so both flags must
        // be off on every button, including the one that has the focus.
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << Name(b);
        QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
    }
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ShownWindowTest, TabVisitsTheKeypadThenQuitThenTheFigureBoxesAndWrapsAround) {
    std::vector<QWidget*> expected = {
        form->Btn00,     form->BtnKettei, form->Btn01,     form->Btn03,     form->Btn02,
        form->Btn04,     form->BtnMinus,  form->Btn06,     form->Btn05,     form->Btn07,
        form->Btn09,     form->Btn08,     form->BtnSin,    form->BtnCos,    form->BtnRoot,
        form->BtnWaru,   form->BtnCLR,    form->BtnSyuryo, form->CBxBuhin1, form->CBxBuhin2,
        form->CBxBuhin3, form->CBxBuhin4};
    // Controls added beside the layout come after all of these, in the order
    // they were added; then the tab key wraps round to the first key.
    for (QWidget* w : form->AddedControls)
        if (w->focusPolicy() & Qt::TabFocus) expected.push_back(w);
    // The list ends with the key it began with, so the wrap is checked as one more step.
    expected.push_back(form->Btn00);
    std::vector<QWidget*> visited = {QApplication::focusWidget()};
    // Bounded by the length of the list, not by a return to the first key, so a control that traps
    // the focus gives a failure instead of an endless loop. The start counts as visited: 23
    // entries take 22 presses.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, expected);

    // The focus is back on the first key here, so one step backwards must reach the last stop
    // before the wrap, the second to last entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected[expected.size() - 2]);
}

// ---- Places and scrolling --------------------------------------------------

TEST_F(ShownWindowTest, AtTheStartSizeTheViewsAndLowestGroupsStandAtTheirEdges) {
    const auto controls = ControlsOf(*form);
    ASSERT_EQ(controls.size(), 57);
    QRect extent;
    std::vector<QWidget*> lowest;
    for (QWidget* w : controls) {
        const QRect r = ClientRect(*form, w);
        // Uniting with a null rectangle gives the other one, so the first control starts the
        // extent without a special case.
        extent |= r;
        // Edges are taken as position plus size because QRect::bottom() and right() give the last
        // pixel inside, one less than the edge meant here.
        if (r.y() + r.height() == 705) lowest.push_back(w);
    }
    EXPECT_EQ(ClientRect(*form, form->PaintBox1).x(), 24);
    const QRect right = ClientRect(*form, form->PaintBox2);
    EXPECT_EQ(right.x() + right.width(), 996);
    EXPECT_EQ(extent.x() + extent.width(), 996) << "nothing sticks out right of the views";
    EXPECT_EQ(extent.y() + extent.height(), 705);
    EXPECT_EQ(std::set<QWidget*>(lowest.begin(), lowest.end()),
              (std::set<QWidget*>{form->GroupBox2, form->GroupBox3}));
}

TEST_F(ShownWindowTest, AtTheStartSizeEveryControlIsInSightWithoutScrollBars) {
    // Lets pending layout and show events finish, so that the scroll bars have their final state.
    QApplication::processEvents();
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    const QRect sight = form->viewport()->rect();
    for (QWidget* w : ControlsOf(*form)) {
        EXPECT_TRUE(w->isVisible()) << Name(w);
        // Mapped to the viewport, not to the client area, because the question is what the user
        // sees at the present scroll position.
        EXPECT_TRUE(sight.contains(QRect(w->mapTo(form->viewport(), QPoint(0, 0)), w->size())))
            << Name(w);
    }
}

TEST_F(ShownWindowTest, ShrinkingTheWindowBringsScrollBarsAndKeepsEveryPlace) {
    std::map<QWidget*, QRect> before;
    // Stored in client coordinates, which scrolling leaves alone, so any difference after the
    // resize means a control was really moved or resized.
    for (QWidget* w : ControlsOf(*form)) before[w] = ClientRect(*form, w);

    form->resize(700, 500);
    QApplication::processEvents();

    EXPECT_TRUE(form->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form->verticalScrollBar()->isVisible());
    for (const auto& [w, r] : before) EXPECT_EQ(ClientRect(*form, w), r) << Name(w);

    // Scrolled to the far corner, the right and bottom edges come into sight.
    form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
    // The point (996, 705) lies just past the last pixel of the layout. The viewport's rectangle
    // is therefore widened by one to the right and below, or a corner exactly on its edge would
    // count as outside.
    const QPoint corner = form->Client()->mapTo(form->viewport(), QPoint(996, 705));
    EXPECT_TRUE(form->viewport()->rect().adjusted(0, 0, 1, 1).contains(corner));

    // Larger than the 996 by 705 the controls take up, so both bars must go away again.
    form->resize(1024, 768);
    QApplication::processEvents();
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
}

// ---- Labels ----------------------------------------------------------------

struct ColumnCase {
    const char* name;
    // A pointer to member, because the table is built when no form exists yet; each test applies
    // it to its own form.
    TLabel* F::*label;
};

class ColumnCaption : public WindowTest, public ::testing::WithParamInterface<ColumnCase> {};

// Each line of the label looks exactly like its character drawn on its own.
TEST_P(ColumnCaption, ShowsOneCharacterPerLineFromTopToBottom) {
    TLabel* label = form->*GetParam().label;
    SCOPED_TRACE(Name(label));
    const QImage image = Grab(label);
    const QRgb background = ToQColor(label->Color()).rgb();
    const int lineHeight = QFontMetrics(label->font()).height();
    const QStringList chars = Characters(label->Caption());
    // With a single character the test could not tell a column from an ordinary line.
    ASSERT_GE(chars.size(), 2);
    // The label has a fixed height: a line that reaches past it is cut there.
    ASSERT_LT(lineHeight * (chars.size() - 1), label->height());

    for (qsizetype i = 0; i < chars.size(); ++i) {
        SCOPED_TRACE(chars[i].toStdString());
        // Has no parent to inherit from, so font and colours are copied over. The bounds come
        // last, to replace whatever size the earlier calls left.
        TLabel alone(nullptr);
        alone.setFont(label->font());
        alone.SetColor(label->Color());
        alone.SetFontColor(label->FontColor());
        alone.SetCaption(chars[i]);
        alone.SetBounds(0, 0, label->width(), lineHeight);
        const QImage expected = Grab(&alone);
        // Guards the comparison below: two blank images would match and prove nothing.
        ASSERT_TRUE(HasPixelOtherThan(expected, background));
        // The last line may be cut by the label's lower edge, so only the visible rows are
        // compared. With a line height of 20 and a label 50 high, the third line starts at 40 and
        // has min(20, 10) = 10 rows.
        const int top = static_cast<int>(i) * lineHeight;
        const int rows = std::min(lineHeight, label->height() - top);
        EXPECT_EQ(image.copy(0, top, label->width(), rows),
                  expected.copy(0, 0, label->width(), rows));
    }
    // When the lines end above the lower edge, the rest must be plain background, so no further
    // text or frame goes unnoticed.
    const int below = lineHeight * static_cast<int>(chars.size());
    if (below < label->height()) {
        EXPECT_FALSE(HasPixelOtherThan(
            image.copy(0, below, label->width(), label->height() - below), background));
    }
}

INSTANTIATE_TEST_SUITE_P(VerticalCaptions, ColumnCaption,
                         ::testing::Values(ColumnCase{"Label12", &F::Label12},
                                           ColumnCase{"Label13", &F::Label13}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which part of a text too wide for its label stays in sight: the beginning for left-aligned
// labels, the middle for centred ones.
enum class Shows { LeftPart, MiddlePart };

struct CutCase {
    const char* name;
    TLabel* F::*label;
    Shows shows;
};

class FixedLabel : public WindowTest, public ::testing::WithParamInterface<CutCase> {};

// A text wider than the label shows the part that fits and nothing else:
// the label keeps its size and shows the same pixels as for the visible part
// alone.
TEST_P(FixedLabel, CutsATextTooWideAtItsEdges) {
    TLabel* label = form->*GetParam().label;
    SCOPED_TRACE(Name(label));
    const QRect place = label->geometry();
    const QFontMetrics fm(label->font());
    QString fill;  // wider than the label, whatever the face
    while (fm.horizontalAdvance(fill) < label->width() + 20) fill += QStringLiteral("８");
    const QString edge = QStringLiteral("■■");

    // Leaves its text in the label; the later steps each set their own, and the form is not shared
    // with other tests.
    auto show = [&](const QString& text) {
        label->SetCaption(text);
        return Grab(label);
    };
    const QImage fillAlone = show(fill);
    ASSERT_TRUE(HasPixelOtherThan(fillAlone, ToQColor(label->Color()).rgb()));
    // The fill alone already reaches past the right edge, so squares after it must change nothing,
    // while squares before it push it along and must show.
    if (GetParam().shows == Shows::LeftPart) {
        EXPECT_EQ(show(fill + edge), fillAlone) << "the right end is cut off";
        EXPECT_NE(show(edge + fill), fillAlone) << "the left end shows";
    } else {
        // Equal squares on both sides keep the fill centred where it was. Putting all four after
        // it moves its middle left by the width of two squares, which a centred label must show
        // and a left-aligned one would hide.
        EXPECT_EQ(show(edge + fill + edge), fillAlone) << "both ends are cut off";
        EXPECT_NE(show(fill + edge + edge), fillAlone) << "the middle shows, not the left part";
    }
    EXPECT_EQ(label->geometry(), place);
}

INSTANTIATE_TEST_SUITE_P(
    ValueLabels, FixedLabel,
    ::testing::Values(CutCase{"LblSikiLeftAligned", &F::LblSiki, Shows::LeftPart},
                      CutCase{"LblHyoji11LeftAligned", &F::LblHyoji11, Shows::LeftPart},
                      CutCase{"LblKeisuACentred", &F::LblKeisuA, Shows::MiddlePart},
                      CutCase{"LblSeibun22Centred", &F::LblSeibun22, Shows::MiddlePart}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, AnEmptyValueLabelShowsTheDesktopTooltipColour) {
    const QImage image = Grab(form->LblKeisuB);
    const QRgb tooltip = QGuiApplication::palette().color(QPalette::ToolTipBase).rgb();
    EXPECT_FALSE(HasPixelOtherThan(image, tooltip));
}

TEST_F(WindowTest, SizedToTextLabelsTakeTheSizeOfTheirText) {
    for (TLabel* label : {form->Label1, form->LblLkakko, form->LblRkakko}) {
        SCOPED_TRACE(Name(label));
        const QFontMetrics fm(label->font());
        EXPECT_EQ(label->size(), QSize(fm.horizontalAdvance(label->Caption()), fm.height()));
        const QPoint corner = label->pos();
        // Doubling the text makes a label with a fixed size fail even if that size happened to
        // suit the first caption. The label must grow from its top left corner, which stays in
        // place.
        label->SetCaption(label->Caption() + label->Caption());
        EXPECT_EQ(label->size(), QSize(fm.horizontalAdvance(label->Caption()), fm.height()));
        EXPECT_EQ(label->pos(), corner);
    }
}

// A control that names no font keeps its parent's, colour included, and
// follows a later change of it; one with a font of its own keeps that.
TEST(FontInheritance, AControlWithoutAFontOfItsOwnFollowsItsParents) {
    QWidget window;
    TGroupBox group(&window, QStringLiteral("曲線の条件"));
    group.SetFont(TFont{"ＭＳ Ｐ明朝", 21, 0, clRed});
    TLabel inheriting(&group);
    TLabel own(&group);
    own.SetFont(TFont{"Times New Roman", 32, fsItalic, clMaroon});

    EXPECT_EQ(inheriting.font(), group.font());
    EXPECT_EQ(inheriting.FontColor(), clRed);
    // Changes the parent after both labels exist, which tells a followed font from one merely
    // copied at creation. The label with its own font must keep clMaroon through the same change.
    group.SetFontColor(clBlue);
    EXPECT_EQ(inheriting.FontColor(), clBlue);
    EXPECT_EQ(own.FontColor(), clMaroon);
    EXPECT_EQ(own.font().pixelSize(), 32);
}

// ---- Fonts -----------------------------------------------------------------

// What the empty labels will show: entry texts and equations.
const QString kEntryCharacters = QStringLiteral("0123456789-√／SinCos+=xy^");

TEST_F(WindowTest, EveryNamedFaceResolvesThroughItsSubstituteToAFaceWithTheGlyphs) {
    for (QWidget* w : ControlsOf(*form)) {
        if (qobject_cast<TPaintBox*>(w)) continue;
        SCOPED_TRACE(Name(w));
        const QFont font = w->font();
        // The first requested family, or family() if the list is empty. This is the name asked
        // for, while QFontInfo tells the face actually found.
        const QString named = font.families().value(0, font.family());
        const QFontInfo info(font);
        // The face found must be among the substitutes registered for the name, so a quiet fall
        // back to some unrelated default face fails. Letter case is ignored.
        EXPECT_TRUE(QFont::substitutes(named).contains(info.family(), Qt::CaseInsensitive))
            << named.toStdString() << " resolved to " << info.family().toStdString();
        // The raw font is the physical face. Its family must agree with QFontInfo, or the glyph
        // checks below would be made on a different face from the one named above.
        const QRawFont face = QRawFont::fromFont(font);
        ASSERT_TRUE(face.isValid());
        EXPECT_EQ(face.familyName().toLower(), info.family().toLower());
        const QFontMetrics metrics(font);
        const QString caption = CaptionOf(w);
        const QString shown = caption.isEmpty() ? kEntryCharacters : caption;
        // Goes through code points, so a character stored as a surrogate pair is looked up once as
        // a whole.
        for (char32_t c : shown.toUcs4()) {
            EXPECT_TRUE(face.supportsCharacter(c) && metrics.inFontUcs4(c))
                << "U+" << std::hex << static_cast<unsigned>(c) << " missing from "
                << info.family().toStdString();
        }
    }
}

// ---- Accessibility ---------------------------------------------------------

TEST_F(WindowTest, EveryCaptionedControlTellsAssistiveTechnologyItsCaption) {
    for (QWidget* w : ControlsOf(*form)) {
        if (qobject_cast<TPaintBox*>(w)) continue;
        SCOPED_TRACE(Name(w));
        // Qt owns the interface it returns, so the tests do not delete it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), CaptionOf(w));
    }
}

// Qt reads a label's name from its caption when asked, so a new text is what
// a screen reader hears next. (The change notification itself goes out only
// through a platform's accessibility bridge, which the offscreen platform
// does not have.)
TEST_F(WindowTest, ALabelsNewTextIsItsAccessibleName) {
    // The same interface is asked again after each change, without a new query, so a name stored
    // when it was created would be caught.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->LblSiki);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QString());
    form->LblSiki->SetText("y=x^2");
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("y=x^2"));
    form->LblSiki->SetCaption(QString());
    EXPECT_EQ(a->text(QAccessible::Name), QString()) << "not the group's title";
}

TEST_F(WindowTest, ASpeedButtonTellsAssistiveTechnologyWhetherItIsDown) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->SbnSeibun21);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    form->SbnSeibun21->SetDown(true);
    // state() returns a fresh value on each call. Setting the neighbour of the same group down
    // raises this button, and the last check sees that change without touching the button itself.
    EXPECT_TRUE(a->state().checked);
    form->SbnSeibun22->SetDown(true);
    EXPECT_FALSE(a->state().checked);
}

// Checks each direction with characters outside ASCII: "√3／2" is four characters but eight bytes
// in UTF-8, so a conversion byte by byte would not give the same caption.
TEST(LabelText, TheUtf8FormAndTheCaptionAreOneText) {
    TLabel label(nullptr);
    label.SetText("√3／2");
    EXPECT_EQ(label.Caption(), QStringLiteral("√3／2"));
    label.SetCaption(QStringLiteral("－１"));
    EXPECT_EQ(label.Text(), "－１");
}

}  // namespace
