// The page's one way into the core: one lab session, the same as the window's, behind a few C
// functions. Texts cross as UTF-8 in the module's memory: the page writes its input where
// orv_input points, and reads each result at orv_output, as JSON with named members unless a
// function says otherwise.

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/ClassCheck.h"
#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/json/ClassCheckJson.h"
#include "lab/json/LabJson.h"
#include "lab/json/OpeningJson.h"
#include "lab/json/ResultJson.h"
#include "lab/json/WatchJson.h"
#include "lab/session/CommandValues.h"
#include "lab/session/DrawReplay.h"
#include "lab/session/GeneratorText.h"
#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"
#include "lab/views/ConvergenceView.h"
#include "lab/views/RepeatView.h"
#include "lab/views/ReplayView.h"
#include "model/draws/ActiveSimdPath.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#define ORV_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

struct Page {
    std::optional<orvenna::LabSession> session;
    std::string separator = ",";
    std::string input;
    std::string output;
    std::optional<orvenna::RepeatedExperiment> repeat; // on the worker's instance
    std::optional<orvenna::DrawReplay> replay;
    std::optional<orvenna::ReplayedDraw> lastDraw;
    // A class's reports and assignment list, gathered one file at a time until checked.
    std::vector<orvenna::HandedIn> classReports;
    std::optional<std::vector<orvenna::Assignment>> assignments;
};

Page& ThePage() {
    static Page page;
    return page;
}

orvenna::LabSession& Session() {
    Page& page = ThePage();
    if (!page.session) {
        page.session.emplace(0);
    }
    return *page.session;
}

// The input "GENERATOR\nA_TEXT" of a repeat: the generator's place and the text of a.
struct RepeatInput {
    orvenna::BulkMt19937::SavedState generator;
    std::string rejectText;
};

std::optional<RepeatInput> ReadRepeatInput(std::string_view input) {
    const std::size_t line = input.find('\n');
    if (line == std::string_view::npos) {
        return std::nullopt;
    }
    const auto generator = orvenna::ReadGeneratorText(input.substr(0, line));
    if (!generator) {
        return std::nullopt;
    }
    return RepeatInput{*generator, std::string(input.substr(line + 1))};
}

void ShowReplay() {
    Page& page = ThePage();
    page.output = orvenna::ReplayViewJson(
        page.replay ? std::optional(orvenna::ReplayViewOf(Session(), *page.replay, page.lastDraw))
                    : std::nullopt);
}

// The input "NAME\nBYTES": a file's name and everything after the first line end.
std::pair<std::string_view, std::string_view> NameAndRest(std::string_view input) {
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos) {
        return {input, {}};
    }
    return {input.substr(0, end), input.substr(end + 1)};
}

} // namespace

// A place for `size` bytes of input to the next call.
ORV_EXPORT(orv_input) char* orv_input(std::uint32_t size) {
    Page& page = ThePage();
    page.input.assign(size, '\0');
    return page.input.data();
}

ORV_EXPORT(orv_output) const char* orv_output() {
    return ThePage().output.data();
}

ORV_EXPORT(orv_output_size) std::uint32_t orv_output_size() {
    return static_cast<std::uint32_t>(ThePage().output.size());
}

// The seed the page asks for in its address (?seed=S, the text of S in the input) when that is
// one; otherwise the clock's seconds, as the window seeds its generator.
ORV_EXPORT(orv_seed) std::uint32_t orv_seed(std::uint32_t clockSeconds) {
    const auto asked = orvenna::ReadSeedOption("seed", ThePage().input);
    const auto* seed = std::get_if<std::uint32_t>(&asked);
    return seed != nullptr ? *seed : clockSeconds;
}

// A saved report the user chose or dropped, with the input "NAME\nBYTES": taken in as the
// window takes it, or refused with the session as it was; see OpeningJson.
ORV_EXPORT(orv_open_report) void orv_open_report() {
    Page& page = ThePage();
    const auto [name, bytes] = NameAndRest(page.input);
    const orvenna::ReportVerdict verdict = Session().OpenReport(bytes);
    if (std::holds_alternative<orvenna::OpenedReport>(verdict)) {
        page.replay.reset();
        page.lastDraw.reset();
    }
    page.output = orvenna::OpeningJson(name, verdict, Session());
}

// A file the browser could not read, with the input "NAME\nREASON": the message to show.
ORV_EXPORT(orv_unreadable_report) void orv_unreadable_report() {
    Page& page = ThePage();
    const auto [name, reason] = NameAndRest(page.input);
    page.output = orvenna::UnreadableJson(name, reason);
}

