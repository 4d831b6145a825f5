// 「この PC から配る」 in the share window: the button serves the page's
// folder on the chosen address (127.0.0.1 here, given as the room's), the
// link and its QR code lead to it, 「停止」 and closing the window stop it,
// a refused port and a PC without a room's address are explained; the open
// lesson is served beside the page in ?lesson=. And the serving beside the
// window: the views repainted while forty clients load the page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "serve/httplib_view.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "app/serve/room_server.h"
#include "app/serve/web_folder.h"
#include "app/share/share_window.h"
#include "lesson/scene_link.h"
#include "serve/http_server.h"
#include "support/form_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Creates the missing folders first, as an ofstream makes none. Binary mode keeps each byte as
// given, so sizes stay exact on Windows too and a served body can be compared with the file.
void Write(const QString& file, const std::string& text) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    std::ofstream(QFile::encodeName(file).toStdString(), std::ios::binary) << text;
}

// Stream-buffer iterators copy raw bytes, where >> would skip white space. A file that cannot be
// opened gives an empty string, not an error.
std::string Read(const QString& file) {
    std::ifstream in(QFile::encodeName(file).toStdString(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Saves the image as a PNG in a temporary folder and reads it back with the external zbarimg. With
// --raw it prints the text without the code's type before it, and trimmed() drops the line end.
// Without the program a placeholder comes back that equals no link, so the caller looks for
// zbarimg first.
QString Decoded(const QImage& image) {
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) return QStringLiteral("<no zbarimg>");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    EXPECT_TRUE(image.save(file));
    QProcess p;
    p.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The link maker of the program (app/share/share_scene.cpp) for one scene.
ShareWindow::LinkMaker SceneLinks(const lesson::Scene& scene) {
    // The scene is captured by value because SetUp passes a temporary, which is gone before the
    // window calls the maker. The reason is written to why only when no link could be made.
    return [scene](const QString& address, QString* why) -> std::optional<QString> {
        std::string reason;
        const auto link = lesson::SceneLink(address.toStdString(), scene, &reason);
        if (!link) *why = QString::fromStdString(reason);
        return link ? std::optional<QString>(QString::fromStdString(*link)) : std::nullopt;
    };
}

// Gives an equal scene at every call, so a test can build it again and compare its fragment or
// matrix with what the window shows. The matrix cells are expressions kept as text, not numbers.
lesson::Scene Rotation() {
    lesson::Scene s;
    s.curve = {"0", "1", "0", "0"};
    s.matrix = {"Cos30", "-Sin30", "Sin30", "Cos30"};
    s.figures = {true, true, true, false};
    return s;
}

// The loopback address with its loopback flag false, so that it can stand for a room's address and
// the tests need no network.
std::vector<serve::InterfaceAddress> Loopback() { return {{"テスト", "127.0.0.1", true, false, true}}; }

// Each call uses a new client, so no connection kept from an earlier request can hide a stopped
// server. The result is false when no answer came at all; a 404 still counts as a result.
httplib::Result Get(int port, const std::string& path) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2);
    client.set_read_timeout(10);
    return client.Get(path);
}

class ShareServe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        web_ = dir_.filePath(QStringLiteral("web"));
        Write(web_ + "/index.html", "<!doctype html><title>一次変換</title>");
        Write(web_ + "/ichiji-henkan.js", std::string(5000, 'j'));
        Write(dir_.filePath(QStringLiteral("lessons/rot.ichiji")), "{\"version\":1}");
        SetWebFolderOverride(web_);
        // This setting outlives the process. An address left from an earlier run could fill the
        // link before anything is served, and the first test expects an empty link there.
        QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ichiji-henkan"),
                  QStringLiteral("ichiji-henkan"))
            .remove(QStringLiteral("share/page-address"));
        window_ = new ShareWindow(nullptr, std::nullopt, 100);
        // The source is set before ListAddresses, so the choice is filled from Loopback and holds
        // one entry whatever interfaces the machine has.
        window_->Room()->SetAddressSource(Loopback);
        window_->ListAddresses();
        window_->ShowScene(SceneLinks(Rotation()), 100);
        window_->show();
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, which is what a test that has already closed the
        // window relies on. The window goes while dir_ and the served files still exist.
        delete window_;
        // The override is set through a free function and not held by the fixture, so it is
        // cleared here lest later tests in the process find a folder that is gone.
        SetWebFolderOverride({});
    }

    QTemporaryDir dir_;
    QString web_;
    ShareWindow* window_ = nullptr;
};

