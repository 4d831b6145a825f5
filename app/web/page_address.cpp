#include "app/web/page_address.h"

#include <emscripten.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/toolkit/event.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"
#include "app/toolkit/paintbox.h"
#include "app/web/page_host.h"
#include "app/window/scene_link_opening.h"
#include "app/window/varnok_lesson.h"
#include "lesson/lesson.h"
#include "lesson/scene_link.h"

namespace {

// "?lang=" of the address (which == 0) or navigator.languages joined with
// "," (which == 1) into out, as ichiji_page_location.
EM_JS(int, ichiji_page_language, (int which, char* out, int size), {
    let text = "";
    try {
        text = which ? (navigator.languages || [navigator.language || ""]).join(",")
                     : new URLSearchParams(window.location.search).get("lang") || "";
    } catch (e) {
    }
    stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
});

// The page's address (whole == 1) or the folder it lies in (whole == 0:
// scheme, server and path up to the last "/", nothing of the query or the
// fragment) into out, at most size bytes with the closing zero; returns the
// length in bytes.
EM_JS(int, ichiji_page_location, (int whole, char* out, int size), {
    const text = whole ? String(window.location.href) : new URL(".", window.location.href).href;
    stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
});

// Fetches a lesson file and hands its status and at most `limit` bytes to
// ichiji_page_lesson (status 0: no answer at all). The file's current form
// is asked for: the service worker goes to the network first for lessons,
// and the browser's own cache is checked with the server.
// On a browser's first visit the page is not yet under its service worker,
// which so never sees this fetch: the page keeps the copy itself, in the
// worker's cache for lessons (its name as in packaging/web/sw.js), so that a
// link that opened once opens without a network too.
EM_JS(void, ichiji_fetch_lesson, (const char* address, int limit, int request), {
    const done = (status, bytes) => {
        const at = Module._ichiji_alloc(Math.max(bytes.length, 1));
        HEAPU8.set(bytes, at);
        Module._ichiji_page_lesson(request, status, at, bytes.length);
    };
    const url = UTF8ToString(address);
    const uncontrolled = typeof caches !== "undefined" && navigator.serviceWorker && !navigator.serviceWorker.controller;
    const keep = r => {
        if (!uncontrolled) return;
        const kept = caches.open("ichiji-lessons");
        // Cloned now, before the body is read below.
        if (r.ok) { const copy = r.clone(); kept.then(c => c.put(url, copy)).catch(() => {}); }
        else if (r.status === 404) kept.then(c => c.delete(url)).catch(() => {});
    };
    fetch(url, { cache: "no-cache", credentials: "same-origin" })
        .then(r => { keep(r); return r.ok ? r.arrayBuffer().then(d => done(r.status, new Uint8Array(d, 0, Math.min(d.byteLength, limit))))
                                            : done(r.status, new Uint8Array(0)); })
        .catch(() => done(0, new Uint8Array(0)));
});

EM_JS(void, ichiji_watch_fragment, (), {
    window.addEventListener("hashchange", () => Module._ichiji_page_address_changed());
});

QString Location(bool whole) {
    // Longer than any link may be is refused anyway; what does not fit is cut.
    QByteArray text(8192, '\0');
    const int length = ichiji_page_location(whole ? 1 : 0, text.data(), static_cast<int>(text.size()));
    text.truncate(std::clamp(length, 0, static_cast<int>(text.size()) - 1));
    return QString::fromUtf8(text);
}

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class PageAddressOpener final : public QObject {
public:
    explicit PageAddressOpener(const PageHost& host) : QObject(host.window), host_(host) {
        // After the activation reset, which comes before the views' first
        // paint and would wipe a scene applied earlier.
        host.transformedView->installEventFilter(this);
        ichiji_watch_fragment();
    }

    static PageAddressOpener* instance;
    // Whether the window is up and the address was looked at once.
    bool Started() const { return started_; }

    void Open() {
        const std::string address = Location(true).toStdString();
        const lesson::PageRequest request = lesson::ReadPageAddress(address);
        ++request_;  // an answer to an earlier fetch is of no use now
        switch (request.kind) {
            case lesson::PageRequest::Kind::Plain:
                return;
            case lesson::PageRequest::Kind::Refused:
                Refuse(QCoreApplication::translate("Page", "このページのアドレスは開けません。\n") +
                       Utf8(request.error));
                return;
            case lesson::PageRequest::Kind::Scene:
                // As a link given to the desktop program: one step of undo.
                host_.openLink(Location(true));
                return;
            case lesson::PageRequest::Kind::Lesson:
                FetchLesson(Utf8(request.lessonName), request.sceneNumber);
                return;
        }
    }

    void LessonArrived(int request, int status, const QByteArray& bytes) {
        if (request != request_) return;
        const QString name = lessonName_;
        if (status == 0) {
            Refuse(QCoreApplication::translate(
                       "Page",
                       "授業ファイル「%1」を読み込めません。\nサーバーにつながらず、"
                       "この端末で前に開いたこともありません。")
                       .arg(name));
            return;
        }
        if (status != 200) {
            Refuse(QCoreApplication::translate("Page", "授業ファイル「%1」を読み込めません。\n%2")
                       .arg(name, status == 404
                                      ? QCoreApplication::translate(
                                            "Page", "ページと同じフォルダにありません（404）。")
                                      : QCoreApplication::translate("Page",
                                                                    "サーバーの答えは %1 でした。")
                                            .arg(status)));
            return;
        }
        const lesson::ReadResult read =
            lesson::ReadLesson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!read.lesson) {
            Refuse(QCoreApplication::translate("Page", "「%1」は授業ファイルとして開けません。\n%2")
                       .arg(name, Utf8(read.error)));
            return;
        }
        const int scenes = static_cast<int>(read.lesson->scenes.size());
        if (sceneNumber_ < 1 || sceneNumber_ > scenes) {
            Refuse(
                QCoreApplication::translate(
                    "Page", "授業ファイル「%1」に場面 %2 はありません（場面は 1 から %3 まで）。")
                    .arg(name)
                    .arg(sceneNumber_)
                    .arg(scenes));
            return;
        }
        // A copy in the program's own files, so that scenes added later
        // (Ctrl+Shift+S) are saved as for a lesson opened by hand.
        QString why;
        const QString path = KeepUploadedFile(name, bytes, &why);
        if (path.isEmpty()) {
            Refuse(QCoreApplication::translate("Page", "「%1」は授業ファイルとして開けません。\n%2")
                       .arg(name, why));
            return;
        }
        auto open = std::make_shared<OpenLesson>();
        open->Path = path;
        open->Doc = *read.lesson;
        host_.openLesson(std::move(open), sceneNumber_ - 1);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !started_) {
            started_ = true;
            QTimer::singleShot(0, this, [this] { RunGuarded([this](TObject*) { Open(); }, host_.window); });
        }
        return false;
    }

