#include "app/chain/chain_controller.h"
#include "app/exercise/exercise_part.h"
#include "entry/evaluate.h"
#include "app/motion/motion_player.h"
#include "app/toolkit/checkbox.h"
#include "app/window/varnok_form.h"
#include "app/pointer/view_pointer.h"
#include "plane/grid.h"
#include "plane/placed_points.h"
#include "plane/repaint.h"

// The transformation played as motion: the transformed view alone is drawn
// again by the repaint pass's own transformed half, with the matrix of each
// frame. The source view, the labels and the stored values are not touched.

Gyoretsu TVarnok_Form::StateMatrix() const {
    // In the 「演習」 mode the views show the question's matrix, not the
    // answer being typed.
    if (Exercises && Exercises->Active()) {
        const std::array<std::string, 4> t = Exercises->DrawnMatrixTexts();
        return {::AtaiHyoka(t[0]), ::AtaiHyoka(t[1]), ::AtaiHyoka(t[2]), ::AtaiHyoka(t[3])};
    }
    return {board_.Seibun11, board_.Seibun12, board_.Seibun21, board_.Seibun22};
}

Gyoretsu TVarnok_Form::ShownMatrix() const {
    return Motion && Motion->Playing() ? Motion->Shown() : DrawnMatrix();
}

Gyoretsu TVarnok_Form::DrawnMatrix() const { return board_.Chain.Empty() ? StateMatrix() : board_.Chain.Product(StateMatrix()); }

void TVarnok_Form::PlayMotionClick(TObject*) {
    if (!Motion)
        Motion = new MotionPlayer(this, [this](const Gyoretsu& m, const Gyoretsu& points) {
            DrawTransformedView(m, points);
        });
    // A chain plays its steps one after the other, each as a single matrix.
    if (!board_.Chain.Empty())
        Motion->PlayLegs(ChainLegs(board_.Chain.Singles(StateMatrix()), false));
    else
        Motion->Play(StateMatrix());
}

void TVarnok_Form::PlayMotionBackClick(TObject*) {
    if (!Motion)
        Motion = new MotionPlayer(this, [this](const Gyoretsu& m, const Gyoretsu& points) {
            DrawTransformedView(m, points);
        });
    // The way back ends on the identity, while the labels, the facts and the
    // points' images speak of the matrix: once it has played, or is ended
    // early, the views are drawn again as the state is, as P ends.
    Motion->PlayLegs(ChainLegs(board_.Chain.Singles(StateMatrix()), true),
                     [this] { PaintBoxPaint(this); });
}

bool TVarnok_Form::MotionPlaying() const { return Motion && Motion->Playing(); }

void TVarnok_Form::DrawTransformedView(const Gyoretsu& m, const Gyoretsu& points) {
    const BuhinChecked checked{board_.Figures[0], board_.Figures[1], board_.Figures[2],
                               board_.Figures[3]};
    ::DrawGrid(*PaintBox2, *PaintBox1, st.ZahyoHaba);
    // The invariant lines stay put through the motion: the class sees the
    // moving plane slide along them.
    ::DrawTransformedHalf(*PaintBox1, *PaintBox2, st.ZahyoHaba, m, st.Buhin, checked, board_.KeisuA,
                          board_.KeisuB, board_.KeisuC, board_.KeisuD, ShownInvariantLines());
    // The points' images ride on the moving plane, through every step of a
    // chain, from where the plane before the steps holds them.
    if (Pointer && !board_.Points.empty())
        ::DrawPlacedPoints(*PaintBox2, *PaintBox1, st.ZahyoHaba, &points, Pointer->ShownPoints());
}
