/*
 * Puts into words why a file is refused as a report and how an opened report's lines depart from
 * the computed ones. The helpers in the unnamed namespace return fragments that the public
 * functions hand to their patterns as arguments. A fragment's grammatical case, closing
 * punctuation and trailing space must therefore fit the sentence around its place, and changing
 * one means checking each pattern that takes it. Lines quoted from the file or from the computed
 * report pass through Shown first.
 */
#include "lab/texts/ReportFaultTexts.h"

#include "model/experiment/ExperimentLimits.h"
#include "model/text/Translatable.h"
#include "report/BlankDifference.h"

#include <string>

namespace orvenna {
namespace {

// What no reader would see in the two quoted lines that follow it.
LabText BlankText(const BlankDifference& difference) {
    using Kind = BlankDifference::Kind;
    // Each phrase ends in a comma and a space because the patterns set its place directly against
    // "в файле", with no space between: "%2в файле".
    switch (difference.kind) {
    case Kind::TrailingMissing:
        return {QT_TRANSLATE_NOOP("Lab", "в конце не хватает пробелов (%1), "),
                {LabText::Number(difference.count)}};
    case Kind::TrailingExtra:
        return {QT_TRANSLATE_NOOP("Lab", "в конце лишние пробелы (%1), "),
                {LabText::Number(difference.count)}};
    case Kind::Tabs:
        return {QT_TRANSLATE_NOOP("Lab", "табуляция вместо пробелов, ")};
    case Kind::Blanks:
        return {QT_TRANSLATE_NOOP("Lab", "отличаются только пробелы, ")};
    case Kind::None:
        break;
    }
    // An empty text fills the place with nothing, so the sentence simply runs on to "в файле".
    return LabText{};
}

// The line as shown between quotes: a tab, which no reader sees, as an arrow.
LabText Shown(std::string_view line) {
    std::string shown;
    for (const char c : line) {
        // Only the tab is replaced: "1", tab, "2" is shown as "1→2". Going byte by byte splits no
        // character in UTF-8, where a tab's byte never occurs inside a longer one.
        shown += c == '\t' ? std::string("→") : std::string(1, c);
    }
    return LabText::Plain(std::move(shown));
}

// The edited input with the value the file itself states, taken from contents. The value the
// remaining lines follow from is a different one, madeWith, which EditedLineText words itself.
LabText InputName(const EditedLine& edit, const ReportContents& contents) {
    switch (edit.input) {
    case ReportLineKind::MCount:
        return {QT_TRANSLATE_NOOP("Lab", "M = %1"), {LabText::Number(contents.mCount)}};
    case ReportLineKind::TestCount:
        return {QT_TRANSLATE_NOOP("Lab", "N = %1"), {LabText::Number(contents.testCount)}};
    case ReportLineKind::Counts: {
        std::string counts;
        for (const std::int32_t count : contents.counts) {
            // The separator goes before each count but the first: 3, 10 and 7 make "3 10 7".
            counts += counts.empty() ? "" : " ";
            counts += std::to_string(count);
        }
        return {QT_TRANSLATE_NOOP("Lab", "частоты %1"), {LabText::Plain(counts)}};
    }
    // Any other kind is worded as the rejection probability; when the file gave no text for it,
    // nothing follows "a = ".
    default:
        return {QT_TRANSLATE_NOOP("Lab", "a = %1"),
                {LabText::Plain(contents.rejectText.value_or(""))}};
    }
}

// The phrases stand in the genitive, since the pattern for an unreadable line puts them after
// "нет": "в строке 4 нет числа испытаний".
LabText LineContents(const std::optional<ReportLineKind>& kind) {
    // An absent kind counts as Text, which has no case of its own and so gets the general wording
    // of the default.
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

// The reasons are phrases with a small first letter and no full stop, because NotAReportMessage
// sets them after a colon and adds the stop itself.
LabText NotAReportReasonText(const NotAReport& fault) {
    const LabText line = LabText::Number(fault.line);
    switch (fault.reason) {
    case NotReportReason::Empty:
        return {QT_TRANSLATE_NOOP("Lab", "файл пуст")};
    case NotReportReason::TooLarge:
        return {QT_TRANSLATE_NOOP("Lab", "файл больше %1 байт"),
                {LabText::Number(static_cast<long long>(kMaxReportBytes))}};
    case NotReportReason::Binary:
        return {QT_TRANSLATE_NOOP("Lab", "в файле есть байты, которые не являются текстом")};
    case NotReportReason::Truncated:
        return {QT_TRANSLATE_NOOP("Lab", "файл обрывается перед строкой %1"), {line}};
    case NotReportReason::Unreadable:
        return {QT_TRANSLATE_NOOP("Lab", "в строке %1 нет %2"), {line, LineContents(fault.what)}};
    case NotReportReason::MOutOfRange:
        return {QT_TRANSLATE_NOOP("Lab",
                                  "число выигрышных билетов в строке %1 вне пределов от %2 до %3"),
                {line, LabText::Number(kMinMCount), LabText::Number(kMaxMCount)}};
    case NotReportReason::NOutOfRange:
        return {QT_TRANSLATE_NOOP("Lab", "число испытаний в строке %1 вне пределов от %2 до %3"),
                {line, LabText::Number(kMinTestCount), LabText::Number(kMaxTestCount)}};
    // NotAReportMessage comes here for this reason only when fault.raised is not set; otherwise it
    // uses RaisedCountsText, which also gives the sum and N.
    case NotReportReason::CountsAboveN:
        return {QT_TRANSLATE_NOOP("Lab", "сумма частот n(i) в строке %1 больше числа испытаний"),
                {line}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "нужных данных")};
}

LabText DifferenceText(const LineDifference& difference) {
    // No expected line means that the computed report has already ended, so there is nothing to
    // compare and the found line is called superfluous.
    if (!difference.expected) {
        return {QT_TRANSLATE_NOOP("Lab", "Строка %1 лишняя: в файле «%2» после конца отчёта."),
                {LabText::Number(difference.number), Shown(difference.found)}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Строка %1 не совпадает: %2в файле «%3», должно быть «%4»."),
            {LabText::Number(difference.number),
             BlankText(BlankDifferenceOf(difference.found, *difference.expected)),
             Shown(difference.found), Shown(*difference.expected)}};
}

LabText EditedLineText(const EditedLine& edit, const ReportContents& contents) {
    const LineDifference& consequence = edit.consequence;
    // Without madeWith no other value of an input explains the file, so the edited line is
    // described by itself, found against expected. A missing expected line is compared and quoted
    // as an empty one.
    if (!edit.madeWith) {
        return {QT_TRANSLATE_NOOP("Lab", "Изменена строка %1: %2в файле «%3», должно быть «%4»."),
                {LabText::Number(edit.line),
                 BlankText(BlankDifferenceOf(consequence.found, consequence.expected.value_or(""))),
                 Shown(consequence.found), Shown(consequence.expected.value_or(""))}};
    }
    LabText madeWith = LabText{};
    if (edit.madeWith) {
        // The phrase closes with "; " because the pattern below runs straight on from its place:
        // "%3при значении". The value in madeWith is already text and goes in unchanged.
        madeWith = {
            QT_TRANSLATE_NOOP("Lab", "остальные строки вычислены для %1; "),
            {edit.input == ReportLineKind::Counts
                 ? LabText{QT_TRANSLATE_NOOP("Lab", "частоты %1"), {LabText::Plain(*edit.madeWith)}}
             : edit.input == ReportLineKind::MCount
                 ? LabText{QT_TRANSLATE_NOOP("Lab", "M = %1"), {LabText::Plain(*edit.madeWith)}}
                 : LabText{QT_TRANSLATE_NOOP("Lab", "N = %1"), {LabText::Plain(*edit.madeWith)}}}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Изменена строка %1 (%2): %3при значении из файла строка %4 "
                                     "должна быть «%5», а не «%6»; всего отличающихся строк: %7."),
            {LabText::Number(edit.line), InputName(edit, contents), madeWith,
             LabText::Number(consequence.number), Shown(consequence.expected.value_or("")),
             Shown(consequence.found), LabText::Number(edit.differingLines)}};
}

// Needs fault.raised to be set, which NotAReportMessage tests before it calls.
LabText RaisedCountsText(const NotAReport& fault) {
    // Summed in long long, so that adding 32-bit counts cannot overflow. Counts of 40 and 70 with
    // N = 100 are reported as the sum 110 against 100.
    long long sum = 0;
    for (const std::int32_t count : fault.raised->counts) {
        sum += count;
    }
    return {QT_TRANSLATE_NOOP("Lab", "Изменена строка %1: сумма частот n(i), %2, больше числа "
                                     "испытаний N = %3."),
            {LabText::Number(fault.line), LabText::Number(sum),
             LabText::Number(fault.raised->testCount)}};
}

} // namespace orvenna
