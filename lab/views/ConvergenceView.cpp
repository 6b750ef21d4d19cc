/*
 * Turns the checkpoints of the last run into a heading, two charts and a table. ConvergenceOf
 * supplies one list of points, and every part of the view is filled from it, so the charts and the
 * table show the same numbers; an empty list ends the work at once with no view. Both charts share
 * one x axis, where DecadeAxis puts a label at each power of ten and ChartLog10 places the points
 * in the same unit, one per decade. The y axes come from AxesFor, given the pooled points of the
 * chart in question.
 */
#include "lab/views/ConvergenceView.h"

#include "lab/session/Convergence.h"
#include "lab/session/LabSession.h"
#include "model/text/FixedText.h"
#include "model/text/Translatable.h"

#include <cmath>
#include <string>

namespace orvenna {
namespace {

constexpr int kDigits = 6;
constexpr double kLn2 = 0.6931471805599453;
constexpr double kLn10 = 2.302585092994046;
constexpr int kSeriesTerms = 40; // for |z| < 0.2 the terms fall below 10^-28 long before

LabText Plain(std::string text) {
    return LabText::Plain(std::move(text));
}

// 1, 10, 100, ... up to the first power of ten at or above N, the checkpoints' axis.
ChartAxis DecadeAxis(std::int32_t n) {
    ChartAxis axis;
    axis.labels.push_back("1");
    // 64 bits are needed: for N near the 32-bit maximum the loop goes on to 10^10, which a 32-bit
    // integer cannot hold.
    std::int64_t power = 1;
    // N = 250 gives the labels 1, 10, 100, 1000, and N = 1000 gives the same four, because the
    // loop stops once the power equals N.
    while (power < n) {
        power *= 10;
        axis.labels.push_back(std::to_string(power));
    }
    if (axis.labels.size() == 1) {
        axis.labels.push_back("10"); // N = 1: one decade, so that the axis has a length
    }
    // The position of the last label is its exponent: four labels up to 1000 give 3, which is also
    // ChartLog10(1000).
    axis.high = static_cast<double>(axis.labels.size() - 1);
    return axis;
}

// Both ends of a level line across the axis.
std::vector<ChartPoint> Level(const ChartAxis& x, double y) {
    return {{x.low, y}, {x.high, y}};
}

} // namespace

// Expects n of at least 1, since the loops only scale down. For n = 50: one decade leaves 5, two
// halvings leave 1.25, the series gives ln 1.25 = 0.2231, and 1 + (0.2231 + 2 ln 2) / ln 10 =
// 1.69897. A power of ten reduces to exactly 1, where z is 0, so it falls exactly on its label.
double ChartLog10(double n) {
    int decades = 0;
    while (n >= 10) {
        n /= 10;
        ++decades;
    }
    int halvings = 0;
    // Leaves n from 0.75 up to but not including 1.5, so z lies between -1/7 and 0.2; without this
    // step z could come near 0.82 and the series would converge slowly.
    while (n >= 1.5) {
        n /= 2;
        ++halvings;
    }
    // ln n = 2 atanh z with z = (n - 1)/(n + 1), |z| < 0.2 here.
    const double z = (n - 1) / (n + 1);
    double power = z;
    double sum = 0;
    // Odd i only: power holds z^i, and the sum runs z + z^3/3 + z^5/5 and so on.
    for (int i = 1; i < kSeriesTerms; i += 2) {
        sum += power / i;
        power *= z * z;
    }
    return decades + (2 * sum + halvings * kLn2) / kLn10;
}

std::optional<ConvergenceView> ConvergenceViewOf(const LabSession& session) {
    const std::vector<ConvergencePoint> points = ConvergenceOf(session);
    if (points.empty()) {
        return std::nullopt;
    }
    const ExperimentState& run = session.State();
    const std::string& separator = session.Separator();
    const auto fixed = [&separator](double value) {
        return FixedText(value, 15, kDigits, separator);
    };
    ConvergenceView view;
    view.heading = {
        QT_TRANSLATE_NOOP("Lab", "Последний прогон после первых n испытаний из N = %1 при M = %2: "
                                 "с ростом n частоты P*(i) приближаются к P(i) (закон больших "
                                 "чисел), а B = max |F − F*| убывает примерно как 1/√n."),
        {Plain(std::to_string(run.TestCount)), Plain(std::to_string(run.MCount))}};

    const ChartAxis x = DecadeAxis(run.TestCount);
    LogChart& frequencies = view.frequencies;
    frequencies.title = {QT_TRANSLATE_NOOP("Lab", "Частоты P*(i) и вероятности P(i) (пунктир)")};
    std::vector<ChartPoint> all;
    for (std::size_t i = 0; i < kValueCount; ++i) {
        ChartLine line{
            {QT_TRANSLATE_NOOP("Lab", "y = %1"), {Plain(std::to_string(i))}}, {}, kValueColours[i]};
        for (const ConvergencePoint& point : points) {
            line.points.push_back({ChartLog10(point.n), point.pStar[i]});
        }
        // Copied before the line is moved away on the next statement; in the other order there
        // would be no points left to pool.
        all.insert(all.end(), line.points.begin(), line.points.end());
        frequencies.lines.push_back(std::move(line));
    }
    // A second loop, so that the six observed lines come first in the list and the six dashed
    // levels follow, each in the colour of its value.
    for (std::size_t i = 0; i < kValueCount; ++i) {
        frequencies.lines.push_back(
            {{QT_TRANSLATE_NOOP("Lab", "P(%1)"), {Plain(std::to_string(i))}},
             Level(x, run.ProbTheor[i]),
             kValueColours[i],
             true});
    }
    // Puts the height 1 among the points that AxesFor sees, so the y axis is not fitted to the
    // observed frequencies alone.
    all.push_back({0, 1});
    frequencies.x = x;
    // Only y is taken from AxesFor; x must stay the decade axis that the points were placed on.
    frequencies.y = AxesFor(all, separator).y;

    LogChart& deviation = view.deviation;
    deviation.title = {QT_TRANSLATE_NOOP("Lab", "B = max |F − F*| и 1/√n (пунктир)")};
    ChartLine b{{QT_TRANSLATE_NOOP("Lab", "B")}, {}, kEmpiricalColour};
    ChartLine reference{{QT_TRANSLATE_NOOP("Lab", "1/√n")}, {}, kTheoreticalColour, true};
    for (const ConvergencePoint& point : points) {
        b.points.push_back({ChartLog10(point.n), point.b});
        reference.points.push_back({ChartLog10(point.n), 1 / std::sqrt(point.n)});
    }
    // The assignment drops the frequency points, so the scale of this chart depends only on B and
    // 1/√n.
    all = b.points;
    all.insert(all.end(), reference.points.begin(), reference.points.end());
    deviation.lines = {std::move(b), std::move(reference)};
    deviation.x = x;
    deviation.y = AxesFor(all, separator).y;

    TextTable& table = view.table;
    table.headings = {{QT_TRANSLATE_NOOP("Lab", "n")}};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        table.headings.push_back({QT_TRANSLATE_NOOP("Lab", "P*(%1)"), {Plain(std::to_string(i))}});
    }
    table.headings.push_back({QT_TRANSLATE_NOOP("Lab", "B")});
    table.headings.push_back({QT_TRANSLATE_NOOP("Lab", "1/√n")});
    for (const ConvergencePoint& point : points) {
        // The cells follow the order of the headings above: n, the six frequencies, B, 1/√n. A
        // column added to one must be added to the other.
        std::vector<std::string> row = {std::to_string(point.n)};
        for (const double p : point.pStar) {
            row.push_back(fixed(p));
        }
        row.push_back(fixed(point.b));
        row.push_back(fixed(1 / std::sqrt(point.n)));
        table.rows.push_back(std::move(row));
        // One flag per row, kept in step with rows; no checkpoint is highlighted.
        table.marked.push_back(false);
    }
    return view;
}

// The macro only marks the text for translation and yields the literal itself, so the returned
// view stays valid for the whole program.
std::string_view ConvergenceTitle() {
    return QT_TRANSLATE_NOOP("Lab", "Сходимость");
}

LabText NoConvergenceYet() {
    return {QT_TRANSLATE_NOOP("Lab", "Сходимости ещё нет: проведите эксперименты с N > 0 (F5). "
                                     "У открытого отчёта розыгрыши неизвестны.")};
}

} // namespace orvenna
