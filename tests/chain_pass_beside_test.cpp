// A chain's source view drawn anew on a thread beside the main one, while the
// main thread draws the transformed view: every picture and everything the
// pass leaves on the canvases must be what the same passes give drawn in turn
// on one thread, through figure changes, curve changes, zoom changes, undo
// and redo between two sets of earlier steps, and right after a new step.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "app/chain/chain_source_view.h"
#include "app/toolkit/canvas.h"
#include "app/toolkit/paintbox.h"
#include "plane/chain_product.h"
#include "plane/figures.h"

namespace {

const float kCos30 = static_cast<float>(std::cos(std::numbers::pi / 6));
const float kSin30 = static_cast<float>(std::sin(std::numbers::pi / 6));
const Gyoretsu kRotation30{kCos30, -kSin30, kSin30, kCos30};
constexpr Gyoretsu kIdentity{1, 0, 0, 1};

struct Chain {
    const char* name;
    std::vector<Gyoretsu> steps;  // the last is the step being entered
};

const std::vector<Chain>& Chains() {
    static const std::vector<Chain> chains = {
        {"three rotations by 30°", {kRotation30, kRotation30, kRotation30}},
        {"a shear after a stretch", {{2, 0, 0, 0.5f}, {1, 1.5f, 0, 1}}},
        {"two reflections", {{0, 1, 1, 0}, {1, 0, 0, -1}}},
        {"a singular step, then a rotation", {{1, 2, 0.5f, 1}, kRotation30}},
        {"far-off images", {{3000, -1, 2, 2500}, {0.25f, 1, -1, 0.25f}}},
        {"right after a new step", {kRotation30, {0, -1, 1, 0}, kIdentity}},
    };
    return chains;
}

struct Views {
    explicit Views(DrawingThread::Mode mode) : source(mode) {
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
        for (TPaintBox* b : {&box1, &box2}) b->show();
        Zoom(100);
    }
    void Zoom(int percent) {
        for (TPaintBox* b : {&box1, &box2}) {
            b->SetZoom(percent / 100.0);
            b->SetBounds(0, 0, 420 * percent / 100, 420 * percent / 100);
        }
    }
    void Pass(const std::vector<Gyoretsu>& steps, std::size_t n, const BuhinChecked& checked,
              const float (&curve)[4], std::span<const InvariantDirection> lines) {
        const Gyoretsu before = ProductOfSteps(std::span(steps.data(), n - 1));
        const Gyoretsu m = ProductOfSteps(std::span(steps.data(), n));
        DrawChainPass(source, box1, box2, 20, before, m, tables, checked, curve[0], curve[1],
                      curve[2], curve[3], lines);
    }

    TPaintBox box1{nullptr}, box2{nullptr};
    ChainSourceView source;
    FigureTables tables;
};

// What a pass leaves on a box beside its pixels.
std::string Left(TPaintBox& box) {
    const TCanvas& c = box.QtCanvas();
    return "pen " + std::to_string(c.PenColor()) + " width " + std::to_string(c.PenWidth()) +
           " brush " + std::to_string(static_cast<int>(c.BrushStyle())) + " at " +
           std::to_string(c.PenPos().X) + "," + std::to_string(c.PenPos().Y) + " box colour " +
           std::to_string(box.Color());
}

TEST(ChainPassBeside, EveryPictureIsThePassDrawnInTurn) {
    Views beside(DrawingThread::Mode::Beside), inTurn(DrawingThread::Mode::InTurn);
    constexpr InvariantDirection kDiagonals[] = {{1, 1}, {1, -1}};
    const BuhinChecked figureSets[] = {
        {true, true, true, true}, {false, false, false, true}, {true, false, true, false},
        {false, true, false, false}, {false, false, false, false}};
    const float curves[][4] = {{0, 1, 0, 0}, {0.25f, 0, -3, 0}, {0, 0, 1, 2}};
    int passes = 0, differing = 0;
    QImage previous;
    auto both = [&](const char* what, const std::vector<Gyoretsu>& steps, std::size_t n,
                    const BuhinChecked& checked, const float (&curve)[4],
                    std::span<const InvariantDirection> lines) {
        SCOPED_TRACE(what);
        beside.Pass(steps, n, checked, curve, lines);
        inTurn.Pass(steps, n, checked, curve, lines);
        ++passes;
        const QImage& source = beside.box1.Image();
        ASSERT_EQ(source, inTurn.box1.Image()) << "the source view";
        ASSERT_EQ(beside.box2.Image(), inTurn.box2.Image()) << "the transformed view";
        EXPECT_EQ(Left(beside.box1), Left(inTurn.box1));
        EXPECT_EQ(Left(beside.box2), Left(inTurn.box2));
        differing += source != previous;
        previous = source.copy();
    };
    for (int zoom : {100, 150, 200}) {
        SCOPED_TRACE(zoom);
        beside.Zoom(zoom);
        inTurn.Zoom(zoom);
        for (const Chain& chain : Chains()) {
            SCOPED_TRACE(chain.name);
            const std::size_t n = chain.steps.size();
            for (const BuhinChecked& checked : figureSets)
                for (const auto& curve : curves)
                    for (bool lines : {false, true})
                        both("drawn anew", chain.steps, n, checked, curve,
                             lines ? std::span<const InvariantDirection>(kDiagonals)
                                   : std::span<const InvariantDirection>());
            // Undo and redo across the last step's Ctrl+K: two sets of
            // earlier steps by turns, then the step being typed.
            const BuhinChecked all{true, true, true, true};
            for (int turn = 0; turn < 4; ++turn)
                both(turn % 2 ? "redone" : "undone", chain.steps, turn % 2 ? n : n - 1, all,
                     curves[1], {});
            std::vector<Gyoretsu> typed = chain.steps;
            typed.back() = {0.5f, 0, 0, 3};
            both("the last step typed", typed, n, all, curves[1], {});
        }
    }
    EXPECT_TRUE(beside.source.DrawsBeside()) << "the source view was drawn beside";
    EXPECT_FALSE(inTurn.source.DrawsBeside());
    // The passes must show different source views to prove anything.
    EXPECT_GT(differing, passes / 2);
}

// A pass drawn on another thread must not touch the box, a widget, there:
// the canvas only notes that it drew and tells the box once, on release.
TEST(ChainPassBeside, AHeldCanvasTellsItsOwnerOnceOnRelease) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    int told = 0;
    TCanvas canvas(image, [&] { ++told; });
    canvas.HoldDrawn();
    canvas.SetPenWidth(2);
    canvas.MoveTo({2, 2});
    canvas.LineTo({30, 30});
    canvas.Rectangle({0, 0, 10, 10});
    EXPECT_EQ(told, 0);
    canvas.ReleaseDrawn();
    EXPECT_EQ(told, 1);
    canvas.HoldDrawn();
    canvas.MoveTo({5, 5});
    canvas.ReleaseDrawn();
    EXPECT_EQ(told, 1) << "nothing drawn while held";
    canvas.LineTo({20, 5});
    EXPECT_EQ(told, 2) << "told at every call again";
}

}  // namespace
