#include "app/toolkit/font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QString>

#include "app/toolkit/color.h"

QColor ResolveColor(TColor color) {
    switch (color) {
        case clWindowText:
            return QGuiApplication::palette().color(QPalette::WindowText);
        case clInfoBk:
            return QGuiApplication::palette().color(QPalette::ToolTipBase);
        default:
            return ToQColor(color);
    }
}

bool UseCarriedFaceFor(const char* name) {
    if (QFontDatabase::hasFamily(QString::fromUtf8(name))) return false;
    static const bool loaded = [] {
        // Built into the exe (app/toolkit/CMakeLists.txt); loaded once, and
        // only when a named face is missing.
        for (const char* file : {":/fonts/ipagp.ttf", ":/fonts/ipamp.ttf",
                                 ":/fonts/LiberationSerif-Regular.ttf",
                                 ":/fonts/LiberationSerif-Italic.ttf",
                                 ":/fonts/AoyagiKouzanT.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    return loaded;
}

QFont ToQFont(const TFont& font) {
    QFont q(QString::fromUtf8(font.Name));
    // The layout's heights are character heights in pixels, not points.
    q.setPixelSize(font.Height);
    q.setBold((font.Style & fsBold) != 0);
    q.setItalic((font.Style & fsItalic) != 0);
    // Every caption is covered by its own face (the substitutes are chosen
    // for it), so Qt need not build a list of fallback faces for each font:
    // asking fontconfig for those lists was a fifth of the start-up.
    q.setStyleStrategy(QFont::NoFontMerging);
    return q;
}

void ApplyFont(QWidget* control, const TFont& font) {
    control->setFont(ToQFont(font));
    SetFontColor(control, font.Color);
}

void SetFontColor(QWidget* control, TColor color) {
    const QColor c = ResolveColor(color);
    // The target buttons are all given their colour again on every selection;
    // only a real change is worth a repaint.
    if (control->palette().color(QPalette::WindowText) == c &&
        control->palette().color(QPalette::ButtonText) == c)
        return;
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    control->setPalette(pal);
    control->update();
}

TColor FontColor(const QWidget* control) {
    return FromQColor(control->palette().color(QPalette::WindowText));
}

void SetBackgroundColor(QWidget* control, TColor color) {
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, ResolveColor(color));
    control->setPalette(pal);
    control->update();
}

TColor BackgroundColor(const QWidget* control) {
    return FromQColor(control->palette().color(QPalette::Window));
}
