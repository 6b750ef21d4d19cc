// The page's one way into the core: one lab session, the same as the window's, behind a few C
// functions. How input and answers cross is written down beside this file, in protocol.md:
// numbers as the call's arguments, texts and files as the input's fields, and every answer one
// JSON value in the output (a file's bytes for the two exports that give a file).

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/ClassCheck.h"
#include "lab/classcheck/ClassTable.h"
#include "lab/json/ClassCheckJson.h"
#include "lab/json/Json.h"
#include "lab/json/LabJson.h"
#include "lab/json/OpeningJson.h"
#include "lab/json/ResultJson.h"
#include "lab/json/SheetJson.h"
#include "lab/json/WatchJson.h"
#include "lab/power/PowerExperiment.h"
#include "lab/session/CommandValues.h"
#include "lab/session/DrawReplay.h"
#include "lab/session/ExperimentLink.h"
#include "lab/session/GeneratorText.h"
#include "lab/session/LabSession.h"
#include "lab/session/PageAddress.h"
#include "lab/session/RepeatedExperiment.h"
#include "lab/sheet/LabSheet.h"
#include "lab/views/ConvergenceView.h"
#include "lab/views/PowerView.h"
#include "lab/views/RepeatView.h"
#include "lab/views/ReplayView.h"
#include "model/draws/ActiveSimdPath.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Gives a function C linkage and exports it from the WebAssembly module under exactly the name in
// the brackets, which #name turns into a string. The page calls by that name, so renaming an
// export changes the interface.
#define ORV_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// What lasts from one call to the next in one instance of the module. The input is filled through
// orv_input and the output through Answer; both are overwritten by later calls, so neither is a
// place to keep anything.
struct Page {
    std::optional<orvenna::LabSession> session;
    std::string separator = ",";
    std::string input;
    std::string output;
    std::optional<orvenna::RepeatedExperiment> repeat; // on the worker's instance
    std::optional<orvenna::DrawReplay> replay;
    // A class's reports and assignment list, gathered one file at a time until checked.
    std::vector<orvenna::HandedIn> classReports;
    // Unset means that no list was taken, which CheckClass can tell apart from a list without
    // entries.
    std::optional<std::vector<orvenna::Assignment>> assignments;
};

// The static is built at the first call, so no export depends on the order in which global objects
// are initialised.
Page& ThePage() {
    static Page page;
    return page;
}

// Makes a session at first use, so an export called before orv_open still has one to work on;
// orv_open replaces it.
orvenna::LabSession& Session() {
    Page& page = ThePage();
    if (!page.session) {
        page.session.emplace(0);
    }
    return *page.session;
}

// The input's fields: each a 32-bit little-endian byte count, then that many bytes. Missing
// fields read as empty, so a page that sent too few is answered as for empty texts.
std::vector<std::string_view> InputFields(std::size_t count) {
    // The fields are views into the page's input and copy nothing. They hold until the next
    // orv_input, so whatever must outlast the call is copied into a std::string by the caller.
    std::string_view rest = ThePage().input;
    std::vector<std::string_view> fields;
    while (fields.size() < count) {
        // With fewer than 4 bytes left there is no byte count to read. The rest is not consumed,
        // so all later fields come out empty too, and the loop still ends because each pass adds
        // one field.
        if (rest.size() < 4) {
            fields.emplace_back();
            continue;
        }
        std::uint32_t size = 0;
        // The highest byte comes last in the input, so the loop runs backwards: the bytes 5, 1, 0,
        // 0 give 0, 0, 1 and then 1 * 256 + 5 = 261. The cast to unsigned char keeps bytes from
        // 128 up from being sign-extended over the higher bits.
        for (int i = 3; i >= 0; --i) {
            size = size << 8 | static_cast<unsigned char>(rest[static_cast<std::size_t>(i)]);
        }
        rest.remove_prefix(4);
        // A count larger than what is left is cut down to it, since remove_prefix past the end is
        // undefined. A count of 10 with 3 bytes left gives a field of 3 bytes, and the fields
        // after it are empty.
        const std::size_t taken = std::min<std::size_t>(size, rest.size());
        fields.push_back(rest.substr(0, taken));
        rest.remove_prefix(taken);
    }
    return fields;
}

