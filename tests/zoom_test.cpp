// The zoom: the --zoom option, the steps, the zoom kept for the next start,
// and the whole window (every place, size and font of the layout, the
// window's size, the views) at a zoom and back.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QStyle>
#include <QWidget>
#include <cmath>
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/toolkit/checkbox.h"
#include "app/toolkit/color.h"
#include "app/toolkit/font.h"
#include "app/start/command_line.h"
#include "app/zoom/zoom.h"
#include "plane/grid.h"
#include "plane/repaint.h"
#include "tests/support/form_fixture.h"
#include "tests/support/plain_canvas.h"

namespace {

// Each row is parsed on its own. A refused value leaves zoom at 0, the same as when the option is
// absent, so only the error text tells {"--zoom", "130"} from an empty command line, and both
// fields are checked.
TEST(ZoomOption, ReadsTheStepsAndRefusesEverythingElse) {
    struct Case {
        std::vector<std::string> args;
        int zoom;  // 0: not given
        bool error;
    };
    // The rows fix the rules of reading: a trailing % and leading zeros are accepted ("200%" gives
    // 200, "0150" gives 150), and the later of two options wins. Full-width digits, a sign, a
    // decimal point, a missing value and a number too large for an int are refused, as is a plain
    // number that is no step.
    const Case cases[] = {
        {{}, 0, false},
        {{"--zoom", "150"}, 150, false},
        {{"--zoom=175"}, 175, false},
        {{"--zoom", "200%"}, 200, false},
        {{"--zoom", "100"}, 100, false},
        {{"--zoom", "125", "--zoom=150"}, 150, false},
        {{"--zoom", "130"}, 0, true},
        {{"--zoom", "50"}, 0, true},
        {{"--zoom", "1.5"}, 0, true},
        {{"--zoom", "abc"}, 0, true},
        {{"--zoom="}, 0, true},
        {{"--zoom"}, 0, true},
        {{"--zoom", "-150"}, 0, true},
        {{"--zoom", "１５０"}, 0, true},
        {{"--zoom", "0150"}, 150, false},
        {{"--zoom", "99999999999999999999"}, 0, true},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.zoom, c.zoom);
        EXPECT_EQ(!line.error.empty(), c.error) << line.error;
        if (c.error) {
            // Refused in one line on standard error, exit status 2.
            std::ostringstream out, err;
            // Comparing with a filled optional also fails when the answer is empty, which would
            // mean that the program goes on to open its window.
            EXPECT_EQ(AnswerWithoutWindow(line, out, err), std::optional<int>(2));
            const std::string text = err.str();
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
            EXPECT_NE(text.find("--zoom"), std::string::npos) << text;
            EXPECT_TRUE(out.str().empty());
        }
    }
    // The refusal must list the accepted steps, so that someone who typed 130 sees what to type
    // instead.
    const std::string refusal = ParseCommandLine(std::vector<std::string>{"--zoom", "130"}).error;
    EXPECT_NE(refusal.find("100, 125, 150, 175, 200"), std::string::npos) << refusal;
    EXPECT_NE(HelpText().find("--zoom N"), std::string::npos);
}

