// The views taken in hand on the real window: the unit vectors' tips dragged
// on the transformed view, and points put down and dragged on the source
// view, with the mouse events a person's pointer sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "app/chain/chain_controller.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"
#include "app/pointer/view_pointer.h"
#include "app/actions/window_actions.h"
#include "plane/mapping.h"
#include "plane/placed_points.h"
#include "tests/support/form_fixture.h"
#include "tests/support/no_dialogs.h"
#include "tests/support/window_seen.h"

namespace {

class Pointer : public FormFixture {
protected:
    // The layout pixel of a plane point on either view.
    QPointF At(double x, double y) const {
        const TPoint p = PixelPoint(*form->PaintBox1, form->st.ZahyoHaba, static_cast<float>(x),
                                    static_cast<float>(y));
        const double ratio = form->PaintBox1->devicePixelRatioF();
        return {p.X / ratio, p.Y / ratio};
    }
    static void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers mods = {}) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(w, &e);
    }
    // Button down at `from`, moves in `steps` even steps, button up at `to`.
    void Drag(QWidget* view, QPointF from, QPointF to, int steps = 8,
              Qt::KeyboardModifiers mods = {}) {
        Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, mods);
        for (int i = 1; i <= steps; ++i)
            Send(view, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton, mods);
        Send(view, QEvent::MouseButtonRelease, to, Qt::NoButton, mods);
    }
    void Tap(QWidget* view, QPointF at) {
        Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    std::array<std::string, 4> Matrix() const { return form->MatrixTexts(); }
    std::array<std::string, 4> Mirrors() const {
        return {form->LblHyoji11->Text(), form->LblHyoji12->Text(), form->LblHyoji21->Text(),
                form->LblHyoji22->Text()};
    }
    void UndoKey() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
    // The pointer moving over the transformed view with no button down, and
    // leaving it.
    void Hover(QPointF at) { Send(form->PaintBox2, QEvent::MouseMove, at, Qt::NoButton); }
    void Leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(form->PaintBox2, &e);
    }
    // The transformed view as the screen shows it, with whatever is drawn
    // over its pixels.
    QImage OnScreen() const {
        return form->PaintBox2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

using Texts = std::array<std::string, 4>;

TEST_F(Pointer, DraggedTipsGiveTheRotationExactlyAsTypedInOneStepEach) {
    const WindowSeen start = SeeWindow(*form);
    Drag(form->PaintBox2, At(1, 0), At(0.87, 0.5));
    EXPECT_EQ(Matrix(), (Texts{"Cos30", "0", "Sin30", "1"}));
    Drag(form->PaintBox2, At(0, 1), At(-0.5, 0.87));
    EXPECT_EQ(Matrix(), (Texts{"Cos30", "-Sin30", "Sin30", "Cos30"}));
    EXPECT_EQ(Mirrors(), Matrix());
    EXPECT_EQ(Highlighted(), 1) << "the target does not move";
    const WindowSeen dragged = SeeWindow(*form);

    // Two steps back is the start, exactly.
    UndoKey();
    EXPECT_EQ(Matrix(), (Texts{"Cos30", "0", "Sin30", "1"}));
    UndoKey();
    EXPECT_EQ(SeeWindow(*form), start);
    EXPECT_FALSE(form->CanUndo());

    // The same matrix typed on the keypad: the same labels, values, facts
    // and pixels; only the target moved on with the typing.
    Type("T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定 T1");
    WindowSeen typed = SeeWindow(*form);
    EXPECT_EQ(typed, dragged);
}

TEST_F(Pointer, TheMatrixFollowsEveryMoveAndOnlyTheReleaseIsAStep) {
    Send(form->PaintBox2, QEvent::MouseButtonPress, At(1, 0), Qt::LeftButton);
    const QImage before = form->PaintBox2->Image().copy();
    Send(form->PaintBox2, QEvent::MouseMove, At(2, 1), Qt::LeftButton);
    EXPECT_EQ(Matrix(), (Texts{"2", "0", "1", "1"}));
    EXPECT_EQ(Mirrors(), Matrix());
    EXPECT_EQ(form->Board().Seibun11, 2.0f);
    EXPECT_EQ(form->Board().Seibun21, 1.0f);
    EXPECT_NE(form->PaintBox2->Image(), before) << "the transformed view follows";
    EXPECT_FALSE(form->CanUndo()) << "no step while the button is held";
    // Back where it started: the release changes nothing and makes no step.
    Send(form->PaintBox2, QEvent::MouseMove, At(1, 0), Qt::LeftButton);
    Send(form->PaintBox2, QEvent::MouseButtonRelease, At(1, 0), Qt::NoButton);
    EXPECT_EQ(Matrix(), (Texts{"1", "0", "0", "1"}));
    EXPECT_EQ(form->PaintBox2->Image(), before);
    EXPECT_FALSE(form->CanUndo());
}

TEST_F(Pointer, WhileDraggingTheFactsAndInvariantLinesAreThoseOfTheDraggedMatrix) {
    Click(form->CBxInvariant);
    Send(form->PaintBox2, QEvent::MouseButtonPress, At(1, 0), Qt::LeftButton);
    Send(form->PaintBox2, QEvent::MouseMove, At(2, 1), Qt::LeftButton);
    const QImage left = form->PaintBox1->Image().copy(), right = form->PaintBox2->Image().copy();
    const std::string facts = form->FactsText;
    Send(form->PaintBox2, QEvent::MouseButtonRelease, At(2, 1), Qt::NoButton);
    form->Undo();
    ASSERT_EQ(Matrix(), (Texts{"1", "0", "0", "1"}));
    Type("T5 2 決定 0 決定 1 決定 1 決定");
    EXPECT_EQ(form->FactsText, facts);
    EXPECT_EQ(form->PaintBox1->Image(), left) << "the lines across the source view";
    EXPECT_EQ(form->PaintBox2->Image(), right);
}

TEST_F(Pointer, ShiftSnapsToQuartersAndFarOutsideStaysAtTheViewsEdge) {
    Drag(form->PaintBox2, At(0, 1), At(0.26, 0.74), 4, Qt::ShiftModifier);
    EXPECT_EQ(Matrix(), (Texts{"1", "1／4", "0", "3／4"}));
    // Dragged past the view's corner: the tip stops at the edge, ±10.
    Drag(form->PaintBox2, At(1, 0), QPointF(-300, 900));
    EXPECT_EQ(Matrix(), (Texts{"-10", "1／4", "-10", "3／4"}));
}

TEST_F(Pointer, TheTipIsTakenWithinItsRadiusScaledWithTheZoom) {
    const struct {
        int zoom;
        double offset;  // layout pixels at 100 %, right of the red tip
        bool taken;
    } cases[] = {{100, 7, true}, {100, 9.5, false}, {200, 7, true}, {200, 9.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << "% at " << c.offset);
        ASSERT_TRUE(form->SetZoom(c.zoom));
        const double z = c.zoom / 100.0;
        const QPointF tip = At(1, 0);
        Drag(form->PaintBox2, tip + QPointF(c.offset * z, 0), At(2, 2));
        EXPECT_EQ(Matrix()[0] == "2", c.taken) << Matrix()[0];
        form->Undo();
        EXPECT_EQ(Matrix()[0], "1");
    }
}

TEST_F(Pointer, ADragDropsAnEntryInProgress) {
    Type("T2 7 ／");
    ASSERT_TRUE(form->Board().InpChu);
    Drag(form->PaintBox2, At(1, 0), At(0, -1));
    EXPECT_FALSE(form->Board().InpChu);
    EXPECT_EQ(form->LblKeisuB->Text(), "1") << "the committed value shows again";
    EXPECT_EQ(form->Board().KeisuB, 1.0f);
    EXPECT_EQ(Matrix(), (Texts{"0", "0", "-1", "1"}));
    EXPECT_EQ(Highlighted(), 2);
    // The next key starts a fresh entry of that target.
    Type("3 決定");
    EXPECT_EQ(form->LblKeisuB->Text(), "3");
}

TEST_F(Pointer, AClickPutsPointsDownAndTheFactsGiveTheirExactImages) {
    Type("T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    Tap(form->PaintBox1, At(2.1, 0.9));
    ASSERT_EQ(form->Pointer->Points().size(), 1u);
    EXPECT_EQ(form->Pointer->Points()[0].X, "2");
    EXPECT_EQ(form->Pointer->Points()[0].Y, "1");
    EXPECT_NE(form->FactsText.find("P(2, 1) → P′("), std::string::npos) << form->FactsText;
    Tap(form->PaintBox1, At(-0.6, 0.1));
    Tap(form->PaintBox1, At(2, 1));  // P is there already; the press takes it instead
    Tap(form->PaintBox1, At(3, -3));
    Tap(form->PaintBox1, At(4, 4));  // a fourth is refused
    ASSERT_EQ(form->Board().PointTexts(),
              (std::vector<std::array<std::string, 2>>{{"2", "1"}, {"-1／2", "0"}, {"3", "-3"}}));
    EXPECT_NE(form->FactsText.find("Q(-1／2, 0) → Q′(-√3／4, -1／4)"), std::string::npos)
        << form->FactsText;
    EXPECT_NE(form->LblFacts->Text().find("P(2, 1)"), std::string::npos);
    // A press that moves is no click.
    form->Pointer->ClearPoints();
    Drag(form->PaintBox1, At(1, 1), At(3, 1));
    EXPECT_TRUE(form->Pointer->Points().empty());
}

TEST_F(Pointer, PointsAreDrawnInTheirColourOnBothViews) {
    const QImage left = form->PaintBox1->Image().copy(), right = form->PaintBox2->Image().copy();
    auto violet = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == 0x8000C0) ++n;
        return n;
    };
    ASSERT_EQ(violet(left) + violet(right), 0) << "the colour is no one else's";
    Type("T5 0 決定 - 1 決定 1 決定 0 決定");  // the quarter turn
    Tap(form->PaintBox1, At(2, 1));
    const QImage l = form->PaintBox1->Image(), r = form->PaintBox2->Image();
    const QPointF p = At(2, 1), q = At(-1, 2);  // P and P′
    EXPECT_EQ(l.pixel(p.toPoint()) & 0xFFFFFF, 0x8000C0u);
    EXPECT_EQ(r.pixel(q.toPoint()) & 0xFFFFFF, 0x8000C0u);
    // A dot, a name, and on the transformed view a prime: more strokes there.
    EXPECT_GT(violet(l), 40);
    EXPECT_GT(violet(r), violet(l));
}

