/*
 * Renders the finished numbers of one hypothesis check as tables, sentences and a density chart.
 * ViewOf drives the work: each helper reads the same CheckDetails and decimal separator and fills
 * its own part of the view, and they share no other state. Sentences are translatable templates
 * with numbered arguments, and numbers are formatted before they go in. The statistics come in
 * ready; what is decided here is which sentences apply, and on which side of a the P-values of the
 * additional tests fall. The merged test and the other tests are optional, so code that reads them
 * depends on a check for their presence or on a predicate that implies it.
 */
#include "lab/views/DetailsView.h"

#include "lab/texts/LabCaptions.h"
#include "model/chisquare/ChiSquareLaw.h"
#include "model/text/FixedText.h"
#include "model/text/ShortestText.h"
#include "model/text/Translatable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace orvenna {
namespace {

// Significant digits passed to FixedText; the constants below it give the decimals for each kind
// of number.
constexpr int kPrecision = 15;
constexpr int kCountDigits = 6;        // E(i) and n(i) - E(i)
constexpr int kContributionDigits = 9; // as R0 itself
constexpr int kProbabilityDigits = 8;  // P(i) and the grid's, fine enough for 10^-5
constexpr int kRatioDigits = 2;
constexpr int kCriticalDigits = 6;
constexpr int kResidualDigits = 4;
// The number of steps, not of points: the curve gets 161 points, both ends included.
constexpr int kCurvePoints = 160;
// A grid probability this far from P(i), in proportion, is shown with its ratio.
constexpr double kRatioShown = 0.01;

LabText Plain(std::string text) {
    return LabText::Plain(std::move(text));
}

// Numbers written as the check writes R0 and P0: ten significant digits, nine decimals.
LabText CheckValue(double value, std::string_view separator) {
    return Plain(FixedText(value, 10, 9, separator));
}

// CheckValue with one separator, for the many numbers of one check.
auto CheckTexts(std::string_view separator) {
    // The lambda copies the view, not its characters, so it may be used only while the caller's
    // separator string is alive.
    return [separator](double value) { return CheckValue(value, separator); };
}

// The values of a class, "3" or "1-5".
std::string ValuesText(const std::vector<int>& values) {
    // Needs at least one value. Only the two ends are written, so the values must be consecutive
    // and ascending: {1, 2, 3, 4, 5} becomes 1–5, and {3} stays 3.
    std::string text = std::to_string(values.front());
    if (values.size() > 1) {
        text.append("\u2013").append(std::to_string(values.back()));
    }
    return text;
}

// Names every value, unlike ValuesText, because the classes listed need not be neighbours: {0, 4,
// 5} becomes "0, 4, 5". An empty list gives an empty string, so the callers test for that first.
std::string ListOf(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty()) {
            text.append(", ");
        }
        text.append(std::to_string(value));
    }
    return text;
}

// Builds one row per class, in the order of details.classes. The nine cells of a row must keep the
// order of the nine headings.
TextTable ClassTable(const CheckDetails& details, std::string_view separator) {
    const auto fixed = [separator](double value, int digits) {
        return FixedText(value, kPrecision, digits, separator);
    };
    TextTable table;
    table.headings = {{QT_TRANSLATE_NOOP("Lab", "y")},
                      {QT_TRANSLATE_NOOP("Lab", "n(i)")},
                      {QT_TRANSLATE_NOOP("Lab", "E(i) = N·P(i)")},
                      {QT_TRANSLATE_NOOP("Lab", "n(i) − E(i)")},
                      {QT_TRANSLATE_NOOP("Lab", "вклад в R0")},
                      {QT_TRANSLATE_NOOP("Lab", "P(i)")},
                      {QT_TRANSLATE_NOOP("Lab", "P(i) по сетке")},
                      {QT_TRANSLATE_NOOP("Lab", "отношение")},
                      {QT_TRANSLATE_NOOP("Lab", "E < 5")}};
    for (const ClassDetail& c : details.classes) {
        // The condition keeps a class of probability 0 from dividing by zero.
        const double ratio = c.probability > 0 ? c.gridProbability / c.probability : 0;
        // The cell stays blank while the grid follows P(i) closely. P = 0.2 with 0.201 on the grid
        // has ratio 1.005 and is left out; P = 0.00002 with 0.00003 has ratio 1.5 and is shown.
        const bool ratioShown = std::fabs(ratio - 1) > kRatioShown;
        table.rows.push_back(
            {std::to_string(c.y), std::to_string(c.observed), fixed(c.expected, kCountDigits),
             fixed(c.deviation, kCountDigits), fixed(c.contribution, kContributionDigits),
             fixed(c.probability, kProbabilityDigits), fixed(c.gridProbability, kProbabilityDigits),
             ratioShown ? fixed(ratio, kRatioDigits) : std::string(),
             // A sign, not a word, so it needs no translation.
             c.sparse ? "\u2713" : ""});
        // Pushed together with the row, so that marked[k] belongs to rows[k]; sparse classes are
        // the highlighted ones.
        table.marked.push_back(c.sparse);
    }
    return table;
}

