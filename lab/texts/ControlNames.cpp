/*
 * Holds the table that gives lab controls their spoken Russian names, and looks single names up in
 * it. The table is built once, on the first call of ControlNames, and lasts until the program
 * ends. ControlNameOf searches that same table, so a row added there serves both functions. The
 * names go out as the Russian source, marked for translation but not yet translated.
 */
#include "lab/texts/ControlNames.h"

#include "model/text/Translatable.h"

namespace orvenna {

const std::vector<ControlName>& ControlNames() {
    // Both fields are views of string literals, which outlive every caller; a view of a temporary
    // string put here would dangle.
    static const std::vector<ControlName> names = {
        {"memTaskText", QT_TRANSLATE_NOOP("Lab", "Постановка Задачи")},
        {"tbMCount", QT_TRANSLATE_NOOP("Lab", "M - кол-во выигрышных билетов")},
        // The box beside the slider echoes its number.
        {"edMCount", QT_TRANSLATE_NOOP("Lab", "Значение M")},
        {"spedTestCount", QT_TRANSLATE_NOOP("Lab", "N - Число проводимых испытаний")},
        // The grids are named after their group and what they hold.
        {"strgExpRes", QT_TRANSLATE_NOOP("Lab", "Проведение Экспериментов: частоты и вероятности")},
        {"strgDistrRes",
         QT_TRANSLATE_NOOP("Lab", "Проведение Экспериментов: функции распределения")},
        {"strgStatVals",
         QT_TRANSLATE_NOOP("Lab", "Проведение Экспериментов: мат. ожидания и дисперсии")},
        {"chartGraphs", QT_TRANSLATE_NOOP("Lab", "Графики распределения")},
        {"rbtnPolyDistr", QT_TRANSLATE_NOOP("Lab", "Многоугольник Распред-я / Отн. Частот")},
        {"rbtnFuncDistr", QT_TRANSLATE_NOOP("Lab", "Функции Распределения: теор. и эмпирич.")},
        {"edMaxFreqDif", QT_TRANSLATE_NOOP("Lab", "A = max |p*(i) - p(i)|")},
        {"edMaxDistrDif", QT_TRANSLATE_NOOP("Lab", "B = max |F*(y) - F(y)|")},
        {"edRejectProb", QT_TRANSLATE_NOOP("Lab", "Вероятность отвержения гипотезы a")},
        {"edFreeR", QT_TRANSLATE_NOOP("Lab", "Число степеней свободы r")},
        {"edProbRecv", QT_TRANSLATE_NOOP("Lab", "Значение P0 = P(Xr >R0)")},
        {"edExpR0", QT_TRANSLATE_NOOP("Lab", "Наблюдаемое значение критерия R0")},
        {"chbAutoCheckD", QT_TRANSLATE_NOOP("Lab", "Авто-Проверка")},
        {"labDecision", QT_TRANSLATE_NOOP("Lab", "Вывод о принятии гипотезы")},
    };
    return names;
}

std::string_view ControlNameOf(std::string_view control) {
    // The match is exact, letter case included, and the first row wins: "edMCount" gives "Значение
    // M", "edmcount" gives the empty view below.
    for (const ControlName& entry : ControlNames()) {
        if (entry.control == control) {
            return entry.name;
        }
    }
    return {};
}

} // namespace orvenna
