#pragma once
// 「この PC から配る」: the program hands the page and the scene to the
// room's tablets itself, from the page's folder (app/serve/web_folder.h),
// on a private address of this PC. The server (serve/http_server.h) answers
// on threads of its own; this is the window's side of it: starting and
// stopping, the lesson it serves beside the page, and what to tell the
// teacher when a start is refused.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "serve/interfaces.h"

namespace serve {
class HttpServer;
}

class RoomServer final : public QObject {
    Q_OBJECT
public:
    explicit RoomServer(QObject* parent = nullptr);
    ~RoomServer() override;  // stops

    // The addresses the room can use (private IPv4 of interfaces that are
    // up); tests give their own. With ICHIJI_TEST_SERVE_LOOPBACK set (a
    // switch for the tests of the real program alone), 127.0.0.1 only.
    // With ICHIJI_PRINT_SERVING set, each start and stop is printed on the
    // standard error ("ichiji: serving http://…/index.html", "ichiji:
    // serving stopped").
    using AddressSource = std::function<std::vector<serve::InterfaceAddress>()>;
    void SetAddressSource(AddressSource source) { addresses_ = std::move(source); }
    std::vector<serve::InterfaceAddress> RoomAddresses() const { return addresses_(); }

    // Starts serving `folder` on address:port (port 0: any free one).
    // Returns the reason it could not, in the teacher's words; empty when
    // it serves.
    QString Start(const QString& folder, const QString& address, int port);
    void Stop();
    bool Serving() const;
    int Port() const;
    QString Address() const { return address_; }
    // "http://<address>:<port>/index.html" while serving.
    QString PageAddress() const;

    // The lesson file served beside the page, under its own name when the
    // page takes that name in ?lesson= (else under kFallbackLessonName);
    // an empty path: none. Returns the name it is served under.
    QString SetLesson(const QString& path);
    static constexpr const char* kFallbackLessonName = "lesson.ichiji";

signals:
    void ServingChanged();

private:
    std::unique_ptr<serve::HttpServer> server_;
    AddressSource addresses_;
    QString address_;
    QString lessonPath_, lessonName_;
};

// Whether a file name can be given to the page as ?lesson=NAME as it is.
bool PageTakesLessonName(const QString& name);
