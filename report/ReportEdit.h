#pragma once

#include "report/CompareReport.h"
#include "report/ReadReport.h"
#include "report/ReportLayout.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// A report edited in one line: the only line that differs, or one of the lines its other
// numbers follow from (M, N, the counts), when every line that differs is what the edited value
// changes and the rest of the file is the report of another value. The file's value is taken
// as it says, so the lines that differ are shown with what they would be with it.
struct EditedLine {
    // What the edited line holds. MCount, TestCount and Counts are inputs, which the other
    // differing lines follow from; any line may be edited alone, the only one that differs.
    ReportLineKind input;
    int line = 0;      // where the file has it, from 1
    std::string found; // what the file says there
    // The value the other lines were made with, as the report writes it (the counts separated
    // by blanks); nothing for a line edited alone.
    std::optional<std::string> madeWith;
    // The first line that differs: what the file says, and what it should say with its value.
    LineDifference consequence;
    int differingLines = 0;

    bool operator==(const EditedLine&) const = default;
};

// The bytes of the report made from some contents, as a session makes them.
using ReportMaker = std::function<std::string(const ReportContents&)>;

// Looks for the one edited line that the file's differences follow from. `contents` is what the
// file says and `report` the report made from it; nothing when the file has lines of its own,
// several lines differ that no one input explains, or the file is consistent.
std::optional<EditedLine> FindEditedLine(std::string_view fileBytes, std::string_view report,
                                         const ReportContents& contents,
                                         const ReportMaker& reportOf);

} // namespace orvenna