// The first four findings are present for every check: R0, P0, the critical values and the
// verdict. The rest are warnings, added only when their condition holds, so a caller cannot rely
// on a fixed position after the fourth.
std::vector<LabText> Findings(const CheckDetails& details, std::string_view separator) {
    // Wraps the number as a LabText, since here it is an argument of a sentence; the lambda of the
    // same name in ClassTable returns a bare string for a cell.
    const auto fixed = [separator](double value, int digits) {
        return Plain(FixedText(value, kPrecision, digits, separator));
    };
    const auto check = CheckTexts(separator);
    std::vector<LabText> findings;
    findings.push_back(
        {QT_TRANSLATE_NOOP("Lab",
                           "R0 = сумма вкладов шести классов = %1; число степеней свободы r = %2."),
         {check(details.r0), Plain(std::to_string(details.r))}});
    findings.push_back(P0Finding(details, separator));
    // Each level stands directly before its critical value, both taken with the same index, and
    // the last pair is the level the check itself used.
    findings.push_back(
        {QT_TRANSLATE_NOOP("Lab", "Критические значения χ²(5): при a = %1 — %2; при a = %3 — %4; "
                                  "при a = %5 — %6; при a проверки (%7) — %8."),
         {Plain(DecimalText(kCriticalLevels[0], separator)),
          fixed(details.critical[0], kCriticalDigits),
          Plain(DecimalText(kCriticalLevels[1], separator)),
          fixed(details.critical[1], kCriticalDigits),
          Plain(DecimalText(kCriticalLevels[2], separator)),
          fixed(details.critical[2], kCriticalDigits), Plain(DecimalText(details.a, separator)),
          fixed(details.criticalAtA, kCriticalDigits)}});
    // The verdict is given with the table's P0, not the exact one. Equality counts as rejection,
    // which is why the second wording says "not greater" rather than "less". The decision goes in
    // as a translatable text of its own, not as a plain string.
    findings.push_back(
        {details.accepted
             ? QT_TRANSLATE_NOOP("Lab", "Вывод проверки: %1, так как P0 = %2 больше a = %3.")
             : QT_TRANSLATE_NOOP("Lab", "Вывод проверки: %1, так как P0 = %2 не больше a = %3."),
         {{DecisionCaption(details.accepted)},
          check(details.p0Table),
          Plain(DecimalText(details.a, separator))}});
    // details.a is the level the check really used, so it can differ from what the user typed; the
    // sentence says so.
    if (details.aRefused) {
        findings.push_back(
            {QT_TRANSLATE_NOOP("Lab", "Введённое значение a не принято, и проверка выполнена при a "
                                      "= %1; в поле и в отчёте остаётся введённый текст."),
             {Plain(DecimalText(details.a, separator))}});
    }
    if (!details.sparse.empty()) {
        findings.push_back(
            {QT_TRANSLATE_NOOP("Lab", "Внимание: ожидаемое число E(i) меньше 5 у классов y = %1. "
                                      "Для них закон χ² не выполняется, и вывод проверки "
                                      "ненадёжен; ниже та же проверка с объединёнными классами."),
             {Plain(ListOf(details.sparse))}});
    }
    // The same threshold as the ratio column, so the classes named here have their ratio shown in
    // the table. A class with probability 0 is passed over, since its ratio is undefined.
    std::vector<int> offGrid;
    for (const ClassDetail& c : details.classes) {
        if (c.probability > 0 && std::fabs(c.gridProbability / c.probability - 1) > kRatioShown) {
            offGrid.push_back(c.y);
        }
    }
    if (!offGrid.empty()) {
        findings.push_back(
            {QT_TRANSLATE_NOOP(
                 "Lab",
                 "Лаборатория разыгрывает точку сетки x = r·10⁻⁵ (r = 0..100000), поэтому класс, "
                 "вероятность которого меньше шага сетки или не кратна ему, выпадает с другой "
                 "вероятностью («P(i) по сетке»). У классов y = %1 она отличается от P(i) больше "
                 "чем на 1 %: при большом N проверка отвергает гипотезу чаще, чем a."),
             {Plain(ListOf(offGrid))}});
    }
    // Concerns the classes above M: with M = 3 these are y = 4 and y = 5.
    if (!details.beyondM.empty()) {
        double beyondGrid = 0;
        for (const int y : details.beyondM) {
            // Uses y as an index, which holds only while details.classes has one entry for each
            // value, in order from 0.
            beyondGrid += details.classes[static_cast<std::size_t>(y)].gridProbability;
        }
        // Arguments are matched by number, not by their place in the sentence: the text mentions
        // %6 before %4, and beyondGrid is therefore passed last. Reordering the sentence needs no
        // change to the list.
        findings.push_back(
            {QT_TRANSLATE_NOOP(
                 "Lab",
                 "При M = %1 < 5 модель лаборатории даёт P(i) > 0 и для i > M (y = %2), хотя "
                 "столько выигрышных билетов среди купленных не бывает; сумма P(i) равна %3, "
                 "больше 1. Поэтому F поднимается выше 1, а точка сетки x не больше 1: испытания "
                 "почти не попадают в эти классы (по сетке — с вероятностью %6), тогда как их "
                 "E(i) = N·P(i) вместе равно %4. "
                 "Их вклад в R0 — %5, и он растёт вместе с N: при большом N проверка отвергает "
                 "гипотезу из-за самой модели, а не из-за сетки или генератора."),
             {Plain(std::to_string(details.m)), Plain(ListOf(details.beyondM)),
              check(details.probabilitySum), fixed(details.beyondMExpected, kCountDigits),
              check(details.beyondMContribution), fixed(beyondGrid, kProbabilityDigits)}});
    }
    return findings;
}

