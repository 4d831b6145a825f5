// The worksheet (Ctrl+P): an A4 PDF read back with poppler's tools. Its
// words hold the axes' names and numbers on the views, the matrix and the
// working chosen in the 途中式 window under them; its page rendered in grey
// keeps the images of the grid's two families and the figures apart, as a
// black-and-white printer would print them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "algebra/math_text.h"
#include "algebra/working.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"
#include "app/working/working_part.h"
#include "app/worksheet/worksheet.h"
#include "plane/mapping.h"
#include "tests/support/form_fixture.h"

namespace {

// A word of the page as pdftotext -bbox gives it, in points.
struct Word {
    QString text;
    QRectF box;
};

struct PageText {
    QSizeF size;  // points
    std::vector<Word> words;
    QString all;  // the words in order, one space apart
};

class Sheet : public FormFixture {
protected:
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/ichiji-worksheet-XXXXXX")};
    QStringList messages;

    void SetUp() override {
        FormFixture::SetUp();
        SetMessageReporterForTesting([this](const QString& m) { messages << m; });
    }
    void TearDown() override {
        SetMessageReporterForTesting({});
        SetFileDialogForTesting({});
        FormFixture::TearDown();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(form),
                        key, mods);
    }
    // The matrix, entry by entry from the first.
    void Matrix(const std::string& keys) {
        Click(form->SbnSeibun11);
        Type(keys);
    }
    void PutPointAt(float x, float y) {
        const TPoint at = PixelPoint(*form->PaintBox1, form->st.ZahyoHaba, x, y);
        form->Pointer->Press(form->PaintBox1, QPointF(at.X, at.Y));
        form->Pointer->Release(QPointF(at.X, at.Y), false);
    }
    // Saves the worksheet by Ctrl+P, the save dialog answered with `name`.
    QString SaveByKey(const QString& name) {
        const QString path = Path(name);
        int asked = 0;
        SetFileDialogForTesting([&](bool save) {
            asked += save;
            return path;
        });
        Key(Qt::Key_P, Qt::ControlModifier);
        SetFileDialogForTesting({});
        EXPECT_EQ(asked, 1);
        return path;
    }

