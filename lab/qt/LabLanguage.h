#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvenna {

// The languages the lab speaks. Its texts are written in Russian; English is their translation.
enum class Language { Russian, English };

// The language a user whose interface languages are `uiLanguages` (most wanted first, as
// QLocale::uiLanguages gives them) reads best: English when it comes before Russian,
// otherwise Russian. The window speaks it, and orvenna-report's lab sheet is written in it.
Language PreferredLanguage(const QStringList& uiLanguages);

// The language an option names ("ru" or "en"), or nothing.
std::optional<Language> LanguageNamed(const QString& name);

} // namespace orvenna
