/*
 * Puts the results of checking a class's reports into translatable sentences: a row's verdict,
 * remarks and decision, the class summary, and the message for a list that could not be read. A
 * LabText pairs a pattern with the values for its numbered places, and a value may itself be a
 * LabText, which is how a reason or a decision word is set into a longer sentence. The verdict and
 * the remark kinds choose the wording. Optional parts of the row that belong to a verdict are read
 * without a check, so the row must be filled to match its verdict before it comes here.
 */
#include "lab/classcheck/ClassCheckTexts.h"

#include "lab/texts/ReportFaultTexts.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/FixedText.h"
#include "model/text/Translatable.h"

namespace orvenna {
namespace {

// "M = 45, а по списку 40" and the same of N, for the parts of a variant that are not the
// listed ones.
LabText OtherVariantText(const ClassRow& row) {
    // Both the report and its assignment must be present: a WrongVariant row has to carry the two.
    const ReportContents& c = *row.read;
    const Assignment& entry = *row.assigned;
    const bool otherM = c.mCount != entry.mCount;
    // A list that leaves N free accepts whatever N the report has, so such a row can differ in M
    // alone.
    const bool otherN = entry.testCount && c.testCount != *entry.testCount;
    if (otherM && otherN) {
        return {QT_TRANSLATE_NOOP("Lab", "M = %1 и N = %2, а по списку %3 и %4"),
                {LabText::Number(c.mCount), LabText::Number(c.testCount),
                 LabText::Number(entry.mCount), LabText::Number(*entry.testCount)}};
    }
    if (otherM) {
        return {QT_TRANSLATE_NOOP("Lab", "M = %1, а по списку %2"),
                {LabText::Number(c.mCount), LabText::Number(entry.mCount)}};
    }
    // Reached when M agrees, so for a wrong variant it is N that differs and the list gives it.
    // The 0 merely keeps the expression defined without a listed N.
    return {QT_TRANSLATE_NOOP("Lab", "N = %1, а по списку %2"),
            {LabText::Number(c.testCount), LabText::Number(entry.testCount.value_or(0))}};
}

// A probability as the check writes P0: fixed, nine decimals, with the report's separator.
LabText Probability(double value, std::string_view separator) {
    return LabText::Plain(FixedText(value, 10, 9, separator));
}

// Needs the matched seed, the report and the assignment. ClassVerdictText calls it after testing
// that the match has a position.
LabText FromSeedText(const ClassRow& row) {
    const SeedMatch& seed = *row.seed;
    const ReportContents& c = *row.read;
    // `after` is the number of the seed's trials that precede the matching run, and the sentence
    // counts trials from 1. With after = 4 and N = 100 the run is trials 5 to 104.
    const long long first = *seed.after + 1;
    const long long last = *seed.after + c.testCount;
    return {QT_TRANSLATE_NOOP("Lab", "Отчёт согласован и сделан по заданному зерну генератора "
                                     "%1: испытания с %2 по %3."),
            {LabText::Number(*row.assigned->seed), LabText::Number(first), LabText::Number(last)}};
}

// The decision in translatable words for people; the table code has a function of the same name
// that gives a program's word instead.
LabText DecisionWord(bool accepted) {
    return accepted ? LabText{QT_TRANSLATE_NOOP("Lab", "принята")}
                    : LabText{QT_TRANSLATE_NOOP("Lab", "отвергнута")};
}

} // namespace

// Each verdict vouches for the optional parts its case dereferences: Differs needs an opened
// report with a difference, WrongVariant needs the report and its assignment. Setting a verdict
// without its parts is undefined behaviour here, not an empty text.
LabText ClassVerdictText(const ClassRow& row) {
    switch (row.verdict) {
    case ClassVerdict::Consistent:
        // A consistent report gets the longer sentence when its counts were found among the seed's
        // trials; without a seed, or without a position, the plain one serves.
        if (row.seed && row.seed->after) {
            return FromSeedText(row);
        }
        return {QT_TRANSLATE_NOOP("Lab", "Отчёт согласован.")};
    case ClassVerdict::WrongVariant:
        return {QT_TRANSLATE_NOOP("Lab", "Другой вариант: %1."), {OtherVariantText(row)}};
    case ClassVerdict::NotFromSeed:
        return {QT_TRANSLATE_NOOP("Lab", "Не по заданному зерну генератора %1: таких частот нет "
                                         "ни в каких %2 испытаниях подряд среди первых %3."),
                {LabText::Number(*row.assigned->seed), LabText::Number(row.read->testCount),
                 LabText::Number(row.seed->searched)}};
    case ClassVerdict::Edited:
        // An edited file may not have opened as a report at all. Then the account of why it is no
        // report supplies the text; otherwise the edit found in the opened contents does.
        if (!row.opened) {
            return RaisedCountsText(*row.notReport);
        }
        return EditedLineText(*row.opened->edit, row.opened->contents);
    case ClassVerdict::Differs:
        return DifferenceText(*row.opened->difference);
    case ClassVerdict::NotAReport:
        return {QT_TRANSLATE_NOOP("Lab", "Не отчёт: %1."), {NotAReportReasonText(*row.notReport)}};
    case ClassVerdict::Unreadable:
        return {QT_TRANSLATE_NOOP("Lab", "Не удалось прочитать: %1"),
                {LabText::Plain(row.unreadable)}};
    case ClassVerdict::Missing:
        return {QT_TRANSLATE_NOOP("Lab", "Отчёта нет.")};
    }
    // The switch has no default, so a compiler that checks enum switches can point out a verdict
    // left without wording. A value outside the enum ends here with an empty text.
    return LabText{};
}

// The sentence about chance comes first and is not one of row.remarks, so the result can be one
// longer than that list. The rest keep the order of row.remarks.
std::vector<LabText> ClassRemarkTexts(const ClassRow& row) {
    using Kind = ClassRemark::Kind;
    std::vector<LabText> texts;
    // Where counts like these turn up by chance often enough, finding them says less.
    constexpr double kNotableChance = 0.001;
    // The bound itself counts as notable: a chance of 0.001 adds the sentence, 0.0004 does not.
    // Without a position in the seed's trials there is no match to qualify.
    if (row.seed && row.seed->after && row.seed->chance >= kNotableChance) {
        texts.push_back({QT_TRANSLATE_NOOP("Lab", "Такие частоты встречаются в испытаниях "
                                                  "этого зерна и случайно: вероятность около %1."),
                         {Probability(row.seed->chance, row.read->separator)}});
    }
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
        // Here remark.text is the value the check used in place of the report's a.
        case Kind::RejectRefused:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "a не является вероятностью: при "
                                                      "проверке взято %1."),
                             {LabText::Plain(remark.text)}});
            break;
        case Kind::SameAs:
            texts.push_back({QT_TRANSLATE_NOOP("Lab", "Те же M, N и частоты, что в «%1»."),
                             {LabText::Plain(remark.text)}});
            break;
        // The wording matches OtherVariantText, but the numbers come from the remark, so this case
        // works without reading the row's report or assignment.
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

