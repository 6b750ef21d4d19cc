#include "lab/classcheck/ClassCheckTexts.h"

#include "lab/texts/ReportFaultTexts.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/Translatable.h"

#include <algorithm>

namespace orvenna {
namespace {

LabText Plain(std::string_view text) {
    return LabText::Plain(std::string(text));
}

LabText Blank() {
    return LabText::Plain({});
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace

std::vector<LabText> ClassColumnHeadings() {
    return {{QT_TRANSLATE_NOOP("Lab", "Файл")},
            {QT_TRANSLATE_NOOP("Lab", "Вердикт")},
            {QT_TRANSLATE_NOOP("Lab", "Строка")},
            Plain("M"),
            Plain("N"),
            Plain("a"),
            Plain("R0"),
            Plain("P0"),
            {QT_TRANSLATE_NOOP("Lab", "Решение")},
            {QT_TRANSLATE_NOOP("Lab", "Замечания")}};
}

LabText ClassVerdictText(const ClassRow& row) {
    switch (row.verdict) {
    case ClassVerdict::Consistent:
        return {QT_TRANSLATE_NOOP("Lab", "Отчёт согласован.")};
    case ClassVerdict::Edited:
        return EditedLineText(*row.opened->edit, row.opened->contents);
    case ClassVerdict::Differs:
        return DifferenceText(*row.opened->difference);
    case ClassVerdict::NotAReport:
        return {QT_TRANSLATE_NOOP("Lab", "Не отчёт: %1."), {NotAReportReasonText(*row.notReport)}};
    case ClassVerdict::Unreadable:
        return {QT_TRANSLATE_NOOP("Lab", "Не удалось прочитать: %1"), {Plain(row.unreadable)}};
    case ClassVerdict::Missing:
        return {QT_TRANSLATE_NOOP("Lab", "Отчёта нет.")};
    }
    return Blank();
}

std::vector<LabText> ClassRemarkTexts(const ClassRow& row) {
    using Kind = ClassRemark::Kind;
    std::vector<LabText> texts;
    for (const ClassRemark& remark : row.remarks) {
        switch (remark.kind) {
        case Kind::LfLineEnds:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "Строки кончаются LF, а не CR LF.")});
            break;
        case Kind::ByteOrderMark:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "В начале файла метка порядка байтов.")});
            break;
        case Kind::FinalLineEndMissing:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "Нет последнего конца строки.")});
            break;
        case Kind::RejectRefused:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "a не является вероятностью: при "
                                                      "проверке взято %1."),
                             {Plain(remark.text)}});
            break;
        case Kind::SameAs:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "Те же M, N и частоты, что в «%1»."),
                             {Plain(remark.text)}});
            break;
        case Kind::MNotAssigned:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "M = %1, а по списку %2."),
                             {LabText::Number(remark.found), LabText::Number(remark.given)}});
            break;
        case Kind::NNotAssigned:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "N = %1, а по списку %2."),
                             {LabText::Number(remark.found), LabText::Number(remark.given)}});
            break;
        case Kind::NotOnList:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "Нет в списке.")});
            break;
        case Kind::NotHandedIn:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "В строке %1 списка, но не сдан."),
                             {LabText::Number(remark.line)}});
            break;
        }
    }
    return texts;
}

