/*
 * Packs page texts into one string of terminated fields and unpacks such a string again. Run texts
 * are written and read back through one shared visitor, so both directions keep the same order. A
 * text must not contain the terminator itself, or it would split in two.
 */
#include "PageTexts.h"

#include <cstddef>

namespace orvenna {
namespace {

void Add(std::string& joined, std::string_view field) {
    joined.append(field);
    joined.push_back(kFieldEnd);
}

// Visits every run text in the page's reading order.
template <typename Texts, typename Visit> void ForEachRunText(Texts& texts, Visit&& visit) {
    for (auto& row : texts.expRes) {
        for (auto& cell : row) {
            visit(cell);
        }
    }
    for (auto& row : texts.distrRes) {
        for (auto& cell : row) {
            visit(cell);
        }
    }
    for (auto& cell : texts.statVals) {
        visit(cell);
    }
    visit(texts.maxFreqDif);
    visit(texts.maxDistrDif);
}

} // namespace

std::string JoinRunTexts(const RunTexts& texts) {
    std::string joined;
    ForEachRunText(texts, [&](const std::string& text) { Add(joined, text); });
    return joined;
}

std::string JoinCheckOutcome(const CheckOutcome& outcome) {
    std::string joined;
    Add(joined, outcome.r0Text);
    Add(joined, outcome.p0Text);
    Add(joined, outcome.message);
    Add(joined, std::to_string(outcome.gauge));
    Add(joined, outcome.accepted ? "1" : "0");
    return joined;
}

// Keeps empty fields but drops an unterminated tail: if the terminator were ';', "a;;b" would give
// "a" and "", and empty input gives no fields.
std::vector<std::string> SplitFields(std::string_view joined) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = joined.find(kFieldEnd); end != std::string_view::npos;
         end = joined.find(kFieldEnd, start)) {
        fields.emplace_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::optional<ReportTexts> ShownReportTexts(std::string_view joined, int gaugeProgress) {
    const std::vector<std::string> fields = SplitFields(joined);
    // The exact count must hold before the unchecked indexing below; the 3 are the report's own
    // texts after the run's.
    if (fields.size() != static_cast<std::size_t>(kRunFieldCount) + 3) {
        return std::nullopt;
    }
    ReportTexts texts;
    std::size_t next = 0;
    // Advances next past the run texts, so the report's own texts follow in this order.
    ForEachRunText(texts.run, [&](std::string& text) { text = fields[next++]; });
    texts.rejectProb = fields[next++];
    texts.expR0 = fields[next++];
    texts.probRecv = fields[next++];
    texts.gaugeProgress = gaugeProgress;
    return texts;
}

} // namespace orvenna
