// Fuzzes the reading of assignment lists with bytes of any kind. Besides never failing on
// them, it holds the reader to its word: every entry it takes has a file name, M within its
// range, N and the seed within theirs when given, and a line after the header; no two entries name
// the same file, however spelled (PersonNames.h); and the entries written out again as CSV, every
// field quoted, read back the same.

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/PersonNames.h"
#include "model/experiment/ExperimentLimits.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, int line = 0) {
    std::fprintf(stderr, "fuzz_assignment_list: %s (line %d)\n", what, line);
    std::abort();
}

std::string Quoted(const std::string& field) {
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = orvenna::ReadAssignmentList(bytes);
    const auto* list = std::get_if<std::vector<orvenna::Assignment>>(&read);
    if (list == nullptr) {
        const auto& error = std::get<orvenna::AssignmentListError>(read);
        if (error.line < 0) {
            Fail("a fault on a line before the first", error.line);
        }
        return 0;
    }
    std::set<std::string> names;
    std::string written = "file,M,N,seed\r\n";
    for (const orvenna::Assignment& entry : *list) {
        if (entry.file.empty() || entry.line < 2) {
            Fail("an entry without a name, or on the header's line", entry.line);
        }
        if (entry.mCount < orvenna::kMinMCount || entry.mCount > orvenna::kMaxMCount ||
            (entry.testCount && (*entry.testCount < orvenna::kMinTestCount ||
                                 *entry.testCount > orvenna::kMaxTestCount))) {
            Fail("an entry outside the lab's limits", entry.line);
        }
        if (!names.insert(orvenna::FoldedName(entry.file)).second) {
            Fail("two entries name the same file", entry.line);
        }
        written += Quoted(entry.file) + "," + std::to_string(entry.mCount) + "," +
                   (entry.testCount ? std::to_string(*entry.testCount) : "") + "," +
                   (entry.seed ? std::to_string(*entry.seed) : "") + "\r\n";
    }
    const auto again = orvenna::ReadAssignmentList(written);
    const auto* reread = std::get_if<std::vector<orvenna::Assignment>>(&again);
    if (reread == nullptr || reread->size() != list->size()) {
        Fail("the list written out again does not read back");
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& a = (*list)[i];
        const auto& b = (*reread)[i];
        if (a.file != b.file || a.mCount != b.mCount || a.testCount != b.testCount ||
            a.seed != b.seed) {
            Fail("the list written out again reads back to other entries", a.line);
        }
    }
    return 0;
}
