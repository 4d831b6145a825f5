#pragma once
// Which language the window speaks: the one given on the command line, else
// the one the user chose in the views' menu (kept in the settings), else the
// first of Japanese and English among the system's languages, else Japanese.
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "algebra/language.h"

// "ja" or "en" (a region after it, "en-GB", "ja_JP", counts as the same);
// none for any other.
std::optional<algebra::Language> LanguageNamed(std::string_view name);
// "ja" or "en".
QString LanguageCode(algebra::Language language);

// The first of Japanese and English in the user's ranked list (as
// QLocale::uiLanguages() gives it); Japanese when neither is there.
algebra::Language LanguageOfRanked(const QStringList& ranked);

// The choice kept in the settings; none when the user never chose.
std::optional<algebra::Language> SavedLanguage();
void SaveLanguage(algebra::Language language);

// The language to start in: `given` from the command line or the page's
// address (empty: not given), else the saved choice, else the first of
// Japanese and English in `ranked` (the system's languages, or the browser's).
algebra::Language StartLanguage(std::string_view given, const QStringList& ranked);
algebra::Language StartLanguage(std::string_view given);
