// The working's mathematics on the real canvases (pixels of the screen's
// canvas, the PDF's painter, the SVG's texts, with Qt's own faces) and the
// 「途中式」 window, given hand-written lines for each kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "app/toolkit/canvas.h"
#include "app/toolkit/picturefile.h"
#include "app/toolkit/textwindow.h"
#include "app/working/working_window.h"
#include "plane/math_layout.h"
#include "plane/svg_writer.h"
#include "plane/vector_canvas.h"

namespace {

using namespace math;

// A working's lines as a teacher writes them: the test's own data.
std::vector<Node> DeterminantLines() {
    return {
        Row({Var("A"), Sym("="), Mat(2, 2, {Num("2"), Num("1"), Num("1"), Num("3")})}),
        Row({Text("行列式"), Sym("="), Num("2"), Sym("·"), Num("3"), Sym("−"), Num("1"), Sym("·"),
             Num("1"), Sym("="), Num("5")}),
        Row({Text("≠ 0 だから"), Pow(Var("A"), Row({Sym("−"), Num("1")})), Sym("="),
             Frac(Num("1"), Num("5")), Mat(2, 2, {Num("3"), Row({Sym("−"), Num("1")}), Row({Sym("−"), Num("1")}), Num("2")})}),
    };
}

std::vector<Node> EigenLines() {
    return {
        Row({Pow(Var("λ"), Num("2")), Sym("−"), Num("5"), Var("λ"), Sym("+"), Num("5"), Sym("="),
             Num("0")}),
        Row({Var("λ"), Sym("="), Frac(Row({Num("5"), Sym("±"), Sqrt(Num("5"))}), Num("2"))}),
    };
}

std::vector<Node> PointLines() {
    return {Row({Mat(2, 2, {Num("2"), Num("1"), Num("1"), Num("3")}), Mat(2, 1, {Num("1"), Num("2")}),
                 Sym("="), Mat(2, 1, {Row({Num("2"), Sym("+"), Num("2")}), Row({Num("1"), Sym("+"), Num("6")})}),
                 Sym("="), Mat(2, 1, {Num("4"), Num("7")})})};
}

bool Dark(QRgb c) { return qGray(c) < 128; }

// The darkest pixels of a row of the image, from `from` to `to` (exclusive).
int DarkIn(const QImage& image, int y, int from, int to) {
    int n = 0;
    for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x) n += Dark(image.pixel(x, y));
    return n;
}

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// ---- on the canvases ----

// The bar of 1/5 and of (5 ± √5)/2 is exactly its measured width on the
// screen's canvas, with white beside it; every text leaves ink inside its
// measured box; the parentheses reach the rows' top and bottom.
TEST(WorkingOnCanvas, TheScreensCanvasDrawsBarsTextsAndParenthesesWhereTheLayoutPutThem) {
    for (const int size : {22, 33, 44}) {
        SCOPED_TRACE(size);
        TTextMeasure measure;
        for (const Node& line : {DeterminantLines()[2], EigenLines()[1]}) {
            const Layout l = LayOut(line, measure, size);
            QImage image = White(l.Extent.Width + 40, l.Extent.Height() + 40);
            const TPoint origin{20, double(20 + l.Extent.Ascent)};
            {
                TCanvas canvas(image, {});
                l.Draw(canvas, origin);
            }
            const int ox = 20, oy = 20 + l.Extent.Ascent;
            ASSERT_FALSE(l.Rules.empty());
            for (const TRect& bar : l.Rules) {
                // A root's sign meets its bar at the bar's left end.
                bool signBeside = false;
                for (const PlacedStroke& s : l.Strokes)
                    for (const TPoint q : s.Points) signBeside = signBeside || q == TPoint{double(bar.Left), double(bar.Top)};
                for (int y = bar.Top; y < bar.Bottom; ++y) {
                    EXPECT_EQ(DarkIn(image, oy + y, ox + bar.Left, ox + bar.Right), bar.Right - bar.Left)
                        << "row " << y;
                    if (!signBeside) {
                        EXPECT_FALSE(Dark(image.pixel(ox + bar.Left - 1, oy + y)));
                    }
                    EXPECT_FALSE(Dark(image.pixel(ox + bar.Right, oy + y)));
                }
            }
            for (const PlacedText& t : l.Texts) {
                const TextExtent e = measure.Measure(t.Text, t.Style);
                EXPECT_GT(e.Advance, 0) << t.Text;
                int ink = 0;
                const int x0 = ox + int(t.Baseline.X), y0 = oy + int(t.Baseline.Y);
                for (int y = y0 - int(std::ceil(e.Ascent)); y < y0 + int(std::ceil(e.Descent)); ++y)
                    ink += DarkIn(image, y, x0, x0 + int(std::ceil(e.Advance)));
                EXPECT_GT(ink, 0) << t.Text;
            }
            for (const PlacedStroke& s : l.Strokes) {
                const TPoint a = s.Points.front(), b = s.Points.back();
                EXPECT_TRUE(Dark(image.pixel(ox + int(a.X), oy + int(a.Y))));
                EXPECT_TRUE(Dark(image.pixel(ox + int(b.X), oy + int(b.Y))));
            }
        }
    }
}

