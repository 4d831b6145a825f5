// The share window: its QR code read back by a real decoder (zbarimg) gives
// exactly the link, with the quiet zone and the size a classroom needs; the
// page's address asked for once, checked and kept; the link copied.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSettings>
#include <QTest>

#include "app/share/qr_picture.h"
#include "app/share/share_scene.h"
#include "app/actions/window_actions.h"
#include "lesson/scene_link.h"
#include "support/form_fixture.h"
#include "app/share/share_link.h"
#include "app/share/share_window.h"

namespace {

// What zbarimg reads in a picture: the texts of the codes it finds, one per line.
QString Decoded(const QImage& image) {
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) {
        ADD_FAILURE() << "zbarimg (Debian's zbar-tools) is not installed";
        return {};
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    EXPECT_TRUE(image.save(file));
    QProcess p;
    p.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    EXPECT_TRUE(p.waitForFinished(20000));
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (out.endsWith(u'\n')) out.chop(1);
    return out;
}

// Whether the decoder can be run; the checks that need it are left out only
// where it cannot be (the Windows suites under Wine).
bool ZbarAvailable() {
#ifdef Q_OS_WIN
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
#else
    return true;
#endif
}

// Whether every pixel of the picture's frame of `width` pixels is white.
bool WhiteFrame(const QImage& image, int width) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inFrame = x < width || y < width || x >= image.width() - width ||
                                 y >= image.height() - width;
            if (inFrame && image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
    return true;
}

const QString kPage = QStringLiteral("https://school.example.jp/math/ichiji/index.html");

// A link maker as the program's: the address, "#", the fragment.
ShareWindow::LinkMaker LinkTo(const QString& fragment) {
    return [fragment](const QString& address, QString*) -> std::optional<QString> {
        return address + u'#' + fragment;
    };
}

void ForgetAddress() {
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ichiji-henkan"),
              QStringLiteral("ichiji-henkan"))
        .remove(QStringLiteral("share/page-address"));
}

}  // namespace

TEST(QrPicture, DecodesToTheTextWithTheQuietZoneAtEveryLength) {
    const QString longest = kPage + u'#' + QString(2000 - kPage.size() - 1, u'7');
    const QStringList texts = {
        QStringLiteral("https://a.jp/#v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111"),
        kPage + QStringLiteral("#v=1&k=1/4,0,-3,0&m=r3/2,-1/2,1/2,r3/2&f=0101&i=1"),
        QStringLiteral("http://127.0.0.1:8080/?lesson=rotations.ichiji#scene=2"),
        longest,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(80).toStdString());
        for (const int minimum : {300, 450, 600}) {
            const QrPicture code = MakeQrPicture(text.toUtf8(), minimum);
            ASSERT_FALSE(code.image.isNull());
            EXPECT_GE(code.image.width(), minimum);
            EXPECT_EQ(code.image.width(), code.image.height());
            EXPECT_EQ(code.image.width(), code.modules * code.moduleSize);
            // The smallest whole module size that reaches the minimum.
            EXPECT_LT((code.moduleSize - 1) * code.modules, minimum);
            EXPECT_TRUE(WhiteFrame(code.image, kQrQuietZone * code.moduleSize));
            // Just inside the quiet zone the finder pattern's dark corner.
            const int in = kQrQuietZone * code.moduleSize;
            EXPECT_EQ(code.image.pixel(in, in), qRgb(0, 0, 0));
            if (ZbarAvailable()) {
                EXPECT_EQ(Decoded(code.image), text);
            }
        }
    }
}

TEST(QrPicture, TooLongForAnyCodeGivesNoPicture) {
    const QrPicture code = MakeQrPicture(QByteArray(4000, 'a'), 300);
    EXPECT_TRUE(code.image.isNull());
}

