#include "app/web/page_probe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/font.h"
#include "app/toolkit/paintbox.h"
#include "app/web/page_mirror.h"

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

double MedianPassMilliseconds(const PageHost& host, int runs) {
    // Each sample is the mean of a few passes: a browser's clock ticks in
    // steps of 0.1 ms, not much below one pass there.
    constexpr int kPassesPerSample = 8;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        for (int k = 0; k < kPassesPerSample; ++k) host.repaint();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6 / kPassesPerSample);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

namespace {

#ifdef Q_OS_WASM
// The window's copy for screen readers in the page (packaging/web/mirror.js).
PageMirror* Mirror = nullptr;

EM_JS(void, ichiji_send_mirror, (const char* tree), {
    if (typeof window !== 'undefined' && window.ichijiMirror) window.ichijiMirror(UTF8ToString(tree));
});

void SendToPage(const QByteArray& tree) { ichiji_send_mirror(tree.constData()); }
#endif

class FirstFrameProbe final : public QObject {
public:
    FirstFrameProbe(const PageHost& host, bool quitAfterTiming)
        : QObject(host.window), host_(host), quit_(quitAfterTiming) {
        host.sourceView->installEventFilter(this);
        host.transformedView->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || done_) return false;
        if (o == host_.sourceView) seen1_ = true;
        if (o == host_.transformedView) seen2_ = true;
        if (seen1_ && seen2_) {
            done_ = true;
            // After these paint events have reached the screen.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report() {
        std::printf("ichiji: first-frame\n");
        std::fflush(stdout);
#ifdef Q_OS_WASM
        EM_ASM({
            if (typeof window !== 'undefined' && window.ichijiFirstFrame) window.ichijiFirstFrame();
        });
        // After the first frame, so that it costs the first frame nothing.
        Mirror = new PageMirror(*host_.window, host_.factsLine, SendToPage, this);
        Mirror->Start();
#endif
        // The pass timed once the page has what it needs; the views are
        // drawn again with the same state, so nothing changes on screen.
        QTimer::singleShot(200, this, [this] {
            std::printf("ichiji: pass-ms %.3f\n", MedianPassMilliseconds(host_, 31));
            std::fflush(stdout);
            if (quit_) QCoreApplication::quit();
        });
    }

    PageHost host_;
    bool quit_;
    bool seen1_ = false, seen2_ = false, done_ = false;
};

}  // namespace

void PrintWindowTexts(const QWidget& form) {
    std::printf("ichiji: text\twindow\t%s\n", qPrintable(form.windowTitle()));
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (const auto* menu = qobject_cast<const QMenu*>(w)) {
            // An open menu's entries (a section's title among them).
            if (!menu->isVisible()) continue;
            for (const QAction* a : menu->actions())
                if (!a->text().isEmpty())
                    std::printf("ichiji: text\tmenu %s\t%s\n", qPrintable(menu->accessibleName()),
                                qPrintable(a->text()));
            continue;
        }
        QString text;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
        if (text.isEmpty()) continue;
        std::printf("ichiji: text\t%s\t%s\n", w->accessibleName().isEmpty() ? w->metaObject()->className()
                                                                           : qPrintable(w->accessibleName()),
                    qPrintable(text.replace('\n', ' ')));
    }
    std::printf("ichiji: texts-end\n");
    std::fflush(stdout);
}

#ifdef Q_OS_WASM
// Called by the page (index.html) with a whole face it fetched after the
// first frame: bytes from ichiji_alloc, given over to the program.
extern "C" EMSCRIPTEN_KEEPALIVE char* ichiji_alloc(int size) {
    return static_cast<char*>(std::malloc(static_cast<std::size_t>(size)));
}

extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_whole_face(char* data, int size) {
    const bool ok = ReplaceCarriedFace(QByteArray(data, size));
    std::free(data);
    std::printf("ichiji: whole-face %d %s\n", size, ok ? "loaded" : "refused");
    std::fflush(stdout);
}

// The page's tests read the window's texts here, as the desktop's side of
// those tests prints them.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_print_texts() {
    if (const QWidget* window = CurrentPageHost().window) PrintWindowTexts(*window);
}

// A button or check box of the page's copy of the window pressed (by a
// screen reader, the keyboard or a click): the id is the copy's; 1 when the
// program's control was clicked, 0 when the press was refused.
extern "C" EMSCRIPTEN_KEEPALIVE int ichiji_mirror_press(unsigned id) {
    return Mirror && Mirror->Press(id) ? 1 : 0;
}
#endif

void InstallPageProbe(const PageHost& host, bool quitAfterTiming) {
    new FirstFrameProbe(host, quitAfterTiming);
}
