// The page's one way into the core: one lab session, the same as the window's, behind a few C
// functions. Texts cross as UTF-8 in the module's memory: the page writes its input where
// orv_input points, and reads each result at orv_output, as JSON with named members unless a
// function says otherwise.

#include "CommandValues.h"
#include "LabJson.h"
#include "LabSession.h"
#include "ResultJson.h"

#include <cstdint>
#include <optional>
#include <string>

#define ORV_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

struct Page {
    std::optional<orvenna::LabSession> session;
    std::string separator = ",";
    std::string input;
    std::string output;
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

// The page's creation, with the locale's decimal separator in the input: the one seeding of
// the generator, and M and N as the controls hold them. The output holds what the page sets up
// before the first run: the limits, the grids' headings and the default text of a.
ORV_EXPORT(orv_open) void orv_open(std::uint32_t seed, std::int32_t m, std::int32_t n) {
    Page& page = ThePage();
    page.separator = page.input;
    page.session.emplace(seed, m, n);
    page.output = orvenna::SetupJson(page.separator);
}

ORV_EXPORT(orv_exp_done) int orv_exp_done() {
    return Session().State().ExpDone ? 1 : 0;
}

// The run button at M and N: the texts of every result cell.
ORV_EXPORT(orv_run) void orv_run(std::int32_t m, std::int32_t n) {
    Page& page = ThePage();
    page.output = orvenna::RunJson(Session().Run(m, n, page.separator));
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

// The save button, with the text of a in the input as its box holds it: 1 with the report's
// bytes in the output, 0 before the first run.
ORV_EXPORT(orv_report) int orv_report() {
    Page& page = ThePage();
    const std::optional<std::string> bytes = Session().ReportBytes(page.input);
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