TEST_F(ShareServe, ButtonServesAndLinkLeadsThere) {
    ASSERT_NE(window_->ServeButton(), nullptr);
    EXPECT_EQ(window_->AddressChoice()->count(), 1);
    EXPECT_EQ(window_->AddressChoice()->currentData().toString(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(window_->Link().isEmpty());  // no address yet
    EXPECT_FALSE(window_->StopButton()->isEnabled());
    QTest::mouseClick(window_->ServeButton(), Qt::LeftButton);
    ASSERT_TRUE(window_->Room()->Serving()) << window_->ServeNote()->text().toStdString();
    // Kept in a local because it is needed after the stop, to show that this very port no longer
    // answers.
    const int port = window_->Room()->Port();
    EXPECT_GT(port, 0);
    // The window shows the address and the port it serves on.
    EXPECT_TRUE(window_->ServeNote()->text().contains(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(window_->ServeNote()->text().contains(QString::number(port)));
    EXPECT_EQ(window_->PortField()->value(), port);
    EXPECT_TRUE(window_->StopButton()->isEnabled());
    EXPECT_FALSE(window_->ServeButton()->isEnabled());
    const QString page = QStringLiteral("http://127.0.0.1:%1/index.html").arg(port);
    // The expected link is the page's address, a '#' and the scene's fragment, built here apart
    // from the window so that both ways must agree.
    EXPECT_EQ(window_->Link(), page + u'#' + QString::fromStdString(lesson::SceneFragment(Rotation()).value()));
    if (!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) {
        EXPECT_EQ(Decoded(window_->Code().image), window_->Link());
    }
    // The link opens the page from here, and it reads as the same scene.
    const httplib::Result r = Get(port, "/index.html");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, Read(web_ + "/index.html"));
    const lesson::LinkResult read = lesson::ReadSceneLink(window_->Link().toStdString());
    ASSERT_TRUE(read.scene) << read.error;
    EXPECT_EQ(read.scene->matrix, Rotation().matrix);

    QTest::mouseClick(window_->StopButton(), Qt::LeftButton);
    EXPECT_FALSE(window_->Room()->Serving());
    EXPECT_TRUE(window_->ServeNote()->text().contains(QStringLiteral("停止")));
    EXPECT_TRUE(window_->Link().isEmpty());
    // False means that no HTTP answer came. A server still running but refusing the page would
    // give a true result and fail this check.
    EXPECT_FALSE(Get(port, "/index.html"));
    // And again, on the same port now shown in the field.
    QTest::mouseClick(window_->ServeButton(), Qt::LeftButton);
    ASSERT_TRUE(window_->Room()->Serving());
    EXPECT_EQ(window_->Room()->Port(), port);
    EXPECT_TRUE(Get(port, "/"));
}

TEST_F(ShareServe, ClosingTheProgramsWindowStops) {
    QTest::mouseClick(window_->ServeButton(), Qt::LeftButton);
    ASSERT_TRUE(window_->Room()->Serving());
    const int port = window_->Room()->Port();
    ASSERT_TRUE(Get(port, "/"));
    delete window_;
    // Set to null so that TearDown does not delete the window a second time.
    window_ = nullptr;
    EXPECT_FALSE(Get(port, "/"));
}

TEST_F(ShareServe, RefusedPortIsExplained) {
    serve::HttpServer other;
    serve::Site site;
    site.folder = QFile::encodeName(web_).toStdString();
    // Port 0 lets the system pick a free port, which held.port reports. That port is surely taken
    // for the click below, as other lives until the test ends.
    const serve::StartResult held = other.Start(site, "127.0.0.1", 0);
    ASSERT_TRUE(held.started);
    window_->PortField()->setValue(held.port);
    QTest::mouseClick(window_->ServeButton(), Qt::LeftButton);
    EXPECT_FALSE(window_->Room()->Serving());
    const QString note = window_->ServeNote()->text();
    EXPECT_TRUE(note.contains(QStringLiteral("ポート %1 はほかのプログラムが使っています").arg(held.port)))
        << note.toStdString();
    EXPECT_TRUE(window_->ServeButton()->isEnabled());
    EXPECT_TRUE(window_->Link().isEmpty());
}

TEST_F(ShareServe, NoRoomAddressIsExplained) {
    window_->Room()->SetAddressSource([] { return std::vector<serve::InterfaceAddress>{}; });
    QTest::mouseClick(window_->ServeButton(), Qt::LeftButton);
    EXPECT_FALSE(window_->Room()->Serving());
    EXPECT_TRUE(window_->ServeNote()->text().contains(QStringLiteral("アドレス")));
    EXPECT_TRUE(window_->ServeNote()->text().contains(QStringLiteral("見つかりません")));
}

TEST_F(ShareServe, LessonServedBesidePage) {
    const QString lessonFile = dir_.filePath(QStringLiteral("lessons/rot.ichiji"));
    window_->SetLesson(lessonFile, 2);
    QTest::mouseClick(window_->ServeButton(), Qt::LeftButton);
    ASSERT_TRUE(window_->Room()->Serving());
    const int port = window_->Room()->Port();
    EXPECT_TRUE(window_->LessonBox()->isEnabled());
    // Not asked for: the scene's link.
    EXPECT_TRUE(window_->Link().contains(u'#' + QString::fromStdString(lesson::SceneFragment(Rotation()).value())));
    window_->LessonBox()->click();
    const QString link = window_->Link();
    // The lesson's name goes in the query, and the 2 given to SetLesson becomes the scene number
    // after the '#'.
    EXPECT_EQ(link, QStringLiteral("http://127.0.0.1:%1/index.html?lesson=rot.ichiji#scene=2").arg(port));
    // The page reads that address as the lesson and its scene.
    const lesson::PageRequest asked = lesson::ReadPageAddress(link.toStdString());
    EXPECT_EQ(asked.kind, lesson::PageRequest::Kind::Lesson);
    EXPECT_EQ(asked.lessonName, "rot.ichiji");
    EXPECT_EQ(asked.sceneNumber, 2);
    const httplib::Result r = Get(port, "/rot.ichiji");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, Read(lessonFile));
    // A name the page would refuse is served under one it takes.
    const QString odd = dir_.filePath(QStringLiteral("lessons/..odd.ichiji"));
    Write(odd, "{\"version\":1,\"odd\":1}");
    // The lesson changes while the server runs. The requests below use the same port, so the new
    // file must be served without a stop and a start.
    window_->SetLesson(odd, 1);
    window_->ShowScene(SceneLinks(Rotation()), 100);
    EXPECT_EQ(window_->Link(),
              QStringLiteral("http://127.0.0.1:%1/index.html?lesson=%2#scene=1").arg(port).arg(RoomServer::kFallbackLessonName));
    const httplib::Result fallback = Get(port, std::string("/") + RoomServer::kFallbackLessonName);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->body, Read(odd));
    // One lesson is served at a time: the former name is gone, and the page's folder has no file
    // of that name, since lessons lies beside web and not in it.
    EXPECT_EQ(Get(port, "/rot.ichiji")->status, 404);
}

TEST(WebFolder, PlacesInOrder) {
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("index.html")), "x");
    SetWebFolderOverride(dir.path());
    const QStringList places = WebFolderPlaces();
    // An assertion, because the next lines index the list up to 2. More places may follow these
    // three.
    ASSERT_GE(places.size(), 3);
    EXPECT_EQ(places[0], QDir(dir.path()).absolutePath());
    const QDir exe(QCoreApplication::applicationDirPath());
    EXPECT_EQ(places[1], exe.filePath(QStringLiteral("web")));
    // filePath only joins the parts and would leave the ".." in the path; cleanPath resolves it.
    EXPECT_EQ(places[2], QDir::cleanPath(exe.filePath(QStringLiteral("../share/ichiji-henkan/web"))));
    EXPECT_EQ(FindWebFolder(), QDir(dir.path()).absolutePath());
    // A folder without the page is passed over.
    QTemporaryDir empty;
    SetWebFolderOverride(empty.path());
    // Only the empty folder is ruled out. What is found instead depends on whether another of the
    // places holds a page on this machine.
    EXPECT_NE(FindWebFolder(), QDir(empty.path()).absolutePath());
    SetWebFolderOverride({});
}

