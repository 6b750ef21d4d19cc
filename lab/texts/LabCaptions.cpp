/*
 * Supplies the fixed texts of the lab window: the task, the chart's captions, the decision, the
 * opening rejection probability and the headings of the result grids. Captions go out as views of
 * string literals, valid for the whole run, while grid headings are strings built anew on each
 * call. Headings that number values or intervals take their count from kValueCount and
 * kIntervalCount; the other headings are written out.
 */
#include "lab/texts/LabCaptions.h"

#include "model/experiment/ExperimentState.h"
#include "model/text/Translatable.h"

#include <array>

namespace orvenna {

std::string_view TaskText() {
    // The window's task box holds the same words; the lab sheet states the task from here.
    return QT_TRANSLATE_NOOP("Lab", "В лотерее среди 100 билетов M выигрышных.\n"
                                    "Игрок покупает 5 билетов. Случайная величина y - \n"
                                    "число выигрышных билетов среди купленных.");
}

ChartCaptions CaptionsOf(ChartMode mode) {
    // Only this mode is tested for, so any other mode gets the polygon captions.
    if (mode == ChartMode::DistributionFunctions) {
        return {QT_TRANSLATE_NOOP("Lab", "Графики Функций Распределения"),
                QT_TRANSLATE_NOOP("Lab", "- график теоретич-й функ. распределения;"),
                QT_TRANSLATE_NOOP("Lab", "- график эмперич-й функ. распределения;")};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Многоугольник Распределения / Отн. Частот"),
            QT_TRANSLATE_NOOP("Lab", "- график многоугольника распределения;"),
            QT_TRANSLATE_NOOP("Lab", "- график полигона относительных частот;")};
}

std::string_view DecisionCaption(bool accepted) {
    return accepted ? QT_TRANSLATE_NOOP("Lab", "ПРИНЯТО") : QT_TRANSLATE_NOOP("Lab", "НЕ ПРИНЯТО");
}

// The separator goes in as given: "." makes "0.1".
std::string DefaultRejectText(std::string_view separator) {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string when it
    // inlines it at -O3.
    std::string text = "0";
    text.append(separator).append("1");
    return text;
}

std::vector<GridHeading> ExpResHeadings() {
    std::vector<GridHeading> headings = {{0, 0, "y(i):"},
                                         {0, 1, "n(i):"},
                                         {0, 2, "P*(i)"}, // the one row heading without a colon
                                         {0, 3, "P(i):"},
                                         {0, 4, "|P(i)-P*(i)|:"}};
    // Column 0 holds the row headings, so value i stands in column i + 1: y = 0 in column 1, y = 1
    // in column 2.
    for (int value = 0; value < kValueCount; ++value) {
        headings.push_back({value + 1, 0, std::to_string(value)});
    }
    return headings;
}

std::vector<GridHeading> DistrResHeadings() {
    // "%" is the program's sign for infinity.
    std::vector<GridHeading> headings = {{0, 0, "(y,y+1]:"},
                                         {0, 1, "F(y):"},
                                         {0, 2, "F*(y):"},
                                         {0, 3, "|F(y)-F*(y)|:"},
                                         {1, 0, "(-%,0]"}};
    // The first and last intervals are unbounded and written by hand; the loop makes those
    // between. With seven intervals k runs from 1 to 5: k = 1 puts "(0,1]" in column 2, k = 5 puts
    // "(4,5]" in column 6.
    for (int k = 1; k < kIntervalCount - 1; ++k) {
        std::string interval = "(";
        interval.append(std::to_string(k - 1)).append(",").append(std::to_string(k)).append("]");
        headings.push_back({k + 1, 0, interval});
    }
    // The 5 here is a literal, so it joins on to the loop's last interval only while
    // kIntervalCount is 7.
    headings.push_back({kIntervalCount, 0, "(5,+%)"});
    return headings;
}

std::vector<GridHeading> StatValsHeadings() {
    constexpr std::array<std::string_view, 6> kTexts = {"M(y)", "M*(y)", "|M(y)-M*(y)|",
                                                        "D(y)", "D*(y)", "|D(y)-D*(y)|"};
    std::vector<GridHeading> headings;
    for (std::size_t column = 0; column < kTexts.size(); ++column) {
        // This grid has headings across the top alone, so the row stays 0 and "M(y)" takes column
        // 0.
        headings.push_back({static_cast<int>(column), 0, std::string(kTexts[column])});
    }
    return headings;
}

} // namespace orvenna