private:
    void Refuse(const QString& text) { ShowMessage(host_.window, text); }

    void FetchLesson(const QString& name, int sceneNumber) {
        lessonName_ = name;
        sceneNumber_ = sceneNumber;
        // The address is made here from the page's folder and the name,
        // every character but letters, digits and "-._~" escaped: whatever
        // the name holds, it names a file of that folder.
        const QByteArray address = Location(false).toUtf8() + QUrl::toPercentEncoding(name);
        ichiji_fetch_lesson(address.constData(), static_cast<int>(lesson::kMaxBytes) + 1, request_);
    }

    PageHost host_;
    bool started_ = false;
    int request_ = 0;
    QString lessonName_;
    int sceneNumber_ = 1;
};

PageAddressOpener* PageAddressOpener::instance = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_page_address_changed() {
    // Before the window is up the first look at the address will see it.
    QWidget* window = CurrentPageHost().window;
    if (!PageAddressOpener::instance || !PageAddressOpener::instance->Started() || !window) return;
    RunGuarded([](TObject*) { PageAddressOpener::instance->Open(); }, window);
}

// data comes from ichiji_alloc and is given over to the program.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_page_lesson(int request, int status, char* data, int size) {
    const QByteArray bytes(data, std::clamp(size, 0, static_cast<int>(lesson::kMaxBytes) + 1));
    std::free(data);
    QWidget* window = CurrentPageHost().window;
    if (!PageAddressOpener::instance || !window) return;
    RunGuarded([&](TObject*) { PageAddressOpener::instance->LessonArrived(request, status, bytes); },
               window);
}

void OpenPageAddress(const PageHost& host) { PageAddressOpener::instance = new PageAddressOpener(host); }

namespace {

std::string PageLanguageText(int which) {
    std::string text(256, '\0');
    const int length = ichiji_page_language(which, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size()) - 1)));
    return text;
}

}  // namespace

std::string PageLanguageAsked() {
    const std::string asked = PageLanguageText(0);
    // Only a language the program speaks: any other asks for nothing.
    return asked == "ja" || asked == "en" ? asked : std::string();
}

QStringList BrowserLanguages() {
    return QString::fromStdString(PageLanguageText(1)).split(u',', Qt::SkipEmptyParts);
}