std::string_view InputField() {
    // The vector dies here but the view stays valid, because it points into the page's input and
    // not into the vector.
    return InputFields(1)[0];
}

// Replaces the whole previous answer, so a pointer from an earlier orv_output must not be used
// after it.
void Answer(std::string json) {
    ThePage().output = std::move(json);
}

// Runs `write` on a new writer and makes the result the answer. The callback has to write exactly
// one complete JSON value, as nothing is added around it.
template <typename Write> void AnswerWith(Write write) {
    orvenna::JsonWriter json;
    write(json);
    Answer(json.Take());
}

orvenna::RunPress PressOf(std::int32_t m, std::int32_t n, std::string_view rejectText,
                          int autoCheck) {
    // The texts are copied, so the press does not depend on the input buffer. The separator is the
    // one set by the latest orv_open, and a nonzero autoCheck counts as true.
    return {m, n, std::string(rejectText), ThePage().separator, autoCheck != 0};
}

// A press's answer: the run, its check and the chart in `mode` (-1: none).
void AnswerPress(int mode) {
    // Reads everything from the session, so the press must have been made before this is called.
    Answer(orvenna::PressJson(Session(), orvenna::ChartModeOf(mode)));
}

void AnswerReplay(bool restarted) {
    Page& page = ThePage();
    // With no replay to show, an empty optional goes to the writer in place of a view.
    Answer(orvenna::ReplayViewJson(
        page.replay ? std::optional(orvenna::ReplayViewOf(Session(), *page.replay)) : std::nullopt,
        restarted));
}

} // namespace

// A place for `size` bytes of input to the next call.
ORV_EXPORT(orv_input) char* orv_input(std::uint32_t size) {
    // The assignment may move the buffer, which ends earlier pointers and field views. The page
    // has to write its bytes to the returned address before it calls the export that reads them.
    Page& page = ThePage();
    page.input.assign(size, '\0');
    return page.input.data();
}

// The pointer holds until the next call that answers. The length comes from orv_output_size: a
// file's bytes may contain zeros, so a terminator cannot mark the end.
ORV_EXPORT(orv_output) const char* orv_output() {
    return ThePage().output.data();
}

ORV_EXPORT(orv_output_size) std::uint32_t orv_output_size() {
    return static_cast<std::uint32_t>(ThePage().output.size());
}

ORV_EXPORT(orv_simd_path) void orv_simd_path() {
    AnswerWith(
        [](orvenna::JsonWriter& json) { json.String(orvenna::NameOf(orvenna::ActiveSimdPath())); });
}

ORV_EXPORT(orv_open) void orv_open(std::uint32_t clockSeconds) {
    Page& page = ThePage();
    const auto fields = InputFields(2);
    // The separator is set before the session is made, because presses, power studies and views
    // made later read it from the page.
    page.separator = std::string(fields[0]);
    const orvenna::PageAddress address = orvenna::ReadPageAddress(fields[1]);
    // SessionAt finishes before the old session is destroyed, and the answer then describes the
    // new one.
    page.session.emplace(orvenna::SessionAt(address, clockSeconds, page.separator));
    Answer(orvenna::PageOpeningJson(address, *page.session, page.separator));
}

