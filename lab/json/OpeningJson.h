#pragma once

#include "lab/session/LabSession.h"

#include <string>
#include <string_view>

namespace orvenna {

// A saved report the page was asked to open, after the session took it in (or refused it), as
// JSON: "opened"; when opened, "mCount", "testCount", "rejectText" (null without a check), the
// "run" and "check" as a run and a check give them; and the "messages" to show, in order: why
// the file is no report, or the remarks on an opened one.
std::string OpeningJson(std::string_view fileName, const ReportVerdict& verdict,
                        const LabSession& session);

// Why the file could not be read at all, as the "messages" of a refused opening.
std::string UnreadableJson(std::string_view fileName, std::string_view reason);

} // namespace orvenna
