#pragma once

#include "lab/session/LabSession.h"
#include "lab/texts/LabText.h"
#include "report/ReadReport.h"

#include <string_view>
#include <vector>

namespace orvenna {

// What the window and the page say about a report they were asked to open.

// Why the file named `fileName` was not opened: it is no report.
LabText NotAReportMessage(std::string_view fileName, const NotAReport& fault);

// Why the file could not be read at all, in the system's words.
LabText UnreadableFileMessage(std::string_view fileName, std::string_view reason);

// What to say after showing an opened report: the first line that differs from the report its
// numbers make, and that its lines end in LF alone; each a paragraph of its own. Nothing for a
// consistent file.
std::vector<LabText> OpenedReportRemarks(const OpenedReport& report);

} // namespace orvenna
