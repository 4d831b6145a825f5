#include "bench/views_painted_probe.h"

#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/window/varnok_form.h"

TApplication Application;

namespace {

long long NowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

class ViewsPaintedProbe final : public QObject {
public:
    ViewsPaintedProbe(TVarnok_Form& f, const ViewsPaintedTiming& timing)
        : f_(f), source_(timing.source(f)), starts_(timing.starts) {
        source_->installEventFilter(this);
        for (QObject* view : {static_cast<QObject*>(f.PaintBox1), static_cast<QObject*>(f.PaintBox2)})
            if (view != source_) view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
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
};

}  // namespace

int RunTimingViewsPainted(int& argc, char** argv, const ViewsPaintedTiming& timing) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    Varnok_Form->SetZoom(timing.zoom());
    ViewsPaintedProbe probe(*Varnok_Form, timing);
    const int status = Application.Run();
    Application.DestroyForms();
    return status;
}