    static QString Tool(const char* name) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        EXPECT_FALSE(path.isEmpty()) << name << " (poppler-utils) is installed by scripts/bootstrap";
        return path;
    }
    static QByteArray Run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }
    PageText TextOf(const QString& pdf, int page = 1) {
        const QString html = QString::fromUtf8(Run(Tool("pdftotext"),
            {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"}));
        PageText t;
        const QRegularExpressionMatch size =
            QRegularExpression(R"re(<page width="([\d.]+)" height="([\d.]+)")re").match(html);
        if (size.hasMatch()) t.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString text = m.captured(5);
            text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
            t.words.push_back({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
            t.all += text + ' ';
        }
        return t;
    }
    // The text inside a rectangle of page units, in reading order, with
    // no white space at all (poppler spaces the typeset pieces as it sees fit).
    QString TextIn(const QString& pdf, const QRectF& units, int page = 1) {
        const QRect pts = QRectF(units.topLeft() * (72.0 / 96), units.size() * (72.0 / 96)).toRect();
        QString text = QString::fromUtf8(Run(Tool("pdftotext"),
            {"-f", QString::number(page), "-l", QString::number(page), "-x", QString::number(pts.x()),
             "-y", QString::number(pts.y()), "-W", QString::number(pts.width()), "-H",
             QString::number(pts.height()), pdf, "-"}));
        text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
        return text;
    }
    // The page in grey at `dpi`.
    QImage GreyPage(const QString& pdf, int dpi) {
        const QString out = Path("grey");
        Run(Tool("pdftoppm"), {"-gray", "-r", QString::number(dpi), "-f", "1", "-l", "1",
                               "-singlefile", pdf, out});
        return QImage(out + ".pgm").convertToFormat(QImage::Format_Grayscale8);
    }
};

constexpr double kPoint = 72.0 / 96;  // points to a unit of 1/96 inch

// Words of the page that lie inside a rectangle of page units.
std::vector<QString> WordsIn(const PageText& t, const QRectF& units) {
    const QRectF pts(units.topLeft() * kPoint, units.size() * kPoint);
    std::vector<QString> in;
    for (const Word& w : t.words)
        if (pts.contains(w.box.center())) in.push_back(w.text);
    return in;
}

bool Has(const std::vector<QString>& words, const QString& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// The page is A4; on each view the axes are named x, y and O and numbered
// every second unit; the matrix and the working stand under the views.
// Each kind of working, as the 途中式 window is set to it, is the one the
// sheet carries: its own lines' words, not another kind's.
TEST_F(Sheet, ThePdfIsA4WithTheAxesNamedAndTheChosenWorkingUnderTheViews) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "poppler's tools are programs of the Linux machine; the Linux suites read the PDF";
#endif
    Matrix("2 決定 1 決定 1 決定 1 決定");
    PutPointAt(2, 1);
    ASSERT_EQ(form->Board().Points.size(), 1u);
    form->Working->Show(1);
    ASSERT_NE(form->Working->Window(), nullptr);
    const Worksheet::Places at = Worksheet::PagePlaces();
    const struct {
        WorkingKind kind;
        const char* title;
        const char* word;  // a word of its lines, by hand
    } cases[] = {
        {WorkingKind::PointImage, "点の像", "P′(5,3)"},
        {WorkingKind::DeterminantInverse, "行列式と逆行列", "ad−bc=1"},
        {WorkingKind::CurveImage, "曲線の像", "代入すると"},
        {WorkingKind::Eigen, "固有値と不変直線", "固有値"},
        {WorkingKind::MatrixProduct, "行列の積", "この変換のあとに続けると、行列の積の途中式がここに出ます。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        form->Working->Window()->SetKind(c.kind);
        const QString pdf = SaveByKey(QStringLiteral("sheet.pdf"));
        ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        const PageText t = TextOf(pdf);
        EXPECT_NEAR(t.size.width(), 595.28, 0.5);
        EXPECT_NEAR(t.size.height(), 841.89, 0.5);

        for (const QRectF& view : {at.Source, at.Transformed}) {
            const std::vector<QString> in = WordsIn(t, view);
            for (const char* w : {"x", "y", "O", "2", "4", "6", "8", "−2", "−4", "−6", "−8"})
                EXPECT_TRUE(Has(in, QString::fromUtf8(w))) << w;
            EXPECT_FALSE(Has(in, "10")) << "a number on the edge would be cut";
        }
        // Under the views: the matrix, then the working of the chosen kind.
        const QRectF under(0, at.Source.bottom() + 1, at.Page.width(), at.Page.bottom() - at.Source.bottom() - 1);
        const QString below = TextIn(pdf, under);
        // The matrix's line first. Poppler reads the pieces of a line by
        // their heights, so «行列», the stacked entries and the «A=» on their
        // axis come in an order of its own: all of them before anything else.
        EXPECT_TRUE(below.left(20).contains(QStringLiteral("行列"))) << below.toStdString();
        EXPECT_TRUE(below.left(20).contains(QStringLiteral("A="))) << below.toStdString();
        EXPECT_LT(below.indexOf(QStringLiteral("A=")), below.indexOf(QString::fromUtf8(c.title)))
            << below.toStdString();
        EXPECT_TRUE(below.contains(QString::fromUtf8(c.title))) << below.toStdString();
        EXPECT_TRUE(below.contains(QString::fromUtf8(c.word))) << below.toStdString();
        for (const auto& other : cases)
            if (other.kind != c.kind && other.kind != WorkingKind::MatrixProduct) {
                EXPECT_FALSE(below.contains(QString::fromUtf8(other.title))) << other.title;
            }
        // Above the views: the heading and nothing of the working.
        const std::vector<QString> above = WordsIn(t, QRectF(0, 0, at.Page.width(), at.Source.top()));
        EXPECT_TRUE(Has(above, QStringLiteral("一次変換")));
    }
}

// A long working goes on to a second page rather than off the first: the
// eigenvalues of (2, 1; 1, 1) are irrational and their working takes more
// lines than the first page has room for under the views.
TEST_F(Sheet, AWorkingLongerThanThePageGoesOnToTheNext) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "poppler's tools are programs of the Linux machine";
#endif
    Matrix("2 決定 1 決定 1 決定 1 決定");
    form->Working->Show(1);
    ASSERT_NE(form->Working->Window(), nullptr);
    form->Working->Window()->SetKind(WorkingKind::Eigen);
    const Working eigen = EigenWorking({"2", "1", "1", "1"});
    ASSERT_GE(eigen.steps.size(), 2u);
    const QString pdf = SaveByKey(QStringLiteral("long.pdf"));
    const QString info = QString::fromUtf8(Run(Tool("pdfinfo"), {pdf}));
    const QRegularExpressionMatch pages = QRegularExpression(R"re(Pages:\s+(\d+))re").match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    ASSERT_EQ(pages.captured(1).toInt(), 2);
    const Worksheet::Places at = Worksheet::PagePlaces();
    const QString first = TextIn(pdf, at.Page, 1), second = TextIn(pdf, at.Page, 2);
    auto bare = [](const std::string& s) {
        return QString::fromStdString(s).remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
    };
    EXPECT_TRUE(first.contains(bare(eigen.title)));
    EXPECT_TRUE(first.contains(bare(eigen.steps.front().rule))) << first.toStdString();
    // The answer, the last step, on the second page and not on the first.
    EXPECT_TRUE(second.contains(bare(eigen.steps.back().rule))) << second.toStdString();
    EXPECT_FALSE(first.contains(bare(eigen.steps.back().rule)));
}

// The views' parts in grey. Under the shear (1, 1; 0, 1) the images of the
// lines y = l stay level and those of x = l lean; at 300 dpi a plane unit is
// about 53 pixels. Along the image of y = 3 the grey is even and mid; along
// the image of x = −3 (clear of the square, whose right edge lies on the
// image of x = 2) it is darker in dashes and paper between them; the
// square's edge is black. The screen's yellow would print at 226 and its
// lime at 150, the same on every point of their lines.
TEST_F(Sheet, InGreyTheTwoFamiliesOfImagesAndTheFiguresStayApart) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "poppler's tools are programs of the Linux machine";
#endif
    // The square alone: the curve would cross the lines looked at.
    if (form->CBxBuhin4->Checked()) Click(form->CBxBuhin4);
    if (!form->CBxBuhin2->Checked()) Click(form->CBxBuhin2);
    ASSERT_FALSE(form->CBxBuhin4->Checked());
    Matrix("1 決定 1 決定 0 決定 1 決定");
    const QString pdf = SaveByKey(QStringLiteral("grey.pdf"));
    constexpr int kDpi = 300;
    const QImage page = GreyPage(pdf, kDpi);
    ASSERT_FALSE(page.isNull());
    const Worksheet::Places at = Worksheet::PagePlaces();
    ASSERT_NEAR(page.width(), at.Page.width() * kDpi / 96, 2);
    const int zahyoHaba = form->st.ZahyoHaba;
    // The darkest grey within two pixels of where the transformed view
    // shows the plane point (x, y) (after the matrix).
    auto grey = [&](const QRectF& view, double x, double y) {
        const double side = 420;
        const double vx = side / 2 + side * x / zahyoHaba + 0.5, vy = side / 2 - side * y / zahyoHaba + 0.5;
        const double px = (view.left() + vx * at.ViewScale) * kDpi / 96;
        const double py = (view.top() + vy * at.ViewScale) * kDpi / 96;
        int darkest = 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                darkest = std::min(darkest, qGray(page.pixel(int(px) + dx, int(py) + dy)));
        return darkest;
    };
    std::vector<int> row, dashes, gaps;
    for (double x : {4.5, 5.5, 6.5, -5.5, -6.5}) row.push_back(grey(at.Transformed, x, 3));
    // The image of x = −3 is (−3 + y, y): dashes from y = q／4 to (q+1)／4 for
    // even q, gaps between.
    for (double y : {4.125, 4.625, 5.125, 6.125, -1.375, -4.375, -6.375})
        dashes.push_back(grey(at.Transformed, -3 + y, y));
    for (double y : {4.375, 4.875, 5.375, 6.375, -1.125, -4.125, -5.625})
        gaps.push_back(grey(at.Transformed, -3 + y, y));
    const auto [rowLo, rowHi] = std::minmax_element(row.begin(), row.end());
    const auto [dashLo, dashHi] = std::minmax_element(dashes.begin(), dashes.end());
    const int gapLo = *std::min_element(gaps.begin(), gaps.end());
    std::string all;
    for (int g : gaps) all += " " + std::to_string(g);
    SCOPED_TRACE("gaps" + all);
    SCOPED_TRACE("row " + std::to_string(*rowLo) + ".." + std::to_string(*rowHi) + ", dashes " +
                 std::to_string(*dashLo) + ".." + std::to_string(*dashHi) + ", gaps from " +
                 std::to_string(gapLo));
    EXPECT_LE(*rowHi - *rowLo, 16) << "one even grey along y = 3";
    EXPECT_LT(*rowHi, 200) << "seen on paper";
    EXPECT_LE(*dashHi + 40, *rowLo) << "the dashes clearly darker than the level images";
    EXPECT_GE(gapLo, *dashHi + 80) << "gaps between the dashes";
    // The square's top edge, (−2, 2) to (2, 2) taken to (0, 2) to (4, 2),
    // black over the image of y = 2; on the source view its right edge.
    for (double x : {0.5, 1.5, 3.5}) EXPECT_LE(grey(at.Transformed, x, 2), 40) << x;
    for (double y : {-1.5, 0.5, 1.5}) EXPECT_LE(grey(at.Source, 2, y), 40) << y;
    EXPECT_GE(grey(at.Source, 3, 1.5) , *rowHi) << "the source grid lighter still";
}

// The key, the menu's entry and the dialog: Ctrl+P asks once, a cancelled
// dialog writes nothing, the entry in the views' menu saves as the key does.
TEST_F(Sheet, CtrlPAndTheMenuEntryAskWhereAndACancelWritesNothing) {
    SetFileDialogForTesting([](bool) { return QString(); });
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    const QString byKey = SaveByKey(QStringLiteral("key.pdf"));
    ASSERT_TRUE(QFile::exists(byKey));

    QStringList entries;
    const QString byMenu = Path("menu.pdf");
    SetFileDialogForTesting([&](bool) { return byMenu; });
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            entries << a->text() + (a->isEnabled() ? "" : " (off)");
            if (a->text().startsWith(QStringLiteral("プリントを PDF で保存"))) chosen = a;
        }
        if (chosen) menu->setActiveAction(chosen), QTest::keyClick(menu, Qt::Key_Return);
        else menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, form->PaintBox2->rect().center(),
                            form->PaintBox2->mapToGlobal(form->PaintBox2->rect().center()));
    QApplication::sendEvent(form->PaintBox2, &event);
    QCoreApplication::processEvents();
    EXPECT_TRUE(entries.contains(QStringLiteral("プリントを PDF で保存…\tCtrl+P")))
        << entries.join('|').toStdString();
    // Printing is there, greyed where the build has no print support.
    EXPECT_TRUE(entries.contains(QStringLiteral("プリントを印刷…\tCtrl+Shift+P") +
                                 (Worksheet::CanPrint() ? "" : " (off)")))
        << entries.join('|').toStdString();
    ASSERT_TRUE(QFile::exists(byMenu));
    QFile a(byKey), b(byMenu);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray pa = a.readAll(), pb = b.readAll();
    EXPECT_TRUE(pa.startsWith("%PDF-")) << "a PDF";
    EXPECT_TRUE(pb.startsWith("%PDF-"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A place that cannot be written: a message, and nothing written or
// changed there.
TEST_F(Sheet, APlaceThatCannotBeWrittenGivesAMessageAndChangesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"no-such-folder/sheet.pdf", "a folder that is not there"},
        {"taken.pdf", "a folder of that name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        messages.clear();
        const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        SaveByKey(QString::fromUtf8(c.name));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("プリントを保存できませんでした"))) << messages[0].toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        EXPECT_TRUE(QFileInfo(Path("taken.pdf")).isDir());
        EXPECT_TRUE(QDir(Path("taken.pdf")).isEmpty());
        // And the direct call says the same.
        messages.clear();
        const QString shown = form->Sheet->SavePdf(Path(QString::fromUtf8(c.name)), form);
        EXPECT_EQ(messages, QStringList{shown});
    }
}

}  // namespace
