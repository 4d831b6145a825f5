// The program, with a probe that prints, for every click on "決定", the time
// from the button's release to both views painted on the screen (us).
#include "app/window/varnok_form.h"
#include "app/zoom/zoom.h"
#include "bench/views_painted_probe.h"

int main(int argc, char** argv) {
    return RunTimingViewsPainted(
        argc, argv,
        {// As the program starts: the zoom kept from the last run (100 % under
         // the bench scripts, which run on settings of their own).
         .zoom = [] { return StartZoom(0); },
         .source = [](TVarnok_Form& f) -> QObject* { return f.BtnKettei; },
         .starts = [](const QEvent& e) { return e.type() == QEvent::MouseButtonRelease; }});
}
