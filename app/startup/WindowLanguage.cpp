#include "app/startup/WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orvenna {

WindowLanguage::WindowLanguage(Language language) : language_(language) {
    if (language == Language::English) {
        // Qt's own texts are English already; the lab's come from the translation built in.
        Install(QStringLiteral("orvenna_en"), QStringLiteral(":/i18n"));
    } else {
        Install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

WindowLanguage::~WindowLanguage() {
    for (const auto& translator : translators_) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

void WindowLanguage::Install(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // A missing file of Qt's own translations leaves its texts in English; the window works.
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get())) {
        translators_.push_back(std::move(translator));
    }
}

} // namespace orvenna