// The views repainted on the window's thread, with and without forty
// clients loading the page's files from the server in the same process.
class ServingBesideWindow : public FormFixture {};

// repaint() paints before it returns, where update() would only queue the work, so the clock
// covers the painting itself. The middle of the sorted times is taken, for 300 repaints ms[150],
// so a few slow ones do not move it. count must be at least 1.
double MedianRepaintMs(TVarnok_Form& form, int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        form.PaintBox1->repaint();
        form.PaintBox2->repaint();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

TEST_F(ServingBesideWindow, RepaintUnderLoad) {
    Type("T1 Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    QTemporaryDir dir;
    const QString web = dir.filePath(QStringLiteral("web"));
    std::mt19937 random(3);
    std::string program;
    // Values from 0 to 15 carry four bits in each byte, so gzip can bring the 4,000,000 bytes to
    // about half but not to almost nothing, as it would a run of one letter. The fixed seed gives
    // the same bytes in every run.
    for (int i = 0; i < 4'000'000; ++i) program.push_back(static_cast<char>(random() % 16));
    Write(web + "/index.html", std::string(5000, 'h'));
    Write(web + "/ichiji-henkan.js", std::string(250000, 'j'));
    Write(web + "/ichiji-henkan.wasm", program);
    Write(web + "/fonts/ipagp.ttf", program.substr(0, 3'000'000));
    serve::HttpServer server;
    serve::Site site;
    site.folder = QFile::encodeName(web).toStdString();
    const serve::StartResult started = server.Start(site, "127.0.0.1", 0);
    ASSERT_TRUE(started.started);

    // Measured with the server already started but no client asking, so the later difference comes
    // from the load alone.
    const double quiet = MedianRepaintMs(*form, 300);

    constexpr int kClients = 40;
    // Four files a round make at most 16 requests for each client and 640 in all. A round without
    // gzip carries 7,255,000 bytes of bodies.
    constexpr int kRounds = 4;  // each client loads the page this many times at most
    // Looked at only between rounds, so a client finishes the four files it has begun before it
    // ends.
    std::atomic<bool> stop{false};
    std::atomic<int> loaded{0}, failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", started.port);
            client.set_read_timeout(30);
            // The clients run in this process too; leaving the gzip bodies packed spares the
            // machine work that is not the server's.
            client.set_decompress(false);
            // Odd clients ask for gzip and even ones for plain bodies, so half the load goes each
            // way.
            const httplib::Headers asks = {{"Accept-Encoding", c % 2 ? "gzip, deflate" : "identity"}};
            for (int round = 0; round < kRounds && !stop; ++round)
                for (const char* path : {"/", "/ichiji-henkan.js", "/ichiji-henkan.wasm", "/fonts/ipagp.ttf"}) {
                    const httplib::Result r = client.Get(path, asks);
                    (r && r->status == 200 ? loaded : failed)++;
                }
        });
    // Wait until the load is under way before measuring.
    const auto waitUntil = Clock::now() + std::chrono::seconds(10);
    while (loaded < kClients && Clock::now() < waitUntil) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The difference of the two counts shows that answers were really given during the repaints.
    // With none, the second median would be just another quiet one.
    const long answeredBefore = server.Answered();
    const double loadedMs = MedianRepaintMs(*form, 300);
    const long answeredDuring = server.Answered() - answeredBefore;
    stop = true;
    // The threads use this function's locals by reference, so they are joined before it returns.
    // No ASSERT may stand between their start and here: its early return would destroy joinable
    // threads, which ends the program.
    for (std::thread& t : clients) t.join();
    // Stopped only after the joins, so that no request is cut off and counted in failed.
    server.Stop();
    std::printf("repaint median: %.3f ms without load, %.3f ms with %d clients (%ld answers during it)\n", quiet,
                loadedMs, kClients, answeredDuring);
    EXPECT_EQ(failed, 0);
    EXPECT_GT(answeredDuring, 0) << "the load was over before the repaints";
    // Beside the window: the serving may cost the machine, not the window's thread.
    EXPECT_LT(loadedMs, quiet * 3 + 2.0);
}

}  // namespace
