#pragma once

#include "lab/texts/LabText.h"
#include "report/CompareReport.h"
#include "report/ReadReport.h"
#include "report/ReportEdit.h"

namespace orvenna {

// What is wrong with one report, in the words that opening it and checking a class share.

// Why some bytes are no report, without a capital or a full stop: "файл пуст".
LabText NotAReportReasonText(const NotAReport& fault);

// The first line where a file parts from the report its numbers make.
LabText DifferenceText(const LineDifference& difference);

// An edit named with what follows from it, or a line edited alone with what it should say.
LabText EditedLineText(const EditedLine& edit, const ReportContents& contents);

// Counts raised by hand above what N allows (NotAReport of CountsAboveN with what was read).
LabText RaisedCountsText(const NotAReport& fault);

} // namespace orvenna
