#pragma once

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/ClassCheck.h"

#include <string>
#include <vector>

namespace orvenna {

// What orvenna-report --verify says of one file, in English.

// The verdict: "consistent", the edited line with what follows from it, the first line that
// differs with what the file says and what it should say, or why it is no report.
std::string VerdictText(const ClassRow& row);

// The remarks beside it, each a short phrase.
std::vector<std::string> RemarkTexts(const ClassRow& row);

// "NAME: VERDICT (REMARK; REMARK)", without the line end.
std::string VerdictLine(const ClassRow& row);

// "30 files: 17 consistent, 10 differing, 3 not reports; 5 remarks", with the names on the
// assignment list that have no report.
std::string SummaryText(const ClassSummary& summary);

// Why an assignment list was refused.
std::string AssignmentListErrorText(const AssignmentListError& error);

} // namespace orvenna