// Turns the caption into a LabText, so that it can be an argument and still be translated with the
// sentence around it.
LabText DecisionAt(bool accepted) {
    return {DecisionCaption(accepted)};
}

// The residuals are joined with a semicolon because the decimal separator may itself be a comma:
// 1,2300; -0,5000 remains readable.
std::string ResidualsText(const std::array<double, kValueCount>& residuals,
                          std::string_view separator) {
    std::string text;
    for (const double residual : residuals) {
        if (!text.empty()) {
            text.append("; ");
        }
        text.append(FixedText(residual, kPrecision, kResidualDigits, separator));
    }
    return text;
}

// Gives no sentences when the other tests were not computed. Otherwise the G-test, the residuals
// and the effect size come first, followed by at most one P-value that does without the χ² law.
std::vector<LabText> OtherTestsOf(const CheckDetails& details, std::string_view separator) {
    std::vector<LabText> texts;
    if (!details.others) {
        return texts;
    }
    const OtherTests& others = *details.others;
    const auto check = CheckTexts(separator);
    const LabText a = Plain(DecimalText(details.a, separator));
    // The verdict is worked out here from the P-value and a, with the same strict comparison as in
    // the check's own wording: P equal to a rejects.
    texts.push_back(
        {QT_TRANSLATE_NOOP("Lab", "G-тест (отношение правдоподобия): G = 2·Σ n(i)·ln(n(i)/E(i)) "
                                  "= %1, P = P(χ²(5) > G) = %2 — %3 при a = %4. Проверяет ту же "
                                  "гипотезу, сравнивая правдоподобие наблюдений при P(i) и при их "
                                  "собственных частотах."),
         {check(others.g.g), check(others.g.p), DecisionAt(others.g.p > details.a), a}});
    texts.push_back({QT_TRANSLATE_NOOP(
                         "Lab", "Стандартизованные остатки (n(i) − E(i))/√E(i) для y = 0…5: %1. "
                                "Показывают, какой класс отклоняется и в какую сторону: по модулю "
                                "больше 2 — заметно; сумма их квадратов и есть R0."),
                     {Plain(ResidualsText(others.residuals, separator))}});
    texts.push_back(
        {QT_TRANSLATE_NOOP("Lab", "Размер эффекта w = √(R0/N) = %1: насколько распределение "
                                  "отличается от P(i) независимо от N (0,1 — мало, 0,3 — средне, "
                                  "0,5 — много)."),
         {Plain(FixedText(others.effectSize, kPrecision, kResidualDigits, separator))}});
    // The enumerated P-value takes precedence. The simulated one is looked at only in its absence,
    // and with neither present the list ends after three sentences.
    if (others.exactP) {
        texts.push_back(
            {QT_TRANSLATE_NOOP("Lab",
                               "Точное P-значение перебором всех %1 исходов N испытаний: %2 — %3 "
                               "при a = %4. Это вероятность при P(i) получить R0 не меньше "
                               "наблюдаемого; закон χ² для него не нужен."),
             // Enumerated only up to a million outcomes: a whole number of a few digits.
             {Plain(std::to_string(static_cast<std::int64_t>(others.outcomes))),
              check(*others.exactP), DecisionAt(*others.exactP > details.a), a}});
    } else if (others.monteCarlo) {
        // The verdict compares only the share with a. The interval is shown beside it and does not
        // affect the decision, even when a lies between its ends.
        const Proportion& mc = *others.monteCarlo;
        texts.push_back(
            {QT_TRANSLATE_NOOP(
                 "Lab", "P-значение Монте-Карло: в %1 из %2 смоделированных серий по N испытаний "
                        "при точных P(i), без сетки, R0 не меньше наблюдаемого — %3, "
                        "95-процентный интервал от %4 до %5; %6 при a = %7. Исходов слишком "
                        "много для перебора (больше 10⁶), поэтому они разыгрываются."),
             {Plain(std::to_string(mc.count)), Plain(std::to_string(mc.trials)), check(mc.share),
              check(mc.low), check(mc.high), DecisionAt(mc.share > details.a), a}});
    }
    return texts;
}

