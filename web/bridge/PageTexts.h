#pragma once

#include "model/text/Translatable.h"

#include <array>
#include <string_view>

namespace orvenna {

// The page's own texts, which no other face shows: its HTML and script state them in Russian,
// and they are listed here so that the translation's tools find them with the lab's other
// texts. The page looks each up by its Russian words in its built-in translation.
inline constexpr std::array<std::string_view, 9> kPageTexts = {
    // A browser that cannot run the core is told so, with the browser's own reason after it.
    QT_TRANSLATE_NOOP("Page", "Этот браузер не смог запустить расчёты лаборатории:"),
    // The group of the two language buttons.
    QT_TRANSLATE_NOOP("Page", "Язык"),
    // The button that closes the second window.
    QT_TRANSLATE_NOOP("Page", "Закрыть"),
    // The second window's tab where a teacher checks a class's saved reports at once, and its
    // buttons: the reports, the optional list of who was given which experiment, the table saved.
    QT_TRANSLATE_NOOP("Page", "Проверка отчётов"),
    QT_TRANSLATE_NOOP("Page", "Выбрать отчёты..."),
    QT_TRANSLATE_NOOP("Page", "Список заданий..."),
    QT_TRANSLATE_NOOP("Page", "Экспорт в CSV"),
    // On a phone, where no key opens a report and nothing is dropped, the button that does.
    QT_TRANSLATE_NOOP("Page", "Открыть отчёт"),
    // The button of the lab sheet's tab that prints the sheet (the browser's own printing, with
    // the page's print style).
    QT_TRANSLATE_NOOP("Page", "Печать"),
};

} // namespace orvenna
