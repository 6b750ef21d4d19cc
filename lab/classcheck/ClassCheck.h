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

// What happened to one report, worst last but for the missing one. A report that is consistent
// with itself can still be another variant than the list gives, or not made from the seed it
// was given.
enum class ClassVerdict {
    Consistent,   // the report its own numbers make, to the last byte
    WrongVariant, // consistent, but another M or N than the list gives
    NotFromSeed,  // consistent and the listed variant, but not N draws of the assigned seed
    Edited,       // one line edited: the only one that differs, or an input the rest follow from
    Differs,      // several lines differ and no one of them explains the others: the first
    NotAReport,
    Unreadable,
    Missing, // on the assignment list, but not handed in
};

// What a teacher is told beside the verdict. A remark never stands for a fault: a fault is
// the verdict.
struct ClassRemark {
    enum class Kind {
        LfLineEnds,
        ByteOrderMark,
        FinalLineEndMissing,
        RejectRefused, // `text` is the a the check used
        SameAs,        // the same M, N and counts as the report `text`
        MNotAssigned,  // `given` is the list's M, `found` the report's; beside a worse verdict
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

// Where a report's counts were found in the draws of its assigned seed.
struct SeedMatch {
    std::optional<std::int64_t> after; // the draws before the report's first; none: not found
    std::int64_t searched = 0;         // the draws looked through
    // How likely counts like these are to be met by chance in that many draws: near 1 for a
    // small N, where finding them says little.
    double chance = 0;
};

// One row of the class's table: a report handed in, or a list entry without one.
struct ClassRow {
    std::string file;
    ClassVerdict verdict = ClassVerdict::Consistent;
    // What was read and how it compares; for a report whose counts exceed N, what was read.
    std::optional<OpenedReport> opened;
    std::optional<ReportContents> read;
    std::optional<NotAReport> notReport;
    std::string unreadable;
    // The line the verdict names: edited, first differing, or at fault; 0 for none.
    int line = 0;
    // The list's entry for the report, when a list was given and names it.
    std::optional<Assignment> assigned;
    std::optional<SeedMatch> seed;
    // The check made again from the report's numbers: a, R0, P0 as texts and values, and the
    // decision; empty without a check.
    std::optional<double> a;
    std::string r0Text;
    std::string p0Text;
    double r0 = 0;
    double p0 = 0;
    std::optional<bool> accepted;
    // The decision the file itself states, which the table shows, the one made again beside it
    // where they differ; nothing when the file states none it can be read as.
    std::optional<bool> fileAccepted;
    std::vector<ClassRemark> remarks;
    // The first digits of the SHA-256 of the file's bytes, whatever they hold, for matching a
    // file with the lab sheet handed in beside it; empty when the file could not be read.
    std::string fingerprint;
};

struct ClassSummary {
    int files = 0; // handed in
    int consistent = 0;
    int differing = 0;  // edited or differing
    int notReports = 0; // not a report or not readable
    int remarks = 0;
    int missing = 0; // list entries without a report
    int wrongVariant = 0;
    int notFromSeed = 0;

    bool operator==(const ClassSummary&) const = default;
};

struct ClassCheck {
    std::vector<ClassRow> rows; // the reports in the order given, then the missing ones
    ClassSummary summary;
};

// Each report checked as an opened one would be, in a session of its own so that nothing of
// one reaches the next; then the reports compared with each other and with the list, and a
// report whose list entry gives a seed searched for in that seed's draws.
ClassCheck CheckClass(const std::vector<HandedIn>& reports,
                      const std::optional<std::vector<Assignment>>& list = std::nullopt);

// The exit status orvenna-report gives the class, the worst verdict's: 0 all consistent and, as
// far as the list tells, as assigned; 1 some report edited or differing, another variant, or
// not from its seed; 2 some file is no report or could not be read.
int ClassStatus(const ClassCheck& check);

} // namespace orvenna
