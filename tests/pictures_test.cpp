// Pictures of the views for worksheets: the clipboard image, and PNG, SVG
// and PDF files, checked against the views' own pixels.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#ifdef ICHIJI_HAVE_QT_SVG
#include <QSvgRenderer>
#endif

#include "app/toolkit/checkbox.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/label.h"
#include "app/toolkit/message.h"
#include "tests/support/form_fixture.h"

namespace {

// How a rendering of a vector picture compares with the views' pixels.
//
// Rendered with antialiasing (Qt SVG always antialiases), a shape's edge
// that passes through a pixel gives that pixel a blend of the colours on
// either side, and those of the shapes beneath; that reaches at most about
// a pixel from the edge. Two checks follow:
// - Flat: a pixel whose 5 x 5 neighbourhood on the screen is one colour is
//   that colour in the rendering, within kBlend per channel (rounding).
//   A shape drawn where the screen has none, a wrong fill or background,
//   a view moved by more than a pixel or two fail it.
// - Ink: the means of every 3 x 3 window of the two images differ by at most
//   kInk in every channel. Antialiasing spreads a stroke's colour over its
//   edge pixels but keeps its amount, so a window mean moves less than a
//   whole line would. Measured on the rotation by 30 degrees with every
//   figure: 69 for Qt SVG and 82 for poppler, both where a lime grid image
//   runs along the fuchsia curve (the two differ by 255 in every channel,
//   and each renderer blends their edge its own way); against that, the
//   SVG with its transformed view moved by half a pixel gives 110, moved
//   by a pixel 169, with one yellow line left out 198.
// - Present: a line one pixel wide moves a window mean too little (a silver
//   grid line on white by 21), so a pixel of a line over a plain ground
//   (its 3 x 3 neighbourhood on the screen has those two colours only) must
//   have, within a pixel in the rendering, a pixel nearer the line's colour
//   than the ground's: antialiasing leaves at least half a pixel's cover
//   there, a missing line none. (Where more colours meet, the screen shows
//   fragments of a pixel or two of what lies beneath, which antialiasing
//   blends away; white is left to the other checks, as a pixel between two
//   strokes is white on the screen and blended in the rendering.)
constexpr int kBlend = 3;
constexpr int kInk = 90;
constexpr int kNear = 48;

struct Comparison {
    int flatWrong = 0;  // pixels of flat areas that differ
    int worstInk = 0;   // largest difference of a window mean, any channel
    int missing = 0;    // screen pixels whose colour is nowhere near in the rendering
    QPoint where;
    QPoint inkAt;
};

Comparison Compare(const QImage& screenIn, const QImage& renderedIn) {
    const QImage screen = screenIn.convertToFormat(QImage::Format_RGB32);
    const QImage rendered = renderedIn.convertToFormat(QImage::Format_RGB32);
    Comparison c;
    const int w = screen.width(), h = screen.height();
    auto ch = [](QRgb v, int k) { return k == 0 ? qRed(v) : k == 1 ? qGreen(v) : qBlue(v); };
    auto at = [&](const QImage& img, int x, int y) {
        return img.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb s = screen.pixel(x, y);
            bool flat = true;
            for (int dy = -2; dy <= 2 && flat; ++dy)
                for (int dx = -2; dx <= 2 && flat; ++dx) flat = at(screen, x + dx, y + dy) == s;
            if (!flat) continue;
            const QRgb r = rendered.pixel(x, y);
            for (int k = 0; k < 3; ++k)
                if (std::abs(ch(r, k) - ch(s, k)) > kBlend) {
                    if (c.flatWrong++ == 0) c.where = QPoint(x, y);
                    break;
                }
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb s = screen.pixel(x, y);
            // Only on a clean line over a plain ground: at crossings the
            // screen shows fragments of one or two pixels of what lies
            // beneath, which antialiasing blends away.
            QRgb colours[2] = {s, s};
            bool clean = true;
            for (int dy = -1; dy <= 1 && clean; ++dy)
                for (int dx = -1; dx <= 1 && clean; ++dx) {
                    const QRgb v = at(screen, x + dx, y + dy);
                    if (v == colours[0] || v == colours[1]) continue;
                    if (colours[1] == colours[0]) colours[1] = v;
                    else clean = false;
                }
            if (!clean || s == 0xffffffffu) continue;  // white: the ground, or a hole between strokes
            const QRgb g = colours[1];
            auto dist = [](QRgb p, QRgb q) {
                return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            };
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QRgb r = at(rendered, x + dx, y + dy);
                    found = g == s ? dist(r, s) <= kNear : dist(r, s) < dist(r, g);
                }
            c.missing += !found;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                int a = 0, b = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        a += ch(at(screen, x + dx, y + dy), k);
                        b += ch(at(rendered, x + dx, y + dy), k);
                    }
                if (std::abs(a - b) / 9 > c.worstInk) c.worstInk = std::abs(a - b) / 9, c.inkAt = QPoint(x, y);
            }
    return c;
}

