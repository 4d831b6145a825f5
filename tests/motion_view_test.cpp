// The motion on the real paint boxes and in the real window: its first and
// last frames against the normal pictures, a rotation's unit vector through
// the frames, and a key or click during the motion.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <QAction>
#include <QContextMenuEvent>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "app/motion/motion_player.h"
#include "app/toolkit/color.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/label.h"
#include "app/toolkit/paintbox.h"
#include "app/pointer/view_pointer.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/mapping.h"
#include "plane/motion.h"
#include "plane/repaint.h"
#include "tests/support/form_fixture.h"

namespace {

constexpr BuhinChecked kAll{true, true, true, true};

class MotionViews : public ::testing::Test {
protected:
    TPaintBox box1{nullptr}, box2{nullptr};
    FigureTables tables;

    MotionViews() {
        for (TPaintBox* b : {&box1, &box2}) {
            b->SetBounds(0, 0, 420, 420);
            b->show();
        }
        LoadSankaku(tables);
        LoadSeihokei(tables);
        NekoZahyo(tables);
    }

    // The transformed view after the whole repaint pass with m.
    QImage Normal(const Gyoretsu& m) {
        ZahyoHeimen_Draw(box1, box2, 20);
        Kyokusen_Dsp(box1, box2, 20, m, tables, kAll, 0.25f, 0, -3, 0);
        return box2.Image().copy();
    }
    // The transformed view as a frame of the motion towards m at time t.
    QImage Frame(const Gyoretsu& m, double t) {
        DrawGrid(box2, box1, 20);
        DrawTransformedHalf(box1, box2, 20, MotionFrame(m, t), tables, kAll, 0.25f, 0, -3, 0);
        return box2.Image().copy();
    }
};

const Gyoretsu kMatrices[] = {
    {0.8660254f, -0.5f, 0.5f, 0.8660254f},  // rotation by 30 degrees
    {1, 1, 0, 1},                           // shear
    {-1, 0, 0, 1},                          // mirror in the y axis
    {2, 1, 3, -1},                          // reflection with a stretch
    {1, 2, 2, 4},                           // singular
    {-1, 0, 0, -1},                         // half turn
};

TEST_F(MotionViews, TheFirstFrameIsTheIdentityPictureAndTheLastTheNormalOne) {
    const QImage identity = Normal({1, 0, 0, 1});
    for (const Gyoretsu& m : kMatrices) {
        SCOPED_TRACE(m.Seibun11 + 10 * m.Seibun12);
        const QImage normal = Normal(m);
        // Start from a different picture each time, so that a frame that
        // drew nothing cannot pass.
        Frame(m, 0.5);
        EXPECT_EQ(Frame(m, 0), identity);
        Frame(m, 0.5);
        EXPECT_EQ(Frame(m, 1), normal);
        EXPECT_NE(Frame(m, 0.5), normal);
        EXPECT_NE(Frame(m, 0.5), identity);
    }
}

// The red image of (1, 0) is the one red thing on the view; on every frame
// of a rotation its far end stays one unit (21 pixels) from the centre.
TEST_F(MotionViews, ARotationsRedUnitVectorKeepsItsLengthOnEveryFrame) {
    for (double deg : {90.0, 150.0, -120.0}) {
        const double r = deg * std::acos(-1.0) / 180;
        const Gyoretsu m{static_cast<float>(std::cos(r)), static_cast<float>(-std::sin(r)),
                         static_cast<float>(std::sin(r)), static_cast<float>(std::cos(r))};
        for (int k = 0; k <= 8; ++k) {
            const QImage v = Frame(m, k / 8.0);
            double farthest = 0, angle = 0;
            for (int y = 0; y < v.height(); ++y)
                for (int x = 0; x < v.width(); ++x)
                    if (FromQColor(v.pixelColor(x, y)) == clRed) {
                        const double d = std::hypot(x + 0.5 - 210, y + 0.5 - 210);
                        if (d > farthest) farthest = d, angle = std::atan2(210 - (y + 0.5), x + 0.5 - 210);
                    }
            SCOPED_TRACE(::testing::Message() << deg << " degrees, frame " << k);
            // The pen is 2 wide with round caps: the far end reaches one
            // unit plus the cap's radius, give or take a pixel's diagonal.
            EXPECT_NEAR(farthest, 21 + 1, 1.5);
            const double want = std::remainder(k / 8.0 * r, 2 * std::acos(-1.0));
            EXPECT_NEAR(std::remainder(angle - want, 2 * std::acos(-1.0)), 0, 0.1);
        }
    }
}

// ---- in the window --------------------------------------------------------

class MotionWindow : public FormFixture {
protected:
    qint64 now = 0;

