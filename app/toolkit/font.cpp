#include "app/toolkit/font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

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

namespace {
// The carried faces as Qt registered them: id and family.
std::vector<std::pair<int, QString>>& CarriedFaces() {
    static std::vector<std::pair<int, QString>> faces;
    return faces;
}
}  // namespace

bool UseCarriedFaceFor(const char* name) {
    if (QFontDatabase::hasFamily(QString::fromUtf8(name))) return false;
    static const bool loaded = [] {
        // Loaded once, and only when a named face is missing. On Windows the
        // faces are files in the folder "fonts" beside the exe, each with its
        // own licence beside it; in the browser they are built into the
        // program (app/toolkit/CMakeLists.txt).
#ifdef Q_OS_WIN
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
#else
        const QString folder = QStringLiteral(":/fonts/");
#endif
        for (const char* file : {"ipagp.ttf", "ipamp.ttf", "LiberationSerif-Regular.ttf",
                                 "LiberationSerif-Italic.ttf", "AoyagiKouzanT.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(folder + QString::fromLatin1(file));
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                CarriedFaces().emplace_back(id, family);
        }
        return true;
    }();
    return loaded;
}

bool ReplaceCarriedFace(const QByteArray& whole) {
    const int id = QFontDatabase::addApplicationFontFromData(whole);
    if (id < 0) return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    auto& carried = CarriedFaces();
    for (auto it = carried.begin(); it != carried.end();) {
        if (it->first != id && families.contains(it->second)) {
            // The cut face and the whole one have the same outlines for the
            // characters both hold; only the whole one stays.
            QFontDatabase::removeApplicationFont(it->first);
            it = carried.erase(it);
        } else {
            ++it;
        }
    }
    return true;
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

QFont ToQFont(const TextStyle& style) {
    QFont q(QString::fromUtf8(style.Face == TTextFace::Mincho ? "ＭＳ 明朝" : "Times New Roman"));
    q.setPixelSize(std::max(style.Size, 1));
    q.setItalic(style.Italic);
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
