// The facts beside the layout in the real window: the facts line under the
// groups, its details window and the 不変直線 box that draws the invariant
// lines on both views.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <random>
#include <string>

#include "app/toolkit/color.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/textwindow.h"
#include "algebra/transform_facts.h"
#include "app/pointer/view_pointer.h"
#include "plane/mapping.h"
#include "plane/grid.h"
#include "plane/invariant_lines.h"
#include "plane/repaint.h"
#include "tests/support/form_fixture.h"

namespace {

using F = TVarnok_Form;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

QString AccessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

class FactsWindow : public FormFixture {
protected:
    std::string Line() const { return form->LblFacts->Text(); }

    // The facts of the texts the eight labels hold right now.
    TransformFacts Expected() const {
        const F& f = *form;
        return ComputeTransformFacts(
            {f.LblKeisuA->Text(), f.LblKeisuB->Text(), f.LblKeisuC->Text(), f.LblKeisuD->Text()},
            {f.LblSeibun11->Text(), f.LblSeibun12->Text(), f.LblSeibun21->Text(),
             f.LblSeibun22->Text()});
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(form),
                        key, mods);
    }

    // The reflection in y = x, entered on the keypad.
    void EnterReflection() { Type("T5 0 決定 1 決定 1 決定 0 決定"); }

    static TColor At(TPaintBox* box, int x, int y) {
        return FromQColor(box->Image().pixelColor(x, y));
    }
};

// ---- the facts line --------------------------------------------------------

TEST_F(FactsWindow, AfterTheResetTheLineHoldsTheFactsOfTheIdentity) {
    EXPECT_EQ(Line(), Expected().SummaryLine());
    EXPECT_TRUE(Has(Line(), "行列式 1")) << Line();
}

// At start-up the line's text is drawn only after the views' first paint;
// it must then be drawn without anyone asking for it, as the cut text of a
// line set up fresh would be.
TEST_F(FactsWindow, TheLineIsDrawnSoonAfterTheViewsFirstPaint) {
    auto inked = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        const QColor background = w->palette().color(QPalette::Window);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != background;
        return n;
    };
    for (int i = 0; i < 20 && inked(form->LblFacts) == 0; ++i) QTest::qWait(10);
    const int drawn = inked(form->LblFacts);
    EXPECT_GT(drawn, 50);
    TElidedLabel fresh(form->LblFacts->parentWidget());
    fresh.setFont(form->LblFacts->font());
    fresh.setPalette(form->LblFacts->palette());
    fresh.setGeometry(form->LblFacts->geometry());
    fresh.SetText(Line());
    EXPECT_EQ(fresh.Shown(), form->LblFacts->Shown());
    EXPECT_EQ(inked(&fresh), drawn);
}

// Each commit rewrites the line before its click returns; keys that only
// type into an entry leave it as it was.
TEST_F(FactsWindow, EachCommitUpdatesTheLineInItsOwnClickAndTypingAloneDoesNot) {
    struct Step {
        const char* keys;
        const char* part;  // in the line once the last key of the step is in
    };
    const Step steps[] = {
        {"T5 0 決定", "行列式 0"},   // (0, 0; 0, 1)
        {"1 決定", "行列式 0"},      // (0, 1; 0, 1)
        {"1 決定", "行列式 -1"},     // (0, 1; 1, 1)
        {"0", "行列式 -1"},          // d typed, not committed
        {"決定", "行列式 -1"},       // (0, 1; 1, 0)
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        const std::string before = Line();
        Type(s.keys);
        EXPECT_TRUE(Has(Line(), s.part)) << Line();
        if (std::string(s.keys).find("決定") == std::string::npos) {
            EXPECT_EQ(Line(), before);
        } else {
            EXPECT_EQ(Line(), Expected().SummaryLine());
        }
    }
    for (const char* part : {"直線 y=x に関する対称移動", "y=x", "y=-x"})
        EXPECT_TRUE(Has(Line(), part)) << Line();
    EXPECT_EQ(AccessibleName(form->LblFacts).toStdString(), Line());
}

