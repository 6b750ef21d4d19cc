/*
 * Turns the results of checking a class's reports into wording for a table, a summary line and
 * list-reading errors. Each text is a LabText: a source string marked for translation with its
 * arguments in %1, %2 places, and since an argument can itself be a LabText, sentences are built
 * by nesting. The row functions build on one another: ClassTableCells takes the verdict and remark
 * texts of a ClassRow and lays them out in the order of ClassColumnHeadings. ClassTableCsv works
 * at the far end, on cells that are already plain strings, and adds the quoting and line ends of
 * CSV.
 */
#include "ClassCheckTexts.h"

#include "BlankDifference.h"
#include "ExperimentLimits.h"
#include "OpeningMessages.h"
#include "Translatable.h"

#include <algorithm>

namespace orvenna {
namespace {

LabText Number(long long value) {
    return LabText::Plain(std::to_string(value));
}

LabText Plain(std::string_view text) {
    return LabText::Plain(std::string(text));
}

LabText Blank() {
    return LabText::Plain({});
}

// Each non-empty text ends in a full stop and a space because DifferenceText puts it in the middle
// of a sentence, directly before the next words. Kind::None gives a blank, so that the sentence
// closes up without a gap.
LabText BlankText(const BlankDifference& difference) {
    using Kind = BlankDifference::Kind;
    switch (difference.kind) {
    case Kind::TrailingMissing:
        return {QT_TRANSLATE_NOOP("Lab", "в конце не хватает пробелов: %1. "),
                {Number(difference.count)}};
    case Kind::TrailingExtra:
        return {QT_TRANSLATE_NOOP("Lab", "в конце лишние пробелы: %1. "),
                {Number(difference.count)}};
    case Kind::Tabs:
        return {QT_TRANSLATE_NOOP("Lab", "табуляция вместо пробелов. ")};
    case Kind::Blanks:
        return {QT_TRANSLATE_NOOP("Lab", "отличаются только пробелы. ")};
    case Kind::None:
        break;
    }
    return Blank();
}

// The line as shown between quotes: a tab, which no reader sees, as an arrow.
LabText Shown(std::string_view line) {
    std::string shown;
    for (const char c : line) {
        // The arrow takes several bytes, hence a string for each character instead of a char.
        // Going byte by byte leaves UTF-8 letters whole, since a tab's byte never occurs inside a
        // longer sequence.
        shown += c == '\t' ? std::string("→") : std::string(1, c);
    }
    return LabText::Plain(std::move(shown));
}

LabText DifferenceText(const LineDifference& difference) {
    // No expected line means that the report had already ended, so there is nothing to compare
    // with and the found line is reported as extra.
    if (!difference.expected) {
        return {QT_TRANSLATE_NOOP("Lab", "Строка %1 лишняя: в файле «%2» после конца отчёта."),
                {Number(difference.number), Shown(difference.found)}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Строка %1 не совпадает: %2в файле «%3», должно быть «%4»."),
            {Number(difference.number),
             BlankText(BlankDifferenceOf(difference.found, *difference.expected)),
             Shown(difference.found), Shown(*difference.expected)}};
}

// Names the edited input with the value that stands in the file, taken from the contents; the
// value the other lines were computed with is added separately by EditedLineText. Kinds other than
// M, N and the counts are worded as a, with an empty value if the contents hold no text for it.
LabText InputName(const EditedLine& edit, const ReportContents& contents) {
    switch (edit.input) {
    case ReportLineKind::MCount:
        return {QT_TRANSLATE_NOOP("Lab", "M = %1"), {Number(contents.mCount)}};
    case ReportLineKind::TestCount:
        return {QT_TRANSLATE_NOOP("Lab", "N = %1"), {Number(contents.testCount)}};
    case ReportLineKind::Counts: {
        std::string counts;
        for (const std::int32_t count : contents.counts) {
            // The string built so far tells whether a space is due: counts 3, 0, 5 give "3 0 5",
            // with none in front.
            counts += counts.empty() ? "" : " ";
            counts += std::to_string(count);
        }
        return {QT_TRANSLATE_NOOP("Lab", "частоты %1"), {LabText::Plain(counts)}};
    }
    default:
        return {QT_TRANSLATE_NOOP("Lab", "a = %1"), {Plain(contents.rejectText.value_or(""))}};
    }
}

} // namespace

// Builds one sentence from the edited line, the value in the file, and the first consequence shown
// as expected against found. The part about the value behind the other lines is optional; it
// carries its own "; " at the end, so leaving it blank needs no second version of the sentence.
LabText EditedLineText(const EditedLine& edit, const ReportContents& contents) {
    const LineDifference& consequence = edit.consequence;
    LabText madeWith = Blank();
    if (edit.madeWith) {
        madeWith = {QT_TRANSLATE_NOOP("Lab", "остальные строки вычислены для %1; "),
                    {edit.input == ReportLineKind::Counts
                         ? LabText{QT_TRANSLATE_NOOP("Lab", "частоты %1"), {Plain(*edit.madeWith)}}
                     : edit.input == ReportLineKind::MCount
                         ? LabText{QT_TRANSLATE_NOOP("Lab", "M = %1"), {Plain(*edit.madeWith)}}
                         : LabText{QT_TRANSLATE_NOOP("Lab", "N = %1"), {Plain(*edit.madeWith)}}}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Изменена строка %1 (%2): %3при значении из файла строка %4 "
                                     "должна быть «%5», а не «%6»; всего отличающихся строк: %7."),
            {Number(edit.line), InputName(edit, contents), madeWith, Number(consequence.number),
             Shown(consequence.expected.value_or("")), Shown(consequence.found),
             Number(edit.differingLines)}};
}

namespace {

// A field without a comma, quote or line end goes out unchanged. Any other is wrapped in quotes
// with its inner quotes doubled, so that a,"b" becomes "a,""b""" and still reads back as one
// field.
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

// The order and the number of headings must match the cells ClassTableCells pushes: three for
// file, verdict and line, three for M, N and a, three for the decision, one for remarks. The
// symbols are Plain because they are the same in every language.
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

// The verdict decides which optional parts of the row are read, and they are dereferenced
// unchecked. An Edited row must have opened with its edit, a Differs row opened with its
// difference, and a NotAReport row its reason.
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

// Gives one text per remark, in the row's order. Which of text, found, given and line is used
// depends on the kind of remark.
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
                             {Number(remark.found), Number(remark.given)}});
            break;
        case Kind::NNotAssigned:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "N = %1, а по списку %2."),
                             {Number(remark.found), Number(remark.given)}});
            break;
        case Kind::NotOnList:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "Нет в списке.")});
            break;
        case Kind::NotHandedIn:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "В строке %1 списка, но не сдан."),
                             {Number(remark.line)}});
            break;
        }
    }
    return texts;
}

