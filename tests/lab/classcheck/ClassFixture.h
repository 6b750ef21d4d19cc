#pragma once

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/ClassCheck.h"
#include "lab/classcheck/PersonNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

// The class of fixtures/class (see ClassFixtureGenerator.cpp) and what every face must say of
// each of its reports (fixtures/class_verdicts.tsv, written by hand).
namespace orvenna::testing_support {

inline std::filesystem::path ClassFolder() {
    return std::filesystem::path(ORVENNA_CLASSCHECK_FIXTURES) / "class";
}

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The reports handed in, by file name in byte order, as a teacher's folder gives them.
inline std::vector<HandedIn> ClassReports() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(ClassFolder())) {
        if (entry.path().filename() != "class.csv") {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<HandedIn> reports;
    for (const auto& path : paths) {
        reports.push_back({path.filename().string(), FileBytes(path), {}});
    }
    return reports;
}

inline std::vector<Assignment> ClassList() {
    auto read = ReadAssignmentList(FileBytes(ClassFolder() / "class.csv"));
    EXPECT_TRUE(std::holds_alternative<std::vector<Assignment>>(read));
    return std::holds_alternative<std::vector<Assignment>>(read)
               ? std::get<std::vector<Assignment>>(read)
               : std::vector<Assignment>{};
}

struct ExpectedVerdict {
    std::string file;
    std::string kind; // as ClassKindName words it
    int line = 0;
    // The draws the report's run took from its seed, where it was made from it.
    std::optional<long long> first;
    std::optional<long long> last;
};

inline std::vector<ExpectedVerdict> ClassVerdicts() {
    std::ifstream file(std::filesystem::path(ORVENNA_CLASSCHECK_FIXTURES) / "class_verdicts.tsv");
    std::vector<ExpectedVerdict> verdicts;
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '\t');) {
            fields.push_back(field);
        }
        fields.resize(5);
        const auto number = [](const std::string& text) -> std::optional<long long> {
            return text.empty() ? std::nullopt : std::optional(std::stoll(text));
        };
        verdicts.push_back({fields[0], fields[1], fields[2].empty() ? 0 : std::stoi(fields[2]),
                            number(fields[3]), number(fields[4])});
    }
    return verdicts;
}

// The expected verdict of a file, its name compared as people write names (the folder holds
// one in decomposed form).
inline const ExpectedVerdict* ExpectedFor(const std::vector<ExpectedVerdict>& verdicts,
                                          const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    for (const ExpectedVerdict& verdict : verdicts) {
        if (FoldedName(verdict.file) == FoldedName(name)) {
            return &verdict;
        }
    }
    return nullptr;
}

// Whether a window found at draws first..last is the run's own or one the same counts give a
// few draws before it.
inline bool IsTheRunsWindow(const ExpectedVerdict& expected, long long first, long long last) {
    constexpr long long kFewDraws = 50;
    return expected.first && last - first == *expected.last - *expected.first &&
           first <= *expected.first && first >= *expected.first - kFewDraws;
}

} // namespace orvenna::testing_support