TEST_F(Pointer, APointIsDraggedAndRemovedOffTheViewAndUndoKeepsEveryStep) {
    Tap(form->PaintBox1, At(1, 1));
    Tap(form->PaintBox1, At(-2, 1));
    const WindowSeen two = SeeWindow(*form);
    Drag(form->PaintBox1, At(1, 1), At(2.4, -0.6));
    EXPECT_EQ(form->Board().PointTexts(),
              (std::vector<std::array<std::string, 2>>{{"5／2", "-1／2"}, {"-2", "1"}}));
    const WindowSeen moved = SeeWindow(*form);
    // Dragged out of the view, Q goes; P keeps its name.
    Drag(form->PaintBox1, At(-2, 1), QPointF(-40, 100));
    EXPECT_EQ(form->Board().PointTexts(),
              (std::vector<std::array<std::string, 2>>{{"5／2", "-1／2"}}));
    // 「点をすべて消す」 from the actions table.
    const WindowAction* clear = nullptr;
    for (const WindowAction& a : WindowActions())
        if (std::string(a.Id) == "clear-points") clear = &a;
    ASSERT_NE(clear, nullptr);
    form->Actions->Trigger(*clear);
    EXPECT_FALSE(form->Pointer->HasPoints());
    UndoKey();
    EXPECT_EQ(form->Board().PointTexts().size(), 1u);
    UndoKey();
    EXPECT_EQ(SeeWindow(*form), moved);
    UndoKey();
    EXPECT_EQ(SeeWindow(*form), two);
}