// Words the one result to be reported, as chosen by ReportedTestOf. The branches read optional
// parts without testing them, so that function must choose Enumerated only when exactP exists, and
// Merged only when the merged test exists.
LabText ReportedText(const CheckDetails& details, std::string_view separator) {
    const auto check = CheckTexts(separator);
    const LabText a = Plain(DecimalText(details.a, separator));
    switch (ReportedTestOf(details)) {
    case ReportedTest::Enumerated: {
        const double p = *details.others->exactP;
        return {QT_TRANSLATE_NOOP("Lab", "Сообщайте точное P-значение перебором исходов: %1 — %2 "
                                         "при a = %3. Оно не опирается ни на закон χ², ни на "
                                         "таблицу."),
                {check(p), DecisionAt(p > details.a), a}};
    }
    // Takes the stored decision of the merged test, while the other two branches compare their P
    // with a on the spot.
    case ReportedTest::Merged:
        return {QT_TRANSLATE_NOOP("Lab", "Сообщайте проверку с объединёнными классами: P0' = %1 "
                                         "— %2 при a = %3; в каждом её классе E не меньше 5."),
                {check(details.merged->p0), DecisionAt(details.merged->accepted), a}};
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case ReportedTest::ExactP0:
        break;
    }
    return {QT_TRANSLATE_NOOP("Lab", "Сообщайте точное P0 = %1 — %2 при a = %3."),
            {check(details.p0Exact), DecisionAt(details.p0Exact > details.a), a}};
}

