#pragma once

#include "lab/sheet/LabSheet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvenna {

// How --verify writes its verdicts: a line per file and a summary, or a table.
enum class VerdictFormat { Lines, Tsv, Json };

// What one call of orvenna-report asks for. An option that was left out stays empty here and
// the program supplies its default: the clock for the seed, the locale for the separator,
// "0" + separator + "1" for the rejection probability, standard output for the report.
struct ReportOptions {
    std::int32_t mCount = 0;
    std::int32_t testCount = 0;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> rejectText;
    bool check = true;
    std::optional<std::string> separator;
    std::optional<std::string> outputPath;
    bool json = false;                  // --json: the run and its check as JSON on standard output
    std::optional<std::int32_t> repeat; // --repeat K: K runs, the last one reported
    std::optional<std::int32_t> draws;  // --draws K: the last run's first K draws first
    // --true-mcount M': with --json, the power of the tests when the draws come from M'.
    std::optional<std::int32_t> trueMCount;
    bool help = false;                     // --help: print the usage and nothing else
    bool version = false;                  // --version: print the version and nothing else
    bool verify = false;                   // --verify: check these saved reports instead of a run
    std::vector<std::string> files;        // the reports to check
    std::optional<std::string> expectPath; // --expect LIST: what each student was given
    VerdictFormat format = VerdictFormat::Lines;
    // --assign ROSTER: the class's variants handed out, drawn from --seed (default: the clock),
    // to standard output or --output.
    std::optional<std::string> rosterPath;
    // --sheet FILE: the run's lab sheet as a PDF file too, drawn without a display; and what
    // stands on it besides the run: the student's name and group, its language ("ru" or "en";
    // default: the locale's), paper (default: the locale's) and day (default: today).
    std::optional<std::string> sheetPath;
    std::optional<std::string> studentName;
    std::optional<std::string> studentGroup;
    std::optional<std::string> sheetLanguage;
    std::optional<Paper> paper;
    std::optional<SheetDate> sheetDate;

    bool operator==(const ReportOptions&) const = default;
};

// Why the arguments were refused, in one line without the program's name.
struct OptionsError {
    std::string message;

    bool operator==(const OptionsError&) const = default;
};

using ParsedOptions = std::variant<ReportOptions, OptionsError>;

// Reads the arguments after the program's name, as bytes. An option takes its value from the
// next argument or after '=' in its own (--seed=42). --help, then --version, win over
// everything else, errors included. With --verify every other argument is a report's name,
// and no option of a run may be given; after "--" every argument is a name. With --assign
// only --seed and --output may stand beside it.
ParsedOptions ParseReportOptions(std::span<const std::string_view> args);

// The text that --help prints, made by the parser from the options' descriptions.
std::string ReportUsage();

} // namespace orvenna
