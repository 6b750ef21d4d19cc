/*
 * Turns the outcome of opening a report into text for the user: one message for a file that is
 * refused or cannot be read, or a list of remarks for one that opened. Each text pairs a Russian
 * source string, marked for translation in the context Lab, with the arguments for its %1, %2 and
 * %3. An argument can itself be a LabText, so the words for a line's contents nest in the reason,
 * and the reason in the message. Nothing is kept between calls.
 */
#include "OpeningMessages.h"

#include "ClassCheckTexts.h"
#include "ExperimentLimits.h"
#include "Translatable.h"

#include <string>

namespace orvenna {
namespace {

// Digits go in as plain text by std::to_string, so a number needs no translation entry and gets no
// digit grouping.
LabText Number(long long value) {
    return LabText::Plain(std::to_string(value));
}

// Each phrase is in the genitive, because it completes "в строке %1 нет %2"; another case would
// break that sentence. A missing kind is taken as Text, which ends in the default phrase together
// with the kinds not listed.
LabText LineContents(const std::optional<ReportLineKind>& kind) {
    switch (kind.value_or(ReportLineKind::Text)) {
    case ReportLineKind::Heading:
        return {QT_TRANSLATE_NOOP("Lab", "заголовка отчёта")};
    case ReportLineKind::MCount:
        return {QT_TRANSLATE_NOOP("Lab", "числа выигрышных билетов")};
    case ReportLineKind::TestCount:
        return {QT_TRANSLATE_NOOP("Lab", "числа испытаний")};
    case ReportLineKind::Counts:
        return {QT_TRANSLATE_NOOP("Lab", "шести частот n(i)")};
    case ReportLineKind::Probabilities:
        return {QT_TRANSLATE_NOOP("Lab", "шести вероятностей P(i)")};
    case ReportLineKind::MaxDistrDif:
        return {QT_TRANSLATE_NOOP("Lab", "значения B")};
    case ReportLineKind::CheckHeading:
        return {QT_TRANSLATE_NOOP("Lab", "заголовка проверки гипотезы")};
    case ReportLineKind::RejectProb:
        return {QT_TRANSLATE_NOOP("Lab", "вероятности отвержения гипотезы")};
    default:
        return {QT_TRANSLATE_NOOP("Lab", "нужных данных")};
    }
}

} // namespace

// The texts begin in lower case and have no full stop, since NotAReportMessage sets them after a
// colon and adds the stop itself.
LabText NotAReportReasonText(const NotAReport& fault) {
    const LabText line = Number(fault.line);
    switch (fault.reason) {
    case NotReportReason::Empty:
        return {QT_TRANSLATE_NOOP("Lab", "файл пуст")};
    case NotReportReason::TooLarge:
        return {QT_TRANSLATE_NOOP("Lab", "файл больше %1 байт"),
                {Number(static_cast<long long>(kMaxReportBytes))}};
    case NotReportReason::Binary:
        return {QT_TRANSLATE_NOOP("Lab", "в файле есть байты, которые не являются текстом")};
    case NotReportReason::Truncated:
        return {QT_TRANSLATE_NOOP("Lab", "файл обрывается перед строкой %1"), {line}};
    case NotReportReason::Unreadable:
        return {QT_TRANSLATE_NOOP("Lab", "в строке %1 нет %2"), {line, LineContents(fault.what)}};
    // Both range messages take their limits from the constants, so a changed limit shows up
    // without a new translation.
    case NotReportReason::MOutOfRange:
        return {QT_TRANSLATE_NOOP("Lab",
                                  "число выигрышных билетов в строке %1 вне пределов от %2 до %3"),
                {line, Number(kMinMCount), Number(kMaxMCount)}};
    case NotReportReason::NOutOfRange:
        return {QT_TRANSLATE_NOOP("Lab", "число испытаний в строке %1 вне пределов от %2 до %3"),
                {line, Number(kMinTestCount), Number(kMaxTestCount)}};
    case NotReportReason::CountsAboveN:
        return {QT_TRANSLATE_NOOP("Lab", "сумма частот n(i) в строке %1 больше числа испытаний"),
                {line}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "нужных данных")};
}

// The name is copied into a string of its own before it becomes an argument, so the message does
// not depend on the caller's buffer.
LabText NotAReportMessage(std::string_view fileName, const NotAReport& fault) {
    return {QT_TRANSLATE_NOOP("Lab", "Файл «%1» не является отчётом: %2."),
            {LabText::Plain(std::string(fileName)), NotAReportReasonText(fault)}};
}

// The reason is put in as given, untranslated, and no full stop follows it, unlike in
// NotAReportMessage.
LabText UnreadableFileMessage(std::string_view fileName, std::string_view reason) {
    return {QT_TRANSLATE_NOOP("Lab", "Не удалось прочитать файл «%1»: %2"),
            {LabText::Plain(std::string(fileName)), LabText::Plain(std::string(reason))}};
}

// The tests are independent, so one report can get several remarks, in this order; a report with
// nothing to say about it gives an empty list.
std::vector<LabText> OpenedReportRemarks(const OpenedReport& report) {
    std::vector<LabText> remarks;
    // Without an expected text the file goes on where the calculated report has already ended.
    // That case has a whole sentence of its own, since the end of the report must not stand in
    // quotes as if it were a line's text.
    if (const auto& difference = report.difference) {
        const LabText number = Number(difference->number);
        const LabText found = LabText::Plain(difference->found);
        remarks.push_back(
            difference->expected
                ? LabText{QT_TRANSLATE_NOOP("Lab",
                                            "Отчёт изменён: строка %1 не совпадает с "
                                            "вычисленной.\nВ файле: «%2»\nДолжно быть: «%3»"),
                          {number, found, LabText::Plain(*difference->expected)}}
                : LabText{QT_TRANSLATE_NOOP(
                              "Lab", "Отчёт изменён: строка %1 не совпадает с вычисленной.\nВ "
                                     "файле: «%2»\nДолжно быть: конец отчёта"),
                          {number, found}});
    }
    // The line the differences follow from, when one does: the edit rather than its
    // consequence.
    if (report.edit) {
        remarks.push_back(EditedLineText(*report.edit, report.contents));
    }
    if (report.lfLineEnds) {
        remarks.push_back({QT_TRANSLATE_NOOP(
            "Lab",
            "Строки файла заканчиваются символом LF, а не CR LF; это не изменение отчёта.")});
    }
    if (report.byteOrderMark) {
        remarks.push_back({QT_TRANSLATE_NOOP(
            "Lab", "Файл начинается с метки порядка байтов; это не изменение отчёта.")});
    }
    // A text of a that is no probability is said by the check's own message, as after a run.
    if (report.finalLineEndMissing) {
        remarks.push_back({QT_TRANSLATE_NOOP(
            "Lab", "В конце файла нет последнего конца строки; это не изменение отчёта.")});
    }
    return remarks;
}

} // namespace orvenna