TEST_F(Pointer, ALessonKeepsTheDraggedMatrixAndThePoints) {
    QTemporaryDir dir;
    const QString file = dir.filePath("points.ichiji");
    QStringList messages;
    SetMessageReporterForTesting([&messages](const QString& m) { messages << m; });
    SetFileDialogForTesting([&file](bool) { return file; });
    Drag(form->PaintBox2, At(1, 0), At(0.71, 0.7));
    Tap(form->PaintBox1, At(2, 1));
    Tap(form->PaintBox1, At(-1.5, 0.5));
    const WindowSeen saved = SeeWindow(*form);
    form->SaveLessonDialog();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string text = f.readAll().toStdString();
    EXPECT_NE(text.find("\"points\""), std::string::npos) << text;
    EXPECT_NE(text.find("Cos45"), std::string::npos) << text;

    // A fresh window opens it as the same state, points and facts too.
    TearDown();
    SetUp();
    ASSERT_TRUE(form->OpenLessonFile(file));
    EXPECT_EQ(SeeWindow(*form), saved);
    EXPECT_EQ(form->Board().PointTexts(),
              (std::vector<std::array<std::string, 2>>{{"2", "1"}, {"-3／2", "1／2"}}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ForbidDialogs();
}

TEST_F(Pointer, InAChainTheStepsOwnTipsAreTakenAndPointsGoByTheStepBeingEntered) {
    Type("T5 0 決定 - 1 決定 1 決定 0 決定");  // the quarter turn
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    Type("T5 2 決定 0 決定 0 決定 1 決定");  // then a stretch along x
    ASSERT_TRUE(form->ChainPart->InUse());
    // The product (0, -2; 1, 0) has its red arrow's tip at (0, 1), where the
    // step's blue tip is too, and its blue one at (-2, 0), which is no tip
    // of the step: a press there takes nothing and changes nothing.
    const WindowSeen before = SeeWindow(*form);
    Drag(form->PaintBox2, At(-2, 0), At(3, 3));
    EXPECT_EQ(SeeWindow(*form), before);
    EXPECT_FALSE(form->Pointer->HandlesShown());
    // The step's own red tip, (2, 0), takes the step's first column.
    Drag(form->PaintBox2, At(2, 0), At(3, 3));
    EXPECT_EQ(Matrix(), (Texts{"3", "0", "3", "1"}));
    UndoKey();
    EXPECT_EQ(SeeWindow(*form), before) << "one step back is the step before the drag";
    // P put down where the source view shows (1, 1) goes where the stretch
    // takes that place: (2, 1).
    Tap(form->PaintBox1, At(1, 1));
    EXPECT_NE(form->FactsText.find("P(1, 1) → P′(2, 1)"), std::string::npos) << form->FactsText;
    const QPointF image = At(2, 1);
    EXPECT_EQ(form->PaintBox2->Image().pixel(image.toPoint()) & 0xFFFFFF, 0x8000C0u);
}

TEST_F(Pointer, WithoutAChainThePointerDrawsNothingOverTheView) {
    const QImage view = form->PaintBox2->Image().copy();
    Hover(At(1, 0));
    EXPECT_FALSE(form->Pointer->HandlesShown());
    EXPECT_EQ(OnScreen(), view);
    Send(form->PaintBox2, QEvent::MouseButtonPress, At(1, 0), Qt::LeftButton);
    Send(form->PaintBox2, QEvent::MouseMove, At(2, 1), Qt::LeftButton);
    EXPECT_FALSE(form->Pointer->HandlesShown());
    EXPECT_EQ(OnScreen(), form->PaintBox2->Image());
    Send(form->PaintBox2, QEvent::MouseButtonRelease, At(2, 1), Qt::NoButton);
    EXPECT_EQ(Matrix(), (Texts{"2", "0", "1", "1"}));
    EXPECT_EQ(OnScreen(), form->PaintBox2->Image());
}

// A chain in use: A the rotation by 30°, every figure placed so that a wrong
// matrix shows everywhere, and B being entered, the identity at first.
class ChainStep : public Pointer {
protected:
    void SetUp() override {
        Pointer::SetUp();
        PlaceFigures();
        Type("T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        ASSERT_TRUE(form->ChainPart->InUse());
        ASSERT_EQ(Matrix(), (Texts{"1", "0", "0", "1"}));
    }
    void PlaceFigures() {
        for (TCheckBox* b : {form->CBxBuhin1, form->CBxBuhin2, form->CBxBuhin3}) Click(b);
    }
    // What the screen shows over the view's own pixels: only the rings
    // around B's columns (plane points) and the dashed lines to them, in
    // red and blue, the rings of the hit radius at the view's device scale
    // (the zoom times the screen's ratio). Both images in device pixels.
    void ExpectHandles(const QImage& screen, const QImage& view, QPointF red, QPointF blue) {
        ASSERT_EQ(screen.size(), view.size());
        const double scale = form->PaintBox2->DeviceScale();
        const double radius = ViewPointer::kHitRadius * scale, reach = radius + 2 * scale + 1;
        auto device = [this](QPointF p) {
            const TPoint d = PixelPoint(*form->PaintBox1, form->st.ZahyoHaba,
                                        static_cast<float>(p.x()), static_cast<float>(p.y()));
            return QPointF(d.X, d.Y);
        };
        const QPointF origin = device({0, 0});
        const struct {
            QPointF tip;
            QRgb colour;
        } handles[] = {{device(red), 0xFF0000}, {device(blue), 0x0000FF}};
        auto toSegment = [&origin](QPointF p, QPointF tip) {
            const QPointF d = tip - origin;
            const double t = std::clamp(QPointF::dotProduct(p - origin, d) /
                                            QPointF::dotProduct(d, d), 0.0, 1.0);
            const QPointF q = origin + d * t;
            return std::hypot(p.x() - q.x(), p.y() - q.y());
        };
        int stray = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const QRgb s = screen.pixel(x, y) & 0xFFFFFF;
                if (s == (view.pixel(x, y) & 0xFFFFFF)) continue;
                bool near = false;
                for (const auto& h : handles)
                    near = near || (s == h.colour && toSegment(QPointF(x, y), h.tip) <= reach);
                if (!near) ++stray;
            }
        EXPECT_EQ(stray, 0) << "pixels drawn over the view that belong to no handle";
        for (const auto& h : handles) {
            // The ring passes through its four extreme points.
            for (const QPointF offset : {QPointF(radius, 0), QPointF(-radius, 0),
                                         QPointF(0, radius), QPointF(0, -radius)}) {
                const QPoint p = (h.tip + offset).toPoint();
                EXPECT_EQ(screen.pixel(p) & 0xFFFFFF, h.colour)
                    << "ring around (" << h.tip.x() << ", " << h.tip.y() << ") at " << p.x()
                    << ", " << p.y();
            }
        }
    }
};

TEST_F(ChainStep, DraggingBsTipsGivesTheSnappedTextsAndTheViewsOfTheChainTypedSo) {
    const struct {
        const char* what;
        QPointF from, to;  // plane points
        Qt::KeyboardModifiers mods;
        Texts texts;
        const char* typed;  // the same B on the keypad, the target put back
    } cases[] = {
        {"red onto (0, 1)", {1, 0}, {0.04, 1.03}, {}, {"0", "0", "1", "1"},
         "T5 0 決定 T7 1 決定 T5"},
        {"red to 30°", {1, 0}, {0.87, 0.5}, {}, {"Cos30", "0", "Sin30", "1"},
         "T5 Cos 3 0 決定 T7 Sin 3 0 決定 T5"},
        {"red to 120° on radius 2", {1, 0}, {-1.02, 1.72}, {}, {"2Cos120", "0", "2Sin120", "1"},
         "T5 2 Cos 1 2 0 決定 T7 2 Sin 1 2 0 決定 T5"},
        {"red in quarters", {1, 0}, {-0.26, 0.74}, Qt::ShiftModifier, {"-1／4", "0", "3／4", "1"},
         "T5 - 1 ／ 4 決定 T7 3 ／ 4 決定 T5"},
        {"blue to 120°", {0, 1}, {-0.5, 0.87}, {}, {"1", "-Sin30", "0", "Cos30"},
         "T6 - Sin 3 0 決定 T8 Cos 3 0 決定 T5"},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        const WindowSeen before = SeeWindow(*form);
        const QPointF from = At(c.from.x(), c.from.y()), to = At(c.to.x(), c.to.y());
        Send(form->PaintBox2, QEvent::MouseButtonPress, from, Qt::LeftButton, c.mods);
        EXPECT_TRUE(form->Pointer->HandlesShown()) << "from the press on";
        for (int i = 1; i <= 8; ++i) {
            Send(form->PaintBox2, QEvent::MouseMove, from + (to - from) * i / 8, Qt::LeftButton,
                 c.mods);
            EXPECT_EQ(form->PaintBox1->Image(), before.left) << "the source view stays, move " << i;
            EXPECT_EQ(Mirrors(), Matrix()) << "move " << i;
        }
        EXPECT_EQ(Matrix(), c.texts) << "the texts follow the moves, before the release";
        Send(form->PaintBox2, QEvent::MouseButtonRelease, to, Qt::NoButton, c.mods);
        EXPECT_FALSE(form->Pointer->HandlesShown());
        EXPECT_EQ(Matrix(), c.texts);
        EXPECT_EQ(Highlighted(), 5) << "the target does not move";
        EXPECT_NE(form->PaintBox2->Image(), before.right) << "the product follows";
        const WindowSeen dragged = SeeWindow(*form);

        // One step back is B as it was.
        UndoKey();
        EXPECT_EQ(SeeWindow(*form), before);
        // The same B typed: the same labels, facts and both views.
        Type(c.typed);
        EXPECT_EQ(SeeWindow(*form), dragged);
    }
}

TEST_F(ChainStep, ADragOfBDropsAnEntryInProgressOfB) {
    Type("T6 7 ／");
    ASSERT_TRUE(form->Board().InpChu);
    Drag(form->PaintBox2, At(1, 0), At(0, -1));
    EXPECT_FALSE(form->Board().InpChu);
    // B's committed entries, not A's: 12 shows its «0» again.
    EXPECT_EQ(Matrix(), (Texts{"0", "0", "-1", "1"}));
    EXPECT_EQ(Mirrors(), Matrix());
    EXPECT_EQ(Highlighted(), 6);
    Type("3 決定");
    EXPECT_EQ(Matrix(), (Texts{"0", "3", "-1", "1"}));
}

TEST_F(ChainStep, BDraggedToTheRotationBy30DrawsTheRotationBy60TypedAlone) {
    Drag(form->PaintBox2, At(1, 0), At(0.87, 0.5));
    Drag(form->PaintBox2, At(0, 1), At(-0.5, 0.87));
    ASSERT_EQ(Matrix(), (Texts{"Cos30", "-Sin30", "Sin30", "Cos30"}));
    for (const char* fact : {"B　(√3／2, -1／2; 1／2, √3／2)", "BA　(1／2, -√3／2; √3／2, 1／2)",
                             "原点のまわりの 60° 回転"})
        EXPECT_NE(form->FactsText.find(fact), std::string::npos) << form->FactsText;
    const QImage product = form->PaintBox2->Image().copy();
    TearDown();
    Pointer::SetUp();
    PlaceFigures();
    Type("T5 Cos 6 0 決定 - Sin 6 0 決定 Sin 6 0 決定 Cos 6 0 決定");
    EXPECT_EQ(form->PaintBox2->Image(), product);
}

TEST_F(ChainStep, TheHandlesShowOnlyWhileThePointerIsAtThemAndNeverInTheViewsPixels) {
    const QImage view = form->PaintBox2->Image().copy();
    EXPECT_FALSE(form->Pointer->HandlesShown());
    EXPECT_EQ(OnScreen(), view) << "nothing over the view before the pointer comes";

    Hover(At(3, -3));
    ASSERT_TRUE(form->Pointer->HandlesShown());
    EXPECT_EQ(form->PaintBox2->Image(), view) << "the view's own pixels stay as they were";
    ExpectHandles(OnScreen(), view, {1, 0}, {0, 1});
    Leave();
    EXPECT_FALSE(form->Pointer->HandlesShown());
    EXPECT_EQ(OnScreen(), view);

    // During a drag the rings go with B's column; the release takes them
    // away when the pointer does not hover.
    Send(form->PaintBox2, QEvent::MouseButtonPress, At(1, 0), Qt::LeftButton);
    Send(form->PaintBox2, QEvent::MouseMove, At(2, 1), Qt::LeftButton);
    ASSERT_TRUE(form->Pointer->HandlesShown());
    ExpectHandles(OnScreen(), form->PaintBox2->Image(), {2, 1}, {0, 1});
    Send(form->PaintBox2, QEvent::MouseButtonRelease, At(2, 1), Qt::NoButton);
    EXPECT_FALSE(form->Pointer->HandlesShown());
    EXPECT_EQ(OnScreen(), form->PaintBox2->Image());

    // A drag given up half way, by undo with the button still down, leaves
    // no ring behind.
    Send(form->PaintBox2, QEvent::MouseButtonPress, At(2, 1), Qt::LeftButton);
    Send(form->PaintBox2, QEvent::MouseMove, At(3, 1), Qt::LeftButton);
    ASSERT_TRUE(form->Pointer->HandlesShown());
    form->Undo();
    EXPECT_FALSE(form->Pointer->HandlesShown());
    EXPECT_EQ(OnScreen(), form->PaintBox2->Image());
    Send(form->PaintBox2, QEvent::MouseButtonRelease, At(3, 1), Qt::NoButton);
    EXPECT_EQ(Matrix(), (Texts{"1", "0", "0", "1"})) << "the release after undo commits nothing";

    // They grow with the zoom, as the radius that takes them.
    ASSERT_TRUE(form->SetZoom(200));
    Hover(At(3, -3));
    ExpectHandles(OnScreen(), form->PaintBox2->Image(), {1, 0}, {0, 1});

    // The chain stopped under the pointer: nothing over the view any more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K,
                    Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(form->ChainPart->InUse());
    EXPECT_FALSE(form->Pointer->HandlesShown());
    EXPECT_EQ(OnScreen(), form->PaintBox2->Image());
}

}  // namespace
