#pragma once

#include "lab/qt/LabLanguage.h"

#include <QTranslator>

#include <memory>
#include <vector>

namespace orvenna {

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
