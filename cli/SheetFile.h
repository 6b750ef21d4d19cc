#pragma once

#include "cli/ReportOptions.h"
#include "lab/session/LabSession.h"

namespace orvenna {

// --sheet: the lab sheet of the session's last run as a PDF file, in the language, on the paper
// and with the day and names the options give, or the locale's and today's. Needs the program's
// QGuiApplication; false when the file could not be written.
bool WriteSheetFile(const LabSession& session, const ReportOptions& options);

} // namespace orvenna
