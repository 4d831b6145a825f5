// The pointer on two bare views, without the window: the tips of the unit
// vectors' images dragged on the transformed view, points put down, dragged
// and dragged off on the source view, each change handed to a host that
// records it with its step; and the way back from a pixel to the plane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/pointer/view_pointer.h"
#include "app/toolkit/paintbox.h"
#include "entry/evaluate.h"
#include "plane/mapping.h"
#include "plane/repaint.h"
#include "tests/support/bits.h"
#include "tests/support/fake_board_host.h"

namespace {

using Step = BoardHost::Step;
using Texts4 = std::array<std::string, 4>;
using PointTexts = std::vector<std::array<std::string, 2>>;

lesson::Scene IdentityWithLine() {
    lesson::Scene s;
    s.curve = {"0", "0", "1", "0"};
    s.matrix = {"1", "0", "0", "1"};
    return s;
}

class BarePointer : public ::testing::Test {
protected:
    FakeBoardHost host{board::FromScene(IdentityWithLine())};
    TPaintBox source{nullptr}, transformed{nullptr};
    int haba = 20;
    ViewPointer* pointer = nullptr;

    BarePointer() {
        for (TPaintBox* b : {&source, &transformed}) {
            b->SetBounds(0, 0, 420, 420);
            b->show();
        }
        pointer = new ViewPointer(host, source, transformed, haba);
    }
    ~BarePointer() override { delete pointer; }

    // The device pixel of a plane point, as the views draw it.
    QPointF Px(double x, double y) const {
        const TPoint p = PixelPoint(source, haba, static_cast<float>(x), static_cast<float>(y));
        return {p.X, p.Y};
    }
    QPointF Tip(bool red) const {
        const UnitVectorTips tips = UnitVectorTipsOf(source, haba, host.Board().Matrix());
        const TPoint p = red ? tips.Red : tips.Blue;
        return {p.X, p.Y};
    }
    void Click(QPointF at) {
        pointer->Press(&source, at);
        pointer->Release(at, false);
    }
    PointTexts Shown() const {
        PointTexts out;
        for (const PlacedPoint& p : pointer->ShownPoints()) out.push_back({p.X, p.Y});
        return out;
    }
    // The matrix's texts, its display and its values agree.
    void ExpectMatrix(const Texts4& texts) const {
        const board::Board& b = host.Board();
        EXPECT_EQ(b.MatrixTexts(), texts);
        EXPECT_EQ(b.Mirrors, texts);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Bits(b.Value(board::kFirstMatrixTarget + i)), Bits(AtaiHyoka(texts[i])))
                << texts[i];
    }
};

// ---- the tips ----------------------------------------------------------------

TEST_F(BarePointer, ATipFollowsEachMoveThatChangesItsTextsAndTheReleaseIsOneCommit) {
    struct TipCase {
        const char* name;
        bool red;
        double x, y;  // where the drag ends
        Texts4 texts;
    };
    const TipCase cases[] = {
        {"red to the rotation by 30°", true, 0.87, 0.5, {"Cos30", "0", "Sin30", "1"}},
        {"blue to the rotation by 30°", false, -0.5, 0.87, {"1", "-Sin30", "0", "Cos30"}},
        {"red to a lattice point", true, 2, -1, {"2", "0", "-1", "1"}},
        {"blue far past the corner", false, 30, -30, {"1", "10", "0", "-10"}},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.name);
        host.Edit() = board::FromScene(IdentityWithLine());
        host.steps.clear();
        const QPointF tip = Tip(c.red);
        pointer->Press(&transformed, tip);
        EXPECT_TRUE(pointer->Dragging());
        // Taking the tip gives up any entry in progress: one change, no step.
        EXPECT_EQ(host.steps, (std::vector<Step>{Step::None}));
        // A pixel off the tip snaps back to it: nothing to show anew.
        pointer->Move(tip + QPointF(2, -1), false);
        EXPECT_EQ(host.steps.size(), 1u);
        pointer->Move(Px(1.5, 1.5), false);
        ExpectMatrix(c.red ? Texts4{"3／2", "0", "3／2", "1"} : Texts4{"1", "3／2", "0", "3／2"});
        pointer->Move(Px(c.x, c.y), false);
        ExpectMatrix(c.texts);
        EXPECT_EQ(host.steps, (std::vector<Step>{Step::None, Step::None, Step::None}))
            << "only moves that change the texts, none a step";
        pointer->Release(Px(c.x, c.y), false);
        EXPECT_EQ(host.steps, (std::vector<Step>{Step::None, Step::None, Step::None, Step::Commit}));
        EXPECT_FALSE(pointer->Dragging());
        ExpectMatrix(c.texts);
        ASSERT_TRUE(host.Board().Last);
        EXPECT_EQ(host.Board().Last->Labels, host.Board().Labels);
        EXPECT_EQ(host.Board().CurveTexts(), IdentityWithLine().curve);
        EXPECT_EQ(host.redraws, 0);
    }
}