std::vector<LabText> ClassTableCells(const ClassRow& row) {
    std::vector<LabText> cells = {Plain(row.file), ClassVerdictText(row),
                                  row.line > 0 ? LabText::Number(row.line) : Blank()};
    if (row.opened) {
        const ReportContents& contents = row.opened->contents;
        cells.push_back(LabText::Number(contents.mCount));
        cells.push_back(LabText::Number(contents.testCount));
        cells.push_back(Plain(contents.rejectText.value_or("")));
    } else {
        cells.insert(cells.end(), 3, Blank());
    }
    if (row.accepted) {
        cells.push_back(Plain(row.r0Text));
        cells.push_back(Plain(row.p0Text));
        cells.push_back(*row.accepted ? LabText{QT_TRANSLATE_NOOP("Lab", "принята")}
                                      : LabText{QT_TRANSLATE_NOOP("Lab", "отвергнута")});
    } else {
        cells.insert(cells.end(), 3, Blank());
    }
    // The remarks as one cell: up to nine sentences, each filled into its place.
    const std::vector<LabText> remarks = ClassRemarkTexts(row);
    static constexpr std::string_view kPlaces[] = {"",
                                                   "%1",
                                                   "%1 %2",
                                                   "%1 %2 %3",
                                                   "%1 %2 %3 %4",
                                                   "%1 %2 %3 %4 %5",
                                                   "%1 %2 %3 %4 %5 %6",
                                                   "%1 %2 %3 %4 %5 %6 %7",
                                                   "%1 %2 %3 %4 %5 %6 %7 %8",
                                                   "%1 %2 %3 %4 %5 %6 %7 %8 %9"};
    LabText joined;
    joined.arguments.assign(remarks.begin(),
                            remarks.begin() + std::min<std::size_t>(remarks.size(), 9));
    joined.source = kPlaces[joined.arguments.size()];
    cells.push_back(remarks.empty() ? Blank() : joined);
    return cells;
}

LabText ClassSummaryText(const ClassSummary& summary) {
    LabText text{QT_TRANSLATE_NOOP("Lab", "Файлов: %1; согласованы: %2, изменены: %3, не отчёты: "
                                          "%4; замечаний: %5."),
                 {LabText::Number(summary.files), LabText::Number(summary.consistent),
                  LabText::Number(summary.differing), LabText::Number(summary.notReports),
                  LabText::Number(summary.remarks)}};
    if (summary.missing > 0) {
        return {QT_TRANSLATE_NOOP("Lab", "%1 Не сдано по списку: %2."),
                {text, LabText::Number(summary.missing)}};
    }
    return text;
}

LabText AssignmentListMessage(std::string_view fileName, const AssignmentListError& error) {
    LabText reason;
    switch (error.fault) {
    case AssignmentFault::Empty:
        reason = {QT_TRANSLATE_NOOP("Lab", "список пуст")};
        break;
    case AssignmentFault::TooLarge:
        reason = {QT_TRANSLATE_NOOP("Lab", "файл больше %1 байт"),
                  {LabText::Number(static_cast<long long>(kMaxAssignmentListBytes))}};
        break;
    case AssignmentFault::NotText:
        reason = {QT_TRANSLATE_NOOP("Lab", "в файле есть байты, которые не являются текстом")};
        break;
    case AssignmentFault::NoFileColumn:
        reason = {QT_TRANSLATE_NOOP("Lab", "в заголовке нет столбца file")};
        break;
    case AssignmentFault::NoMColumn:
        reason = {QT_TRANSLATE_NOOP("Lab", "в заголовке нет столбца M")};
        break;
    case AssignmentFault::UnclosedQuote:
        reason = {QT_TRANSLATE_NOOP("Lab", "кавычка не закрыта")};
        break;
    case AssignmentFault::MissingField:
        reason = {QT_TRANSLATE_NOOP("Lab", "в строке меньше полей, чем в заголовке")};
        break;
    case AssignmentFault::NoFileName:
        reason = {QT_TRANSLATE_NOOP("Lab", "пустое имя файла")};
        break;
    case AssignmentFault::MOutOfRange:
        reason = {QT_TRANSLATE_NOOP("Lab", "M не целое число от %1 до %2"),
                  {LabText::Number(kMinMCount), LabText::Number(kMaxMCount)}};
        break;
    case AssignmentFault::NOutOfRange:
        reason = {QT_TRANSLATE_NOOP("Lab", "N не целое число от %1 до %2"),
                  {LabText::Number(kMinTestCount), LabText::Number(kMaxTestCount)}};
        break;
    case AssignmentFault::FileListedTwice:
        reason = {QT_TRANSLATE_NOOP("Lab", "файл указан дважды")};
        break;
    }
    if (error.line > 0) {
        return {QT_TRANSLATE_NOOP("Lab", "Список «%1» не прочитан: строка %2: %3."),
                {Plain(fileName), LabText::Number(error.line), reason}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Список «%1» не прочитан: %2."), {Plain(fileName), reason}};
}

std::string ClassTableCsv(const std::vector<std::vector<std::string>>& rows) {
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            csv += i == 0 ? "" : ",";
            csv += CsvField(row[i]);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace orvenna
