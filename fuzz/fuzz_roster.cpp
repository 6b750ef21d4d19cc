// Fuzzes the handing out of variants: a roster of any bytes, and the variants drawn from a seed
// the input gives. A roster the reader takes is handed out whole; the list written reads back
// as the class's list with every student's file, M, N and seed; M never equals the neighbour's
// where the roster leaves both to the draw; and each student's link asks the page for that
// same variant and name.

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/Assignments.h"
#include "lab/session/PageAddress.h"
#include "model/experiment/ExperimentLimits.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <variant>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, int line = 0) {
    std::fprintf(stderr, "fuzz_roster: %s (line %d)\n", what, line);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t drawSeed = 0;
    std::memcpy(&drawSeed, data, std::min<std::size_t>(size, sizeof drawSeed));
    const std::size_t skip = std::min<std::size_t>(size, sizeof drawSeed);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + skip, size - skip);
    const auto read = orvenna::ReadRoster(bytes);
    const auto* roster = std::get_if<std::vector<orvenna::StudentRow>>(&read);
    if (roster == nullptr) {
        return 0;
    }
    const std::vector<orvenna::HandedOut> list = orvenna::HandOut(*roster, drawSeed);
    if (list.size() != roster->size()) {
        Fail("a student left out of the list");
    }
    const auto again = orvenna::ReadAssignmentList(orvenna::HandedOutCsv(list));
    const auto* assignments = std::get_if<std::vector<orvenna::Assignment>>(&again);
    if (assignments == nullptr || assignments->size() != list.size()) {
        Fail("the list handed out does not read back as the class's list");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const orvenna::StudentRow& student = (*roster)[i];
        const orvenna::HandedOut& out = list[i];
        const orvenna::Assignment& listed = (*assignments)[i];
        if (listed.file != out.file || listed.mCount != out.mCount ||
            listed.testCount != out.testCount || listed.seed != out.seed) {
            Fail("the list reads back to another variant", student.line);
        }
        if ((student.mCount && *student.mCount != out.mCount) ||
            (student.testCount && *student.testCount != out.testCount) ||
            (student.seed && *student.seed != out.seed)) {
            Fail("a value the roster gives is not kept", student.line);
        }
        if (out.mCount < orvenna::kMinMCount || out.mCount > orvenna::kMaxMCount ||
            out.testCount < orvenna::kMinTestCount || out.testCount > orvenna::kMaxTestCount) {
            Fail("a variant outside the lab's limits", student.line);
        }
        if (i > 0 && !student.mCount && !(*roster)[i - 1].mCount &&
            out.mCount == list[i - 1].mCount) {
            Fail("two neighbours drew the same M", student.line);
        }
        const orvenna::PageAddress asked =
            orvenna::ReadPageAddress(std::string_view(out.link).substr(out.link.find('?')));
        if (asked.seed != out.seed || asked.mCount != out.mCount ||
            asked.testCount != out.testCount || asked.name != student.name) {
            Fail("the link asks the page for another variant", student.line);
        }
    }
    return 0;
}
