#include "app/zoom/zoom.h"

#include <QSettings>

namespace {

QSettings Settings() {
    // The default format (native: a file on Linux, the registry on Windows),
    // so that the suites can move the settings to a folder of their own.
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ichiji-henkan"),
                     QStringLiteral("ichiji-henkan"));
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