// Explains why results of the same check contradict each other. The list is empty when they agree,
// and that emptiness is what decides whether the closing advice is added.
std::vector<LabText> CausesOf(const CheckDetails& details, std::string_view separator) {
    std::vector<LabText> causes;
    const auto check = CheckTexts(separator);
    const LabText a = Plain(DecimalText(details.a, separator));
    // For instance, with a = 0.05 a table value of 0.051 accepts while an exact value of 0.049
    // rejects.
    if (TableAndExactDisagree(details)) {
        causes.push_back(
            {QT_TRANSLATE_NOOP("Lab",
                               "P0 по таблице (%1) и точное P0 (%2) лежат по разные стороны от a "
                               "= %3: таблица из 17 строк читается линейной интерполяцией, и между "
                               "строками её P0 неточно. Точное P0 здесь вернее."),
             {check(details.p0Table), check(details.p0Exact), a}});
    }
    // The body reads details.merged directly, so the predicate may be true only when a merged test
    // exists.
    if (TableAndMergedDisagree(details)) {
        causes.push_back(
            {QT_TRANSLATE_NOOP("Lab", "Проверка окна (%1) и проверка с объединёнными классами "
                                      "(%2) расходятся."),
             {DecisionAt(details.accepted), DecisionAt(details.merged->accepted)}});
        // Sparse classes and grid mismatches are offered as reasons only inside this branch; when
        // the two tests agree they appear among the findings alone.
        if (!details.sparse.empty()) {
            causes.push_back(
                {QT_TRANSLATE_NOOP(
                     "Lab", "Не выполнено условие закона χ²: у классов y = %1 ожидаемое число "
                            "E(i) меньше 5. Пустой класс с малым E добавляет к R0 лишь E, а "
                            "число степеней свободы считает полностью, и отклонение остальных "
                            "классов растворяется в пяти степенях свободы; редкое попадание в "
                            "такой класс, наоборот, даёт огромный вклад."),
                 {Plain(ListOf(details.sparse))}});
        }
        // Repeats the condition used in Findings. Both must change together, or the two lists
        // would name different classes for one check.
        std::vector<int> offGrid;
        for (const ClassDetail& c : details.classes) {
            if (c.probability > 0 &&
                std::fabs(c.gridProbability / c.probability - 1) > kRatioShown) {
                offGrid.push_back(c.y);
            }
        }
        if (!offGrid.empty()) {
            causes.push_back(
                {QT_TRANSLATE_NOOP("Lab", "Не выполнено и условие самой гипотезы: классы y = %1 "
                                          "выпадают с вероятностью сетки, а не P(i)."),
                 {Plain(ListOf(offGrid))}});
        }
    }
    // Advice on what to report is given only after at least one contradiction has been explained.
    if (!causes.empty()) {
        causes.push_back(ReportedText(details, separator));
    }
    return causes;
}

// Fills two members of the view, which is why it takes the view instead of returning a part.
// Without a merged test the table stays without headings or rows, and the single finding says why.
void AddMergedTest(DetailsView& view, const CheckDetails& details, std::string_view separator) {
    if (!details.merged) {
        view.mergedFindings.push_back(MergedOutcome(details, separator));
        return;
    }
    const MergedTest& merged = *details.merged;
    view.merged.headings = {{QT_TRANSLATE_NOOP("Lab", "y")},
                            {QT_TRANSLATE_NOOP("Lab", "n")},
                            {QT_TRANSLATE_NOOP("Lab", "E")},
                            {QT_TRANSLATE_NOOP("Lab", "(n − E)²/E")}};
    for (const MergedClass& c : merged.classes) {
        // The share of one merged class in R0': 8 observed against 5 expected gives 9/5 = 1.8. The
        // division needs a positive expected number. The cast comes before the subtraction, so the
        // difference is taken in floating point and can be negative.
        const double term = (static_cast<double>(c.observed) - c.expected) *
                            (static_cast<double>(c.observed) - c.expected) / c.expected;
        view.merged.rows.push_back({ValuesText(c.values), std::to_string(c.observed),
                                    FixedText(c.expected, kPrecision, kCountDigits, separator),
                                    FixedText(term, kPrecision, kContributionDigits, separator)});
        view.merged.marked.push_back(false);
    }
    // The number of classes is told before the outcome, since it explains the degrees of freedom
    // that follow.
    view.mergedFindings.push_back(
        {QT_TRANSLATE_NOOP("Lab", "Классы объединены, пока ожидаемое число крайнего класса меньше "
                                  "5; классов после объединения: %1."),
         {Plain(std::to_string(merged.classes.size()))}});
    view.mergedFindings.push_back(MergedOutcome(details, separator));
}