ORV_EXPORT(orv_link)
void orv_link(std::int32_t m, std::int32_t n, int autoCheck, int mode, int copied) {
    // The fields in order: the text LinkOf takes first, the text of a, the language and the name.
    const auto fields = InputFields(4);
    orvenna::ShownControls controls;
    controls.m = m;
    controls.n = n;
    controls.rejectText = std::string(fields[1]);
    controls.chartMode = orvenna::ChartModeOf(mode);
    controls.autoCheck = autoCheck != 0;
    controls.language = std::string(fields[2]);
    // An empty field leaves the name unset instead of setting it to an empty text.
    if (!fields[3].empty()) {
        controls.name = std::string(fields[3]);
    }
    const orvenna::ExperimentLink made =
        orvenna::LinkOf(fields[0], Session(), controls, copied != 0);
    AnswerWith([&](orvenna::JsonWriter& json) {
        json.BeginObject().Key("link").String(made.link).Key("message");
        orvenna::WriteText(json, made.message);
        json.EndObject();
    });
}

ORV_EXPORT(orv_exp_done) void orv_exp_done() {
    AnswerWith([](orvenna::JsonWriter& json) { json.Bool(Session().State().ExpDone); });
}

ORV_EXPORT(orv_press_run)
void orv_press_run(std::int32_t m, std::int32_t n, int autoCheck, int mode) {
    // The input holds only the text of a; the numbers come as arguments. The run comes first
    // because the answer is read from the session afterwards.
    Session().PressRun(PressOf(m, n, InputField(), autoCheck));
    AnswerPress(mode);
}

ORV_EXPORT(orv_check) void orv_check() {
    Answer(orvenna::CheckJson(Session().CheckHypothesis(InputField())));
}

ORV_EXPORT(orv_chart) void orv_chart(int mode) {
    const std::optional<orvenna::ChartMode> chartMode = orvenna::ChartModeOf(mode);
    AnswerWith([&](orvenna::JsonWriter& json) {
        // A mode that names no chart is answered with null. Both arms of the conditional must have
        // type void, hence the cast.
        chartMode ? orvenna::WriteChart(json, Session().Chart(*chartMode), *chartMode)
                  : void(json.Null());
    });
}

ORV_EXPORT(orv_report) void orv_report() {
    // These are raw bytes and not JSON; when the session has no report the output is empty, which
    // the page sees as a size of 0.
    Answer(Session().ReportBytes().value_or(std::string()));
}

ORV_EXPORT(orv_result) void orv_result() {
    Answer(orvenna::ResultJson(Session(), InputField()));
}

ORV_EXPORT(orv_details) void orv_details() {
    // An empty optional is passed on as such, so that the writer gives the answer for a session
    // without details.
    const std::optional<orvenna::CheckDetails> details = Session().Details();
    Answer(orvenna::DetailsJson(
        details ? std::optional(orvenna::ViewOf(*details, Session().Separator())) : std::nullopt));
}

// The check in detail with the tests beside Pearson's, on the worker's instance: the enumeration
// and the simulations would hold the page's thread for up to a second. The session is the one
// the report's bytes describe; the page's own is not touched.
ORV_EXPORT(orv_full_details) void orv_full_details() {
    // A local session that lives for this call only; it takes the page's separator so that its
    // texts are written the same way.
    orvenna::LabSession session(0, orvenna::kStartMCount, orvenna::kStartTestCount,
                                ThePage().separator);
    std::optional<orvenna::CheckDetails> details;
    // OpenReport gives one of several verdicts. With any other than OpenedReport the details stay
    // unset and the answer is the one for no details.
    if (std::holds_alternative<orvenna::OpenedReport>(session.OpenReport(InputField()))) {
        details = session.FullDetails();
    }
    Answer(orvenna::DetailsJson(
        details ? std::optional(orvenna::ViewOf(*details, session.Separator())) : std::nullopt));
}