// The curve's coefficients are committed texts too: committing one changes
// the curve's image in the details, never the line's place or size.
TEST_F(FactsWindow, ACurveCommitRewritesTheDetailsTextWithTheNewImage) {
    Type("T1 0 決定 0 決定 2 決定 1 決定");  // y = 2x + 1
    Type("T5 2 決定 0 決定 0 決定 3 決定");  // (2, 0; 0, 3)
    EXPECT_EQ(form->FactsText, Expected().Details());
    EXPECT_TRUE(Has(form->FactsText, "y=3x+3")) << form->FactsText;
    EXPECT_EQ(form->LblFacts->geometry(), QRect(25, 708, 875, 18));
}

TEST_F(FactsWindow, ATextTooLongIsCutWithAnEllipsisAndShownWholeInItsTooltip) {
    // Roots everywhere give long exact numbers.
    Type("T5 √ 2 決定 √ 3 決定 √ 5 決定 √ 7 決定");
    TElidedLabel* line = form->LblFacts;
    const QString whole = QString::fromStdString(Line());
    ASSERT_GT(QFontMetrics(line->font()).horizontalAdvance(whole), line->width())
        << "this case must not fit: " << Line();
    EXPECT_TRUE(line->Cut());
    EXPECT_TRUE(line->Shown().endsWith(QStringLiteral("…")));
    EXPECT_TRUE(whole.startsWith(line->Shown().chopped(1)));
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->Shown()), line->width());
    EXPECT_EQ(line->toolTip(), whole);
    EXPECT_EQ(AccessibleName(line), whole);

    // Back to a short text: whole again, no tooltip.
    Type("T5 1 決定 0 決定 0 決定 1 決定");
    EXPECT_FALSE(line->Cut());
    EXPECT_EQ(line->Shown(), QString::fromStdString(Line()));
    EXPECT_EQ(line->toolTip(), QString());
}

// A label on its own: what fits is drawn whole, what does not is cut at the
// right, however narrow the place.
TEST(ElidedLabel, CutsOnlyWhatDoesNotFitAndAlwaysNamesTheWholeText) {
    struct Case {
        const char* text;
        int width;
        bool cut;
    };
    const Case cases[] = {
        {"行列式 1", 400, false},
        {"", 10, false},
        {"行列式 -1（面積は 1 倍、向きは裏返る）　直線 y=x に関する対称移動", 120, true},
        {"固有値 (1+√5)／2, (1-√5)／2", 30, true},
        {"x", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QWidget host;
        host.resize(2100, 40);
        TElidedLabel label(&host);
        label.setGeometry(0, 0, c.width, 18);
        host.show();
        label.SetText(c.text);
        const QString whole = QString::fromUtf8(c.text);
        EXPECT_EQ(label.Cut(), c.cut);
        EXPECT_EQ(label.toolTip(), c.cut ? whole : QString());
        EXPECT_EQ(AccessibleName(&label), whole);
        if (c.cut) {
            EXPECT_TRUE(label.Shown().endsWith(QStringLiteral("…")));
        }
        // A wider place later shows the whole text.
        label.resize(2000, 18);
        EXPECT_FALSE(label.Cut());
        EXPECT_EQ(label.toolTip(), QString());
    }
}

// ---- the details window ----------------------------------------------------

TEST_F(FactsWindow, DetailsOpenBesideTheWindowWithEverythingAsSelectableText) {
    EnterReflection();
    // Not shown before the button (it is made on the first click).
    EXPECT_TRUE(form->FactsWindow == nullptr || !form->FactsWindow->isVisible());
    Click(form->BtnDetails);
    TTextWindow* details = form->FactsWindow;
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Beside the window where the screen has room, else over it; on the
    // screen either way.
    const QRect available = form->screen()->availableGeometry();
    EXPECT_EQ(details->pos(),
              BesidePlace(form->frameGeometry(), available, details->frameGeometry().size()));
    EXPECT_TRUE(available.contains(details->frameGeometry())) << available.width();

    const std::string text = details->Text();
    EXPECT_EQ(text, Expected().Details());
    for (const char* part : {"行列式", "種類", "固有値", "不変直線", "逆行列", "曲線の像",
                             "直線 y=x に関する対称移動"})
        EXPECT_TRUE(Has(text, part)) << part << " in " << text;
    EXPECT_EQ(AccessibleName(details->View()).toStdString(), text);

    // Read-only, but it can be selected and copied.
    QPlainTextEdit* view = details->View();
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_TRUE(view->textInteractionFlags() & Qt::TextSelectableByMouse);
    view->selectAll();
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text);
}

