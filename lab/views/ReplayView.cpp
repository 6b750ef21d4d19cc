/*
 * Shows the replay of a run one draw at a time: a sentence on the last draw, the counts so far
 * beside the run's own, and the path of x through the distribution function to y. ReplayViewOf
 * builds a fresh view from the session and the replay on each call and changes neither. The replay
 * must belong to the session's last run, or the two columns of counts would describe different
 * draws.
 */
#include "lab/views/ReplayView.h"

#include "lab/session/LabSession.h"
#include "model/text/FixedText.h"
#include "model/text/Translatable.h"

#include <string>

namespace orvenna {
namespace {

LabText Plain(std::string text) {
    return LabText::Plain(std::move(text));
}

LabText StatusOf(const std::optional<ReplayedDraw>& last, std::int32_t total,
                 std::string_view separator) {
    if (!last) {
        return {QT_TRANSLATE_NOOP("Lab", "Розыгрыш последнего прогона заново, по одному "
                                         "испытанию: нажмите «%1» или «%2»."),
                {{ReplayStepCaption()}, {ReplayPlayCaption()}}};
    }
    // The order follows %1 to %5 in both patterns below; y is appended as %6 only for a draw that
    // gave one. Five decimals show the grid exactly: r = 12345 is x = 0.12345.
    std::vector<LabText> arguments = {Plain(std::to_string(last->t)), Plain(std::to_string(total)),
                                      Plain(std::to_string(last->draw)),
                                      Plain(std::to_string(last->r)),
                                      Plain(FixedText(GridPoint(last->r), 6, 5, separator))};
    // A negative y stands for a draw that fell into no interval of F. It is worded as not counted,
    // and must be handled before y is printed.
    if (last->y < 0) {
        return {QT_TRANSLATE_NOOP("Lab", "Испытание %1 из %2: число генератора %3, остаток от "
                                         "деления на 100001 r = %4, x = r·10⁻⁵ = %5 — не "
                                         "попадает ни в один интервал F (нижний конец интервала "
                                         "в него не входит), y нет, испытание не засчитано."),
                std::move(arguments)};
    }
    arguments.push_back(Plain(std::to_string(last->y)));
    return {QT_TRANSLATE_NOOP("Lab", "Испытание %1 из %2: число генератора %3, остаток от деления "
                                     "на 100001 r = %4, x = r·10⁻⁵ = %5 → y = %6."),
            std::move(arguments)};
}

} // namespace

ReplayView ReplayViewOf(const LabSession& session, const DrawReplay& replay) {
    const std::optional<ReplayedDraw>& last = replay.Last();
    ReplayView view;
    view.status = StatusOf(last, replay.Total(), session.Separator());
    view.progress = {QT_TRANSLATE_NOOP("Lab", "Разыграно %1 из %2"),
                     {Plain(std::to_string(replay.Done())), Plain(std::to_string(replay.Total()))}};
    view.finished = replay.Finished();

    view.counts.headings = {{QT_TRANSLATE_NOOP("Lab", "y")},
                            {QT_TRANSLATE_NOOP("Lab", "n(i) сейчас")},
                            {QT_TRANSLATE_NOOP("Lab", "n(i) прогона")}};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        view.counts.rows.push_back({std::to_string(i), std::to_string(replay.Counts()[i]),
                                    std::to_string(session.Counts()[i])});
        // The row the last draw went into. Before the first draw, and after one without a y, no
        // row is marked.
        view.counts.marked.push_back(last && last->y == static_cast<int>(i));
    }

    // The mode is fixed here, so the staircase and axes are those of the distribution functions
    // whatever chart the session's window shows.
    const ChartDrawing drawing =
        DrawingOf(session.State(), ChartMode::DistributionFunctions, session.Separator());
    ReplayChart& chart = view.chart;
    chart.title = {QT_TRANSLATE_NOOP("Lab", "Функция распределения F: x на оси значений F "
                                            "даёт y")};
    chart.staircase = drawing.theoretical;
    chart.x = drawing.x;
    chart.y = drawing.y;
    if (last) {
        if (last->y >= 0) {
            // The path goes across at height x to the step and then down to the axis: x = 0.4 with
            // y = 2 gives (low, 0.4), (2, 0.4), (2, 0). Without a y it crosses the whole chart and
            // never turns down, and chart.value is left unset.
            const auto step = static_cast<double>(last->y);
            chart.path = {{chart.x.low, last->x}, {step, last->x}, {step, 0}};
            chart.value = last->y;
        } else {
            chart.path = {{chart.x.low, last->x}, {chart.x.high, last->x}};
        }
    }
    return view;
}

const std::vector<ReplaySpeed>& ReplaySpeeds() {
    // The two numbers work as milliseconds between ticks and draws per tick: 1000 / 40 is 25 ticks
    // a second, times 800 draws makes 20000. The fast speeds enlarge the batch instead of
    // shortening the tick. Caption and numbers must be changed together.
    static const std::vector<ReplaySpeed> speeds = {
        {{QT_TRANSLATE_NOOP("Lab", "1 в секунду")}, 1000, 1},
        {{QT_TRANSLATE_NOOP("Lab", "5 в секунду")}, 200, 1},
        {{QT_TRANSLATE_NOOP("Lab", "50 в секунду")}, 20, 1},
        {{QT_TRANSLATE_NOOP("Lab", "1000 в секунду")}, 40, 40},
        {{QT_TRANSLATE_NOOP("Lab", "20000 в секунду")}, 40, 800},
    };
    return speeds;
}

std::string_view ReplayTitle() {
    return QT_TRANSLATE_NOOP("Lab", "Розыгрыш");
}

LabText NoReplayYet() {
    return {QT_TRANSLATE_NOOP("Lab", "Разыгрывать пока нечего: проведите эксперименты (F5). У "
                                     "открытого отчёта розыгрыши неизвестны.")};
}

std::string_view ReplayStepCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Шаг");
}

std::string_view ReplayPlayCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Пуск");
}

std::string_view ReplayPauseCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Пауза");
}

std::string_view ReplayRestartCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Сначала");
}

std::string_view ReplaySpeedCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Скорость:");
}

} // namespace orvenna
