// The desktop's side of the page's drag test. On Qt's offscreen platform it
// drags the red tip from (1, 0) to about (0.87, 0.5) and the blue tip from
// (0, 1) to about (-0.5, 0.87), each with the left button down, eight moves
// and the button up; then taps the source view at (2, 1) and (-3, -2). It
// prints every gesture in window coordinates ("drag X0 Y0 X1 Y1",
// "tap X Y"), the views' places ("viewN X Y W H") and the window's texts as
// the page does, and saves both views. Given a scene link, it opens that
// first, as the page opens the link in its address (a chain there: the
// drags then take the tips of the step being entered):
//   desktop_drag_program OUT1.png OUT2.png [LINK]
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "app/toolkit/application.h"
#include "app/window/scene_link_opening.h"
#include "app/toolkit/paintbox.h"
#include "app/window/varnok_form.h"
#include "app/web/page_probe.h"

TApplication Application;

namespace {

// The window point of the plane point (x, y) on a view: 21 layout pixels a
// unit, (0, 0) at the view's centre.
QPoint At(TPaintBox* view, double x, double y) {
    const QPoint local(210 + static_cast<int>(std::lround(21 * x)),
                       210 - static_cast<int>(std::lround(21 * y)));
    return view->mapTo(Varnok_Form, local);
}

void Send(TPaintBox* view, QEvent::Type type, QPoint window, Qt::MouseButtons buttons) {
    const QPointF local = view->mapFrom(Varnok_Form, window);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, view->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &e);
    QApplication::processEvents();
}

void Drag(TPaintBox* view, QPoint from, QPoint to) {
    std::printf("drag %d %d %d %d\n", from.x(), from.y(), to.x(), to.y());
    Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        Send(view, QEvent::MouseMove, from + (to - from) * i / 8, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void Tap(TPaintBox* view, QPoint at) {
    std::printf("tap %d %d\n", at.x(), at.y());
    Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    TVarnok_Form& f = *Varnok_Form;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return 2;
    QApplication::processEvents();
    if (argc == 4 && !OpenSceneLink(f, QString::fromUtf8(argv[3]))) return 4;
    QApplication::processEvents();
    Drag(f.PaintBox2, At(f.PaintBox2, 1, 0), At(f.PaintBox2, 0.87, 0.5));
    Drag(f.PaintBox2, At(f.PaintBox2, 0, 1), At(f.PaintBox2, -0.5, 0.87));
    Tap(f.PaintBox1, At(f.PaintBox1, 2, 1));
    Tap(f.PaintBox1, At(f.PaintBox1, -3, -2));
    PrintWindowTexts(f);
    const bool saved = f.PaintBox1->Image().save(QString::fromUtf8(argv[1])) &&
                       f.PaintBox2->Image().save(QString::fromUtf8(argv[2]));
    for (int v = 1; v <= 2; ++v) {
        TPaintBox* box = v == 1 ? f.PaintBox1 : f.PaintBox2;
        const QPoint p = box->mapTo(&f, QPoint(0, 0));
        std::printf("view%d %d %d %d %d\n", v, p.x(), p.y(), box->width(), box->height());
    }
    Application.DestroyForms();
    return saved ? 0 : 3;
}
