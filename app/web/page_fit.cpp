#include "app/web/page_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <cstdio>

#include "app/zoom/fit_zoom.h"
#include "app/window/varnok_form.h"

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

void FollowPageSize(TVarnok_Form& form) {
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    auto fit = [&form](const QRect& area) {
        form.SetFitZoom(FitZoomPercent(area.width(), area.height()));
    };
    fit(screen->availableGeometry());
    QObject::connect(screen, &QScreen::availableGeometryChanged, &form, fit);
}

#ifdef Q_OS_WASM
// For the page's tests: the window's size, the chosen and the shown zoom,
// and whether a scroll bar shows.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_print_window() {
    if (!Varnok_Form) return;
    std::printf("ichiji: window %d %d zoom %d shown %d bars %d %d\n", Varnok_Form->width(),
                Varnok_Form->height(), Varnok_Form->Zoom(), Varnok_Form->ShownZoom(),
                Varnok_Form->horizontalScrollBar()->isVisible() ? 1 : 0,
                Varnok_Form->verticalScrollBar()->isVisible() ? 1 : 0);
    std::fflush(stdout);
}
#endif