    void EnterRotationBy30() {
        Click(form->SbnSeibun11);
        Type("Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    }
    void Play() {
        form->PlayMotionClick(form);
        ASSERT_NE(form->Motion, nullptr);
        form->Motion->SetClockForTesting([this] { return now; });
    }
    void At(qint64 ms) {
        now = ms;
        form->Motion->Step();
    }
    std::vector<QString> Captions() const {
        std::vector<QString> out;
        for (TLabel* l : form->findChildren<TLabel*>()) out.push_back(l->Caption());
        return out;
    }
    static bool SameState(const VarnokState& a, const board::Board& aBoard, const VarnokState& b,
                          const board::Board& bBoard) {
        return a.ZahyoHaba == b.ZahyoHaba && aBoard == bBoard &&
               std::memcmp(&a.Buhin, &b.Buhin, sizeof a.Buhin) == 0;
    }
};

TEST_F(MotionWindow, PlaysFromTheIdentityToTheMatrixTouchingNothingElse) {
    Click(form->CBxBuhin3);  // the cat
    const QImage identity = form->PaintBox2->Image().copy();
    EnterRotationBy30();
    const QImage source = form->PaintBox1->Image().copy();
    const QImage end = form->PaintBox2->Image().copy();
    ASSERT_NE(end, identity);
    const std::vector<QString> captions = Captions();
    const VarnokState state = form->st;
    const board::Board board = form->Board();

    EXPECT_EQ(form->Motion, nullptr) << "nothing of the motion exists before it is asked for";
    Play();
    EXPECT_TRUE(form->MotionPlaying());
    EXPECT_TRUE(form->Motion->Timer().Enabled());
    EXPECT_EQ(form->PaintBox2->Image(), identity);
    At(1000);
    const QImage mid = form->PaintBox2->Image().copy();
    EXPECT_NE(mid, identity);
    EXPECT_NE(mid, end);
    // A paint request in the middle shows the same frame, not the end.
    form->PaintBoxPaint(form);
    EXPECT_EQ(form->PaintBox2->Image(), mid);
    At(1999);
    EXPECT_TRUE(form->MotionPlaying());
    At(2000);
    EXPECT_FALSE(form->MotionPlaying());
    EXPECT_FALSE(form->Motion->Timer().Enabled()) << "no timer runs after the motion";
    EXPECT_EQ(form->PaintBox2->Image(), end);
    EXPECT_EQ(form->PaintBox1->Image(), source);
    EXPECT_EQ(Captions(), captions);
    EXPECT_TRUE(SameState(form->st, form->Board(), state, board));
}

// A key or a click during the motion ends it at the last picture, and the
// key or click then does what it always does: here Space on a focused
// keypad key and a click on another one type their digits.
TEST_F(MotionWindow, AKeyOrAClickDuringTheMotionEndsItAndThenActs) {
    EnterRotationBy30();
    const QImage end = form->PaintBox2->Image().copy();
    Click(form->SbnKeisuA);

    Play();
    At(700);
    ASSERT_NE(form->PaintBox2->Image(), end);
    form->Btn01->setFocus();
    QTest::keyClick(form->Btn01, Qt::Key_Space);
    EXPECT_FALSE(form->MotionPlaying());
    EXPECT_EQ(form->PaintBox2->Image(), end);
    EXPECT_EQ(form->LblKeisuA->Text(), "1");

    Play();
    At(1300);
    ASSERT_NE(form->PaintBox2->Image(), end);
    Click(form->Btn02);
    EXPECT_FALSE(form->MotionPlaying());
    EXPECT_EQ(form->PaintBox2->Image(), end);
    EXPECT_EQ(form->LblKeisuA->Text(), "12");
    // The motion left nothing behind that would stop the next one.
    Play();
    At(500);
    EXPECT_TRUE(form->MotionPlaying());
}

// Shift+P plays the way back, from the matrix to the identity. However it
// ends (by itself, by a key, by a press elsewhere that does nothing else),
// the transformed view then shows the matrix's picture with P′ where the
// matrix takes P, as the labels and the facts line say, not the identity's.
TEST_F(MotionWindow, TheWayBackEndsOnTheMatrixPictureHoweverItEnds) {
    struct Ending {
        const char* how;
        std::function<void()> end;
    };
    const Ending endings[] = {
        {"by itself", [this] { At(2000); }},
        {"by a key", [this] { QTest::keyClick(form, Qt::Key_Shift); }},
        {"by a press", [this] { Click(form->LblFacts); }},
    };
    EnterRotationBy30();
    // P at (2, 1), put down by a click on the source view.
    const TPoint at = PixelPoint(*form->PaintBox1, form->st.ZahyoHaba, 2, 1);
    const double ratio = form->PaintBox1->devicePixelRatioF();
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {},
                      QPoint(static_cast<int>(at.X / ratio), static_cast<int>(at.Y / ratio)));
    ASSERT_EQ(form->Pointer->Points().size(), 1u);
    const QImage normal = form->PaintBox2->Image().copy();
    const QImage source = form->PaintBox1->Image().copy();
    const std::vector<QString> captions = Captions();
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.how);
        now = 0;
        QTest::keyClick(form, Qt::Key_P, Qt::ShiftModifier);
        ASSERT_TRUE(form->MotionPlaying());
        form->Motion->SetClockForTesting([this] { return now; });
        At(1999);
        ASSERT_TRUE(form->MotionPlaying());
        ASSERT_NE(form->PaintBox2->Image(), normal);
        e.end();
        EXPECT_FALSE(form->MotionPlaying());
        EXPECT_EQ(form->PaintBox2->Image(), normal);
        EXPECT_EQ(form->PaintBox1->Image(), source);
        EXPECT_EQ(Captions(), captions);
        ASSERT_EQ(form->Pointer->Points().size(), 1u);
    }
}