::testing::AssertionResult Matches(const QImage& screen, const QImage& rendered) {
    if (screen.size() != rendered.size())
        return ::testing::AssertionFailure() << "sizes differ";
    const Comparison c = Compare(screen, rendered);
    if (c.flatWrong == 0 && c.worstInk <= kInk && c.missing == 0)
        return ::testing::AssertionSuccess() << "worst ink difference " << c.worstInk;
    return ::testing::AssertionFailure()
           << c.flatWrong << " pixels of flat areas differ (first at " << c.where.x() << ", "
           << c.where.y() << "), worst ink difference " << c.worstInk << " at " << c.inkAt.x()
           << ", " << c.inkAt.y() << ", " << c.missing << " pixels of a colour not found near";
}

class Pictures : public FormFixture {
protected:
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/ichiji-pictures-XXXXXX")};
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

    // The rotation by 30 degrees with every figure placed.
    void Rotation() {
        for (TCheckBox* b : {form->CBxBuhin1, form->CBxBuhin2, form->CBxBuhin3}) Click(b);
        Click(form->SbnSeibun11);
        Type("Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    }
    // The views side by side as the screen shows them.
    QImage Views() { return form->PictureImage(false); }

    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The PNG holds the views' own pixels: both side by side with white between
// them, or the transformed view alone.
TEST_F(Pictures, ThePngFromCtrlEHoldsTheViewsPixels) {
    Rotation();
    QStringList asked;
    SetFileDialogForTesting([&](bool save) {
        asked << (save ? "save" : "open");
        return Path("both.png");
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(asked, QStringList{"save"});
    SetFileDialogForTesting([&](bool) { return Path("after.png"); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    const QImage v1 = form->PaintBox1->Image().convertToFormat(QImage::Format_RGB32);
    const QImage v2 = form->PaintBox2->Image().convertToFormat(QImage::Format_RGB32);
    const QImage both = QImage(Path("both.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(both.size(), QSize(860, 420));
    EXPECT_EQ(both.copy(0, 0, 420, 420), v1);
    EXPECT_EQ(both.copy(440, 0, 420, 420), v2);
    QImage gap(20, 420, QImage::Format_RGB32);
    gap.fill(Qt::white);
    EXPECT_EQ(both.copy(420, 0, 20, 420), gap);
    EXPECT_EQ(QImage(Path("after.png")).convertToFormat(QImage::Format_RGB32), v2);
}

TEST_F(Pictures, CancellingTheDialogWritesNothing) {
    SetFileDialogForTesting([](bool) { return QString(); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Pictures, CtrlCPutsBothViewsOnTheClipboard) {
    Rotation();
    QGuiApplication::clipboard()->clear();
    const std::string key = form->Board().InpKey;
    const std::string entry = form->LblSeibun11->Text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QImage got = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(got.size(), QSize(860, 420));
    EXPECT_EQ(got.copy(0, 0, 420, 420), form->PaintBox1->Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(got.copy(440, 0, 420, 420), form->PaintBox2->Image().convertToFormat(QImage::Format_RGB32));
    // Ctrl+C is not "C": the entry did not get a Cos.
    EXPECT_EQ(form->Board().InpKey, key);
    EXPECT_EQ(form->LblSeibun11->Text(), entry);
}

#ifdef ICHIJI_HAVE_QT_SVG
QImage RenderSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer r(svg);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::red);  // the document must paint its own white ground
    QPainter p(&img);
    r.render(&p);
    return img;
}

// The SVG, rendered back by Qt SVG at its own size, is the PNG up to
// antialiasing; the same SVG moved by a pixel or half a pixel, or without
// one of its lines, is not (the check can fail).
TEST_F(Pictures, TheSvgRenderedBackMatchesThePngExceptForAntialiasing) {
    Rotation();
    for (bool transformedOnly : {false, true}) {
        SCOPED_TRACE(transformedOnly ? "transformed view alone" : "both views");
        const QString name = transformedOnly ? "after.svg" : "both.svg";
        ASSERT_EQ(form->SavePictureAs(Path(name), transformedOnly), "");
        const QByteArray svg = Read(Path(name));
        const QImage screen = form->PictureImage(transformedOnly);
        ASSERT_TRUE(QSvgRenderer(svg).isValid());
        EXPECT_EQ(QSvgRenderer(svg).defaultSize(), screen.size());
        EXPECT_TRUE(Matches(screen, RenderSvg(svg, screen.size())));

        const QByteArray second = transformedOnly ? "translate(0,0)" : "translate(440,0)";
        const QByteArray moved = transformedOnly ? "translate(1,0)" : "translate(441,0)";
        const QByteArray half = transformedOnly ? "translate(0.5,0)" : "translate(440.5,0)";
        QByteArray one = svg, halfway = svg, missing = svg;
        ASSERT_TRUE(svg.contains(second));
        one.replace(second, moved);
        halfway.replace(second, half);
        const int line = missing.indexOf("<polyline fill=\"none\" stroke=\"#ffff00\"", missing.indexOf(second));
        ASSERT_GT(line, 0);
        missing.remove(line, missing.indexOf('\n', line) - line + 1);
        EXPECT_FALSE(Matches(screen, RenderSvg(one, screen.size()))) << "moved by a pixel";
        EXPECT_FALSE(Matches(screen, RenderSvg(halfway, screen.size()))) << "moved by half a pixel";
        EXPECT_FALSE(Matches(screen, RenderSvg(missing, screen.size()))) << "one line missing";
        // A grid line one pixel wide, silver on white, left out.
        QByteArray thin = svg;
        // (The first lines lie on the view's silver outline: take the fifth.)
        int silver = thin.indexOf(second);
        for (int k = 0; k < 5 && silver >= 0; ++k)
            silver = thin.indexOf("<polyline fill=\"none\" stroke=\"#c0c0c0\"", silver + 1);
        ASSERT_GT(silver, 0);
        thin.remove(silver, thin.indexOf('\n', silver) - silver + 1);
        EXPECT_FALSE(Matches(screen, RenderSvg(thin, screen.size()))) << "one grid line missing";
    }
}

// Matrices whose images reach far off the view, or have no position: the
// file holds only numbers near the view and still renders as the screen.
TEST_F(Pictures, FarOffImagesGiveAnSvgOfSensibleNumbers) {
    Click(form->SbnSeibun11);
    Type("1 0 0 0 0 0 0 決定 1 決定 - 1 決定 3 0 0 0 0 0 0 0 0 決定");
    const std::string svg = form->PictureSvg(false);
    EXPECT_TRUE(Matches(form->PictureImage(false), RenderSvg(QByteArray::fromStdString(svg), {860, 420})));
    // Every coordinate of the shapes lies within a few pens' widths of a view.
    const QString text = QString::fromStdString(svg);
    QRegularExpression number(QStringLiteral("(?:points|x|y|cx|cy)=\"([-0-9., ]+)\""));
    double farthest = 0;
    int numbers = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        for (const QString& v : it.next().captured(1).split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts)) {
            farthest = std::max(farthest, std::fabs(v.toDouble()));
            ++numbers;
        }
    }
    EXPECT_GT(numbers, 100);
    EXPECT_LE(farthest, 420 + 440 + 50);

    // An entry near the top of the single range (3·10³⁸): images of points
    // away from the origin leave the range and have no position at all;
    // they are left out, as on the screen, and nothing else breaks.
    Click(form->SbnSeibun11);
    std::string keys = "3";
    for (int i = 0; i < 38; ++i) keys += " 0";
    Type(keys + " 決定");
    ASSERT_EQ(form->Board().Seibun11, 3e38f);
    const std::string inf = form->PictureSvg(false);
    EXPECT_EQ(QString::fromStdString(inf).indexOf(QRegularExpression("nan|inf", QRegularExpression::CaseInsensitiveOption), inf.find("</desc>")), -1);
    EXPECT_TRUE(Matches(form->PictureImage(false), RenderSvg(QByteArray::fromStdString(inf), {860, 420})));
}
#endif

// The PDF, rendered by poppler's pdftoppm at 96 dots to the inch (a unit to
// a pixel), shows both views as the screen does.
TEST_F(Pictures, ThePdfOpensWithPdftoppmAndShowsBothViews) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "poppler's pdftoppm is a program of the Linux machine; the Linux suites render the PDF";
#endif
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is installed by scripts/bootstrap";
    Rotation();
    for (bool transformedOnly : {false, true}) {
        SCOPED_TRACE(transformedOnly ? "transformed view alone" : "both views");
        const QString pdf = Path(transformedOnly ? "after.pdf" : "both.pdf");
        ASSERT_EQ(form->SavePictureAs(pdf, transformedOnly), "");
        const QString out = Path(transformedOnly ? "after-page" : "both-page");
        QProcess p;
        p.start(pdftoppm, {"-r", "96", "-png", "-singlefile", pdf, out});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QImage page(out + ".png");
        const QImage screen = form->PictureImage(transformedOnly);
        ASSERT_EQ(page.size(), screen.size());
        EXPECT_TRUE(Matches(screen, page));
    }
}

// Nothing of the machine goes into a file: not the folder or name it was
// saved as, not the home folder. The SVG's title and description are the
// program's own; the PDF's title and creator too.
TEST_F(Pictures, TheFilesHoldNoPathOfTheMachine) {
    Rotation();
    QDir(dir.path()).mkdir("Marker-Folder-4711");
    const QString base = Path("Marker-Folder-4711/handout-0815");
    const QByteArray home = QDir::homePath().toUtf8();
    for (const char* ext : {".png", ".svg", ".pdf"}) {
        SCOPED_TRACE(ext);
        const QString path = base + ext;
        ASSERT_EQ(form->SavePictureAs(path, false), "");
        const QByteArray bytes = Read(path);
        ASSERT_FALSE(bytes.isEmpty());
        for (const QByteArray& bad : {QByteArray("Marker-Folder"), QByteArray("handout-0815"),
                                      dir.path().toUtf8(), QByteArray("ichiji-pictures")})
            EXPECT_FALSE(bytes.contains(bad)) << bad.toStdString();
        if (home.size() > 1) {
            EXPECT_FALSE(bytes.contains(home)) << home.toStdString();
        }
    }
    const QByteArray svg = Read(base + ".svg");
    EXPECT_TRUE(svg.contains("<title>一次変換</title>"));
    EXPECT_TRUE(svg.contains("<desc>変換元（左）と変換後（右）の平面。行列 (Cos30, -Sin30; Sin30, Cos30)</desc>"));
    EXPECT_EQ(svg.count("<title>"), 1);
    EXPECT_EQ(svg.count("<desc>"), 1);
#ifdef Q_OS_WIN
    // poppler's pdfinfo is a program of the Linux machine; there the Linux
    // suites read the same PDF's fields.
    return;
#endif
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    ASSERT_FALSE(pdfinfo.isEmpty());
    QProcess p;
    p.start(pdfinfo, {base + ".pdf"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           一次変換"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         一次変換"))) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("Marker"))) << info.toStdString();
}

// Other extensions are refused with a message that says what to do; nothing
// is written and nothing of the window changes.
TEST_F(Pictures, OtherExtensionsAreRefusedClearlyAndWriteNothing) {
    Rotation();
    const QImage before = form->PictureImage(false);
    const char* names[] = {"handout.jpg", "handout", "handout.png.txt", "handout.svgz",
                           "handout.", ".pdf.bak"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        messages.clear();
        const QString shown = form->SavePictureAs(Path(name), false);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], shown);
        EXPECT_TRUE(shown.contains(".png") && shown.contains(".svg") && shown.contains(".pdf"))
            << shown.toStdString();
        EXPECT_FALSE(QFile::exists(Path(name)));
    }
    EXPECT_EQ(form->PictureImage(false), before);
    // Extensions in capitals are the same kinds.
    messages.clear();
    EXPECT_EQ(form->SavePictureAs(Path("HANDOUT.PNG"), false), "");
    EXPECT_EQ(form->SavePictureAs(Path("Handout.Svg"), false), "");
    EXPECT_TRUE(QImage(Path("HANDOUT.PNG")).size() == QSize(860, 420));
    EXPECT_TRUE(Read(Path("Handout.Svg")).startsWith("<?xml"));
}

// A file that cannot be written gives a message; an old file is replaced
// whole, never left half written.
TEST_F(Pictures, AFileThatCannotBeWrittenGivesAMessageAndAnOldOneIsReplacedWhole) {
    const QString nowhere = Path("no-such-folder/handout.png");
    const QString shown = form->SavePictureAs(nowhere, false);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(messages, QStringList{shown});
    EXPECT_FALSE(QFile::exists(nowhere));

    const QString path = Path("old.svg");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200000, 'x'));
    }
    ASSERT_EQ(form->SavePictureAs(path, true), "");
    const QByteArray now = Read(path);
    EXPECT_TRUE(now.startsWith("<?xml"));
    EXPECT_FALSE(now.contains("xxxx"));
    EXPECT_TRUE(now.endsWith("</svg>\n"));
}

}  // namespace
