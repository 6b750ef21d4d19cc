/*
 * Turns the counts of a finished power study into the view's texts and charts, and supplies the
 * captions, messages and input reading around them. PowerViewOf words the study's main point as a
 * heading, three rates and findings, then draws one chart over M' and one over N. Both charts go
 * through CurveOf, which takes from its caller the points, the x axis and the way to place a point
 * on it. Nothing here keeps state between calls.
 */
#include "lab/views/PowerView.h"

#include "lab/session/ChartColours.h"
#include "lab/views/DetailsView.h"
#include "lab/views/RepeatView.h"
#include "model/chisquare/FitTests.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/FixedText.h"
#include "model/text/Translatable.h"

#include <string>

namespace orvenna {
namespace {

constexpr int kShareDigits = 3;
constexpr int kTrueMLabelStep = 2;
constexpr int kRateTicks = 5; // 0, 0.2, ..., 1

LabText Plain(std::string text) {
    return LabText::Plain(std::move(text));
}

std::string Share(double value, std::string_view separator) {
    return FixedText(value, 15, kShareDigits, separator);
}

// One test's rejections: the count, the share and its interval.
LabText RateText(std::string_view pattern, std::int32_t rejected, std::int32_t tested,
                 std::string_view separator) {
    // The merged test may have been possible in no run at all, so the denominator can be zero. The
    // pattern still has five places to fill: the counts become 0, the share and its interval
    // dashes, and WilsonInterval is not called.
    if (tested <= 0) {
        return {pattern,
                {Plain("0"), Plain("0"), Plain("\u2014"), Plain("\u2014"), Plain("\u2014")}};
    }
    const Proportion rate = WilsonInterval(rejected, tested);
    return {pattern,
            {Plain(std::to_string(rejected)), Plain(std::to_string(tested)),
             Plain(Share(rate.share, separator)), Plain(Share(rate.low, separator)),
             Plain(Share(rate.high, separator))}};
}

// What sets one test's curve apart. The counter is a plain function pointer, so the lambdas in the
// table must not capture; `merged` tells CurveOf to take untested runs out of the denominator.
struct TestLine {
    std::string_view name;
    ChartColour colour;
    std::int32_t (*rejected)(const PowerCounts&);
    bool merged;
};

// The order here is the order of the lines in both charts, and it matches the rates in
// PowerViewOf. A further test needs a colour other than 0, 1, 2 and the 5 of the level line.
const TestLine kTestLines[] = {
    {QT_TRANSLATE_NOOP("Lab", "по таблице P0"), kValueColours[1],
     [](const PowerCounts& c) { return c.rejectedTable; }, false},
    {QT_TRANSLATE_NOOP("Lab", "по точному P0"), kValueColours[0],
     [](const PowerCounts& c) { return c.rejectedExact; }, false},
    {QT_TRANSLATE_NOOP("Lab", "с объединёнными классами"), kValueColours[2],
     [](const PowerCounts& c) { return c.rejectedMerged; }, true},
};

// A rate lies between 0 and 1, so the axis is fixed instead of fitted to the data. Five steps need
// six labels, hence the inclusive bound; without the cast the integer division would give 0 for
// each tick but the last.
ChartAxis RateAxis(std::string_view separator) {
    ChartAxis axis;
    axis.low = 0;
    axis.high = 1;
    for (int tick = 0; tick <= kRateTicks; ++tick) {
        axis.labels.push_back(
            FixedText(static_cast<Extended>(tick) / kRateTicks, 15, 1, separator));
    }
    return axis;
}

// The three tests' rates at each point, x as `place` puts it, and a dashed at the a level.
LogChart CurveOf(const std::vector<PowerCounts>& curve, double (*place)(const PowerCounts&),
                 double a, ChartAxis x, std::string_view separator) {
    LogChart chart;
    for (const TestLine& test : kTestLines) {
        ChartLine line{{test.name}, {}, test.colour, false};
        for (const PowerCounts& point : curve) {
            // Runs in which the merged test could not be made say nothing about its rate. With
            // 1000 runs, 200 of them untested, and 100 rejections the point is 100 / 800 = 0.125,
            // not 0.1.
            const std::int32_t tested =
                test.merged ? point.runs - point.mergedUntested : point.runs;
            // A point without a tested run is left out rather than drawn at 0, so the merged line
            // can be shorter than the others or empty, but it keeps its place in the chart.
            if (tested > 0) {
                line.points.push_back(
                    {place(point), static_cast<double>(test.rejected(point)) / tested});
            }
        }
        chart.lines.push_back(std::move(line));
    }
    // Two points make the horizontal line across the whole width. Its ends come from x, so this
    // stays ahead of the move of x into the chart.
    chart.lines.push_back(
        {{QT_TRANSLATE_NOOP("Lab", "уровень a"), {Plain(DecimalText(a, separator))}},
         {{x.low, a}, {x.high, a}},
         kValueColours[5],
         true});
    chart.x = std::move(x);
    chart.y = RateAxis(separator);
    return chart;
}

LogChart OverTrueM(const PowerStudyResult& result, std::string_view separator) {
    const PowerCounts& point = result.point;
    // The limits are read from the curve itself, so overTrueM must hold at least one point and run
    // from the lowest M' to the highest; front() and back() of an empty vector are undefined.
    ChartAxis x;
    x.low = result.overTrueM.front().trueM;
    x.high = result.overTrueM.back().trueM;
    for (std::int32_t m = result.overTrueM.front().trueM; m <= result.overTrueM.back().trueM;
         m += kTrueMLabelStep) {
        x.labels.push_back(std::to_string(m));
    }
    LogChart chart = CurveOf(
        result.overTrueM, [](const PowerCounts& c) { return static_cast<double>(c.trueM); },
        point.a, std::move(x), separator);
    chart.title = {QT_TRANSLATE_NOOP("Lab", "Доля отвержений против истинного M' при M = %1, N = "
                                            "%2, K = %3"),
                   {Plain(std::to_string(point.m)), Plain(std::to_string(point.n)),
                    Plain(std::to_string(point.runs))}};
    return chart;
}

LogChart OverTestCount(const PowerStudyResult& result, std::string_view separator) {
    const PowerCounts& point = result.point;
    ChartAxis x;
    x.low = ChartLog10(result.overTestCount.front().n);
    x.high = ChartLog10(result.overTestCount.back().n);
    // One label a decade: a curve from 100 to 10000 gets 100, 1000 and 10000, evenly spaced on the
    // logarithmic axis. The first N must be above 0, since 0 times 10 stays 0 and the loop would
    // not end.
    for (std::int32_t n = result.overTestCount.front().n; n <= result.overTestCount.back().n;
         n *= 10) {
        x.labels.push_back(std::to_string(n));
    }
    LogChart chart = CurveOf(
        result.overTestCount,
        [](const PowerCounts& c) { return ChartLog10(static_cast<double>(c.n)); }, point.a,
        std::move(x), separator);
    chart.title = {QT_TRANSLATE_NOOP("Lab", "Доля отвержений против N при M = %1, M' = %2, K = %3"),
                   {Plain(std::to_string(point.m)), Plain(std::to_string(point.trueM)),
                    Plain(std::to_string(point.runs))}};
    return chart;
}

} // namespace

PowerView PowerViewOf(const PowerStudyResult& result, std::string_view separator) {
    const PowerCounts& point = result.point;
    const LabText a = Plain(DecimalText(point.a, separator));
    PowerView view;
    view.heading = {QT_TRANSLATE_NOOP("Lab", "Прогонов: %1 по N = %2; испытания разыгрываются "
                                             "при истинном M' = %3, а проверяется M = %4 при a = "
                                             "%5."),
                    {Plain(std::to_string(point.runs)), Plain(std::to_string(point.n)),
                     Plain(std::to_string(point.trueM)), Plain(std::to_string(point.m)), a}};
    view.rates = {
        RateText(QT_TRANSLATE_NOOP("Lab", "По таблице P0 (проверка окна): отвергнуто %1 из %2 — "
                                          "%3, 95-процентный интервал от %4 до %5"),
                 point.rejectedTable, point.runs, separator),
        RateText(QT_TRANSLATE_NOOP("Lab", "По точному P0: отвергнуто %1 из %2 — %3, "
                                          "95-процентный интервал от %4 до %5"),
                 point.rejectedExact, point.runs, separator),
        RateText(QT_TRANSLATE_NOOP("Lab", "С объединёнными классами: отвергнуто %1 из %2 — %3, "
                                          "95-процентный интервал от %4 до %5"),
                 point.rejectedMerged, point.runs - point.mergedUntested, separator),
    };
    // The same share reads differently in the two cases: the hypothesis M is true when M' = M and
    // false otherwise. The second text has no %1, so it gets no arguments.
    if (point.trueM == point.m) {
        view.findings.push_back(
            {QT_TRANSLATE_NOOP("Lab", "M' = M: гипотеза верна, и доля отвержений — вероятность "
                                      "ошибки первого рода, близкая к a = %1. С этого уровня "
                                      "кривая мощности начинается."),
             {a}});
    } else {
        view.findings.push_back(
            {QT_TRANSLATE_NOOP("Lab", "M' ≠ M: гипотеза ложна, и доля отвержений — мощность "
                                      "критерия, вероятность заметить, что M не то. Она растёт с "
                                      "N, с расстоянием между M' и M и с a; на кривой при M' = M "
                                      "она равна уровню a.")});
    }
    if (point.mergedUntested > 0) {
        view.findings.push_back(
            {QT_TRANSLATE_NOOP("Lab", "Проверка с объединёнными классами невозможна в %1 "
                                      "прогонах из %2: все классы вместе ожидают меньше 5."),
             {Plain(std::to_string(point.mergedUntested)), Plain(std::to_string(point.runs))}});
    }
    view.findings.push_back({QT_TRANSLATE_NOOP(
        "Lab", "Прогоны начинаются там, где начался последний прогон главного окна, и не меняют "
               "ни его, ни отчёт: при M' = M первый из них и есть этот прогон. Каждая точка кривых "
               "начинается с того же места генератора.")});
    view.overTrueM = OverTrueM(result, separator);
    view.overTestCount = OverTestCount(result, separator);
    return view;
}

std::string_view PowerTitle() {
    return QT_TRANSLATE_NOOP("Lab", "Мощность критерия");
}

LabText NoPowerYet() {
    return {QT_TRANSLATE_NOOP("Lab", "Мощность ещё не рассчитана: задайте истинное M' и K и "
                                     "нажмите «%1». Проверяются M и N главного окна."),
            {{PowerStartCaption()}}};
}

LabText PowerProgress(std::int64_t done, std::int64_t total) {
    return {QT_TRANSLATE_NOOP("Lab", "Выполнено прогонов: %1 из %2"),
            {Plain(std::to_string(done)), Plain(std::to_string(total))}};
}

std::string_view TrueMCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Истинное M':");
}

std::string_view PowerStartCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Рассчитать");
}

// For an m within the lab's range the result differs from m, so a first calculation with it shows
// power and not the error at M' = M. At kMaxMCount, m + 1 would be refused by ReadTrueM.
std::int32_t DefaultTrueM(std::int32_t m) {
    return m < kMaxMCount ? m + 1 : m - 1;
}

std::optional<std::int32_t> ReadTrueM(std::string_view text) {
    return ReadWholeField(text, kMinMCount, kMaxMCount);
}

// Quotes the two limits that ReadTrueM checks, so both must change together.
LabText TrueMRefused() {
    return {QT_TRANSLATE_NOOP("Lab", "Истинное M' введено неверно! Введите целое число от %1 до "
                                     "%2."),
            {Plain(std::to_string(kMinMCount)), Plain(std::to_string(kMaxMCount))}};
}

} // namespace orvenna
