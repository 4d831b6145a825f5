#include "bench/views_painted_probe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "app/serve/room_server.h"
#include "app/window/varnok_form.h"
#include "app/working/working_part.h"
#include "app/working/working_window.h"

TApplication Application;

namespace {

long long NowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The kind ICHIJI_BENCH_WORKING names (point, product, inverse, curve,
// eigen), none when it is not set; an unknown name ends the program, so that
// a mistyped kind is never measured as the window closed.
std::optional<WorkingKind> WorkingToOpen() {
    const char* name = std::getenv("ICHIJI_BENCH_WORKING");
    if (!name || !*name) return std::nullopt;
    const struct {
        const char* name;
        WorkingKind kind;
    } kinds[] = {{"point", WorkingKind::PointImage},
                 {"product", WorkingKind::MatrixProduct},
                 {"inverse", WorkingKind::DeterminantInverse},
                 {"curve", WorkingKind::CurveImage},
                 {"eigen", WorkingKind::Eigen}};
    for (const auto& k : kinds)
        if (std::strcmp(name, k.name) == 0) return k.kind;
    std::fprintf(stderr, "ICHIJI_BENCH_WORKING=%s: not point, product, inverse, curve or eigen\n", name);
    std::exit(2);
}

// Opens the 「途中式」 window as a teacher does, by the key T on the main
// window (through the window's own key handling), chooses the kind, and
// gives the main window back its focus, so that the scripts' keys reach it
// as they do with the window closed.
void OpenWorking(TVarnok_Form& f, WorkingKind kind) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    QApplication::sendEvent(&f, &press);
    QApplication::sendEvent(&f, &release);
    WorkingWindow* w = f.Working ? f.Working->Window() : nullptr;
    if (!w || !w->isVisible()) {
        std::fprintf(stderr, "the key T did not open the 途中式 window\n");
        std::exit(2);
    }
    w->SetKind(kind);
    f.activateWindow();
    f.raise();
}

class ViewsPaintedProbe final : public QObject {
public:
    ViewsPaintedProbe(TVarnok_Form& f, const ViewsPaintedTiming& timing)
        : f_(f), source_(timing.source(f)), starts_(timing.starts), working_(WorkingToOpen()) {
        source_->installEventFilter(this);
        for (QObject* view : {static_cast<QObject*>(f.PaintBox1), static_cast<QObject*>(f.PaintBox2)})
            if (view != source_) view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Once both views have painted their first frame: the window the
        // measures are taken with, opened after the main window is placed.
        if (working_ && e->type() == QEvent::Paint) {
            firstPainted1_ |= o == f_.PaintBox1;
            firstPainted2_ |= o == f_.PaintBox2;
            if (firstPainted1_ && firstPainted2_) {
                const WorkingKind kind = *working_;
                working_.reset();
                QTimer::singleShot(0, &f_, [this, kind] { OpenWorking(f_, kind); });
            }
        }
        if (o == source_ && starts_(*e)) {
            start_ = NowNs();
            painted1_ = painted2_ = false;
        } else if (start_ && e->type() == QEvent::Paint) {
            painted1_ |= o == f_.PaintBox1;
            painted2_ |= o == f_.PaintBox2;
            if (painted1_ && painted2_) {
                const long long start = start_;
                start_ = 0;
                // After both paint events have been handled and flushed.
                QTimer::singleShot(0, [start] {
                    std::printf("%lld\n", (NowNs() - start) / 1000);
                    std::fflush(stdout);
                });
            }
        }
        return false;
    }

private:
    TVarnok_Form& f_;
    QObject* const source_;
    const std::function<bool(const QEvent&)> starts_;
    long long start_ = 0;
    bool painted1_ = false, painted2_ = false;
    std::optional<WorkingKind> working_;
    bool firstPainted1_ = false, firstPainted2_ = false;
};

}  // namespace

int RunTimingViewsPainted(int& argc, char** argv, const ViewsPaintedTiming& timing) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    Varnok_Form->SetZoom(timing.zoom());
    ViewsPaintedProbe probe(*Varnok_Form, timing);
    // With ICHIJI_BENCH_SERVE set to the page's folder, the program serves it
    // on the loopback as 「この PC から配る」 does, from the start, so that
    // the measures can be taken while clients load the page from it.
    RoomServer room;
    if (const char* folder = std::getenv("ICHIJI_BENCH_SERVE"); folder && *folder) {
        const QString why = room.Start(QString::fromLocal8Bit(folder), QStringLiteral("127.0.0.1"), 0);
        if (!why.isEmpty()) {
            std::fprintf(stderr, "not serving: %s\n", why.toUtf8().constData());
            return 2;
        }
        std::fprintf(stderr, "ichiji-bench: serving on port %d\n", room.Port());
        std::fflush(stderr);
    }
    const int status = Application.Run();
    Application.DestroyForms();
    return status;
}