// Four outcomes: no recomputed decision gives an empty text; no decision in the file gives the
// recomputed one in brackets; two that differ are shown side by side; two that agree are shown
// once. The order of the tests matters, since fileAccepted may be dereferenced only after the
// second.
LabText ClassDecisionText(const ClassRow& row) {
    if (!row.accepted) {
        return LabText{};
    }
    if (!row.fileAccepted) {
        return {QT_TRANSLATE_NOOP("Lab", "нет в файле (пересчёт: %1)"),
                {DecisionWord(*row.accepted)}};
    }
    // A file that says accepted where the check rejects reads "принята (пересчёт: отвергнута)".
    if (*row.fileAccepted != *row.accepted) {
        return {QT_TRANSLATE_NOOP("Lab", "%1 (пересчёт: %2)"),
                {DecisionWord(*row.fileAccepted), DecisionWord(*row.accepted)}};
    }
    return DecisionWord(*row.accepted);
}

LabText ClassSummaryText(const ClassSummary& summary) {
    LabText text{QT_TRANSLATE_NOOP("Lab", "Файлов: %1; согласованы: %2, другой вариант: %3, не по "
                                          "заданному зерну: %4, изменены: %5, не отчёты: %6; "
                                          "замечаний: %7."),
                 {LabText::Number(summary.files), LabText::Number(summary.consistent),
                  LabText::Number(summary.wrongVariant), LabText::Number(summary.notFromSeed),
                  LabText::Number(summary.differing), LabText::Number(summary.notReports),
                  LabText::Number(summary.remarks)}};
    // The finished summary becomes the first value of a longer text, so the missing count is a
    // second sentence and the first pattern stays the same with or without it.
    if (summary.missing > 0) {
        return {QT_TRANSLATE_NOOP("Lab", "%1 Не сдано по списку: %2."),
                {text, LabText::Number(summary.missing)}};
    }
    return text;
}

// The reason is a fragment without a capital or full stop, because it is set after a colon in one
// of the two closing sentences. A new fault needs a fragment of the same form.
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
    case AssignmentFault::NoNameColumn:
        reason = {QT_TRANSLATE_NOOP("Lab", "в заголовке нет столбца name")};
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
        // The limits shown are the constants ReadStudentRows checks against, so changing a limit
        // changes the check and the message together.
        reason = {QT_TRANSLATE_NOOP("Lab", "M не целое число от %1 до %2"),
                  {LabText::Number(kMinMCount), LabText::Number(kMaxMCount)}};
        break;
    case AssignmentFault::NOutOfRange:
        reason = {QT_TRANSLATE_NOOP("Lab", "N не целое число от %1 до %2"),
                  {LabText::Number(kMinTestCount), LabText::Number(kMaxTestCount)}};
        break;
    case AssignmentFault::SeedOutOfRange:
        reason = {QT_TRANSLATE_NOOP("Lab", "зерно генератора не целое число от %1 до %2"),
                  {LabText::Number(0), LabText::Number(kMaxSeed)}};
        break;
    case AssignmentFault::FileListedTwice:
        reason = {QT_TRANSLATE_NOOP("Lab", "файл указан дважды")};
        break;
    }
    if (error.line > 0) {
        return {QT_TRANSLATE_NOOP("Lab", "Список «%1» не прочитан: строка %2: %3."),
                {LabText::Plain(fileName), LabText::Number(error.line), reason}};
    }
    return {QT_TRANSLATE_NOOP("Lab", "Список «%1» не прочитан: %2."),
            {LabText::Plain(fileName), reason}};
}

} // namespace orvenna
