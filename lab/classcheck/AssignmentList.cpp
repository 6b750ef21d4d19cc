/*
 * Reads a class's list into assignments and tells whether an entry means a given report. Names are
 * compared only in their folded form.
 */
#include "lab/classcheck/AssignmentList.h"

#include "lab/classcheck/ClassCsv.h"
#include "lab/classcheck/PersonNames.h"

namespace orvenna {

bool Names(const Assignment& assignment, std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last dot starts an extension, and a leading one does not: a.b.ORV answers to a.b
    // but not to a, and .ORV only to itself.
    const std::size_t dot = name.rfind('.');
    const std::string wanted = FoldedName(assignment.file);
    return wanted == FoldedName(name) ||
           (dot != std::string_view::npos && dot > 0 && wanted == FoldedName(name.substr(0, dot)));
}

std::variant<std::vector<Assignment>, AssignmentListError>
ReadAssignmentList(std::string_view bytes) {
    auto read = ReadStudentRows(bytes, "file", true);
    if (const auto* error = std::get_if<AssignmentListError>(&read)) {
        return *error;
    }
    std::vector<Assignment> list;
    for (StudentRow& row : std::get<std::vector<StudentRow>>(read)) {
        // M is dereferenced untested: the true passed above makes the column required.
        list.push_back({std::move(row.name), *row.mCount, row.testCount, row.line, row.seed});
    }
    return list;
}

} // namespace orvenna
