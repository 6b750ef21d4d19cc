#pragma once

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/ClassCheck.h"
#include "lab/texts/LabText.h"

#include <string_view>
#include <vector>

namespace orvenna {

// What every face says of a class's check, in one wording: the window and the page show these
// texts in their language, orvenna-report in their English translation.

LabText ClassVerdictText(const ClassRow& row);
// Each remark a sentence.
std::vector<LabText> ClassRemarkTexts(const ClassRow& row);
// The decision the file states, with the one made again beside it where they differ.
LabText ClassDecisionText(const ClassRow& row);
LabText ClassSummaryText(const ClassSummary& summary);
LabText AssignmentListMessage(std::string_view fileName, const AssignmentListError& error);

} // namespace orvenna
