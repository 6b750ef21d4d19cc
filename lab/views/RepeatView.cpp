/*
 * Turns the summary of a repeated experiment into the view's texts, its marked rates and a
 * histogram of R0 under the chi^2(5) density, and reads the number of runs typed by the user.
 * ViewOf leads: it takes the rates from RatesOf, derives the findings from them and from the
 * counts, and adds the chart from ChartOf. The chart and the findings share the limit kRight, so a
 * run missing from the bars is counted in a finding instead. ReadWholeField serves the power view
 * too.
 */
#include "lab/views/RepeatView.h"

#include "lab/session/CheckDetails.h"
#include "model/chisquare/ChiSquareLaw.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/FixedText.h"
#include "model/text/Translatable.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orvenna {
namespace {

constexpr int kDegrees = 5; // the window's check: six classes
// chi^2(5) exceeds 24 with probability 0.0002: the chart ends there and says how many runs
// lie beyond it, so that a few huge values of sparse classes do not squeeze every bar.
constexpr double kRight = 24;
// kRight must stay a whole multiple of this width. 24 / 0.5 gives 48 bars; with a width of 0.7 the
// bar count would be cut to 34, and an R0 of 23.9 would get index 34, past the end of the counts.
constexpr double kBarWidth = 0.5;
constexpr int kLabelStep = 2;
constexpr int kCurvePoints = 192;
// A share of rejections this many standard deviations of a binomial share above a is marked:
// chance alone gives such a share once in about 700 repeats.
constexpr double kMarkedDeviations = 3;

LabText Plain(std::string text) {
    return LabText::Plain(std::move(text));
}

std::string PercentText(std::int32_t count, std::int32_t total, std::string_view separator) {
    return FixedText(Extended(100) * Extended(count) / Extended(total), 15, 1, separator) + " %";
}

// One-sided: a share far below a is not marked. With a = 0.05 and 1000 runs the margin is 3 *
// sqrt(0.05 * 0.95 / 1000), about 0.0207, so 71 rejections are marked and 70 are not. It divides
// by runs, so the caller must rule out 0.
bool FarAboveA(std::int32_t rejected, std::int32_t runs, double a) {
    const double share = static_cast<double>(rejected) / runs;
    return share - a > kMarkedDeviations * std::sqrt(a * (1 - a) / runs);
}

std::vector<RejectionRate> RatesOf(const RepeatSummary& summary, std::string_view separator) {
    const LabText a = Plain(DecimalText(summary.a, separator));
    const auto rate = [&](std::string_view pattern, std::int32_t rejected, std::int32_t tested) {
        const std::string share =
            tested > 0 ? PercentText(rejected, tested, separator) : std::string("\u2014");
        return RejectionRate{
            {pattern,
             {Plain(std::to_string(rejected)), Plain(std::to_string(tested)), Plain(share), a}},
            tested > 0 && FarAboveA(rejected, tested, summary.a)};
    };
    // The table's P0 has to stay first, because ViewOf reads rates[0] to decide whether the reason
    // is shown. The merged test is measured against the runs in which it could be made, which may
    // be none: then the share is a dash and nothing is marked.
    return {
        rate(QT_TRANSLATE_NOOP("Lab", "По таблице P0 (проверка окна): отвергнуто %1 из %2 — %3 "
                                      "при a = %4"),
             summary.rejectedTable, summary.runs),
        rate(QT_TRANSLATE_NOOP("Lab", "По точному P0: отвергнуто %1 из %2 — %3 при a = %4"),
             summary.rejectedExact, summary.runs),
        rate(QT_TRANSLATE_NOOP("Lab", "С объединёнными классами: отвергнуто %1 из %2 — %3 при "
                                      "a = %4"),
             summary.rejectedMerged, summary.runs - summary.mergedUntested),
    };
}

RepeatChart ChartOf(const RepeatSummary& summary, std::string_view separator) {
    RepeatChart repeat;
    DensityChart& chart = repeat.density;
    chart.title = {QT_TRANSLATE_NOOP(
        "Lab", "R0 в %1 прогонах и плотность χ²(5); закрашено R0 > %2, где гипотеза отвергается "
               "с вероятностью a")};
    const double critical = ChiSquareCritical(kDegrees, summary.a);
    chart.title.arguments = {Plain(std::to_string(summary.runs)),
                             Plain(FixedText(critical, 15, 3, separator))};
    const int barCount = static_cast<int>(kRight / kBarWidth);
    std::vector<std::int32_t> counts(static_cast<std::size_t>(barCount), 0);
    // Each bar includes its lower edge and not its upper one: an R0 of 0.5 falls into bar 1.
    // Values must not be negative, as the quotient becomes an index.
    for (const double r0 : summary.r0) {
        if (r0 < kRight) {
            ++counts[static_cast<std::size_t>(r0 / kBarWidth)];
        }
    }
    std::vector<ChartPoint> tops;
    for (int i = 0; i < barCount; ++i) {
        // Dividing by the bar's width as well as by the runs makes the height a density: 12 of 100
        // runs in one bar give 12 / (100 * 0.5) = 0.24. Runs beyond kRight stay in the divisor, so
        // the bars' total area is the share of runs inside the chart.
        const double height =
            summary.runs > 0 ? counts[static_cast<std::size_t>(i)] / (summary.runs * kBarWidth) : 0;
        repeat.bars.push_back({i * kBarWidth, (i + 1) * kBarWidth, height});
        tops.push_back({i * kBarWidth, height});
    }
    for (int i = 0; i <= kCurvePoints; ++i) {
        const double x = kRight * i / kCurvePoints;
        chart.curve.push_back({x, ChiSquareDensity(kDegrees, x)});
        tops.push_back(chart.curve.back());
    }
    // The shaded part starts exactly at the critical value, not at the next curve point. With a =
    // 0.05 it is about 11.07, between the points 11 and 11.125. A critical value beyond the chart
    // is held at its right edge, where a single point leaves nothing to shade; the title still
    // gives the true value.
    chart.marked = std::min(critical, kRight);
    chart.beyond.push_back({chart.marked, ChiSquareDensity(kDegrees, chart.marked)});
    for (const ChartPoint& point : chart.curve) {
        if (point.x > chart.marked) {
            chart.beyond.push_back(point);
        }
    }
    // `tops` holds the bars' heights and the curve together, so neither is cut off by the y axis.
    // The x axis AxesFor proposes is dropped for the fixed one from 0 to kRight.
    chart.y = AxesFor(tops, separator).y;
    chart.x.low = 0;
    chart.x.high = kRight;
    for (int tick = 0; tick <= kRight; tick += kLabelStep) {
        chart.x.labels.push_back(std::to_string(tick));
    }
    return repeat;
}

} // namespace

