/*
 * Sets the fit zoom from the screen's available area, at once and whenever that area changes;
 * without a screen it does nothing.
 */
#include "app/web/page_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/zoom/fit_zoom.h"

void FollowPageSize(const PageHost& host) {
    QWidget& form = *host.window;
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Copies the callback, since the connection outlives this call.
    auto fit = [setFitZoom = host.setFitZoom](const QRect& area) {
        setFitZoom(FitZoomPercent(area.width(), area.height()));
    };
    fit(screen->availableGeometry());
    QObject::connect(screen, &QScreen::availableGeometryChanged, &form, fit);
}