// The PDF's painter (the vector canvas through TPainterSink) draws the same
// texts and bars as the screen's canvas, pixel for pixel, when rendered at
// the same size. (The parentheses' thin slanted strokes are left out: the
// vector canvas's thin pen is centred on the pixels' middles and steps
// differently from the screen's.)
TEST(WorkingOnCanvas, ThePdfsPainterDrawsTheScreensTextsAndBars) {
    TTextMeasure measure;
    for (const Node& line : DeterminantLines()) {
        Layout l = LayOut(line, measure, 24);
        l.Strokes.clear();
        const int w = l.Extent.Width + 20, h = l.Extent.Height() + 20;
        const TPoint origin{10, double(10 + l.Extent.Ascent)};
        QImage screen = White(w, h);
        {
            TCanvas canvas(screen, {});
            l.Draw(canvas, origin);
        }
        QImage page = White(w, h);
        {
            QPainter painter(&page);
            TPainterSink sink(painter, QRect(0, 0, w, h));
            VectorCanvas canvas(sink, w, h);
            l.Draw(canvas, origin);
        }
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) differ += screen.pixel(x, y) != page.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

// The screen's measure keeps each text's advance with its style: asked
// again, in another style between, or after so many texts that it started
// its list again, it gives what Qt's metrics of that style's font give.
TEST(WorkingOnCanvas, TheScreensMeasureGivesQtsAdvanceForEveryTextAskedAgain) {
    TTextMeasure measure;
    const TextStyle upright{TTextFace::Serif, 22, false, clBlack};
    const TextStyle italic{TTextFace::Serif, 22, true, clBlack};
    const TextStyle words{TTextFace::Mincho, 15, false, clBlack};
    const auto Qt = [&](const std::string& text, const TextStyle& style) {
        return QFontMetricsF(measure.Font(style)).horizontalAdvance(QString::fromStdString(text));
    };
    std::vector<std::string> texts = {"x", "′", "√", "+", "−", "(", ")", "行列は", "sin", "cos", "30", "°"};
    for (int n = 0; n < 5000; ++n) texts.push_back(std::to_string(n * 7919 % 100000));
    for (int round = 0; round < 2; ++round)
        for (const std::string& text : texts)
            for (const TextStyle& style : {upright, italic, words}) {
                const TextExtent e = measure.Measure(text, style);
                ASSERT_EQ(e.Advance, Qt(text, style)) << text << " round " << round;
                ASSERT_EQ(e.Ascent, QFontMetricsF(measure.Font(style)).ascent());
            }
    // The styles' advances are kept apart (the words are set smaller).
    EXPECT_LT(measure.Measure("行列は", words).Advance, measure.Measure("行列は", upright).Advance);
}

TEST(WorkingOnCanvas, TheSvgHoldsEveryTextOfTheWorkingInItsFace) {
    TTextMeasure measure;
    SvgView view(0, 0, 800, 400);
    std::vector<PlacedText> all;
    {
        VectorCanvas canvas(view, 800, 400);
        int y = 40;
        for (const Node& line : DeterminantLines()) {
            const Layout l = LayOut(line, measure, 24);
            l.Draw(canvas, {10, double(y)});
            for (const PlacedText& t : l.Texts) all.push_back(t);
            y += l.Extent.Height() + 20;
        }
    }
    const std::string svg = SvgDocument(800, 400, "途中式", "", {&view});
    for (const char* text : {"行列式", "≠ 0 だから", "A", "·", "−", "5", "3"})
        EXPECT_NE(svg.find(">" + std::string(text) + "</text>"), std::string::npos) << text;
    EXPECT_NE(svg.find("font-family=\"" + SvgFontFamily(TTextFace::Mincho) +
                       "\" font-size=\"24\" fill=\"#000000\">行列式<"),
              std::string::npos);
    std::size_t texts = 0;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) ++texts;
    EXPECT_EQ(texts, all.size());
}

