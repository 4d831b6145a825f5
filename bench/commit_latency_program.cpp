// The program, with a probe that prints, for every click on "決定", the time
// from the button's release to both views painted on the screen (us).
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/window/varnok_form.h"
#include "app/zoom/zoom.h"

TApplication Application;

namespace {

long long NowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

class CommitProbe final : public QObject {
public:
    explicit CommitProbe(TVarnok_Form& f) : f_(f) {
        f.BtnKettei->installEventFilter(this);
        f.PaintBox1->installEventFilter(this);
        f.PaintBox2->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == f_.BtnKettei && e->type() == QEvent::MouseButtonRelease) {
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
    long long start_ = 0;
    bool painted1_ = false, painted2_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    // As the program starts: the zoom kept from the last run (100 % under
    // the bench scripts, which run on settings of their own).
    Varnok_Form->SetZoom(StartZoom(0));
    CommitProbe probe(*Varnok_Form);
    const int status = Application.Run();
    Application.DestroyForms();
    return status;
}