// Samples the density from 0 to a whole number beyond both R0 and the last critical value, then
// cuts out the part to the right of R0 as the shaded tail.
DensityChart DensityOf(const CheckDetails& details, std::string_view separator) {
    DensityChart chart;
    chart.title = {QT_TRANSLATE_NOOP("Lab", "Плотность χ²(%1); закрашено P(χ² > R0)"),
                   {Plain(std::to_string(details.r))}};
    // Far enough right to show the 1 % critical value and R0 with some room.
    const double right = std::ceil(std::max(details.critical[2], details.r0) * 1.15);
    // Keeps the mark inside the drawn range; as right is taken beyond R0, the mark is normally R0
    // itself.
    chart.marked = std::min(details.r0, right);
    std::vector<ChartPoint> points;
    for (int i = 0; i <= kCurvePoints; ++i) {
        // Multiplying before dividing makes the last point land exactly on right.
        const double x = right * i / kCurvePoints;
        chart.curve.push_back({x, ChiSquareDensity(details.r, x)});
    }
    // The tail starts with a point of its own at the mark. With right = 18 the samples are 0.1125
    // apart, so for R0 = 4 the shading would otherwise begin at 4.05.
    chart.beyond.push_back({chart.marked, ChiSquareDensity(details.r, chart.marked)});
    for (const ChartPoint& point : chart.curve) {
        // Strictly greater, so a sample that coincides with the mark is not added twice.
        if (point.x > chart.marked) {
            chart.beyond.push_back(point);
        }
    }
    const ChartAxes axes = AxesFor(chart.curve, separator);
    // Taken over whole for the fields not set below; its labels and upper end are then replaced,
    // while the y axis is kept as it is.
    chart.x = axes.x;
    chart.y = axes.y;
    // Whole numbers on x as far as the curve goes, in steps that keep about ten labels.
    const long step = std::max(1L, std::lround(right / 10));
    chart.x.labels.clear();
    for (long tick = 0; tick * step <= right; ++tick) {
        chart.x.labels.push_back(std::to_string(tick * step));
    }
    // The axis ends at the value of its last label: ten labels with a step of 2 give 9 · 2 = 18.
    // The labels and the scale have to agree, so this follows the loop that makes the labels.
    chart.x.high = static_cast<double>((static_cast<long>(chart.x.labels.size()) - 1) * step);
    return chart;
}

} // namespace

// Sets the two P0 values side by side in the same format, so that a difference comes from the
// table and not from rounding to different lengths.
LabText P0Finding(const CheckDetails& details, std::string_view separator) {
    return {
        QT_TRANSLATE_NOOP("Lab", "P0 по таблице проверки = %1; точное P0 = P(χ²(5) > R0) = %2."),
        {CheckValue(details.p0Table, separator), CheckValue(details.p0Exact, separator)}};
}

// Covers both outcomes, so AddMergedTest calls it whether or not merging left a usable test.
// Without one it gives the total expected number, the quantity that was too small.
LabText MergedOutcome(const CheckDetails& details, std::string_view separator) {
    if (!details.merged) {
        return {QT_TRANSLATE_NOOP("Lab",
                                  "Проверка с объединёнными классами невозможна: ожидаемые числа "
                                  "всех классов вместе меньше 5 (N·ΣP(i) = %1), и остаётся один "
                                  "класс."),
                {Plain(FixedText(details.expectedTotal, kPrecision, kCountDigits, separator))}};
    }
    const MergedTest& merged = *details.merged;
    // r' is a single argument used twice, as the degrees of freedom and inside the χ² expression.
    return {QT_TRANSLATE_NOOP(
                "Lab", "R0' = %1, r' = %2, P0' = P(χ²(%2) > R0') = %3; вывод: %4 при a = %5."),
            {CheckValue(merged.r0, separator),
             Plain(std::to_string(merged.r)),
             CheckValue(merged.p0, separator),
             {DecisionCaption(merged.accepted)},
             Plain(DecimalText(details.a, separator))}};
}

LabText NoCheckYet() {
    return {QT_TRANSLATE_NOOP(
        "Lab", "Проверки ещё нет: проведите эксперименты и проверьте гипотезу (F5, F6).")};
}

