#include "app/language/window_language.h"

#include <QCoreApplication>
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

}  // namespace

void UseLanguage(Language language) {
    current = language;
    const bool english = language == Language::English;
    // The built-in files (app/CMakeLists.txt): the program's English, and
    // Qt's Japanese (Qt's own sources are English).
    Replace(ProgramTranslator(),
            english ? QStringLiteral(":/translations/ichiji_en.qm") : QString());
    Replace(QtTranslator(), english ? QString() : QStringLiteral(":/translations/qtbase_ja.qm"));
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