// A report of a class to check, with the input "NAME\nBYTES"; see orv_class_check.
ORV_EXPORT(orv_class_add) void orv_class_add() {
    Page& page = ThePage();
    const auto [name, bytes] = NameAndRest(page.input);
    page.classReports.push_back({std::string(name), std::string(bytes), {}});
}

// A report of the class the browser could not read, with the input "NAME\nREASON".
ORV_EXPORT(orv_class_unreadable) void orv_class_unreadable() {
    Page& page = ThePage();
    const auto [name, reason] = NameAndRest(page.input);
    page.classReports.push_back({std::string(name), std::nullopt, std::string(reason)});
}

// The class's assignment list, with the input "NAME\nBYTES": taken for the next check, or
// refused with the line at fault; see AssignmentListJson.
ORV_EXPORT(orv_class_list) void orv_class_list() {
    Page& page = ThePage();
    const auto [name, bytes] = NameAndRest(page.input);
    auto read = orvenna::ReadAssignmentList(bytes);
    const auto* error = std::get_if<orvenna::AssignmentListError>(&read);
    page.output = orvenna::AssignmentListJson(name, error);
    if (error == nullptr) {
        page.assignments = std::move(std::get<std::vector<orvenna::Assignment>>(read));
    }
}

// The reports gathered since the last check, checked together and with the list, if one was
// given; the gathering starts anew. The session's experiment is not touched.
ORV_EXPORT(orv_class_check) void orv_class_check() {
    Page& page = ThePage();
    page.output = orvenna::ClassCheckJson(orvenna::CheckClass(page.classReports, page.assignments));
    page.classReports.clear();
    page.assignments.reset();
}

// The class's table as the page shows it, written as CSV: the input holds one row a line, the
// headings first, its cells separated by tabs (the page turns a cell's own tabs and line breaks
// into spaces, as a table shows them anyway). The output is the file's bytes.
ORV_EXPORT(orv_class_csv) void orv_class_csv() {
    Page& page = ThePage();
    std::vector<std::vector<std::string>> rows;
    std::string_view rest = page.input;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        auto& cells = rows.emplace_back();
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
             tab = line.find('\t', start)) {
            cells.emplace_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        cells.emplace_back(line.substr(start));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    page.output = orvenna::ClassTableCsv(rows);
}

// The draws' path this build of the core takes ("simd128" or "scalar"), as plain text.
ORV_EXPORT(orv_simd_path) void orv_simd_path() {
    ThePage().output = std::string(orvenna::NameOf(orvenna::ActiveSimdPath()));
}

// The page's creation, with the locale's decimal separator in the input: the one seeding of
// the generator, and M and N as the controls hold them. The output holds what the page sets up
// before the first run: the limits, the grids' headings and the default text of a.
ORV_EXPORT(orv_open) void orv_open(std::uint32_t seed, std::int32_t m, std::int32_t n) {
    Page& page = ThePage();
    page.separator = page.input;
    page.session.emplace(seed, m, n, page.separator);
    page.output = orvenna::SetupJson(page.separator);
}

ORV_EXPORT(orv_exp_done) int orv_exp_done() {
    return Session().State().ExpDone ? 1 : 0;
}

// The run button at M and N: the texts of every result cell.
ORV_EXPORT(orv_run) void orv_run(std::int32_t m, std::int32_t n) {
    Page& page = ThePage();
    page.output = orvenna::RunJson(Session().Run(m, n, page.separator));
    // A replay is of the run before: it starts again when asked.
    page.replay.reset();
    page.lastDraw.reset();
}

// The check button at the text of a in the input: its outcome, or null before the first run.
ORV_EXPORT(orv_check) void orv_check() {
    Page& page = ThePage();
    page.output = orvenna::CheckJson(Session().CheckHypothesis(page.input));
}

// The chart in a mode (0 polygons, 1 distribution functions): 1 with the drawing in the output,
// 0 for another mode.
ORV_EXPORT(orv_chart) int orv_chart(int mode) {
    const std::optional<orvenna::ChartMode> chartMode = orvenna::ChartModeOf(mode);
    if (!chartMode) {
        return 0;
    }
    ThePage().output = orvenna::ChartJson(Session().Chart(*chartMode), *chartMode);
    return 1;
}

// The save button: 1 with the report's bytes in the output, 0 before the first run.
ORV_EXPORT(orv_report) int orv_report() {
    Page& page = ThePage();
    const std::optional<std::string> bytes = Session().ReportBytes();
    page.output = bytes.value_or(std::string());
    return bytes ? 1 : 0;
}

// The last run and its check taken apart, with the text of a in the input as typed: the
// object orvenna-report --json prints, byte for byte.
ORV_EXPORT(orv_result) void orv_result() {
    Page& page = ThePage();
    page.output = orvenna::ResultJson(Session(), page.input);
}

