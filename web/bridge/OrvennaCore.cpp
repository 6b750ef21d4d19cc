// The page's one way into the core: a session like the window's (one state, one generator
// seeded once) behind a few C functions. Texts cross as UTF-8 in the module's memory: the page
// writes its input where orv_input points, and reads each result at orv_output.

#include "ChartAxes.h"
#include "ExperimentRun.h"
#include "ExperimentState.h"
#include "FormatReport.h"
#include "HypothesisCheck.h"
#include "LotteryGenerator.h"
#include "PageTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#define ORV_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

struct Session {
    orvenna::ExperimentState state;
    orvenna::LotteryGenerator generator{0};
    std::string separator = ",";
    std::string input;
    std::string output;
    std::vector<double> numbers;
};

Session& TheSession() {
    static Session session;
    return session;
}

// Series1 then Series2, as the window's DrawGraphs fills them: polygons through (i, P(i)) and
// (i, P*(i)), or staircases of F and F* from x = -1 to x = 6.
std::optional<std::vector<orvenna::ChartPoint>> SeriesPoints(const orvenna::ExperimentState& state,
                                                             int mode) {
    std::vector<orvenna::ChartPoint> theoretical;
    std::vector<orvenna::ChartPoint> empirical;
    if (mode == 0) {
        for (int i = 0; i < orvenna::kValueCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            theoretical.push_back({double(i), state.ProbTheor[at]});
            empirical.push_back({double(i), state.ProbExp[at]});
        }
    } else if (mode == 1) {
        for (int k = 0; k < orvenna::kIntervalCount; ++k) {
            const auto at = static_cast<std::size_t>(k);
            const double f = orvenna::ToDouble(state.DistrTheor[at]);
            const double fExp = orvenna::ToDouble(state.DistrExp[at]);
            theoretical.insert(theoretical.end(), {{double(k - 1), f}, {double(k), f}});
            empirical.insert(empirical.end(), {{double(k - 1), fExp}, {double(k), fExp}});
        }
    } else {
        return std::nullopt;
    }
    theoretical.insert(theoretical.end(), empirical.begin(), empirical.end());
    return theoretical;
}

} // namespace

// A place for `size` bytes of input to the next call.
ORV_EXPORT(orv_input) char* orv_input(std::uint32_t size) {
    Session& session = TheSession();
    session.input.assign(size, '\0');
    return session.input.data();
}

ORV_EXPORT(orv_output) const char* orv_output() {
    return TheSession().output.data();
}

ORV_EXPORT(orv_output_size) std::uint32_t orv_output_size() {
    return static_cast<std::uint32_t>(TheSession().output.size());
}

// The numbers of the last chart: its axes' ranges, then the points of both series.
ORV_EXPORT(orv_numbers) const double* orv_numbers() {
    return TheSession().numbers.data();
}

// The page's creation: the one seeding of the generator, M and N read into the state, the
// flags cleared. The input holds the locale's decimal separator, used by every later text.
ORV_EXPORT(orv_open) void orv_open(std::uint32_t seed, std::int32_t m, std::int32_t n) {
    Session& session = TheSession();
    session.state = {};
    session.generator = orvenna::LotteryGenerator(seed);
    session.separator = session.input;
    session.state.MCount = m;
    session.state.TestCount = n;
}

ORV_EXPORT(orv_exp_done) int orv_exp_done() {
    return TheSession().state.ExpDone ? 1 : 0;
}

// The run at M and N: the output holds the texts of every result cell.
ORV_EXPORT(orv_run) void orv_run(std::int32_t m, std::int32_t n) {
    Session& session = TheSession();
    session.output = orvenna::JoinRunTexts(
        orvenna::RunExperiment(session.state, m, n, session.generator, session.separator));
}

// The check at the text of a in the input. 0 before the first run (nothing done), else 1 with
// the outcome's texts in the output.
ORV_EXPORT(orv_check) int orv_check() {
    Session& session = TheSession();
    const std::optional<orvenna::CheckOutcome> outcome =
        orvenna::CheckHypothesis(session.state, session.input, session.separator);
    session.output = outcome ? orvenna::JoinCheckOutcome(*outcome) : std::string();
    return outcome ? 1 : 0;
}

// The chart in a mode (0 polygons, 1 distribution functions): the number of points of each
// series, or -1 for another mode. Before the first run the series are empty and the axes those
// of the empty chart. The output holds the count of x labels, the x labels and the y labels.
ORV_EXPORT(orv_chart) int orv_chart(int mode) {
    Session& session = TheSession();
    std::optional<std::vector<orvenna::ChartPoint>> points = SeriesPoints(session.state, mode);
    if (!points) {
        return -1;
    }
    if (!session.state.ExpDone) {
        points->clear();
    }
    const orvenna::ChartAxes axes = orvenna::AxesFor(*points, session.separator);
    session.numbers = {axes.x.low, axes.x.high, axes.y.low, axes.y.high};
    for (const orvenna::ChartPoint& point : *points) {
        session.numbers.insert(session.numbers.end(), {point.x, point.y});
    }
    session.output.clear();
    session.output.append(std::to_string(axes.x.labels.size())).push_back(orvenna::kFieldEnd);
    for (const auto* axis : {&axes.x, &axes.y}) {
        for (const std::string& label : axis->labels) {
            session.output.append(label).push_back(orvenna::kFieldEnd);
        }
    }
    return static_cast<int>(points->size() / 2);
}

// The report of what the page shows (its texts in the input, the gauge as given): 1 with its
// bytes in the output, 0 before the first run or for input of the wrong shape.
ORV_EXPORT(orv_report) int orv_report(int gaugeProgress) {
    Session& session = TheSession();
    const std::optional<orvenna::ReportTexts> texts =
        orvenna::ShownReportTexts(session.input, gaugeProgress);
    if (!session.state.ExpDone || !texts) {
        session.output.clear();
        return 0;
    }
    session.output = orvenna::FormatReport(session.state, *texts);
    return 1;
}