// "P" plays the motion, as does the views' menu entry; a digit key during
// the motion ends it and types its digit.
TEST_F(MotionWindow, PAndTheMenuEntryPlayItAndADigitKeyEndsItAndTypes) {
    EnterRotationBy30();
    const QImage end = form->PaintBox2->Image().copy();
    Click(form->SbnKeisuC);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
    ASSERT_TRUE(form->MotionPlaying());
    form->Motion->SetClockForTesting([this] { return now; });
    At(900);
    ASSERT_NE(form->PaintBox2->Image(), end);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_FALSE(form->MotionPlaying());
    EXPECT_EQ(form->PaintBox2->Image(), end);
    EXPECT_EQ(form->LblKeisuC->Text(), "7");

    // The menu entry, chosen from a view's context menu.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("動かして見せる\tP")) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        menu->close();
        ADD_FAILURE() << "no entry 動かして見せる";
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            form->PaintBox1->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(form->PaintBox1, &event);
    EXPECT_TRUE(form->MotionPlaying());
}

// Playing again during the motion starts it again from the identity.
TEST_F(MotionWindow, PlayingAgainStartsOverFromTheIdentity) {
    const QImage identity = form->PaintBox2->Image().copy();
    EnterRotationBy30();
    Play();
    At(1500);
    form->PlayMotionClick(form);
    now = 0;
    EXPECT_EQ(form->PaintBox2->Image(), identity);
    EXPECT_TRUE(form->MotionPlaying());
}

// On the real clock the motion ends by itself after two seconds, having
// drawn frames all along at the display's rate.
TEST_F(MotionWindow, OnTheRealClockItEndsByItselfAfterTwoSeconds) {
    EnterRotationBy30();
    const QImage end = form->PaintBox2->Image().copy();
    form->PlayMotionClick(form);
    QElapsedTimer clock;
    clock.start();
    int frames = 0;
    form->Motion->SetClockForTesting([&] {
        ++frames;
        return clock.elapsed();
    });
    QTest::qWait(1000);
    EXPECT_TRUE(form->MotionPlaying());
    EXPECT_LE(form->Motion->Timer().Interval(), 34) << "at least 30 frames a second";
    for (int i = 0; i < 100 && form->MotionPlaying(); ++i) QTest::qWait(50);
    EXPECT_FALSE(form->MotionPlaying());
    EXPECT_GE(clock.elapsed(), MotionPlayer::kDurationMs);
    // 125 frames at 60 Hz; a busy machine may drop many, but not nearly all.
    EXPECT_GT(frames, 20);
    EXPECT_EQ(form->PaintBox2->Image(), end);
}

}  // namespace