// Writes a number in its shortest form, without padding zeros: 0.05 with a comma as separator
// becomes 0,05. Only the first point is replaced, and a text without one, such as a whole number,
// is returned unchanged.
std::string DecimalText(double value, std::string_view separator) {
    std::string text = ShortestText(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// The parts do not depend on each other, so the order of the calls is free. All of them get the
// same separator, which keeps one decimal sign throughout the window.
DetailsView ViewOf(const CheckDetails& details, std::string_view separator) {
    DetailsView view;
    view.classes = ClassTable(details, separator);
    view.findings = Findings(details, separator);
    AddMergedTest(view, details, separator);
    view.otherTests = OtherTestsOf(details, separator);
    view.causes = CausesOf(details, separator);
    view.chart = DensityOf(details, separator);
    return view;
}

std::string_view DetailsTitle() {
    return QT_TRANSLATE_NOOP("Lab", "Проверка подробно");
}

std::string_view HelpTitle() {
    return QT_TRANSLATE_NOOP("Lab", "Справка");
}

// Fixed text without arguments. The limits, the fallback level a = 0,1, the number of table rows
// and the keys are written into the sentences, not taken from constants, so a change of any of
// them in the program has to be repeated here by hand.
std::vector<LabText> HelpParagraphs() {
    return {
        {QT_TRANSLATE_NOOP(
            "Lab",
            "P(i) — вероятность того, что среди 5 купленных билетов ровно i выигрышных "
            "(гипергеометрическое распределение); P*(i) = n(i)/N — её частота в N испытаниях.")},
        {QT_TRANSLATE_NOOP("Lab",
                           "F(y) и F*(y) — теоретическая и эмпирическая функции распределения на "
                           "семи интервалах; A = max |P(i) − P*(i)|, B = max |F(y) − F*(y)|.")},
        {QT_TRANSLATE_NOOP("Lab", "M(y) и D(y) — математическое ожидание и дисперсия y, M*(y) и "
                                  "D*(y) — их оценки по испытаниям.")},
        {QT_TRANSLATE_NOOP(
            "Lab",
            "R0 = Σ N·(P*(i) − P(i))²/P(i) — наблюдаемое значение критерия Хи-квадрат с r = 5 "
            "степенями свободы; P0 = P(Xr > R0) — вероятность принять гипотезу, по таблице из 17 "
            "строк. Гипотеза принимается, если P0 больше a — вероятности её отвергнуть.")},
        {QT_TRANSLATE_NOOP("Lab",
                           "Как разыгрывается испытание: генератор даёт число от 0 до 2³¹ − 1, его "
                           "остаток от деления на 100001 — точка сетки x = r·10⁻⁵, и y — номер "
                           "интервала F, в который x попадает (обратная функция распределения).")},
        {QT_TRANSLATE_NOOP(
            "Lab",
            "Формула: P(i) = C(M, i)·C(100 − M, 5 − i)/C(100, 5), где C(n, k) — число сочетаний из "
            "n по k. При M < 5 лаборатория берёт C(M, i) для i > M равным не 0, а 1/i!, поэтому "
            "такие P(i) чуть больше нуля, их сумма больше 1, и F поднимается выше 1 (проверка "
            "подробно объясняет, что это делает с R0).")},
        {QT_TRANSLATE_NOOP("Lab", "Индикатор показывает P0 в процентах, округлённое вниз до "
                                  "целого: от 0 до 100 %; синий — гипотеза принята, красный — "
                                  "нет. Чем он полнее, тем лучше эксперимент согласуется с "
                                  "гипотезой.")},
        {QT_TRANSLATE_NOOP(
            "Lab",
            "a вводится как десятичная дробь с тем разделителем, которым окно пишет числа "
            "(например 0,05), можно с порядком (5E-2) и с пробелами по краям; a должно быть "
            "строго больше 0 и меньше 1. Иначе проверка берёт a = 0,1 и говорит об этом, а в "
            "отчёт идёт введённый текст.")},
        {QT_TRANSLATE_NOOP(
            "Lab",
            "Клавиши: F5 — провести эксперименты, F6 — проверить гипотезу, Ctrl+S — сохранить "
            "отчёт, Ctrl+O — открыть отчёт, Ctrl+Shift+O — проверить отчёты класса, Ctrl+P — "
            "напечатать лист работы, F7 — проверка подробно, F1 — справка. PageUp и PageDown "
            "сдвигают M на 2, стрелки — на 1; Ctrl+C копирует выделенные ячейки таблицы или "
            "график; Enter в поле K начинает повторение или расчёт мощности. Во втором окне "
            "стрелки переходят между вкладками, когда на них фокус.")},
    };
}

} // namespace orvenna
