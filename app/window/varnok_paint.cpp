#include "app/toolkit/checkbox.h"
#include "app/window/varnok_form.h"
#include "plane/figures.h"
#include "app/pointer/view_pointer.h"
#include "plane/grid.h"
#include "plane/placed_points.h"
#include "plane/repaint.h"
#include "app/chain/chain_controller.h"
#include "app/motion/motion_player.h"

// The repaint pass: both views whole, from the state as it stands. It draws
// straight onto the paint boxes' images, also outside a paint request; a box
// drawn outside its own paint request only schedules the copy to the
// screen, so the two views never keep asking each other to repaint.
void TVarnok_Form::PaintBoxPaint(TObject*) {
    // With a chain the source view shows the plane as the earlier steps
    // leave it (app/chain/chain_controller.h).
    if (!board_.Chain.Empty()) {
        // While the motion plays, a paint request shows its current frame.
        ChainPart->DrawViews(*PaintBox1, *PaintBox2, st.ZahyoHaba, ShownMatrix(), st.Buhin,
                             ShownInvariantLines());
    } else {
        ZahyoHeimen_Draw();
        Kyokusen_Dsp(board_.KeisuA, board_.KeisuB, board_.KeisuC, board_.KeisuD);
    }
    // The points over everything, on both views.
    if (Pointer && !board_.Points.empty()) {
        const std::vector<PlacedPoint> points = Pointer->ShownPoints();
        const Gyoretsu image = PointImageMatrix();
        ::DrawPlacedPoints(*PaintBox1, *PaintBox1, st.ZahyoHaba, nullptr, points);
        ::DrawPlacedPoints(*PaintBox2, *PaintBox1, st.ZahyoHaba, &image, points);
    }
}

Gyoretsu TVarnok_Form::PointImageMatrix() const {
    // While the motion plays the points ride on its frame.
    if (MotionPlaying()) return Motion->ShownPointFrame();
    // A point is put down where the source view shows it; with a chain that
    // view is the plane after the earlier steps, and the step being entered
    // takes it to the transformed view.
    return !board_.Chain.Empty() ? StateMatrix() : DrawnMatrix();
}

void TVarnok_Form::ZahyoHeimen_Draw() { ::ZahyoHeimen_Draw(*PaintBox1, *PaintBox2, st.ZahyoHaba); }

void TVarnok_Form::Kyokusen_Dsp(float a, float b, float c, float d) {
    // While the motion plays, a paint request shows its current frame.
    const Gyoretsu m = ShownMatrix();
    const BuhinChecked checked{board_.Figures[0], board_.Figures[1], board_.Figures[2],
                               board_.Figures[3]};
    ::Kyokusen_Dsp(*PaintBox1, *PaintBox2, st.ZahyoHaba, m, st.Buhin, checked, a, b, c, d,
                   ShownInvariantLines());
}

void TVarnok_Form::NekoZahyo() { ::NekoZahyo(st.Buhin); }
