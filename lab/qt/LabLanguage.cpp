/*
 * Chooses between Russian and English, from a user's list of interface languages or from an
 * option's exact name.
 */
#include "lab/qt/LabLanguage.h"

namespace orvenna {

Language PreferredLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        // A prefix is enough, so "en-GB" counts; for "de", "en-GB", "ru" the answer is English.
        if (wanted.startsWith(QLatin1String("en"))) {
            return Language::English;
        }
        if (wanted.startsWith(QLatin1String("ru"))) {
            return Language::Russian;
        }
    }
    return Language::Russian;
}

std::optional<Language> LanguageNamed(const QString& name) {
    if (name == QLatin1String("ru")) {
        return Language::Russian;
    }
    if (name == QLatin1String("en")) {
        return Language::English;
    }
    return std::nullopt;
}

} // namespace orvenna