TEST(PageAddress, OnlyAServersPageWithoutQueryOrFragment) {
    struct Case {
        const char* address;
        bool ok;
    };
    const Case cases[] = {
        {"https://school.example.jp/ichiji/", true},
        {"https://school.example.jp/ichiji/index.html", true},
        {"http://192.168.1.20:8080/ichiji/", true},
        {"", false},
        {"school.example.jp/ichiji/", false},
        {"ftp://school.example.jp/ichiji/", false},
        {"file:///home/teacher/ichiji/index.html", false},
        {"javascript:alert(1)", false},
        {"https:///ichiji/", false},
        {"https://school.example.jp/ichiji/?lesson=a.ichiji", false},
        {"https://school.example.jp/ichiji/#v=1", false},
        {"https://school.example.jp/ichi ji/", false},
        {"https://teacher:secret@school.example.jp/ichiji/", false},
        {"https://学校.jp/ichiji/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QString why = PageAddressProblem(QString::fromUtf8(c.address));
        EXPECT_EQ(why.isEmpty(), c.ok) << why.toStdString();
    }
    EXPECT_FALSE(PageAddressProblem(QStringLiteral("https://a.jp/") + QString(kMaxPageAddress, u'a')).isEmpty());
}

TEST(ShareWindow, AsksForTheAddressOnceAndKeepsIt) {
    ForgetAddress();
    const QString fragment = QStringLiteral("v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111");
    {
        ShareWindow w(nullptr, std::nullopt, 100);
        w.ShowScene(LinkTo(fragment), 100);
        w.show();
        // No address yet: the window says so and shows no code.
        EXPECT_TRUE(w.Link().isEmpty());
        EXPECT_TRUE(w.Code().image.isNull());
        EXPECT_FALSE(w.CopyButton()->isEnabled());
        EXPECT_TRUE(w.Note()->text().contains(QStringLiteral("ページのアドレス")));
        ASSERT_NE(w.AddressField(), nullptr);

        // An address that is not a page's is refused and nothing is kept.
        w.AddressField()->setText(QStringLiteral("school.example.jp/ichiji/"));
        QTest::mouseClick(w.AddressButton(), Qt::LeftButton);
        EXPECT_TRUE(w.Link().isEmpty());
        EXPECT_TRUE(w.Code().image.isNull());
        EXPECT_TRUE(w.Note()->text().contains(QStringLiteral("使えません")));
        EXPECT_TRUE(SavedPageAddress().isEmpty());

        w.AddressField()->setText(u' ' + kPage + u' ');
        QTest::mouseClick(w.AddressButton(), Qt::LeftButton);
        EXPECT_EQ(w.Link(), kPage + u'#' + fragment);
        EXPECT_EQ(SavedPageAddress(), kPage);
        ASSERT_FALSE(w.Code().image.isNull());
        EXPECT_GE(w.Code().image.width(), ShareWindow::kMinimumCodePixels);
        // What the window shows, grabbed from the screen, not the picture it was given.
        if (ZbarAvailable()) {
            EXPECT_EQ(Decoded(w.CodeLabel()->grab().toImage()), w.Link());
        }

        QTest::mouseClick(w.CopyButton(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), w.Link());
    }
    // The next window finds the kept address and shows the code at once.
    ShareWindow again(nullptr, std::nullopt, 150);
    again.ShowScene(LinkTo(fragment), 150);
    EXPECT_EQ(again.AddressField()->text(), kPage);
    EXPECT_EQ(again.Link(), kPage + u'#' + fragment);
    EXPECT_GE(again.Code().image.width(), ShareWindow::kMinimumCodePixels * 3 / 2);
    ForgetAddress();
}

TEST(ShareWindow, InThePageTheLinkIsThePagesOwnAddress) {
    ForgetAddress();
    const QString page = QStringLiteral("http://127.0.0.1:8080/index.html");
    ShareWindow w(nullptr, page, 100);
    QString given;
    w.ShowScene(
        [&given](const QString& address, QString*) -> std::optional<QString> {
            given = address;
            return address + QStringLiteral("#v=1&k=0,0,0,0&m=1,0,0,1&f=0000");
        },
        100);
    EXPECT_EQ(given, page);
    EXPECT_EQ(w.AddressField(), nullptr);
    EXPECT_EQ(w.Link(), page + QStringLiteral("#v=1&k=0,0,0,0&m=1,0,0,1&f=0000"));
    EXPECT_FALSE(w.Code().image.isNull());
    EXPECT_TRUE(w.CopyButton()->isEnabled());
}

TEST(ShareWindow, ASceneNoLinkCanCarrySaysWhyAndShowsNoCode) {
    ShareWindow w(nullptr, kPage, 100);
    w.ShowScene(
        [](const QString&, QString* why) -> std::optional<QString> {
            *why = QStringLiteral("リンクが 2000 文字を超えます");
            return std::nullopt;
        },
        100);
    EXPECT_TRUE(w.Link().isEmpty());
    EXPECT_TRUE(w.Code().image.isNull());
    EXPECT_TRUE(w.CodeLabel()->pixmap().isNull());
    EXPECT_TRUE(w.Note()->text().contains(QStringLiteral("2000 文字")));
}

// 「この場面を共有…」 from the window: Ctrl+L opens the window for the scene on
// the screen, and its link reads back as that scene.
class ShareFromWindow : public FormFixture {
protected:
    void PressShareKey() {
        QTest::keyClick(form->PaintBox1, Qt::Key_L, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    ShareWindow* Shown() const { return form->findChild<ShareWindow*>(); }
};

TEST_F(ShareFromWindow, CtrlLGivesTheLinkOfTheSceneOnTheScreen) {
    ForgetAddress();
    SavePageAddress(kPage);
    Type("T5 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    Click(form->CBxBuhin3);
    // An entry in progress is not part of the scene.
    Type("T1 7");
    PressShareKey();
    ShareWindow* w = Shown();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Link().startsWith(kPage + u'#')) << w->Link().toStdString();
    const lesson::LinkResult read = lesson::ReadSceneLink(w->Link().toStdString());
    ASSERT_TRUE(read.scene) << read.error;
    QString why;
    const std::optional<lesson::Scene> onScreen = form->SceneOnScreen(&why);
    ASSERT_TRUE(onScreen);
    EXPECT_EQ(read.scene->matrix, (std::array<std::string, 4>{"Cos30", "-Sin30", "Sin30", "Cos30"}));
    EXPECT_EQ(read.scene->curve, (std::array<std::string, 4>{"0", "1", "0", "0"}));
    EXPECT_EQ(read.scene->figures, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(*read.scene, *onScreen);

    // Again after a change: the same window, the new scene.
    Type("CLR 2 決定 T8 1 決定");
    PressShareKey();
    EXPECT_EQ(form->findChildren<ShareWindow*>().size(), 1);
    const lesson::LinkResult again = lesson::ReadSceneLink(Shown()->Link().toStdString());
    ASSERT_TRUE(again.scene) << again.error;
    EXPECT_EQ(again.scene->curve[0], "2");
    EXPECT_EQ(again.scene->matrix[3], "1");
    ForgetAddress();
}

TEST_F(ShareFromWindow, WithoutTheAddressTheWindowSaysSoAndShowsNoCode) {
    ForgetAddress();
    PressShareKey();
    ShareWindow* w = Shown();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Link().isEmpty());
    EXPECT_TRUE(w->Code().image.isNull());
    EXPECT_TRUE(w->Note()->text().contains(QStringLiteral("ページのアドレス")));
}

TEST_F(ShareFromWindow, TheViewsMenuOffersItWithItsKey) {
    const auto& table = WindowActions();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [](const WindowAction& a) { return std::string(a.Id) == "share-scene"; });
    ASSERT_NE(it, table.end());
    EXPECT_STREQ(it->Caption, "この場面を共有…");
    EXPECT_NE(it->Menu, MenuPlace::None);
    EXPECT_EQ(FindAction(table, QKeyCombination(Qt::ControlModifier, Qt::Key_L)), &*it);
}

// The note is what a screen reader reads of the window: its text is its
// accessible name, whatever it says, and outside text in it (an address the
// user typed) stays the characters typed, never markup.
TEST(ShareWindow, TheNoteIsReadByItsTextAndQuotesTheAddressAsTyped) {
    ForgetAddress();
    ShareWindow w(nullptr, std::nullopt, 100);
    w.ShowScene(LinkTo(QStringLiteral("v=1&k=0,1,0,0&m=1,0,0,1&f=0000")), 100);
    w.show();
    auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        return a ? a->text(QAccessible::Name) : QString();
    };
    const QString noAddress = w.Note()->text();
    ASSERT_TRUE(noAddress.contains(QStringLiteral("ページのアドレス")));
    EXPECT_EQ(nameOf(w.Note()), noAddress);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Note())->text(QAccessible::Description),
              QStringLiteral("お知らせ"));

    const QString typed = QStringLiteral("<font size=7 color=red>大</font><img src=x>");
    w.AddressField()->setText(typed);
    QTest::mouseClick(w.AddressButton(), Qt::LeftButton);
    EXPECT_EQ(w.Note()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(w.Note()->text().contains(QStringLiteral("使えません")));
    EXPECT_EQ(nameOf(w.Note()), w.Note()->text());
    ForgetAddress();
}