// The page gives the day (the core reads no clock) and the browser's language tag, whose region
// chooses the paper.
ORV_EXPORT(orv_sheet)
void orv_sheet(int mode, std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::vector<std::string_view> fields = InputFields(3);
    // The sheet is given a chart in every case, so a mode that names none falls back to the
    // polygons.
    const orvenna::SheetInput input{
        std::string(fields[0]),
        std::string(fields[1]),
        {year, month, day},
        orvenna::ChartModeOf(mode).value_or(orvenna::ChartMode::Polygons),
        orvenna::PaperOfRegion(orvenna::RegionOfLocale(fields[2]))};
    Answer(orvenna::SheetJson(orvenna::SheetOf(Session(), input)));
}

ORV_EXPORT(orv_generator) void orv_generator() {
    AnswerWith([](orvenna::JsonWriter& json) {
        // Writes the generator in the text form that ReadGeneratorText reads, which is how its
        // state can pass from one instance to another.
        json.String(orvenna::GeneratorText(Session().SavedGenerator()));
    });
}

ORV_EXPORT(orv_repeat_count) void orv_repeat_count() {
    AnswerWith([](orvenna::JsonWriter& json) {
        // 0 stands for a text that cannot be read as a count.
        json.Integer(orvenna::ReadRepeatCount(InputField()).value_or(0));
    });
}

ORV_EXPORT(orv_repeat_begin)
void orv_repeat_begin(std::int32_t runs, std::int32_t m, std::int32_t n, int autoCheck) {
    Page& page = ThePage();
    const std::vector<std::string_view> fields = InputFields(2);
    const auto generator = orvenna::ReadGeneratorText(fields[0]);
    // If the generator's text cannot be read, the session and an earlier repeat stay as they were
    // and the answer is false. Otherwise the generator is restored first, since the repeat is
    // built on the session.
    if (generator) {
        Session().RestoreGenerator(*generator);
        page.repeat.emplace(Session(),
                            orvenna::RepeatRequest{runs, PressOf(m, n, fields[1], autoCheck)});
    }
    AnswerWith([&](orvenna::JsonWriter& json) { json.Bool(generator.has_value()); });
}

ORV_EXPORT(orv_repeat_advance) void orv_repeat_advance(std::int32_t runs) {
    Page& page = ThePage();
    // Advance must come before Done is read below, so that the progress includes these runs.
    // Without a repeat, && skips the call and the answer is finished false with progress null.
    const bool finished = page.repeat && page.repeat->Advance(runs);
    AnswerWith([&](orvenna::JsonWriter& json) {
        json.BeginObject().Key("finished").Bool(finished).Key("progress");
        page.repeat ? void(json.Written(
                          orvenna::RepeatProgressJson(page.repeat->Done(), page.repeat->Total())))
                    : void(json.Null());
        json.EndObject();
    });
}

ORV_EXPORT(orv_repeat_view) void orv_repeat_view() {
    Page& page = ThePage();
    // The summary is shown only once all runs are done; until then, and without a repeat, the view
    // is empty.
    const bool finished = page.repeat && page.repeat->Done() == page.repeat->Total();
    Answer(orvenna::RepeatViewJson(
        finished ? std::optional(orvenna::ViewOf(page.repeat->Summary(), page.separator))
                 : std::nullopt));
}

ORV_EXPORT(orv_repeat_last_start) void orv_repeat_last_start() {
    Page& page = ThePage();
    AnswerWith([&](orvenna::JsonWriter& json) {
        // The generator as it stood before the repeat's last run, in the form orv_repeat_take
        // reads from its first field; null without a repeat.
        page.repeat ? void(json.String(orvenna::GeneratorText(page.repeat->LastRunStart())))
                    : void(json.Null());
    });
}

ORV_EXPORT(orv_repeat_take)
void orv_repeat_take(std::int32_t m, std::int32_t n, int autoCheck, int mode) {
    const std::vector<std::string_view> fields = InputFields(2);
    const auto lastStart = orvenna::ReadGeneratorText(fields[0]);
    // An unreadable generator text is answered with null, and the session is left untouched.
    if (!lastStart) {
        AnswerWith([](orvenna::JsonWriter& json) { json.Null(); });
        return;
    }
    // The request is for 1 run: only the last run of the repeat is taken over into this session,
    // after which the answer has the same form as for a press.
    orvenna::TakeLastRun(Session(), *lastStart, {1, PressOf(m, n, fields[1], autoCheck)});
    AnswerPress(mode);
}

