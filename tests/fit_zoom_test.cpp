// The browser's fit: a page smaller than the layout gets the window at the
// largest whole per cent that fits it. The rule that turns the page's size
// into that per cent, and the window at a fit: it stands in for 100 % only,
// fits the page without scroll bars, keeps its controls apart and their
// captions inside them, draws the views at the fitted size, and comes back
// exactly.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/zoom/fit_zoom.h"
#include "app/toolkit/elidedlabel.h"
#include "app/zoom/zoom.h"
#include "plane/grid.h"
#include "plane/repaint.h"
#include "tests/support/form_fixture.h"
#include "tests/support/plain_canvas.h"

namespace {

TEST(FitZoomRule, TheLargestWholePerCentThatFitsAtMostOneHundredAtLeastForty) {
    struct Case {
        int width, height, percent;
    };
    const Case cases[] = {
        {1024, 768, 100},  {1920, 1080, 100}, {1024, 767, 99},  {1023, 2000, 99},
        {800, 600, 78},    // a small tablet: 799 x 599
        {799, 599, 78},    // the canvas the page makes for 78 % gives 78 again
        {798, 599, 77},    // 78 % is 799 across
        {768, 1024, 75},   // the same tablet upright
        {1280, 650, 84},   // a Chromebook's window under the browser's bars
        {667, 375, 48},    // a phone on its side
        {410, 307, 40},    {409, 307, 40}, {300, 200, 40}, {0, 0, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitZoomPercent(c.width, c.height), c.percent) << c.width << " x " << c.height;
    // Whatever the page, the window at the fit fills the canvas the page
    // sizes for it, and the next per cent would not fit.
    for (int p = kSmallestFitZoom; p <= 100; ++p) {
        const int w = FitZoomed(1024, p), h = FitZoomed(768, p);
        EXPECT_EQ(FitZoomPercent(w, h), p) << p;
        if (p > kSmallestFitZoom) {
            EXPECT_EQ(FitZoomPercent(w - 1, h), p - 1) << p;
        }
    }
}

struct Look {
    QRect geometry;
    int pixelSize;
};

std::map<QWidget*, Look> Looks(QWidget* root) {
    std::map<QWidget*, Look> looks;
    for (QWidget* w : root->findChildren<QWidget*>()) looks[w] = {w->geometry(), w->font().pixelSize()};
    return looks;
}

int Scaled(int v, double z) { return static_cast<int>(std::floor(v * z + 0.5)); }

int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A caption drawn on one line, and how wide it is in the control's font.
// Word-wrapped labels and the elided facts line are left out: they are laid
// out to their width by design.
std::optional<int> OneLineCaptionWidth(const QWidget* w) {
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || qobject_cast<const TElidedLabel*>(w)) return std::nullopt;
        text = l->text();
    }
    if (text.isEmpty() || text.contains('\n')) return std::nullopt;
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

class WindowFit : public FormFixture {
protected:
    void TearDown() override {
        SaveZoom(100);
        FormFixture::TearDown();
    }

    std::pair<QImage, QImage> PlainViews(int size, double scale) {
        PlainBox p1(size, scale), p2(size, scale);
        p1.canvas.Begin();
        p2.canvas.Begin();
        const VarnokState& s = form->st;
        const board::Board& b = form->Board();
        ZahyoHeimen_Draw(p1, p2, s.ZahyoHaba);
        const BuhinChecked checked{form->CBxBuhin1->Checked(), form->CBxBuhin2->Checked(),
                                   form->CBxBuhin3->Checked(), form->CBxBuhin4->Checked()};
        Kyokusen_Dsp(p1, p2, s.ZahyoHaba, {b.Seibun11, b.Seibun12, b.Seibun21, b.Seibun22},
                     s.Buhin, checked, b.KeisuA, b.KeisuB, b.KeisuC, b.KeisuD);
        p1.canvas.End();
        p2.canvas.End();
        return {p1.image, p2.image};
    }