TEST_F(FactsWindow, AnOpenDetailsWindowFollowsEachCommitAndTheEntryGoesOnMeanwhile) {
    Click(form->BtnDetails);
    ASSERT_TRUE(form->FactsWindow->isVisible());
    EnterReflection();
    EXPECT_EQ(form->FactsWindow->Text(), Expected().Details());
    EXPECT_TRUE(Has(form->FactsWindow->Text(), "対称移動"));
    // Going back to the main window resets nothing.
    form->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(form->LblSeibun11->Text(), "0");
    EXPECT_EQ(form->LblSeibun12->Text(), "1");
    // Closing it and opening it again shows the facts as they are now.
    form->FactsWindow->close();
    Type("T5 2 決定");
    Click(form->BtnDetails);
    EXPECT_EQ(form->FactsWindow->Text(), Expected().Details());
}

// The details text at the window's zoom, as the other captions: when the
// window opens and while it is open, and back at 100 %.
TEST_F(FactsWindow, TheDetailsTextFollowsTheZoomOpenOrNot) {
    struct Case {
        int zoom;
        bool openAgain;  // closed and opened at this zoom, else zoomed while open
        int pixels;
    };
    const Case cases[] = {
        {100, true, 18}, {150, false, 27}, {200, false, 36}, {125, true, 23},
        {175, false, 32}, {100, false, 18}, {150, true, 27}, {100, true, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zoom << (c.openAgain ? " opened" : " while open"));
        if (c.openAgain && form->FactsWindow) form->FactsWindow->close();
        ASSERT_TRUE(form->SetZoom(c.zoom));
        if (c.openAgain) Click(form->BtnDetails);
        ASSERT_TRUE(form->FactsWindow->isVisible());
        EXPECT_EQ(QFontInfo(form->FactsWindow->View()->font()).pixelSize(), c.pixels);
    }
    // A page smaller than the layout shows 100 % at its fit, the text too.
    ASSERT_TRUE(form->SetFitZoom(78));
    EXPECT_EQ(QFontInfo(form->FactsWindow->View()->font()).pixelSize(), 14);
    ASSERT_TRUE(form->SetFitZoom(100));
    EXPECT_EQ(QFontInfo(form->FactsWindow->View()->font()).pixelSize(), 18);
}