ORV_EXPORT(orv_convergence) void orv_convergence() {
    Answer(orvenna::ConvergenceViewJson(orvenna::ConvergenceViewOf(Session())));
}

ORV_EXPORT(orv_replay_restart) void orv_replay_restart() {
    Page& page = ThePage();
    // Dropping the replay first leaves FollowLastRun nothing to go on with, so it has to start
    // from the session's last run.
    page.replay.reset();
    AnswerReplay(orvenna::FollowLastRun(page.replay, Session()));
}

// A replay of a run no longer shown starts again instead of going on.
ORV_EXPORT(orv_replay_advance) void orv_replay_advance(std::int32_t draws) {
    Page& page = ThePage();
    const bool restarted = orvenna::FollowLastRun(page.replay, Session());
    // The draws asked for belong to the replay the page was showing. If it was just replaced they
    // are not applied, and the answer shows the new replay from its start with `restarted` set.
    if (page.replay && !restarted) {
        page.replay->Advance(draws);
    }
    AnswerReplay(restarted);
}

ORV_EXPORT(orv_open_report) void orv_open_report() {
    const std::vector<std::string_view> fields = InputFields(2);
    // The report is opened before the answer is made, because the answer also describes the
    // session as it is afterwards. The first field only goes into the answer.
    const orvenna::ReportVerdict verdict = Session().OpenReport(fields[1]);
    Answer(orvenna::OpeningJson(fields[0], verdict, Session()));
}

ORV_EXPORT(orv_unreadable_report) void orv_unreadable_report() {
    const std::vector<std::string_view> fields = InputFields(2);
    // Only builds the answer from the two texts; the session keeps what it had.
    Answer(orvenna::UnreadableJson(fields[0], fields[1]));
}

ORV_EXPORT(orv_class_add) void orv_class_add() {
    const std::vector<std::string_view> fields = InputFields(2);
    // Both texts are copied because the next file overwrites the input. Reports collect in the
    // order of the calls until orv_class_check empties the list.
    ThePage().classReports.push_back({std::string(fields[0]), std::string(fields[1]), {}});
    AnswerWith([](orvenna::JsonWriter& json) { json.Null(); });
}

ORV_EXPORT(orv_class_unreadable) void orv_class_unreadable() {
    const std::vector<std::string_view> fields = InputFields(2);
    // The entry has no report, and the second field goes into the last member instead, so the file
    // still takes its place among the class's reports.
    ThePage().classReports.push_back(
        {std::string(fields[0]), std::nullopt, std::string(fields[1])});
    AnswerWith([](orvenna::JsonWriter& json) { json.Null(); });
}

ORV_EXPORT(orv_class_list) void orv_class_list() {
    Page& page = ThePage();
    const std::vector<std::string_view> fields = InputFields(2);
    auto read = orvenna::ReadAssignmentList(fields[1]);
    // The pointer is null when the list was read; otherwise it points into `read`, which must live
    // until the answer is made.
    const auto* error = std::get_if<orvenna::AssignmentListError>(&read);
    Answer(orvenna::AssignmentListJson(fields[0], error));
    // Only a list that was read replaces the assignments; after an error the earlier ones stay in
    // force.
    if (error == nullptr) {
        page.assignments = std::move(std::get<std::vector<orvenna::Assignment>>(read));
    }
}

ORV_EXPORT(orv_class_check) void orv_class_check() {
    Page& page = ThePage();
    // The answer is built before the reports and assignments are cleared. Clearing them lets the
    // next class start with nothing left over from this one.
    Answer(orvenna::ClassCheckJson(orvenna::CheckClass(page.classReports, page.assignments)));
    page.classReports.clear();
    page.assignments.reset();
}

