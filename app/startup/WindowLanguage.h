#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>

namespace orvenna {

// The languages the window speaks. Its texts are written in Russian; English is their
// translation.
enum class Language { Russian, English };

// The language a user whose interface languages are `uiLanguages` (most wanted first, as
// QLocale::uiLanguages gives them) reads best: English when it comes before Russian,
// otherwise Russian.
Language PreferredLanguage(const QStringList& uiLanguages);

// The language an option names ("ru" or "en"), or nothing.
std::optional<Language> LanguageNamed(const QString& name);

// Every text of the window in one language, for as long as this lives: the lab's own texts
// and Qt's (file dialogs, standard buttons, the context menus of text fields). It is made
// before the window, whose texts are read when it is built.
class WindowLanguage {
public:
    explicit WindowLanguage(Language language);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    Language Current() const { return language_; }

private:
    void Install(const QString& name, const QString& folder);

    Language language_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace orvenna