// Where the details window goes for the main window's frame, the free area
// of the screen that holds it and the details window's framed size.
TEST(DetailsPlace, BesideWhereItFitsElseOverTheWindowAlwaysOnTheScreen) {
    const QSize details(532, 352);
    const QRect wide(0, 0, 1600, 860);         // 1600 x 900 less a panel
    const QRect projector(0, 0, 1024, 768);
    const QRect second(1600, 0, 1024, 738);    // a screen right of another
    struct Case {
        const char* what;
        QRect owner, available;
        QPoint want;
    };
    const Case cases[] = {
        {"right", {100, 50, 900, 700}, wide, {1000, 50}},
        {"right, ending on the area's edge", {0, 0, 1068, 700}, wide, {1068, 0}},
        {"right, raised to keep its bottom on the area", {100, 600, 900, 200}, wide, {1000, 508}},
        {"right, lowered onto the area", {100, -40, 900, 700}, wide, {1000, 0}},
        {"left", {700, 40, 900, 700}, wide, {168, 40}},
        {"left, starting on the area's edge", {532, 10, 1068, 700}, wide, {0, 10}},
        {"right of the owner partly off the area", {-200, 100, 1000, 700}, wide, {800, 100}},
        {"nowhere: one pixel too wide on both sides", {0, 0, 1069, 700}, wide, {0, 0}},
        {"nowhere: 150 % on 1600 pixels", {30, 0, 1540, 860}, wide, {30, 0}},
        {"nowhere: over the owner's part of the area", {-100, -20, 1700, 900}, wide, {0, 0}},
        {"nowhere: 100 % on a projector", {0, 0, 1024, 768}, projector, {0, 0}},
        {"nowhere: 150 % on a projector", {-8, -30, 1546, 1182}, projector, {0, 0}},
        {"on the second screen, right", {1610, 20, 400, 300}, second, {2010, 20}},
        {"on the second screen, left", {2200, 20, 400, 300}, second, {1668, 20}},
        {"on the second screen, over the owner", {1650, 100, 900, 600}, second, {1650, 100}},
        {"over the owner, raised to end on the area", {300, 500, 724, 268}, projector,
         {300, 416}},
        {"an owner off the area: its corner", {1300, 500, 300, 300}, projector, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = BesidePlace(c.owner, c.available, details);
        EXPECT_EQ(at, c.want);
        EXPECT_TRUE(c.available.contains(QRect(at, details)));
    }
    // Taller or wider than the area: its top left corner stays on it.
    EXPECT_EQ(BesidePlace({0, 0, 1024, 768}, {0, 0, 1024, 300}, details), QPoint(0, 0));
    EXPECT_EQ(BesidePlace({0, 0, 400, 300}, {0, 0, 500, 768}, details), QPoint(0, 0));
}

// ---- places, tab order, names ----------------------------------------------

// The new controls stand where the layout left room: the line and the
// button under the groups, the box under the figure boxes; none covers a
// control of the layout, and the window still needs no scroll bars.
TEST_F(FactsWindow, TheNewControlsStandInFreeRoomWithinTheWindow) {
    const QRect client(0, 0, 1024, 768);
    auto place = [&](QWidget* w) { return QRect(w->mapTo(form->Client(), QPoint(0, 0)), w->size()); };
    ASSERT_EQ(form->AddedControls.size(), 3u);
    for (QWidget* added : form->AddedControls) {
        SCOPED_TRACE(added->metaObject()->className());
        EXPECT_TRUE(client.contains(place(added)));
        EXPECT_TRUE(added->isVisible());
        for (QWidget* w : form->Client()->findChildren<QWidget*>()) {
            if (w == added || w->parentWidget() != form->Client() ||
                std::count(form->AddedControls.begin(), form->AddedControls.end(), w))
                continue;
            EXPECT_FALSE(place(w).intersects(place(added))) << w->metaObject()->className();
        }
    }
    EXPECT_GE(place(form->LblFacts).top(), 705);
    EXPECT_GE(place(form->BtnDetails).top(), 705);
    EXPECT_LE(place(form->BtnDetails).bottom(), 727);
    EXPECT_LE(place(form->LblFacts).bottom(), 727);
    QApplication::processEvents();
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
}

// Zoomed, the new controls grow with the layout, their edges scaled as the
// layout's are, and still cover nothing of it.
TEST_F(FactsWindow, AtAZoomTheNewControlsGrowWithTheLayoutAndStillCoverNothing) {
    ASSERT_TRUE(form->SetZoom(150));
    QApplication::processEvents();
    EXPECT_EQ(form->LblFacts->geometry(), QRect(38, 1062, 1312, 27));
    EXPECT_EQ(form->CBxInvariant->geometry(), QRect(696, 566, 152, 25));
    EXPECT_EQ(form->BtnDetails->geometry(), QRect(1356, 1061, 134, 30));
    EXPECT_EQ(QFontInfo(form->LblFacts->font()).pixelSize(), 21);
    for (QWidget* added : form->AddedControls)
        for (QWidget* w : form->Client()->findChildren<QWidget*>()) {
            if (w == added || w->parentWidget() != form->Client() ||
                std::count(form->AddedControls.begin(), form->AddedControls.end(), w))
                continue;
            EXPECT_FALSE(w->geometry().intersects(added->geometry()))
                << w->metaObject()->className() << " under " << added->metaObject()->className();
        }
    ASSERT_TRUE(form->SetZoom(100));
    EXPECT_EQ(form->LblFacts->geometry(), QRect(25, 708, 875, 18));
}

TEST_F(FactsWindow, TheNewControlsTellAssistiveTechnologyTheirWholeText) {
    EXPECT_EQ(AccessibleName(form->CBxInvariant), QStringLiteral("不変直線"));
    EXPECT_EQ(AccessibleName(form->BtnDetails), QStringLiteral("詳しく…"));
    EXPECT_EQ(AccessibleName(form->LblFacts).toStdString(), Line());
    EXPECT_FALSE(Line().empty());
}

// ---- the 不変直線 box ------------------------------------------------------

TEST_F(FactsWindow, TheInvariantLinesBoxStartsOffInTheLinesColour) {
    EXPECT_FALSE(form->CBxInvariant->Checked());
    EXPECT_EQ(form->CBxInvariant->FontColor(), clInvariantLine);
    EXPECT_TRUE(form->ShownInvariantLines().empty());
}

// The reflection in y = x: with the box on, y = x and y = -x run through
// both views in the lines' colour, each onto itself on the transformed
// view; off again, every pixel is as before.
TEST_F(FactsWindow, TheBoxDrawsTheReflectionsLinesOnBothViewsAndOffRestoresEveryPixel) {
    EnterReflection();
    const QImage before1 = form->PaintBox1->Image().copy(), before2 = form->PaintBox2->Image().copy();
    Click(form->CBxInvariant);
    ASSERT_TRUE(form->CBxInvariant->Checked());
    for (TPaintBox* box : {form->PaintBox1, form->PaintBox2}) {
        SCOPED_TRACE(box == form->PaintBox1 ? "source view" : "transformed view");
        // Corners of the view, away from the curve and the unit vectors.
        for (int x : {20, 60, 100, 330, 380, 410}) {
            EXPECT_EQ(At(box, x, x), clInvariantLine) << "y=-x at " << x;
            EXPECT_EQ(At(box, x, 420 - x), clInvariantLine) << "y=x at " << x;
        }
        EXPECT_NE(At(box, 60, 70), clInvariantLine);
    }
    Click(form->CBxInvariant);
    EXPECT_EQ(form->PaintBox1->Image(), before1);
    EXPECT_EQ(form->PaintBox2->Image(), before2);
}

// With the box off the window draws exactly the pass without lines, also
// for a matrix that has invariant lines.
TEST_F(FactsWindow, WithTheBoxOffTheViewsAreThePassWithoutLines) {
    Type("T5 2 決定 1 決定 1 決定 2 決定");
    Click(form->CBxBuhin3);
    ASSERT_FALSE(form->InvariantLines.empty());
    TPaintBox box1{nullptr}, box2{nullptr};
    for (TPaintBox* b : {&box1, &box2}) {
        b->SetBounds(0, 0, 420, 420);
        b->show();
    }
    const VarnokState& s = form->st;
        const board::Board& b = form->Board();
    ZahyoHeimen_Draw(box1, box2, s.ZahyoHaba);
    Kyokusen_Dsp(box1, box2, s.ZahyoHaba, {b.Seibun11, b.Seibun12, b.Seibun21, b.Seibun22},
                 s.Buhin, {false, false, true, true}, b.KeisuA, b.KeisuB, b.KeisuC, b.KeisuD);
    EXPECT_EQ(form->PaintBox1->Image(), box1.Image());
    EXPECT_EQ(form->PaintBox2->Image(), box2.Image());
}

// The lines follow the commits while the box is on: from the reflection's
// diagonals to the axes of (2, 0; 0, 3).
TEST_F(FactsWindow, WhileTheBoxIsOnEachCommitRedrawsTheLinesOfTheNewMatrix) {
    EnterReflection();
    Click(form->CBxInvariant);
    EXPECT_EQ(At(form->PaintBox1, 60, 60), clInvariantLine);
    Type("T5 2 決定 0 決定 0 決定 3 決定");
    for (TPaintBox* box : {form->PaintBox1, form->PaintBox2}) {
        EXPECT_NE(At(box, 60, 60), clInvariantLine);
        EXPECT_EQ(At(box, 60, 210), clInvariantLine) << "y=0";
        EXPECT_EQ(At(box, 210, 60), clInvariantLine) << "x=0";
    }
}

// Pictures of the views come from the same pass: with the box on they hold
// the lines in their colour, with it off they do not.
TEST_F(FactsWindow, PicturesOfTheViewsHoldTheLinesWhileTheBoxIsOn) {
    EnterReflection();
    const std::string orange = "stroke=\"#ff8000\"";
    for (bool transformedOnly : {false, true}) {
        SCOPED_TRACE(transformedOnly ? "transformed view alone" : "both views");
        EXPECT_FALSE(Has(form->PictureSvg(transformedOnly), orange));
        Click(form->CBxInvariant);
        EXPECT_TRUE(Has(form->PictureSvg(transformedOnly), orange));
        Click(form->CBxInvariant);
    }
}

// Closing the main window ends the program also while the details window is
// open: it belongs to the main window and keeps nothing running.
TEST(FactsDetailsWindow, ClosingTheMainWindowEndsTheLoopWhileTheDetailsAreOpen) {
    TApplication app;
    app.CreateForm(Varnok_Form);
    bool stuck = false;
    QTimer::singleShot(0, qApp, [] {
        QTest::mouseClick(Varnok_Form->BtnDetails, Qt::LeftButton);
        QTimer::singleShot(50, qApp, [] {
            EXPECT_TRUE(Varnok_Form->FactsWindow->isVisible());
            Varnok_Form->close();
        });
    });
    // A loop that would not end is ended here, and counts as a failure.
    QTimer::singleShot(5000, qApp, [&] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(stuck);
    app.DestroyForms();
    Varnok_Form = nullptr;
}

// Random clicks on the keypad, the targets, the figure boxes, 不変直線 and
// 詳しく…: after every commit the line and the details hold the facts of the
// committed texts, the lines drawn are the facts' own, and nothing is lost.
// A key typed is no value yet: what else redraws the facts meanwhile (a
// point put down, the points cleared) and a picture's description still
// speak of the committed matrix, not of the text being typed.
TEST_F(FactsWindow, WhileAnEntryIsTypedThePointsAndPicturesSpeakOfTheCommittedMatrix) {
    EnterReflection();
    const std::string reflection = Expected().SummaryLine();
    Type("T5 Cos 3");  // (Cos3, 1; 1, 0) on the labels, (0, 1; 1, 0) stored
    ASSERT_EQ(form->LblSeibun11->Text(), "Cos3");
    const TPoint at = PixelPoint(*form->PaintBox1, form->st.ZahyoHaba, 2, 1);
    const QPointF device(at.X, at.Y);
    form->Pointer->Press(form->PaintBox1, device);
    form->Pointer->Release(device, false);
    ASSERT_EQ(form->Board().Points.size(), 1u) << "the click put a point down";
    EXPECT_EQ(Line().substr(0, reflection.size()), reflection);
    EXPECT_TRUE(Has(Line(), "P(2, 1) → P′(1, 2)")) << Line();
    EXPECT_EQ(form->PictureDescription(true).toStdString(), "変換後の平面。行列 (0, 1; 1, 0)");
    Key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);  // 「点をすべて消す」
    ASSERT_TRUE(form->Board().Points.empty());
    EXPECT_EQ(Line(), reflection);
    Key(Qt::Key_Escape);  // CLR empties the label; the stored value stays
    EXPECT_EQ(form->PictureDescription(true).toStdString(), "変換後の平面。行列 (0, 1; 1, 0)");
}

TEST_F(FactsWindow, MonkeyClicksKeepTheFactsOfTheCommittedTexts) {
    F& f = *form;
    std::vector<QWidget*> controls = {f.Btn00, f.Btn01, f.Btn02, f.Btn03, f.Btn04, f.Btn05,
                                      f.Btn06, f.Btn07, f.Btn08, f.Btn09, f.BtnMinus, f.BtnSin,
                                      f.BtnCos, f.BtnRoot, f.BtnWaru, f.BtnCLR, f.BtnKettei,
                                      f.BtnKettei, f.BtnKettei, f.BtnDetails};
    for (const auto& t : f.Taisyo) controls.push_back(t.Button);
    TCheckBox* const boxes[] = {f.CBxBuhin3, f.CBxInvariant};
    std::mt19937 rng(20261220);
    std::uniform_int_distribution<std::size_t> pick(0, controls.size() + 1);
    for (int click = 0; click < 2000; ++click) {
        const std::size_t i = pick(rng);
        if (i >= controls.size()) {
            Click(boxes[i - controls.size()]);
            continue;
        }
        Click(controls[i]);
        if (controls[i] != f.BtnKettei) continue;
        const TransformFacts facts = Expected();
        ASSERT_EQ(Line(), facts.SummaryLine()) << "click " << click;
        ASSERT_EQ(f.FactsText, facts.Details()) << "click " << click;
        if (f.FactsWindow && f.FactsWindow->isVisible()) {
            ASSERT_EQ(f.FactsWindow->Text(), facts.Details()) << "click " << click;
        }
        ASSERT_EQ(f.InvariantLines.size(), facts.Lines.size()) << "click " << click;
        ASSERT_EQ(f.ShownInvariantLines().size(),
                  f.CBxInvariant->Checked() ? facts.Lines.size() : 0u)
            << "click " << click;
    }
}

}  // namespace
