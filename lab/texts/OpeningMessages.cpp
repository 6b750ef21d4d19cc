/*
 * Words what the user reads when a report is refused, cannot be read, or opens with something to
 * remark on. Each message is a pattern with its details as arguments, so a face can translate the
 * whole sentence. The wording of a refusal's reason and of an edited line comes from
 * ReportFaultTexts.
 */
#include "lab/texts/OpeningMessages.h"

#include "lab/texts/ReportFaultTexts.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/Translatable.h"

#include <string>

namespace orvenna {
LabText NotAReportMessage(std::string_view fileName, const NotAReport& fault) {
    // RaisedCountsText reads through fault.raised, so that test must stay. Its text is a full
    // sentence and stands after the pattern's own full stop; the reason used below is a bare
    // phrase, set after a colon and closed by the pattern. A CountsAboveN fault without raised
    // takes the second way.
    if (fault.reason == NotReportReason::CountsAboveN && fault.raised) {
        return {QT_TRANSLATE_NOOP("Lab", "Отчёт «%1» изменён и не может быть открыт. %2"),
                {LabText::Plain(std::string(fileName)), RaisedCountsText(fault)}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Файл «%1» не является отчётом: %2."),
            {LabText::Plain(std::string(fileName)), NotAReportReasonText(fault)}};
}

LabText UnreadableFileMessage(std::string_view fileName, std::string_view reason) {
    return {QT_TRANSLATE_NOOP("Lab", "Не удалось прочитать файл «%1»: %2"),
            {LabText::Plain(std::string(fileName)), LabText::Plain(std::string(reason))}};
}

std::vector<LabText> OpenedReportRemarks(const OpenedReport& report) {
    std::vector<LabText> remarks;
    if (const auto& difference = report.difference) {
        const LabText number = LabText::Number(difference->number);
        const LabText found = LabText::Plain(difference->found);
        // Without an expected line the file goes on where the report should have ended, so the
        // second pattern names the report's end and takes two arguments instead of three.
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
    // consequence. A line edited alone is the difference said above.
    if (report.edit && report.edit->madeWith) {
        // As madeWith is set here, EditedLineText takes its longer form, which names the value the
        // other lines were computed for.
        remarks.push_back(EditedLineText(*report.edit, report.contents));
    }
    // This remark and the two after it are independent of each other and of the difference above,
    // so one file can bring several, in this order.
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
