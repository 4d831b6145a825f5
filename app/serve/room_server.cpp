/*
 * Runs the window's side of serving the page: it converts Qt strings for the server, starts and
 * stops it, and turns a refused start into a message for the teacher. SetLesson() keeps the
 * lesson's path and name, and Start() puts them into the site it hands over, so the two can be
 * called in either order. Start() and Stop() emit ServingChanged only after address_ has been
 * updated.
 */
#include "app/serve/room_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>

#include "lesson/scene_link.h"
#include "serve/http_server.h"

namespace {
// A wide string on Windows and the file system's encoding elsewhere, so that Japanese folder names
// survive the conversion.
std::filesystem::path PathOf(const QString& file) {
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(file).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}
}  // namespace

RoomServer::RoomServer(QObject* parent)
    : QObject(parent), server_(std::make_unique<serve::HttpServer>()), addresses_([] {
          // For the tests of the real program only (tests/xvfb/serve_test.sh):
          // the loopback in place of the room's addresses, so that a browser
          // on this PC loads the page and no packet leaves it.
          if (qEnvironmentVariableIsSet("ICHIJI_TEST_SERVE_LOOPBACK"))
              return std::vector<serve::InterfaceAddress>{{"loopback", "127.0.0.1", true, true, true}};
          // Runs at each RoomAddresses() call, not once here, so a network joined later is listed
          // too.
          return serve::RoomAddresses(serve::ThisPcAddresses());
      }) {
    // Serving ends with the program, even when the window that started it
    // is never closed.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &RoomServer::Stop);
}

// Defaulted here because the header only forward-declares serve::HttpServer, and unique_ptr needs
// the complete type to delete it.
RoomServer::~RoomServer() = default;

// A round trip: the name is escaped, read back by the link reader and compared. "a b.ichiji" goes
// out as "a%20b.ichiji" and must come back with its space; a name that is refused or altered on
// the way gives false.
bool PageTakesLessonName(const QString& name) {
    const QByteArray escaped = QUrl::toPercentEncoding(name);
    const lesson::PageRequest r =
        lesson::ReadPageAddress("http://h/index.html?lesson=" + escaped.toStdString());
    return r.kind == lesson::PageRequest::Kind::Lesson && QString::fromStdString(r.lessonName) == name;
}

QString RoomServer::Start(const QString& folder, const QString& address, int port) {
    // Comes before every check, so a refused start also ends the serving that was running.
    Stop();
    if (folder.isEmpty())
        return QCoreApplication::translate(
            "Serving",
            "このプログラムのページのフォルダが見つかりません。インストールし直すか、"
            "--web-folder でフォルダを指定してください。");
    serve::Site site;
    site.folder = PathOf(folder);
    site.lessonName = lessonName_.toStdString();
    site.lessonFile = PathOf(lessonPath_);
    const serve::StartResult r = server_->Start(site, address.toStdString(), port);
    if (!r.started) {
        const QString shown =
            port == 0 ? QCoreApplication::translate("Serving", "（自動）") : QString::number(port);
        switch (r.problem) {
        case serve::BindProblem::InUse:
            return QCoreApplication::translate("Serving",
                                               "ポート %1 "
                                               "はほかのプログラムが使っています。ほかのポートを選"
                                               "ぶか、「自動」にしてください。")
                .arg(shown);
        case serve::BindProblem::NotPermitted:
            return QCoreApplication::translate(
                       "Serving",
                       "ポート %1 を開くことをこの PC "
                       "が許しませんでした（ファイアウォールやセキュリティの設定、"
                       "または 1024 より小さいポート）。ほかのポートを選んでください。")
                .arg(shown);
        case serve::BindProblem::NoSuchAddress:
            return QCoreApplication::translate(
                       "Serving",
                       "アドレス %1 はいまこの PC "
                       "のものではありません（ネットワークが変わったかもしれません）。"
                       "アドレスを選び直してください。")
                .arg(address);
        default:
            return QCoreApplication::translate("Serving", "配信を始められませんでした（%1）。")
                .arg(QString::fromStdString(r.detail));
        }
    }
    // Set only once the server runs, and before the signal, since PageAddress() is built from it.
    address_ = address;
    // Tests of the real program read the address served (under Wine the
    // window shows it to nothing else).
    if (qEnvironmentVariableIsSet("ICHIJI_PRINT_SERVING"))
        std::fprintf(stderr, "ichiji: serving %s\n", PageAddress().toUtf8().constData());
    emit ServingChanged();
    return {};
}

// Does nothing when not running, so Start() and the program's end can call it freely without a
// needless signal.
void RoomServer::Stop() {
    if (!server_->Running()) return;
    server_->Stop();
    address_.clear();
    if (qEnvironmentVariableIsSet("ICHIJI_PRINT_SERVING")) std::fprintf(stderr, "ichiji: serving stopped\n");
    emit ServingChanged();
}

bool RoomServer::Serving() const { return server_->Running(); }
int RoomServer::Port() const { return server_->Port(); }

QString RoomServer::PageAddress() const {
    if (!Serving()) return {};
    // An IPv6 address needs brackets, or its colons would run into the port's: fe80::1 becomes
    // [fe80::1].
    const QString host = address_.contains(u':') ? u'[' + address_ + u']' : address_;
    return QStringLiteral("http://%1:%2/index.html").arg(host).arg(Port());
}

// The new lesson goes to the server at once and is also kept for the next Start(). An empty path
// gives an empty name, not the fallback.
QString RoomServer::SetLesson(const QString& path) {
    lessonPath_ = path;
    const QString name = QFileInfo(path).fileName();
    lessonName_ = path.isEmpty() ? QString()
                                 : PageTakesLessonName(name) ? name : QString::fromLatin1(kFallbackLessonName);
    server_->SetLesson(lessonName_.toStdString(), PathOf(lessonPath_));
    return lessonName_;
}
