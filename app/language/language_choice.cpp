/*
 * Picks the language the window starts in and stores a choice for the next run. A name given at
 * the start wins over the saved one, and that over the system's list; names not recognised are
 * passed over, and Japanese is the last resort.
 */
#include "app/language/language_choice.h"

#include <QLocale>
#include <QSettings>

using algebra::Language;

namespace {

QSettings Settings() {
    // As the zoom's: the native format, so that the suites can move the
    // settings to a folder of their own.
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope,
                     QStringLiteral("ichiji-henkan"), QStringLiteral("ichiji-henkan"));
}

const QString kLanguageKey = QStringLiteral("view/language");

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
    // The language part alone: what comes before "-" or "_".
    const std::string_view base = name.substr(0, name.find_first_of("-_"));
    auto is = [base](std::string_view code) {
        if (base.size() != code.size()) return false;
        // Setting bit 0x20 lowers ASCII capitals: 'J' (0x4A) becomes 'j' (0x6A). The equal sizes
        // checked above keep the index in range.
        for (std::size_t i = 0; i < code.size(); ++i)
            if ((base[i] | 0x20) != code[i]) return false;
        return true;
    };
    if (is("ja")) return Language::Japanese;
    if (is("en")) return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

// The first name recognised wins: fr-FR, en-US, ja-JP gives English.
Language LanguageOfRanked(const QStringList& ranked) {
    for (const QString& name : ranked)
        if (const std::optional<Language> l = LanguageNamed(name.toStdString())) return *l;
    return Language::Japanese;
}

std::optional<Language> SavedLanguage() {
    // With nothing saved the text is empty, which matches neither code and gives nullopt.
    return LanguageNamed(Settings().value(kLanguageKey).toString().toStdString());
}

void SaveLanguage(Language language) { Settings().setValue(kLanguageKey, LanguageCode(language)); }

Language StartLanguage(std::string_view given, const QStringList& ranked) {
    if (const std::optional<Language> l = LanguageNamed(given)) return *l;
    if (const std::optional<Language> l = SavedLanguage()) return *l;
    return LanguageOfRanked(ranked);
}

Language StartLanguage(std::string_view given) {
    return StartLanguage(given, QLocale::system().uiLanguages());
}
