#pragma once

#include "lab/classcheck/AssignmentList.h"
#include "lab/session/LabSession.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvenna {

// A report handed in: its name, and its bytes or why they could not be read.
struct HandedIn {
    std::string name;
    std::optional<std::string> bytes;
    std::string unreadable; // the system's reason, when there are no bytes
};

enum class ClassVerdict {
    Consistent, // the report its own numbers make, to the last byte
    Edited,     // the differences follow from one edited line
    Differs,    // the first line that differs
    NotAReport,
    Unreadable,
    Missing, // on the assignment list, but not handed in
};

// What a teacher is told beside the verdict.
struct ClassRemark {
    enum class Kind {
        LfLineEnds,
        ByteOrderMark,
        FinalLineEndMissing,
        RejectRefused, // `text` is the a the check used
        SameAs,        // the same M, N and counts as the report `text`
        MNotAssigned,  // `given` is the list's M, `found` the report's
        NNotAssigned,
        NotOnList,
        NotHandedIn, // `line` is the list's line
    };
    Kind kind;
    std::string text;
    std::int32_t given = 0;
    std::int32_t found = 0;
    int line = 0;

    bool operator==(const ClassRemark&) const = default;
};

// One row of the class's table: a report handed in, or a list entry without one.
struct ClassRow {
    std::string file;
    ClassVerdict verdict = ClassVerdict::Consistent;
    // Consistent, Edited, Differs: what was read and how it compares.
    std::optional<OpenedReport> opened;
    std::optional<NotAReport> notReport;
    std::string unreadable;
    // The line the verdict names: edited, first differing, or at fault; 0 for none.
    int line = 0;
    // The check made again from the report's numbers: R0, P0 and the decision; empty without.
    std::string r0Text;
    std::string p0Text;
    std::optional<bool> accepted;
    std::vector<ClassRemark> remarks;
};

struct ClassSummary {
    int files = 0; // handed in
    int consistent = 0;
    int differing = 0;  // edited or differing
    int notReports = 0; // not a report or not readable
    int remarks = 0;
    int missing = 0; // list entries without a report

    bool operator==(const ClassSummary&) const = default;
};

struct ClassCheck {
    std::vector<ClassRow> rows; // the reports in the order given, then the missing ones
    ClassSummary summary;
};

// Each report checked as an opened one would be, in a session of its own so that nothing of
// one reaches the next; then the reports compared with each other and with the list.
ClassCheck CheckClass(const std::vector<HandedIn>& reports,
                      const std::optional<std::vector<Assignment>>& list = std::nullopt);

// The exit status orvenna-report gives the class: 0 all consistent, 1 some report differs,
// 2 some file is no report or could not be read.
int ClassStatus(const ClassCheck& check);

} // namespace orvenna