TEST_F(BarePointer, ATipDraggedBackWhereItBeganMakesNoStep) {
    pointer->Press(&transformed, Tip(true));
    pointer->Move(Px(2, 1), false);
    ExpectMatrix({"2", "0", "1", "1"});
    pointer->Move(Px(1, 0), false);
    pointer->Release(Px(1, 0), false);
    ExpectMatrix({"1", "0", "0", "1"});
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::None, Step::None, Step::None}));
}

TEST_F(BarePointer, APressAwayFromTheTipsTakesNothingAndATipTakenGivesUpTheEntry) {
    pointer->Press(&transformed, Px(-3, -3));
    EXPECT_FALSE(pointer->Dragging());
    pointer->Move(Px(2, 2), false);
    pointer->Release(Px(2, 2), false);
    EXPECT_TRUE(host.steps.empty());
    ExpectMatrix({"1", "0", "0", "1"});
    // An entry in progress on the matrix.
    board::Board& b = host.Edit();
    b.SelectTarget(6);
    ASSERT_TRUE(b.PressKey("7"));
    ASSERT_EQ(b.Mirrors[1], "7");
    pointer->Press(&transformed, Tip(false));
    ASSERT_TRUE(pointer->Dragging());
    EXPECT_FALSE(host.Board().InpChu);
    ExpectMatrix({"1", "0", "0", "1"});
    // Shift snaps to quarters.
    pointer->Move(Px(0.26, 0.74), true);
    pointer->Release(Px(0.26, 0.74), true);
    ExpectMatrix({"1", "1／4", "0", "3／4"});
    EXPECT_EQ(host.steps.back(), Step::Commit);
}

// ---- the points ----------------------------------------------------------------

TEST_F(BarePointer, AClickPutsAPointDownAsOneCommitAndAFourthIsRefused) {
    Click(Px(1.1, 0.9));
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::Commit}));
    ASSERT_EQ(host.Board().Points.size(), 1u);
    const PlacedPoint& p = host.Board().Points[0];
    EXPECT_EQ(p.X, "1");
    EXPECT_EQ(p.Y, "1");
    EXPECT_EQ(Bits(p.x), Bits(1.0f));
    EXPECT_EQ(Bits(p.y), Bits(1.0f));
    Click(Px(-2, 0.5));
    Click(Px(3.4, -1.6));
    EXPECT_EQ(host.Board().PointTexts(), (PointTexts{{"1", "1"}, {"-2", "1／2"}, {"7／2", "-3／2"}}));
    EXPECT_EQ(host.steps.size(), 3u);
    Click(Px(-4, -4));
    EXPECT_EQ(host.steps.size(), 3u) << "a fourth point";
    EXPECT_EQ(host.Board().Points.size(), 3u);
    // A press that moves over the plane is no click.
    host.Edit().Points.pop_back();
    pointer->Press(&source, Px(-4, -4));
    pointer->Move(Px(-3, -4), false);
    pointer->Release(Px(-3, -4), false);
    EXPECT_EQ(host.steps.size(), 3u) << "a drag over the plane";
    EXPECT_EQ(host.Board().Points.size(), 2u);
}