std::vector<LabText> ClassTableCells(const ClassRow& row) {
    // A line number of 0 means that the row has no place to show, so its cell stays blank.
    std::vector<LabText> cells = {Plain(row.file), ClassVerdictText(row),
                                  row.line > 0 ? Number(row.line) : Blank()};
    if (row.opened) {
        const ReportContents& contents = row.opened->contents;
        cells.push_back(Number(contents.mCount));
        cells.push_back(Number(contents.testCount));
        cells.push_back(Plain(contents.rejectText.value_or("")));
    } else {
        // Blanks stand in for M, N and a; without them the later cells would slide under the wrong
        // headings.
        cells.insert(cells.end(), 3, Blank());
    }
    // This asks whether there is a decision at all, not whether the hypothesis was accepted; the
    // answer itself is *row.accepted, read below. A rejected hypothesis therefore still fills all
    // three cells.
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
    // Indexed by the number of arguments: two remarks pick "%1 %2". The table ends at nine places,
    // so the cut to nine arguments below also keeps the index in bounds; raising one means
    // extending the other.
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
                 {Number(summary.files), Number(summary.consistent), Number(summary.differing),
                  Number(summary.notReports), Number(summary.remarks)}};
    // The whole summary becomes %1 of a longer text, so the first sentence is worded once whether
    // or not reports are missing.
    if (summary.missing > 0) {
        return {QT_TRANSLATE_NOOP("Lab", "%1 Не сдано по списку: %2."),
                {text, Number(summary.missing)}};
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
                  {Number(static_cast<long long>(kMaxAssignmentListBytes))}};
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
                  {Number(kMinMCount), Number(kMaxMCount)}};
        break;
    case AssignmentFault::NOutOfRange:
        reason = {QT_TRANSLATE_NOOP("Lab", "N не целое число от %1 до %2"),
                  {Number(kMinTestCount), Number(kMaxTestCount)}};
        break;
    case AssignmentFault::FileListedTwice:
        reason = {QT_TRANSLATE_NOOP("Lab", "файл указан дважды")};
        break;
    }
    if (error.line > 0) {
        return {QT_TRANSLATE_NOOP("Lab", "Список «%1» не прочитан: строка %2: %3."),
                {Plain(fileName), Number(error.line), reason}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Список «%1» не прочитан: %2."), {Plain(fileName), reason}};
}

std::string ClassTableCsv(const std::vector<std::vector<std::string>>& rows) {
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding; without it
    // Cyrillic text may open garbled. It is written even when there are no rows.
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            csv += i == 0 ? "" : ",";
            csv += CsvField(row[i]);
        }
        // Every row ends in CR LF, the last one included.
        csv += "\r\n";
    }
    return csv;
}

} // namespace orvenna