// A start that is no step goes to the nearest step in the direction asked: 130 goes up to 150 and
// down to 125. Past the ends the result is the end itself, so 10 stepped down gives 100 and 900
// stepped up gives 200.
TEST(ZoomSteps, StepUpAndDownStayingAtTheEnds) {
    struct Case {
        int from, direction, to;
    };
    const Case cases[] = {{100, 1, 125}, {125, 1, 150}, {175, 1, 200}, {200, 1, 200},
                          {200, -1, 175}, {125, -1, 100}, {100, -1, 100}, {130, 1, 150},
                          {130, -1, 125}, {10, -1, 100},  {900, 1, 200}};
    for (const Case& c : cases)
        EXPECT_EQ(ZoomStepFrom(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

TEST(SavedZoom, KeepsAStepAndIgnoresAnythingElseInTheFile) {
    // The suite's settings live in a folder of the run, never the user's.
    const QString file = QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ichiji-henkan"),
              QStringLiteral("ichiji-henkan")).fileName();
    // An unset variable has to end the test here: startsWith is true of any path when the prefix
    // is empty, so the check below would prove nothing, and the first SaveZoom would come after
    // it.
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(home.isEmpty());
    EXPECT_TRUE(file.startsWith(home)) << file.toStdString();
    // The loop leaves its last step stored. The refused 130 below is then seen to keep that 200
    // rather than to clear it or round it.
    for (int step : kZoomSteps) {
        SaveZoom(step);
        EXPECT_EQ(SavedZoom(), step);
    }
    SaveZoom(130);  // no step: nothing kept
    EXPECT_EQ(SavedZoom(), 200);
    // These values go straight into the settings, past SaveZoom, which would not keep them.
    // Reading has to check for itself, and it falls back to 100 rather than to a nearby step.
    for (const QVariant& bad : {QVariant(130), QVariant(QStringLiteral("abc")), QVariant(-1),
                                QVariant(QStringLiteral("150%")), QVariant()}) {
        QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ichiji-henkan"),
              QStringLiteral("ichiji-henkan"))
            .setValue(QStringLiteral("view/zoom"), bad);
        EXPECT_EQ(SavedZoom(), 100) << bad.toString().toStdString();
    }
    // The last bad value is still stored here, so this is the start with neither an option nor a
    // usable setting. The argument 0 means "not given", as in the parsed command line.
    EXPECT_EQ(StartZoom(0), 100);
    SaveZoom(175);
    EXPECT_EQ(StartZoom(0), 175);
    EXPECT_EQ(StartZoom(125), 125) << "the command line wins";
    // The settings outlast this test, so it puts 100 back for whatever reads them next.
    SaveZoom(100);
}

// Place, size and font of every control of the window.
struct Look {
    // The place is relative to the widget's parent, so every nested control has to scale within
    // its own parent.
    QRect geometry;
    // Qt gives -1 here for a font whose size was set in points; the scaling test passes over such
    // fonts.
    int pixelSize;
};

// The search goes down through all levels but leaves out the root itself. The keys are bare
// pointers, so a map taken before a zoom can be used afterwards only while the same widgets live
// on.
std::map<QWidget*, Look> Looks(QWidget* root) {
    std::map<QWidget*, Look> looks;
    for (QWidget* w : root->findChildren<QWidget*>())
        looks[w] = {w->geometry(), w->font().pixelSize()};
    return looks;
}

// Counts the pixels that differ. For images of unequal size it returns one more than the pixels of
// the first, so the result can't be 0 even when the first image is empty.
int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Halves go up, also below zero: 25 at 1.5 is 37.5 and gives 38, while -25 gives -37. std::lround
// would give -38 there, so the two aren't interchangeable for negative places.
int Scaled(int v, double z) { return static_cast<int>(std::floor(v * z + 0.5)); }

class WindowZoom : public FormFixture {
protected:
    void TearDown() override {
        // The zoom steps write to settings that outlive the form, so each test leaves 100 behind,
        // even when it fails halfway.
        SaveZoom(100);
        FormFixture::TearDown();
    }

    // The views as a plain port draws the window's pass at size x size
    // device pixels and the given scale.
    std::pair<QImage, QImage> PlainViews(int size, double scale) {
        // State, figures and matrix come from the form itself, so a difference from the window's
        // images can only come from the drawing. The order of the two passes matters, since later
        // painting covers earlier.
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
};

TEST_F(WindowZoom, EveryControlScalesItsPlaceSizeAndFontAndComesBackExactly) {
    const auto before = Looks(form->Client());
    // A floor under the count, so that the loops below can't pass by running over nothing.
    ASSERT_GT(before.size(), 50u);
    const auto boxes = form->Client()->findChildren<TCheckBox*>();
    ASSERT_GE(boxes.size(), 4);
    std::map<TCheckBox*, QImage> drawn;
    for (TCheckBox* b : boxes) drawn[b] = b->grab().toImage();
    const int indicator = boxes.front()->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr,
                                                              boxes.front());
    // Each step starts from the one before but is compared with the layout at 100 %, so rounding
    // must not add up. A place of 5 is 6 at 125 %; scaled on from there it would be 7 at 150 %,
    // while 5 taken directly gives 7.5, rounded to 8.
    for (int step : {125, 150, 175, 200}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(form->SetZoom(step));
        EXPECT_EQ(form->Zoom(), step);
        const double z = step / 100.0;
        for (const auto& [w, look] : before) {
            SCOPED_TRACE(w->objectName().isEmpty() ? w->metaObject()->className()
                                                   : w->objectName().toStdString());
            if (look.pixelSize > 0) {
                EXPECT_EQ(w->font().pixelSize(), Scaled(look.pixelSize, z));
            }
            const auto* label = qobject_cast<const TLabel*>(w);
            if (label && label->AutoSize()) {
                // Sized by its text: the place scales, the size follows the font.
                EXPECT_EQ(w->pos(), QPoint(Scaled(look.geometry.x(), z), Scaled(look.geometry.y(), z)));
                // The width of a text doesn't grow in exact proportion to its font, so only growth
                // is asked for.
                EXPECT_GT(w->width(), look.geometry.width());
                continue;
            }
            const QRect g = look.geometry;
            // The edges are scaled, not the width, so that controls which touch still touch. With
            // left 5 and width 5 at 1.5, the edges go to 8 and 15 and the width is 7; scaling the
            // width alone would give 8 and overlap a neighbour that starts at 15. The -1 is there
            // because a QRect made from two points includes its last pixel.
            const QRect want(QPoint(Scaled(g.left(), z), Scaled(g.top(), z)),
                             QPoint(Scaled(g.left() + g.width(), z) - 1,
                                    Scaled(g.top() + g.height(), z) - 1));
            EXPECT_EQ(w->geometry(), want);
        }
        // The check boxes' boxes grow with their captions.
        for (TCheckBox* b : boxes)
            EXPECT_EQ(b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b),
                      Scaled(indicator, z));
        EXPECT_EQ(form->PaintBox1->width(), Scaled(420, z));
        // Width() counts device pixels, unlike Qt's width() above: 525 at 125 % becomes 788 on a
        // screen of ratio 1.5.
        EXPECT_EQ(form->PaintBox1->Width(),
                  std::lround(Scaled(420, z) * form->PaintBox1->devicePixelRatioF()));
    }
    ASSERT_TRUE(form->SetZoom(100));
    // An equal count shows that zooming has neither added nor dropped a control.
    EXPECT_EQ(Looks(form->Client()).size(), before.size());
    for (const auto& [w, look] : before) {
        EXPECT_EQ(w->geometry(), look.geometry) << w->metaObject()->className();
        EXPECT_EQ(w->font().pixelSize(), look.pixelSize) << w->metaObject()->className();
    }
    // Back at 100 % the check boxes look exactly as before.
    for (TCheckBox* b : boxes) EXPECT_EQ(Differences(b->grab().toImage(), drawn[b]), 0);
}

