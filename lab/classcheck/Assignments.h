#pragma once

#include "lab/classcheck/ClassCsv.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvenna {

// A teacher hands out the variants: from a roster (a CSV file with a column name and,
// optionally, M, N and seed) each student gets M, N and a seed, the name their report's file
// should have, and the link to the page and the window's command that start their lab. The
// list written is the one the class check reads back (ReadAssignmentList).

// N where the roster gives none: enough draws that a report found in its seed was made from
// it, not met by chance.
inline constexpr std::int32_t kAssignedTestCount = 1000;
// M drawn where the roster gives none: variants whose tables have several classes to compare.
inline constexpr std::int32_t kAssignedMLow = 5;
inline constexpr std::int32_t kAssignedMHigh = 50;

std::variant<std::vector<StudentRow>, AssignmentListError> ReadRoster(std::string_view bytes);

struct HandedOut {
    std::string file; // the name the report should have: the student's, with .ORV
    std::int32_t mCount = 0;
    std::int32_t testCount = 0;
    std::uint32_t seed = 0;
    std::string link;    // the page's address, relative, with the variant and the name
    std::string command; // the window's command line
};

// Each student's variant: what the roster gives, the rest drawn from `drawSeed` (the same list
// from the same roster and seed on every computer), M so that neighbouring students differ.
std::vector<HandedOut> HandOut(const std::vector<StudentRow>& roster, std::uint32_t drawSeed);

// The list as UTF-8 CSV: file, M, N, seed, link, command.
std::string HandedOutCsv(const std::vector<HandedOut>& students);

} // namespace orvenna