// The check in detail as the page shows it, with the help: see DetailsJson.
ORV_EXPORT(orv_details) void orv_details() {
    Page& page = ThePage();
    const std::optional<orvenna::CheckDetails> details = Session().Details();
    page.output = orvenna::DetailsJson(
        details ? std::optional(orvenna::ViewOf(*details, Session().Separator())) : std::nullopt);
}

// The generator's place, for the worker that repeats the experiment: see GeneratorText.
ORV_EXPORT(orv_generator) void orv_generator() {
    ThePage().output = orvenna::GeneratorText(Session().SavedGenerator());
}

// K as typed in the repeat's field (the input): K, or 0 when it is refused.
ORV_EXPORT(orv_repeat_count) std::int32_t orv_repeat_count() {
    return orvenna::ReadRepeatCount(ThePage().input).value_or(0);
}

// On the worker's instance: a repeat of K runs at M and N from the main session's generator,
// with the input "GENERATOR\nA_TEXT"; 0 for an input that is not one.
ORV_EXPORT(orv_repeat_begin)
int orv_repeat_begin(std::int32_t runs, std::int32_t m, std::int32_t n, int autoCheck) {
    Page& page = ThePage();
    const std::optional<RepeatInput> input = ReadRepeatInput(page.input);
    if (!input) {
        return 0;
    }
    Session().RestoreGenerator(input->generator);
    page.repeat.emplace(Session(), orvenna::RepeatRequest{runs, m, n, input->rejectText,
                                                          page.separator, autoCheck != 0});
    return 1;
}

// Up to `runs` more runs of the repeat: 1 once all are made. The output holds the progress.
ORV_EXPORT(orv_repeat_advance) int orv_repeat_advance(std::int32_t runs) {
    Page& page = ThePage();
    if (!page.repeat) {
        return 0;
    }
    const bool done = page.repeat->Advance(runs);
    page.output = orvenna::RepeatProgressJson(page.repeat->Done(), page.repeat->Total());
    return done ? 1 : 0;
}

// The repeat view: see RepeatViewJson; its "repeat" is null until a repeat is finished.
ORV_EXPORT(orv_repeat_view) void orv_repeat_view() {
    Page& page = ThePage();
    const bool finished = page.repeat && page.repeat->Done() == page.repeat->Total();
    page.output = orvenna::RepeatViewJson(
        finished ? std::optional(orvenna::ViewOf(page.repeat->Summary(), page.separator))
                 : std::nullopt);
}

// Where the repeat's K-th run began, for the main session to take that run in.
ORV_EXPORT(orv_repeat_last_start) void orv_repeat_last_start() {
    Page& page = ThePage();
    page.output = page.repeat ? orvenna::GeneratorText(page.repeat->LastRunStart()) : "";
}

// On the page's own instance: the K-th run of a repeat made by the worker, taken in as its press
// would, with the input "GENERATOR\nA_TEXT" (where that run began). The output holds the run's
// texts and the check's ({"run", "check"}); 0 for an input that is not one.
ORV_EXPORT(orv_repeat_take) int orv_repeat_take(std::int32_t m, std::int32_t n, int autoCheck) {
    Page& page = ThePage();
    const std::optional<RepeatInput> input = ReadRepeatInput(page.input);
    if (!input) {
        return 0;
    }
    orvenna::TakeLastRun(Session(), input->generator,
                         {1, m, n, input->rejectText, page.separator, autoCheck != 0});
    page.replay.reset();
    page.lastDraw.reset();
    const auto& check = Session().Check();
    page.output = "{\"run\":" + orvenna::RunJson(Session().Texts()) +
                  ",\"check\":" + orvenna::CheckJson(check ? &*check : nullptr) + "}";
    return 1;
}

// Convergence within the last run: see ConvergenceViewJson.
ORV_EXPORT(orv_convergence) void orv_convergence() {
    ThePage().output = orvenna::ConvergenceViewJson(orvenna::ConvergenceViewOf(Session()));
}

// The replay of the last run from its first draw: see ReplayViewJson.
ORV_EXPORT(orv_replay_restart) void orv_replay_restart() {
    Page& page = ThePage();
    page.replay = orvenna::DrawReplay::OfLastRun(Session());
    page.lastDraw.reset();
    ShowReplay();
}

// Up to `draws` more draws of the replay.
ORV_EXPORT(orv_replay_advance) void orv_replay_advance(std::int32_t draws) {
    Page& page = ThePage();
    if (page.replay) {
        if (auto last = page.replay->Advance(draws)) {
            page.lastDraw = last;
        }
    }
    ShowReplay();
}