ORV_EXPORT(orv_class_csv) void orv_class_csv(std::int32_t columns, std::int32_t rows) {
    // At least one column, so that the remainder below never divides by zero; a negative row count
    // is read as 0 and gives an empty table.
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    const std::vector<std::string_view> cells =
        InputFields(width * static_cast<std::size_t>(std::max(rows, 0)));
    std::vector<std::vector<std::string>> table;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells come row by row. With 3 columns and 2 rows there are 6 fields, and new rows begin
        // at i = 0 and i = 3; cells that were not sent are empty texts.
        if (i % width == 0) {
            table.emplace_back();
        }
        table.back().emplace_back(cells[i]);
    }
    // The separator between cells is chosen from the page's decimal separator.
    Answer(orvenna::ClassTableCsv(table, orvenna::ListSeparatorFor(ThePage().separator)));
}

// The test's power: on the worker's instance, as a repeat is, from where the page's last run
// began. It never touches the page's session, so nothing comes back but its view.
namespace {

// Empty until orv_power_begin has read a generator. Like ThePage, it is built at first use and
// lasts as long as the instance.
std::optional<orvenna::PowerStudy>& ThePower() {
    static std::optional<orvenna::PowerStudy> power;
    return power;
}

} // namespace

ORV_EXPORT(orv_power_start) void orv_power_start() {
    AnswerWith([](orvenna::JsonWriter& json) {
        // The text has the form that orv_power_begin reads from its first field, so a study can
        // start from it in another instance.
        json.String(orvenna::GeneratorText(orvenna::PowerStart(Session()).Saved()));
    });
}

ORV_EXPORT(orv_power_true_m) void orv_power_true_m() {
    AnswerWith([](orvenna::JsonWriter& json) {
        // As with the repeat count, 0 answers a text that cannot be read.
        json.Integer(orvenna::ReadTrueM(InputField()).value_or(0));
    });
}

ORV_EXPORT(orv_power_begin)
void orv_power_begin(std::int32_t runs, std::int32_t m, std::int32_t trueM, std::int32_t n) {
    const std::vector<std::string_view> fields = InputFields(2);
    const auto start = orvenna::ReadGeneratorText(fields[0]);
    if (start) {
        // The request takes m, trueM, n and then runs, while the arguments come with runs first.
        // All four are integers, so the compiler would not notice a swap. If the start cannot be
        // read, an earlier study is kept and the answer is false.
        ThePower().emplace(
            orvenna::BulkMt19937::FromSaved(*start),
            orvenna::PowerRequest{m, trueM, n, runs, std::string(fields[1]), ThePage().separator});
    }
    AnswerWith([&](orvenna::JsonWriter& json) { json.Bool(start.has_value()); });
}

ORV_EXPORT(orv_power_advance) void orv_power_advance(std::int32_t runs) {
    std::optional<orvenna::PowerStudy>& power = ThePower();
    // Works as in orv_repeat_advance: the study advances before its progress is read, and without
    // a study the answer is finished false with progress null.
    const bool finished = power && power->Advance(runs);
    AnswerWith([&](orvenna::JsonWriter& json) {
        json.BeginObject().Key("finished").Bool(finished).Key("progress");
        power ? void(json.Written(orvenna::PowerProgressJson(power->Done(), power->Total())))
              : void(json.Null());
        json.EndObject();
    });
}

ORV_EXPORT(orv_power_view) void orv_power_view(std::int32_t m) {
    const std::optional<orvenna::PowerStudy>& power = ThePower();
    // The result is read only when all runs are done. Before that the view is empty, but m is
    // passed on in both cases.
    const bool finished = power && power->Done() == power->Total();
    Answer(orvenna::PowerViewJson(
        finished ? std::optional(orvenna::PowerViewOf(power->Result(), ThePage().separator))
                 : std::nullopt,
        m));
}