RepeatView ViewOf(const RepeatSummary& summary, std::string_view separator) {
    RepeatView view;
    view.heading = {QT_TRANSLATE_NOOP("Lab", "Прогонов: %1, в каждом N = %2 при M = %3; "
                                             "гипотеза верна, и доля отвержений должна быть "
                                             "близка к a = %4."),
                    {Plain(std::to_string(summary.runs)), Plain(std::to_string(summary.n)),
                     Plain(std::to_string(summary.m)), Plain(DecimalText(summary.a, separator))}};
    view.rates = RatesOf(summary, separator);
    std::int32_t beyond = 0;
    // The exact complement of the test in ChartOf, so each run is either in a bar or counted here.
    for (const double r0 : summary.r0) {
        beyond += r0 >= kRight ? 1 : 0;
    }
    if (beyond > 0) {
        view.findings.push_back(
            {QT_TRANSLATE_NOOP("Lab", "За краем графика, с R0 ≥ %1: прогонов %2."),
             {Plain(std::to_string(static_cast<int>(kRight))), Plain(std::to_string(beyond))}});
    }
    if (summary.mergedUntested > 0) {
        view.findings.push_back(
            {QT_TRANSLATE_NOOP("Lab", "Проверка с объединёнными классами невозможна в %1 "
                                      "прогонах из %2: все классы вместе ожидают меньше 5."),
             {Plain(std::to_string(summary.mergedUntested)), Plain(std::to_string(summary.runs))}});
    }
    view.reasonShown = view.rates[0].marked;
    if (view.reasonShown) {
        view.findings.push_back({QT_TRANSLATE_NOOP(
            "Lab", "Проверка окна отвергает верную гипотезу заметно чаще, чем a. Причина — классы "
                   "с малым ожидаемым числом E(i) и сетка розыгрыша x = r·10⁻⁵: такие классы "
                   "выпадают с другой вероятностью. Смотрите «Проверка подробно»: «P(i) по "
                   "сетке» и проверку с объединёнными классами.")});
    }
    view.chart = ChartOf(summary, separator);
    return view;
}

std::string_view RepeatTitle() {
    return QT_TRANSLATE_NOOP("Lab", "Повторение опыта");
}

LabText NoRepeatYet() {
    return {QT_TRANSLATE_NOOP("Lab", "Опыт ещё не повторялся: задайте K и нажмите «%1». "
                                     "Прогоны идут при M и N главного окна."),
            {{RepeatStartCaption()}}};
}

LabText RepeatProgress(std::int32_t done, std::int32_t total) {
    return {QT_TRANSLATE_NOOP("Lab", "Выполнено прогонов: %1 из %2"),
            {Plain(std::to_string(done)), Plain(std::to_string(total))}};
}

std::string_view RepeatCountCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Число прогонов K:");
}

std::string_view RepeatStartCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Повторить");
}

std::string_view RepeatCancelCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Отменить");
}

std::string_view ReasonLinkCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Почему? — Проверка подробно");
}

std::optional<std::int32_t> ReadWholeField(std::string_view text, std::int32_t low,
                                           std::int32_t high) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" is caught by the end check;
    // a number too large for 32 bits is caught by the error. It takes no plus sign, and a field of
    // blanks alone is empty by now.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ReadRepeatCount(std::string_view text) {
    return ReadWholeField(text, kMinRepeats, kMaxRepeats);
}

LabText RepeatCountRefused() {
    return {QT_TRANSLATE_NOOP("Lab", "Число прогонов введено неверно! Введите целое число от %1 "
                                     "до %2."),
            {Plain(std::to_string(kMinRepeats)), Plain(std::to_string(kMaxRepeats))}};
}

} // namespace orvenna
