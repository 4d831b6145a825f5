// The program, with a probe that prints, for every pointer move over the
// transformed view while the left button is held, the time from the move to
// both views painted on the screen (us). The first argument is the zoom in
// per cent (100 unless given).
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/window/varnok_form.h"

TApplication Application;

namespace {

long long NowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

class DragProbe final : public QObject {
public:
    explicit DragProbe(TVarnok_Form& f) : f_(f) {
        // Ahead of the window's own filter, which is installed first and so
        // runs after this one: the time starts before the move is handled.
        f.PaintBox2->installEventFilter(this);
        f.PaintBox1->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == f_.PaintBox2 && e->type() == QEvent::MouseMove &&
            (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) {
            // A move that changes nothing paints nothing; the next one
            // starts the time afresh.
            start_ = NowNs();
            painted1_ = painted2_ = false;
        } else if (start_ && e->type() == QEvent::Paint) {
            painted1_ |= o == f_.PaintBox1;
            painted2_ |= o == f_.PaintBox2;
            if (painted1_ && painted2_) {
                const long long start = start_;
                start_ = 0;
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
    long long start_ = 0;
    bool painted1_ = false, painted2_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    Varnok_Form->SetZoom(argc > 1 ? std::atoi(argv[1]) : 100);
    DragProbe probe(*Varnok_Form);
    const int status = Application.Run();
    Application.DestroyForms();
    return status;
}
