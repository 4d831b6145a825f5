/*
 * Keeps the window's zoom in the user's settings between runs; a value that is no zoom step is
 * never written, and reads back as 100.
 */
#include "app/zoom.h"

#include <QSettings>

namespace {

QSettings Settings() {
    return QSettings(QStringLiteral("ichiji-henkan"), QStringLiteral("ichiji-henkan"));
}

const QString kZoomKey = QStringLiteral("view/zoom");

}  // namespace

int SavedZoom() {
    bool ok = false;
    const int percent = Settings().value(kZoomKey).toInt(&ok);
    return ok && IsZoomStep(percent) ? percent : 100;
}

void SaveZoom(int percent) {
    if (IsZoomStep(percent)) Settings().setValue(kZoomKey, percent);
}

int StartZoom(int given) { return IsZoomStep(given) ? given : SavedZoom(); }
