#include "app/language/window_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/language/language_choice.h"

using algebra::Language;

namespace {

Language current = Language::Japanese;

// Installed once and kept: removing and loading again at a switch leaves no
// translator half-loaded.
QTranslator& ProgramTranslator() {
    static QTranslator t;
    return t;
}

QTranslator& QtTranslator() {
    static QTranslator t;
    return t;
}

void Replace(QTranslator& translator, const QString& resource) {
    QCoreApplication::removeTranslator(&translator);
    if (resource.isEmpty()) return;
    if (translator.load(resource)) QCoreApplication::installTranslator(&translator);
}

// Qt's Japanese: built into the Windows exe; on Linux Debian's own
// (qt6-translations-l10n, in Qt's folder of translations).
QString QtJapanese() {
    const QString builtIn = QStringLiteral(":/translations/qtbase_ja.qm");
    if (QFile::exists(builtIn)) return builtIn;
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
}

}  // namespace

void UseLanguage(Language language) {
    current = language;
    const bool english = language == Language::English;
    // The program's English, built in (app/CMakeLists.txt), and Qt's
    // Japanese (Qt's own sources are English).
    Replace(ProgramTranslator(),
            english ? QStringLiteral(":/translations/ichiji_en.qm") : QString());
    Replace(QtTranslator(), english ? QString() : QtJapanese());
}

Language CurrentLanguage() { return current; }

void WindowLanguage::Switch(Language language) {
    SaveLanguage(language);
    if (language == current) return;
    UseLanguage(language);
    window_.ApplyCaptions();
}

void WindowLanguage::SwitchToOther() {
    Switch(current == Language::English ? Language::Japanese : Language::English);
}
