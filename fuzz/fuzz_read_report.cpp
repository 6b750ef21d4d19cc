// Fuzzes the reading and checking of saved reports with bytes of any kind. Besides never
// failing on them, it holds the checker to its word:
// - a file it calls consistent is, byte for byte, the report its own numbers make (with LF
//   line ends turned back into CR LF where it said so);
// - a file it calls different agrees with that report up to the line it names, and differs
//   there;
// - the report made from a file's numbers is itself consistent and reads back to the same
//   numbers;
// - an edit it names stands on a line of the file, and its first consequence is the first
//   differing line;
// - a byte-order mark and line ends missing at the end are all a consistent file may lack or
//   have besides the report.

#include "lab/session/LabSession.h"
#include "report/ReadReport.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, int line = 0) {
    std::fprintf(stderr, "fuzz_read_report: %s (line %d)\n", what, line);
    std::abort();
}

// The bytes with every line end made CR LF; a last line without an end keeps none.
std::string WithCrLf(std::string_view bytes) {
    std::string result;
    for (const orvenna::FileLine& line : orvenna::SplitFileLines(bytes)) {
        result.append(line.text);
        if (line.terminated) {
            result.append("\r\n");
        }
    }
    return result;
}

void CheckDifference(std::string_view bytes, const orvenna::OpenedReport& report,
                     std::string_view remade) {
    const auto found = orvenna::SplitFileLines(bytes);
    const auto expected = orvenna::SplitFileLines(remade);
    const orvenna::LineDifference& difference = *report.difference;
    const auto index = static_cast<std::size_t>(difference.number - 1);
    if (difference.number < 1 || index >= found.size()) {
        Fail("the differing line is not a line of the file", difference.number);
    }
    for (std::size_t i = 0; i < index; ++i) {
        if (i >= expected.size() || found[i].text != expected[i].text) {
            Fail("a line before the differing one differs too", static_cast<int>(i) + 1);
        }
    }
    if (found[index].text != difference.found) {
        Fail("the differing line is not quoted as the file has it", difference.number);
    }
    if (index < expected.size()) {
        if (!difference.expected || *difference.expected != expected[index].text) {
            Fail("the expected line is not the report's", difference.number);
        }
        if (found[index].text == expected[index].text && found[index].terminated) {
            Fail("the line named as differing is the report's own", difference.number);
        }
    } else if (difference.expected) {
        Fail("a line after the report's end has an expected text", difference.number);
    }
}

// The report the session makes of what it took in, with a as the file had it.
std::string RemadeReport(const orvenna::LabSession& session) {
    return *session.ReportBytes();
}

void CheckEdit(std::string_view bytes, const orvenna::OpenedReport& report) {
    const orvenna::EditedLine& edit = *report.edit;
    const auto found = orvenna::SplitFileLines(bytes);
    if (!report.difference || edit.line < 1 || static_cast<std::size_t>(edit.line) > found.size()) {
        Fail("an edit is named where the file has no such line", edit.line);
    }
    if (found[static_cast<std::size_t>(edit.line - 1)].text != edit.found) {
        Fail("the edited line is not quoted as the file has it", edit.line);
    }
    if (edit.consequence.number != report.difference->number ||
        edit.consequence.found != report.difference->found) {
        Fail("the edit's first consequence is not the first differing line", edit.line);
    }
}

// A consistent file is the report, but for what editors do unasked.
void CheckConsistent(std::string_view bytes, const orvenna::OpenedReport& report,
                     const std::string& remade) {
    const std::string text = report.lfLineEnds ? WithCrLf(bytes) : std::string(bytes);
    const bool whole = text == remade;
    const bool shortOfLineEnds = remade.starts_with(text) &&
                                 remade.find_first_not_of("\r\n", text.size()) == std::string::npos;
    if (report.finalLineEndMissing ? whole || !shortOfLineEnds : !whole) {
        Fail("a consistent file is not the report its numbers make");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    orvenna::LabSession session(0);
    const orvenna::ReportVerdict verdict = session.OpenReport(bytes);
    const auto* report = std::get_if<orvenna::OpenedReport>(&verdict);
    if (report == nullptr) {
        return 0;
    }
    if (report->byteOrderMark) {
        if (!bytes.starts_with("\xEF\xBB\xBF")) {
            Fail("a byte-order mark is remarked where the file has none");
        }
        bytes.remove_prefix(3);
    }
    const std::string remade = RemadeReport(session);
    if (report->difference) {
        CheckDifference(bytes, *report, remade);
    } else {
        CheckConsistent(bytes, *report, remade);
    }
    if (report->edit) {
        CheckEdit(bytes, *report);
    }

    orvenna::LabSession second(0);
    const orvenna::ReportVerdict again = second.OpenReport(remade);
    const auto* reopened = std::get_if<orvenna::OpenedReport>(&again);
    if (reopened == nullptr || reopened->difference || reopened->lfLineEnds) {
        Fail("the report made from a file's numbers is not consistent");
    }
    if (!(reopened->contents == report->contents)) {
        Fail("the report made from a file's numbers reads back to other numbers");
    }
    return 0;
}