TEST_F(BarePointer, APointDraggedOffTheViewIsLeftOutWhileOffAndRemovedAtTheRelease) {
    Click(Px(1, 1));
    Click(Px(-2, 1));
    host.steps.clear();
    pointer->Press(&source, Px(1, 1));
    pointer->Move(Px(2.4, -0.6), false);
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::None}));
    EXPECT_EQ(host.Board().PointTexts(), (PointTexts{{"5／2", "-1／2"}, {"-2", "1"}}));
    EXPECT_EQ(Shown(), host.Board().PointTexts());
    // Off the view: the board keeps it, the views leave it out.
    pointer->Move(QPointF(-40, 100), false);
    EXPECT_EQ(host.steps.size(), 1u);
    EXPECT_EQ(host.redraws, 1);
    EXPECT_EQ(host.Board().Points.size(), 2u);
    EXPECT_EQ(Shown(), (PointTexts{{"-2", "1"}}));
    pointer->Move(QPointF(-50, 90), false);
    EXPECT_EQ(host.redraws, 1) << "still off: nothing shown anew";
    // Back in, and off again.
    pointer->Move(Px(2.4, -0.6), false);
    EXPECT_EQ(host.redraws, 2);
    EXPECT_EQ(Shown(), host.Board().PointTexts());
    pointer->Move(QPointF(100, 500), false);
    EXPECT_EQ(Shown(), (PointTexts{{"-2", "1"}}));
    pointer->Release(QPointF(100, 500), false);
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::None, Step::Commit}));
    EXPECT_EQ(host.Board().PointTexts(), (PointTexts{{"-2", "1"}}));
    EXPECT_EQ(Shown(), host.Board().PointTexts());
}

TEST_F(BarePointer, APointPutBackWhereItWasMakesNoStep) {
    Click(Px(1, 1));
    const board::Board placed = host.Board();
    host.steps.clear();
    // Pressed and let go in place.
    Click(Px(1, 1));
    EXPECT_TRUE(host.steps.empty());
    // Dragged away and back.
    pointer->Press(&source, Px(1, 1));
    pointer->Move(Px(3, 2), false);
    pointer->Move(Px(1, 1), false);
    pointer->Release(Px(1, 1), false);
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::None, Step::None}));
    EXPECT_TRUE(host.Board() == placed);
    // 「点をすべて消す」 is one step, and none without points.
    pointer->ClearPoints();
    EXPECT_EQ(host.steps.back(), Step::Commit);
    EXPECT_FALSE(pointer->HasPoints());
    const std::size_t n = host.steps.size();
    pointer->ClearPoints();
    EXPECT_EQ(host.steps.size(), n);
}

// ---- from a pixel to the plane ----------------------------------------------------

TEST(PixelToPlane, ThePlanePointUndoesTheMappingBeforeItsRoundingAndStopsAtTheEdges) {
    TPaintBox box(nullptr);
    box.SetBounds(0, 0, 420, 300);  // not square: x and y have scales of their own
    box.show();
    ASSERT_EQ(box.Width(), 420);
    ASSERT_EQ(box.Height(), 300);
    const int haba = 20;
    struct Row {
        float x, y;
    };
    // Fractions of a pixel apart from their rounded pixels.
    const Row rows[] = {{0, 0}, {1, 0}, {0, 1}, {-2.5f, 3.25f}, {0.37f, -4.21f}, {9.99f, -9.97f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.y));
        TZahyoR P, D;
        ZahyoR(r.x, r.y, P);
        ZahyotoDot(box, haba, P, D);
        const PlanePoint p = PlaneAtPixel(box, haba, D.X, D.Y);
        EXPECT_NEAR(p.x, r.x, 1e-4);
        EXPECT_NEAR(p.y, r.y, 1e-4);
    }
    // A pointer past an edge holds its point at ±ZahyoHaba／2.
    struct Edge {
        double px, py;
        double x, y;
    };
    const Edge edges[] = {
        {-50, 150, -10, 0},   {1000, 150, 10, 0},  {210, -7, 0, 10},
        {210, 900, 0, -10},   {-1, -1, -10, 10},   {421, 301, 10, -10},
        {0, 300, -10, -10},   {420, 0, 10, 10},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::to_string(e.px) + ", " + std::to_string(e.py));
        const PlanePoint p = PlaneAtPixel(box, haba, e.px, e.py);
        EXPECT_EQ(p.x, e.x);
        EXPECT_EQ(p.y, e.y);
    }
}

}  // namespace
