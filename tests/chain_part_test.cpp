// The chain's part without the window: 「この変換のあとに続ける」 and
// 「続けるのをやめる」 as one step each, the captions over the views naming
// the steps, and the handles of the step being entered shown only while the
// pointer is at them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "app/chain/chain_controller.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/label.h"
#include "app/toolkit/paintbox.h"
#include "plane/mapping.h"
#include "tests/support/bits.h"
#include "tests/support/fake_board_host.h"

namespace {

using Step = BoardHost::Step;
using Texts4 = std::array<std::string, 4>;

lesson::Scene Doubling() {
    lesson::Scene s;
    s.curve = {"0", "0", "1", "0"};
    s.matrix = {"2", "0", "0", "1"};
    return s;
}

class BareChain : public ::testing::Test {
protected:
    FakeBoardHost host{board::FromScene(Doubling())};
    QWidget parent;
    std::vector<QWidget*> added;
    ChainController chain{host, parent, added};
    TPaintBox source{nullptr}, transformed{nullptr};
    int haba = 20;
    ViewPointer* pointer = nullptr;

    BareChain() {
        // The window shows the captions anew whenever the chain changed.
        host.OnApply = [this](const board::Board& before) {
            if (board::Diff(before, host.Board()) & board::kChain) chain.ShowCaptions();
        };
        for (TPaintBox* b : {&source, &transformed}) {
            b->SetBounds(0, 0, 420, 420);
            b->show();
        }
        pointer = new ViewPointer(host, source, transformed, haba);
    }
    ~BareChain() override { delete pointer; }

    QPointF Px(double x, double y) const {
        const TPoint p = PixelPoint(source, haba, static_cast<float>(x), static_cast<float>(y));
        return {p.X, p.Y};
    }
    std::string SourceCaption() const {
        return chain.SourceCaption() ? chain.SourceCaption()->Text() : "";
    }
    std::string TransformedCaption() const {
        return chain.TransformedCaption() ? chain.TransformedCaption()->Text() : "";
    }
    // The pointer over the transformed view with no button down, and leaving it.
    void Hover(QPointF at) {
        QMouseEvent e(QEvent::MouseMove, at, transformed.mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&transformed, &e);
    }
    void Leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&transformed, &e);
    }
};

TEST_F(BareChain, ContinueAndStopAreOneStepEachAndTheCaptionsNameTheSteps) {
    EXPECT_FALSE(chain.InUse());
    EXPECT_FALSE(chain.SourceMatrix());
    chain.Stop();
    EXPECT_TRUE(host.steps.empty()) << "nothing to stop";
    EXPECT_EQ(chain.SourceCaption(), nullptr) << "no captions before the chain is used";

    chain.Continue();
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::Commit}));
    ASSERT_TRUE(chain.InUse());
    EXPECT_EQ(chain.Chain().Earlier()[0].Texts, Doubling().matrix);
    EXPECT_EQ(host.Board().MatrixTexts(), (Texts4{"1", "0", "0", "1"}));
    EXPECT_EQ(SourceCaption(), "変換元：A で移したあと");
    EXPECT_EQ(TransformedCaption(), "変換後：BA で移したあと（B を入力）");
    EXPECT_FALSE(chain.SourceCaption()->isHidden());
    EXPECT_EQ(added.size(), 2u);

    // B, the quarter turn: the source view shows A's plane, BA = (0 -1; 2 0).
    host.Edit().SetMatrixTexts({"0", "-1", "1", "0"});
    chain.Continue();
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::Commit, Step::Commit}));
    EXPECT_EQ(SourceCaption(), "変換元：BA で移したあと");
    EXPECT_EQ(TransformedCaption(), "変換後：CBA で移したあと（C を入力）");
    const std::optional<Gyoretsu> m = chain.SourceMatrix();
    ASSERT_TRUE(m);
    EXPECT_EQ(Bits(m->Seibun11), Bits(0.0f));
    EXPECT_EQ(Bits(m->Seibun12), Bits(-1.0f));
    EXPECT_EQ(Bits(m->Seibun21), Bits(2.0f));
    EXPECT_EQ(Bits(m->Seibun22), Bits(0.0f));
    EXPECT_FALSE(chain.CanContinue());
    chain.Continue();
    EXPECT_EQ(host.steps.size(), 2u) << "three steps in all";
    EXPECT_EQ(added.size(), 2u) << "the captions are made once";

    host.Edit().SetMatrixTexts({"3", "0", "0", "3"});
    chain.Stop();
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::Commit, Step::Commit, Step::Commit}));
    EXPECT_FALSE(chain.InUse());
    EXPECT_EQ(host.Board().MatrixTexts(), (Texts4{"3", "0", "0", "3"})) << "the matrix stays";
    EXPECT_FALSE(chain.SourceMatrix());
    EXPECT_TRUE(chain.SourceCaption()->isHidden());
    EXPECT_TRUE(chain.TransformedCaption()->isHidden());
    EXPECT_EQ(SourceCaption(), "");
    EXPECT_EQ(TransformedCaption(), "");
}

TEST_F(BareChain, AContinueGivesUpAnEntryInProgressAndKeepsTheCommittedMatrix) {
    board::Board& b = host.Edit();
    b.SelectTarget(6);
    ASSERT_TRUE(b.PressKey("5"));
    chain.Continue();
    EXPECT_EQ(host.steps, (std::vector<Step>{Step::Commit}));
    EXPECT_EQ(chain.Chain().Earlier()[0].Texts, Doubling().matrix);
    EXPECT_FALSE(host.Board().InpChu);
    EXPECT_EQ(host.Board().TaisyoNo, 5);
}

TEST_F(BareChain, TheStepsHandlesShowOnlyWhileHoveredOrDraggedAndTakeTheStepsOwnTips) {
    // Without a chain nothing is shown, hovered or not.
    Hover(Px(1, 0));
    EXPECT_FALSE(pointer->HandlesShown());
    Leave();
    chain.Continue();  // A doubles x; B starts at the identity, BA = A
    host.steps.clear();
    EXPECT_FALSE(pointer->HandlesShown());
    Hover(Px(3, 3));
    EXPECT_TRUE(pointer->HandlesShown());
    Leave();
    EXPECT_FALSE(pointer->HandlesShown());
    // The arrow of BA ends at (2, 0); B's own red tip is at (1, 0).
    pointer->Press(&transformed, Px(2, 0));
    EXPECT_FALSE(pointer->Dragging()) << "the product's tip is no step's";
    EXPECT_FALSE(pointer->HandlesShown());
    pointer->Press(&transformed, Px(1, 0));
    ASSERT_TRUE(pointer->Dragging());
    EXPECT_TRUE(pointer->HandlesShown()) << "a finger shows them from the press on";
    pointer->Move(Px(0, 1), false);
    EXPECT_EQ(host.Board().MatrixTexts(), (Texts4{"0", "0", "1", "1"}));
    pointer->Release(Px(0, 1), false);
    EXPECT_FALSE(pointer->HandlesShown());
    EXPECT_EQ(host.steps.back(), Step::Commit);
    EXPECT_EQ(chain.Chain().Earlier()[0].Texts, Doubling().matrix) << "A is not dragged";
    // Once the chain is stopped a hover shows nothing.
    chain.Stop();
    Hover(Px(3, 3));
    EXPECT_FALSE(pointer->HandlesShown());
}

}  // namespace
