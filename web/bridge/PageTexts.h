#pragma once

#include "ExperimentRun.h"
#include "FormatReport.h"
#include "HypothesisCheck.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// Texts cross to the page as one UTF-8 string of fields, each ended by this byte. No text of
// the core holds it, and the page's boxes cannot take it.
inline constexpr char kFieldEnd = '\x1f';

// How many texts a run fills: four rows of six, three rows of seven, six moments, A and B.
inline constexpr int kRunFieldCount = 4 * kValueCount + 3 * kIntervalCount + 6 + 2;

// The run's texts in the page's reading order: strgExpRes rows 1..4, strgDistrRes rows 1..3,
// strgStatVals row 1, then A and B.
std::string JoinRunTexts(const RunTexts& texts);

// R0, P0, the message about a (empty when there is none), the gauge, and 1 or 0 for the
// decision.
std::string JoinCheckOutcome(const CheckOutcome& outcome);

std::vector<std::string> SplitFields(std::string_view joined);

// What the page shows at the moment of saving, in the order of JoinRunTexts followed by the
// boxes of a, R0 and P0; nothing when the field count is wrong.
std::optional<ReportTexts> ShownReportTexts(std::string_view joined, int gaugeProgress);

} // namespace orvenna
