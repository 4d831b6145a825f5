// The program, with a probe that prints, for every pointer move over the
// transformed view while the left button is held, the time from the move to
// both views painted on the screen (us). The first argument is the zoom in
// per cent (100 unless given).
#include <QMouseEvent>
#include <cstdlib>

#include "app/window/varnok_form.h"
#include "bench/views_painted_probe.h"

int main(int argc, char** argv) {
    return RunTimingViewsPainted(
        argc, argv,
        {// Read once Qt has taken its own options out of the arguments.
         .zoom = [&] { return argc > 1 ? std::atoi(argv[1]) : 100; },
         // Ahead of the window's own filter, which is installed first and so
         // runs after this one: the time starts before the move is handled.
         .source = [](TVarnok_Form& f) -> QObject* { return f.PaintBox2; },
         // A move that changes nothing paints nothing; the next one starts
         // the time afresh.
         .starts = [](const QEvent& e) {
             return e.type() == QEvent::MouseMove &&
                    (static_cast<const QMouseEvent&>(e).buttons() & Qt::LeftButton);
         }});
}