    // Every control where the layout puts it at the zoom, in its font.
    void ExpectLaidOutAt(const std::map<QWidget*, Look>& at100, int percent) {
        const double z = percent / 100.0;
        for (const auto& [w, look] : at100) {
            SCOPED_TRACE(w->metaObject()->className());
            if (look.pixelSize > 0) {
                // Below 100 % rounded down, so that captions stay inside.
                EXPECT_EQ(w->font().pixelSize(),
                          percent < 100 ? look.pixelSize * percent / 100 : Scaled(look.pixelSize, z));
            }
            const auto* label = qobject_cast<const TLabel*>(w);
            const QRect g = look.geometry;
            if (label && label->AutoSize()) {
                EXPECT_EQ(w->pos(), QPoint(Scaled(g.x(), z), Scaled(g.y(), z)));
                continue;
            }
            if (qobject_cast<const TPaintBox*>(w)) {  // square at any zoom
                EXPECT_EQ(w->geometry(), QRect(Scaled(g.x(), z), Scaled(g.y(), z), Scaled(g.width(), z),
                                               Scaled(g.height(), z)));
                continue;
            }
            EXPECT_EQ(w->geometry(), QRect(QPoint(Scaled(g.left(), z), Scaled(g.top(), z)),
                                           QPoint(Scaled(g.left() + g.width(), z) - 1,
                                                  Scaled(g.top() + g.height(), z) - 1)));
        }
    }
};

TEST_F(WindowFit, StandsInForOneHundredPerCentOnlyAndComesBackExactly) {
    const auto before = Looks(form->Client());
    ASSERT_GT(before.size(), 50u);
    ASSERT_EQ(form->FitZoom(), 100);
    ASSERT_TRUE(form->SetFitZoom(78));
    EXPECT_EQ(form->ShownZoom(), 78);
    EXPECT_EQ(form->Zoom(), 100) << "the chosen step stays 100 %";
    EXPECT_EQ(SavedZoom(), 100);
    ExpectLaidOutAt(before, 78);

    // The steps above 100 % show as they are; back at 100 % the fit again.
    ASSERT_TRUE(form->SetZoom(125));
    EXPECT_EQ(form->ShownZoom(), 125);
    ExpectLaidOutAt(before, 125);
    ASSERT_TRUE(form->SetFitZoom(75));  // the tablet turned meanwhile
    EXPECT_EQ(form->ShownZoom(), 125);
    ExpectLaidOutAt(before, 125);
    form->ZoomReset();
    EXPECT_EQ(form->ShownZoom(), 75);
    ExpectLaidOutAt(before, 75);
    form->ZoomOut();
    EXPECT_EQ(form->Zoom(), 100);
    EXPECT_EQ(form->ShownZoom(), 75);

    for (int bad : {39, 0, -78, 101, 125}) {
        EXPECT_FALSE(form->SetFitZoom(bad)) << bad;
        EXPECT_EQ(form->FitZoom(), 75);
    }
    ExpectLaidOutAt(before, 75);

    ASSERT_TRUE(form->SetFitZoom(100));
    EXPECT_EQ(form->ShownZoom(), 100);
    for (const auto& [w, look] : before) {
        EXPECT_EQ(w->geometry(), look.geometry) << w->metaObject()->className();
        EXPECT_EQ(w->font().pixelSize(), look.pixelSize) << w->metaObject()->className();
    }
}

// At a fit the window fills the page's canvas: the controls' extent is
// within it (no scroll bars), controls apart at 100 % stay apart, and a
// caption that fits its control at 100 % still fits.
TEST_F(WindowFit, FitsTheCanvasWithControlsApartAndCaptionsInside) {
    const auto before = Looks(form->Client());
    std::map<QWidget*, int> room;  // the caption's room to spare at 100 %
    for (const auto& [w, look] : before)
        if (const auto width = OneLineCaptionWidth(w)) room[w] = w->width() - *width;
    ASSERT_GT(room.size(), 30u);
    for (int percent = 100; percent >= 40; --percent) {
        SCOPED_TRACE(percent);
        ASSERT_TRUE(form->SetFitZoom(percent));
        const QSize canvas(FitZoomed(1024, percent), FitZoomed(768, percent));
        const QSize extent = form->Client()->minimumSize();
        EXPECT_LE(extent.width(), canvas.width());
        EXPECT_LE(extent.height(), canvas.height());
        for (const auto& [a, lookA] : before) {
            for (const auto& [b, lookB] : before) {
                if (a >= b || a->parentWidget() != b->parentWidget()) continue;
                if (lookA.geometry.intersects(lookB.geometry)) continue;
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->metaObject()->className() << " " << qPrintable(a->objectName()) << " meets "
                    << b->metaObject()->className() << " at " << a->geometry().x() << ","
                    << a->geometry().y();
            }
        }
        for (const auto& [w, spare] : room) {
            if (spare < 0) continue;  // already wider than its control at 100 %
            const auto width = OneLineCaptionWidth(w);
            ASSERT_TRUE(width.has_value());
            EXPECT_LE(*width, w->width()) << "«" << qPrintable(qobject_cast<const QAbstractButton*>(w)
                                                                  ? qobject_cast<const QAbstractButton*>(w)->text()
                                                                  : qobject_cast<const QLabel*>(w)->text())
                                          << "» in " << w->font().pixelSize() << " px";
        }
    }
}

// The views at a fit are drawn at the device pixels of the fitted size, with
// pens of round(w * s): exactly what a plain port draws at that size.
TEST_F(WindowFit, ViewsAreDrawnAtTheFittedSize) {
    Click(form->CBxBuhin1);
    Click(form->CBxBuhin3);
    Type("T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    ASSERT_FLOAT_EQ(form->Board().Seibun21, 0.5f) << "the rotation was entered";
    const QImage at100 = form->PaintBox2->Image().copy();
    const double ratio = form->PaintBox1->devicePixelRatioF();
    for (int percent : {78, 48}) {
        SCOPED_TRACE(percent);
        form->SetFitZoom(percent);
        QCoreApplication::processEvents();
        const double s = ratio * percent / 100.0;
        const int size = FitZoomed(420, percent);
        ASSERT_EQ(form->PaintBox1->Image().size(), QSize(size, size));
        const auto [plain1, plain2] = PlainViews(size, s);
        EXPECT_EQ(Differences(form->PaintBox1->Image(), plain1), 0);
        EXPECT_EQ(Differences(form->PaintBox2->Image(), plain2), 0);
    }
    form->SetFitZoom(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(Differences(form->PaintBox2->Image(), at100), 0);
}

}  // namespace