// ---- the window ----

class Working : public ::testing::Test {
protected:
    QWidget owner;
    std::vector<WorkingKind> asked;
    std::map<WorkingKind, std::vector<Node>> lines = {
        {WorkingKind::PointImage, PointLines()},
        {WorkingKind::DeterminantInverse, DeterminantLines()},
        {WorkingKind::Eigen, EigenLines()},
    };
    std::unique_ptr<WorkingWindow> window;

    void SetUp() override {
        owner.resize(300, 200);
        owner.move(0, 0);
        owner.show();
        window = std::make_unique<WorkingWindow>(&owner, [this](WorkingKind k) {
            asked.push_back(k);
            return lines[k];
        });
    }
};

TEST_F(Working, TheChoiceAtTheTopListsTheFiveKindsAndShowsTheLinesOfTheOneChosen) {
    QComboBox* choice = window->KindChoice();
    ASSERT_EQ(choice->count(), 5);
    const char* names[] = {"点の像", "行列の積", "行列式と逆行列", "曲線の像", "固有値と不変直線"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(choice->itemText(i).toStdString(), names[i]);
    EXPECT_EQ(window->windowTitle().toStdString(), "途中式");
    window->show();
    QApplication::processEvents();
    EXPECT_LT(choice->geometry().bottom(), window->Scroller()->geometry().top() + 1);
    // The first kind's lines from the start.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), WorkingKind::PointImage);
    EXPECT_EQ(window->Lines()->Layouts().size(), 1u);

    choice->setCurrentIndex(2);
    EXPECT_EQ(window->Kind(), WorkingKind::DeterminantInverse);
    EXPECT_EQ(asked.back(), WorkingKind::DeterminantInverse);
    ASSERT_EQ(window->Lines()->Layouts().size(), 3u);
    // Line under line, none overlapping, each at the window's left margin.
    const auto& layouts = window->Lines()->Layouts();
    const auto& origins = window->Lines()->Origins();
    for (std::size_t i = 1; i < layouts.size(); ++i) {
        EXPECT_EQ(origins[i].X, origins[0].X);
        EXPECT_GT(origins[i].Y - layouts[i].Extent.Ascent, origins[i - 1].Y + layouts[i - 1].Extent.Descent);
    }
    // A kind without lines yet shows none.
    window->SetKind(WorkingKind::CurveImage);
    EXPECT_EQ(choice->currentIndex(), 3);
    EXPECT_TRUE(window->Lines()->Layouts().empty());
    // Refresh asks again for the chosen kind.
    lines[WorkingKind::CurveImage] = EigenLines();
    window->Refresh();
    EXPECT_EQ(asked.back(), WorkingKind::CurveImage);
    EXPECT_EQ(window->Lines()->Layouts().size(), 2u);
}

// The lines as drawn on the window are those the layout gives at the line
// size (a bar's row and a text's ink), and the picture follows the zoom.
TEST_F(Working, TheLinesAreDrawnAtTheWindowsZoomAndScrolledWhenTaller) {
    window->SetKind(WorkingKind::Eigen);
    WorkingLinesView* view = window->Lines();
    const QImage at100 = view->Picture();
    const int size100 = view->LineSize();
    window->SetZoom(2);
    EXPECT_EQ(view->LineSize(), 2 * size100);
    const QImage at200 = view->Picture();
    EXPECT_NEAR(double(at200.width()) / at100.width(), 2.0, 0.15);
    EXPECT_NEAR(double(at200.height()) / at100.height(), 2.0, 0.15);
    // The fraction's bar in the second line, in the picture's pixels.
    const Layout& second = view->Layouts()[1];
    const TPoint o = view->Origins()[1];
    ASSERT_EQ(second.Rules.size(), 2u) << "the fraction's bar and the root's";
    for (const TRect& bar : second.Rules)
        EXPECT_EQ(DarkIn(at200, int(o.Y) + bar.Top, int(o.X) + bar.Left, int(o.X) + bar.Right),
                  bar.Right - bar.Left);
    // Taller than the window: scrolled.
    std::vector<Node> many;
    for (int i = 0; i < 12; ++i) many.push_back(EigenLines()[i % 2]);
    lines[WorkingKind::Eigen] = many;
    window->Refresh();
    window->show();
    QApplication::processEvents();
    EXPECT_GT(window->Scroller()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window->Scroller()->widget(), view);
    // The view shows the picture as drawn, pixel for pixel.
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage drawn = view->Picture().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(shown.devicePixelRatio());
    EXPECT_EQ(shown, drawn);
    if (const char* path = std::getenv("ICHIJI_WORKING_PICTURE")) {
        window->SetZoom(1);
        lines[WorkingKind::Eigen] = EigenLines();
        window->SetKind(WorkingKind::DeterminantInverse);
        QApplication::processEvents();
        window->grab().save(QString::fromLocal8Bit(path));
    }
}

// A drag changes the numbers on every move: the view keeps its largest
// size, so that the scroll bars keep their ranges, and fits anew for
// another kind, a new zoom, or when asked.
TEST_F(Working, TheViewKeepsItsLargestSizeWhileTheLinesChangeAndFitsAnewForAnotherKind) {
    window->SetKind(WorkingKind::DeterminantInverse);
    window->show();
    QApplication::processEvents();
    WorkingLinesView* view = window->Lines();
    const QSize large = view->size();
    const QSize picture = view->Picture().deviceIndependentSize().toSize();
    EXPECT_EQ(large, picture);
    lines[WorkingKind::DeterminantInverse] = {DeterminantLines()[0]};
    window->Refresh();
    QApplication::processEvents();
    const QSize small = view->Picture().deviceIndependentSize().toSize();
    ASSERT_LT(small.height(), large.height());
    EXPECT_EQ(view->size(), large) << "kept while the lines change";
    // The part the smaller picture leaves is white.
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(255, 255, 255));
    // Another kind, and back: fitted to its lines.
    window->SetKind(WorkingKind::Eigen);
    EXPECT_EQ(view->size(), view->Picture().deviceIndependentSize().toSize());
    window->SetKind(WorkingKind::DeterminantInverse);
    EXPECT_EQ(view->size(), small);
    // Grown by larger lines, then fitted when asked.
    lines[WorkingKind::DeterminantInverse] = DeterminantLines();
    window->Refresh();
    EXPECT_EQ(view->size(), large);
    lines[WorkingKind::DeterminantInverse] = {DeterminantLines()[0]};
    view->FitNextLines();
    window->Refresh();
    EXPECT_EQ(view->size(), small);
    // A new zoom fits anew.
    lines[WorkingKind::DeterminantInverse] = DeterminantLines();
    window->Refresh();
    lines[WorkingKind::DeterminantInverse] = {DeterminantLines()[0]};
    window->Refresh();
    window->SetZoom(2);
    EXPECT_EQ(view->size(), view->Picture().deviceIndependentSize().toSize());
}

TEST_F(Working, ItOpensBesideItsOwnerAndOverItWhereItDoesNotFit) {
    const QRect available = owner.screen()->availableGeometry();
    // An owner that leaves room for the window at its right.
    owner.setGeometry(available.left(), available.top(), available.width() - window->width() - 40, 200);
    QApplication::processEvents();
    window->ShowBeside(&owner);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->pos(), BesidePlace(owner.frameGeometry(), available, window->frameGeometry().size()));
    EXPECT_EQ(window->pos().x(), owner.frameGeometry().right() + 1) << "room beside it";
    // An owner as wide as the screen: over it, still on the screen.
    window->hide();
    owner.setGeometry(available);
    QApplication::processEvents();
    window->ShowBeside(&owner);
    EXPECT_TRUE(available.contains(window->frameGeometry())) << available.width();
    EXPECT_EQ(window->pos(), BesidePlace(owner.frameGeometry(), available, window->frameGeometry().size()));
}

}  // namespace
