// The points P, Q, R in the motion, in the real window: their images ride on
// the moving plane, with a single matrix and through every step of a chain,
// both ways, and end where the static picture has them. Each frame's dot is
// found on the transformed view's pixels and compared with where the frame,
// worked out by hand, takes the point.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/chain/chain_controller.h"
#include "app/motion/motion_player.h"
#include "app/toolkit/paintbox.h"
#include "app/pointer/view_pointer.h"
#include "plane/mapping.h"
#include "tests/support/form_fixture.h"

namespace {

constexpr double kHalf = 0.70710678118654752;  // cos 45° = sin 45°

const char* const kQuarterTurn = "T5 0 決定 - 1 決定 1 決定 0 決定";
const char* const kStretchX = "T5 2 決定 0 決定 0 決定 1 決定";
const char* const kOntoXAxis = "T5 1 決定 0 決定 0 決定 0 決定";

struct Place {
    qint64 ms;
    double x, y;  // where the frame at ms takes the point, in plane units
};

struct MotionCase {
    const char* name;
    std::vector<const char*> steps;  // typed one after the other, Ctrl+K between
    bool backwards;
    std::vector<Place> places;
    double endX, endY;  // where the next repaint after the motion has it
};

// P is put down at (2, 1) on the source view, which with a chain shows the
// plane as the earlier steps leave it: the quarter turn took (1, -2) there.
const MotionCase kCases[] = {
    {"a quarter turn alone",
     {kQuarterTurn},
     false,
     {{0, 2, 1}, {1000, kHalf, 3 * kHalf}, {2000, -1, 2}},
     -1,
     2},
    {"a quarter turn alone, the way back",
     {kQuarterTurn},
     true,
     {{0, -1, 2}, {1000, kHalf, 3 * kHalf}, {2000, 2, 1}},
     -1,
     2},
    {"a stretch after a quarter turn",
     {kQuarterTurn, kStretchX},
     false,
     {{0, 1, -2}, {1000, 3 * kHalf, -kHalf}, {2000, 2, 1}, {3000, 3, 1}, {4000, 4, 1}},
     4,
     1},
    {"a stretch after a quarter turn, the way back",
     {kQuarterTurn, kStretchX},
     true,
     {{0, 4, 1}, {1000, 3, 1}, {2000, 2, 1}, {3000, 3 * kHalf, -kHalf}, {4000, 1, -2}},
     4,
     1},
    // No point of the plane goes to (2, 1) under the projection onto the x
    // axis: P waits there while the plane flattens, then the turn takes it.
    {"a quarter turn after a projection",
     {kOntoXAxis, kQuarterTurn},
     false,
     {{0, 2, 1}, {1000, 2, 1}, {2000, 2, 1}, {3000, kHalf, 3 * kHalf}, {4000, -1, 2}},
     -1,
     2},
    {"a quarter turn after a projection, the way back",
     {kOntoXAxis, kQuarterTurn},
     true,
     {{0, -1, 2}, {1000, kHalf, 3 * kHalf}, {2000, 2, 1}, {3000, 2, 1}, {4000, 2, 1}},
     -1,
     2},
};

class MotionPoints : public FormFixture {
protected:
    qint64 now = 0;

    void Tap(QWidget* view, QPointF at) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, view->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(view, &e);
        }
    }
    TPoint Pixel(double x, double y) const {
        return PixelPoint(*form->PaintBox1, form->st.ZahyoHaba, static_cast<float>(x),
                          static_cast<float>(y));
    }
    // The centre of the violet dot on the transformed view: the mean centre
    // of the 4 × 4 squares that are violet throughout, which only the dot
    // (about 6 wide) has, not the name's strokes (2 wide); none without a dot.
    static std::optional<QPointF> DotCentre(const QImage& image) {
        auto violet = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                   (image.pixel(x, y) & 0xFFFFFF) == 0x8000C0;
        };
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                bool full = true;
                for (int dy = 0; dy < 4 && full; ++dy)
                    for (int dx = 0; dx < 4 && full; ++dx) full = violet(x + dx, y + dy);
                if (full) {
                    sx += x + 1.5;
                    sy += y + 1.5;
                    ++n;
                }
            }
        if (n == 0) return std::nullopt;
        return QPointF(sx / n, sy / n);
    }
    void ExpectDotAt(double x, double y, const char* when) {
        SCOPED_TRACE(when);
        const std::optional<QPointF> dot = DotCentre(form->PaintBox2->Image());
        ASSERT_TRUE(dot.has_value()) << "no dot on the transformed view";
        const TPoint p = Pixel(x, y);
        EXPECT_NEAR(dot->x(), p.X, 1.0) << "expected at (" << x << ", " << y << ")";
        EXPECT_NEAR(dot->y(), p.Y, 1.0) << "expected at (" << x << ", " << y << ")";
    }
};

TEST_F(MotionPoints, TheImagesRideOnThePlaneThroughEveryStepBothWaysAndEndOnThePicture) {
    for (const MotionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        while (form->CanUndo()) form->Undo();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            if (i > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
            Type(c.steps[i]);
        }
        ASSERT_EQ(form->ChainPart->InUse(), c.steps.size() > 1);
        const TPoint at = Pixel(2, 1);
        const double ratio = form->PaintBox1->devicePixelRatioF();
        Tap(form->PaintBox1, QPointF(at.X / ratio, at.Y / ratio));
        ASSERT_EQ(form->Pointer->Points().size(), 1u);
        ExpectDotAt(c.endX, c.endY, "before the motion");

        now = 0;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P,
                        c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(form->MotionPlaying());
        form->Motion->SetClockForTesting([this] { return now; });
        for (const Place& place : c.places) {
            now = place.ms;
            form->Motion->Step();
            const std::string when = std::to_string(place.ms) + " ms";
            // The frame that ends the way back leaves the view to the
            // repaint, which shows P′ where the matrix has it; the last
            // frame itself still took P to the place.
            if (form->MotionPlaying() || !c.backwards) {
                ExpectDotAt(place.x, place.y, when.c_str());
            } else {
                ExpectDotAt(c.endX, c.endY, (when + ", the end").c_str());
                const Gyoretsu& f = form->Motion->ShownPointFrame();
                EXPECT_NEAR(f.Seibun11 * 2 + f.Seibun12 * 1, place.x, 1e-6);
                EXPECT_NEAR(f.Seibun21 * 2 + f.Seibun22 * 1, place.y, 1e-6);
            }
            // A repaint requested while the motion plays shows the same frame.
            if (form->MotionPlaying()) {
                form->PaintBoxPaint(form);
                ExpectDotAt(place.x, place.y, (when + ", repainted").c_str());
            }
        }
        EXPECT_FALSE(form->MotionPlaying());
        form->PaintBoxPaint(form);
        ExpectDotAt(c.endX, c.endY, "after the motion");
        // Leave no point for the next case: undo takes it away with the rest.
    }
}

}  // namespace