// The colours are state, not layout: the current entry target stays red
// through a zoom and back (and through the browser's fit).
TEST_F(WindowZoom, EveryControlKeepsItsColour) {
    Click(form->SbnSeibun12);
    ASSERT_EQ(form->SbnSeibun12->FontColor(), FontColor(form->SbnSeibun12)) << "the toolkit's own reading";
    std::map<QWidget*, QColor> before;
    for (QWidget* w : form->Client()->findChildren<QWidget*>()) before[w] = w->palette().color(QPalette::WindowText);
    // One red control and one that isn't red: without both, colours that stay equal would say
    // little about the entry target.
    ASSERT_EQ(before[form->SbnSeibun12], QColor(Qt::red));
    ASSERT_NE(before[form->SbnKeisuA], QColor(Qt::red));
    for (int step : {150, 100, 200, 100}) {
        SCOPED_TRACE(step);
        form->SetZoom(step);
        for (const auto& [w, colour] : before)
            EXPECT_EQ(w->palette().color(QPalette::WindowText), colour) << w->metaObject()->className();
    }
    // 78 is no step of the list, so the fit has its own call; SetZoom refuses such values.
    form->SetFitZoom(78);
    form->SetFitZoom(100);
    for (const auto& [w, colour] : before)
        EXPECT_EQ(w->palette().color(QPalette::WindowText), colour) << w->metaObject()->className();
}

TEST_F(WindowZoom, AValueThatIsNoStepChangesNothing) {
    const auto before = Looks(form->Client());
    // The values lie just outside both ends, between two steps, at zero and below it. A refusal
    // has to return false and leave both the zoom and the layout alone.
    for (int bad : {0, 99, 130, 201, -150}) {
        EXPECT_FALSE(form->SetZoom(bad)) << bad;
        EXPECT_EQ(form->Zoom(), 100);
    }
    for (const auto& [w, look] : before) EXPECT_EQ(w->geometry(), look.geometry);
}

