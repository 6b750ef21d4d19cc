#pragma once

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/ClassCheck.h"
#include "lab/texts/LabText.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// What the window and the page show of a class's check: the table's headings, each row's
// verdict and remarks, the summary, and why a list was refused.

// The columns, in the order of ClassTableCells: file, verdict, line, M, N, a, R0, P0, decision,
// remarks.
std::vector<LabText> ClassColumnHeadings();

// A row's cells in the columns' order; a cell the row has no value for is empty. The remarks
// are one text, each remark a sentence.
std::vector<LabText> ClassTableCells(const ClassRow& row);

LabText ClassVerdictText(const ClassRow& row);
std::vector<LabText> ClassRemarkTexts(const ClassRow& row);
LabText ClassSummaryText(const ClassSummary& summary);
LabText AssignmentListMessage(std::string_view fileName, const AssignmentListError& error);

// The table as a CSV file for a spreadsheet: UTF-8 with a byte-order mark, as spreadsheets
// expect to tell the encoding, fields separated by commas and quoted where they must be, lines
// ended by CR LF. `rows` are the texts as shown, the headings first.
std::string ClassTableCsv(const std::vector<std::vector<std::string>>& rows);

} // namespace orvenna
