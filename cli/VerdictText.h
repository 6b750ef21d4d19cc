#pragma once

#include "LabSession.h"

#include <string>

namespace orvenna {

// What orvenna-report --verify says of one file, after its name: "consistent", the first line
// that differs with what the file says and what it should say, or why it is no report.
std::string VerdictText(const ReportVerdict& verdict);

// The same for a file that could not be read, with the system's reason.
std::string UnreadableText(const std::string& reason);

// The exit status of --verify for one file: 0 consistent, 1 differs, 2 not a report.
int VerdictStatus(const ReportVerdict& verdict);

} // namespace orvenna