TEST_F(WindowZoom, TheWindowGrowsUpToTheScreensFreeArea) {
    const QRect avail = form->screen()->availableGeometry();
    for (int step : {150, 200, 100}) {
        SCOPED_TRACE(step);
        form->SetZoom(step);
        QCoreApplication::processEvents();
        // The zoomed size is cut to the screen's free area but never goes below 1024 by 768. At
        // 150 % the width asked for is 1536: a free width of 1280 gives 1280, and one of 800 gives
        // 1024.
        const int w = std::max(1024, std::min(Scaled(1024, step / 100.0), avail.width()));
        const int h = std::max(768, std::min(Scaled(768, step / 100.0), avail.height()));
        EXPECT_EQ(form->frameGeometry().size(), QSize(w, h));
        // The controls' extent is the zoomed layout: scroll bars show what
        // the window cannot.
        EXPECT_EQ(form->Client()->minimumSize().width(), Scaled(996, step / 100.0));
    }
}

// The views of the zoomed window are drawn at its device pixels: exactly the
// pixels of a plain port at the zoomed size, and back at 100 % exactly the
// pixels from before.
TEST_F(WindowZoom, ViewsAreRedrawnAtTheZoomedSizeAndBackExactly) {
    Click(form->CBxBuhin1);
    Click(form->CBxBuhin3);
    Type("T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    // Sin 30° in the third entry shows that the keys arrived. Without it, the comparisons below
    // could pass on a matrix that was never entered.
    ASSERT_FLOAT_EQ(form->Board().Seibun21, 0.5f) << "the rotation was entered";
    // A deep copy, so that the redraws below can't change the pixels kept for the last comparison.
    const QImage at100 = form->PaintBox2->Image().copy();
    const double ratio = form->PaintBox1->devicePixelRatioF();
    for (int step : {150, 125, 200}) {
        SCOPED_TRACE(step);
        form->SetZoom(step);
        QCoreApplication::processEvents();
        // The screen's ratio and the zoom multiply into one scale: at ratio 1 and 125 % the view
        // is 525 device pixels wide, at ratio 2 it is 1050.
        const double s = ratio * step / 100.0;
        const int size = static_cast<int>(std::lround(420 * s));
        // Stops here on a wrong size, where a pixel count would say nothing useful.
        ASSERT_EQ(form->PaintBox1->Image().size(), QSize(size, size));
        const auto [plain1, plain2] = PlainViews(size, s);
        EXPECT_EQ(Differences(form->PaintBox1->Image(), plain1), 0);
        EXPECT_EQ(Differences(form->PaintBox2->Image(), plain2), 0);
    }
    form->SetZoom(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(Differences(form->PaintBox2->Image(), at100), 0);
}

TEST_F(WindowZoom, StepsGoThroughTheListAndKeepTheZoomForTheNextStart) {
    // The second 200 is a step up at the top, which must stay there and still be the zoom kept.
    const int up[] = {125, 150, 175, 200, 200};
    for (int want : up) {
        form->ZoomIn();
        EXPECT_EQ(form->Zoom(), want);
        EXPECT_EQ(SavedZoom(), want);
    }
    form->ZoomOut();
    EXPECT_EQ(form->Zoom(), 175);
    EXPECT_EQ(SavedZoom(), 175);
    form->ZoomReset();
    EXPECT_EQ(form->Zoom(), 100);
    EXPECT_EQ(SavedZoom(), 100);
    form->ZoomOut();
    EXPECT_EQ(form->Zoom(), 100);
}

// Ctrl with plus (as typed with Shift, on the pad, or as "=" where plus
// shares its key), minus and 0, whichever control has the focus.
TEST_F(WindowZoom, CtrlPlusMinusAndZeroStepTheZoom) {
    struct Case {
        const char* what;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int to;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Each row but the last starts where the one before it ended. The last is set to 125 first,
    // since a reset from 100 would show nothing.
    const Case cases[] = {
        {"plus", 100, Qt::Key_Plus, ctrl, 125},
        {"plus typed with shift", 125, Qt::Key_Plus, ctrl | Qt::ShiftModifier, 150},
        {"plus on the pad", 150, Qt::Key_Plus, ctrl | Qt::KeypadModifier, 175},
        {"equals", 175, Qt::Key_Equal, ctrl, 200},
        {"plus at the top", 200, Qt::Key_Plus, ctrl, 200},
        {"minus", 200, Qt::Key_Minus, ctrl, 175},
        {"minus on the pad", 175, Qt::Key_Minus, ctrl | Qt::KeypadModifier, 150},
        {"zero", 150, Qt::Key_0, ctrl, 100},
        {"minus at the bottom", 100, Qt::Key_Minus, ctrl, 100},
        {"zero on the pad", 125, Qt::Key_0, ctrl | Qt::KeypadModifier, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->SetZoom(c.from);
        // Asked anew for each row, because the key goes to whichever control holds the focus at
        // that moment.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        const std::string before = form->LblSiki->Text();
        QTest::keyClick(target, c.key, c.mods);
        EXPECT_EQ(form->Zoom(), c.to);
        EXPECT_EQ(SavedZoom(), c.to);
        EXPECT_EQ(form->LblSiki->Text(), before) << "the key typed into the entry";
    }
    // Without Ctrl the keys are the keypad's as before.
    form->SetZoom(100);
    // Choosing the coefficient first gives the plain minus an entry to land in, so its sign can be
    // read back from the label.
    Click(form->SbnKeisuA);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    EXPECT_EQ(form->Zoom(), 100);
    EXPECT_EQ(form->LblKeisuA->Text(), "-");
}

// The views' context menu: the three zoom entries, each greyed where it
// cannot act, and choosing one steps the zoom as its key does.
std::map<QString, bool> ZoomEntries(QWidget* view, const QString& choose = {}) {
    std::map<QString, bool> entries;  // caption -> enabled
    // The timer has to be set before the event is sent: the menu runs its own event loop inside
    // sendEvent, and this function gets no further until the menu closes. The lambda runs in that
    // loop, which is also why it may fill the local map by reference.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the map stays empty, and the caller's comparison fails.
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            // The text holds the caption, a tab and the shortcut; only the part before the tab is
            // compared.
            const QString caption = a->text().section('\t', 0, 0);
            if (caption == QStringLiteral("拡大") || caption == QStringLiteral("縮小") ||
                caption == QStringLiteral("等倍（100%）"))
                entries[caption] = a->isEnabled();
            if (!choose.isEmpty() && caption == choose) chosen = a;
        }
        // One of the two branches has to end the menu, or sendEvent would not return. Return on
        // the active entry triggers it as a user would.
        if (chosen)
            menu->setActiveAction(chosen), QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, view->rect().center(),
                            view->mapToGlobal(view->rect().center()));
    QApplication::sendEvent(view, &event);
    return entries;
}

TEST_F(WindowZoom, TheViewsMenuZoomsAndGreysTheStepsThatCannotAct) {
    const QString in = QStringLiteral("拡大"), out = QStringLiteral("縮小"),
                  reset = QStringLiteral("等倍（100%）");
    struct Case {
        int zoom;
        bool in, out, reset;
    };
    // At 100 only zooming in can act, at 200 everything but zooming in, and between them all
    // three.
    const Case cases[] = {{100, true, false, false}, {150, true, true, true}, {200, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        form->SetZoom(c.zoom);
        for (QWidget* view : {static_cast<QWidget*>(form->PaintBox1),
                              static_cast<QWidget*>(form->PaintBox2)}) {
            auto entries = ZoomEntries(view);
            // Comparing whole maps also catches an entry that is missing, not just one wrongly
            // greyed.
            EXPECT_EQ(entries, (std::map<QString, bool>{{in, c.in}, {out, c.out}, {reset, c.reset}}));
        }
    }
    form->SetZoom(100);
    // The choices alternate between the views while the zoom runs 100, 125, 150, 125, 100, so both
    // menus are seen to act on the one zoom of the window.
    ZoomEntries(form->PaintBox2, in);
    EXPECT_EQ(form->Zoom(), 125);
    ZoomEntries(form->PaintBox1, in);
    EXPECT_EQ(form->Zoom(), 150);
    ZoomEntries(form->PaintBox1, out);
    EXPECT_EQ(form->Zoom(), 125);
    ZoomEntries(form->PaintBox2, reset);
    EXPECT_EQ(form->Zoom(), 100);
    EXPECT_EQ(SavedZoom(), 100);
}

}  // namespace
