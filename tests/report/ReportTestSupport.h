#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Shared by every test that reads reports: the hand-checked fixtures and the line splitter.
namespace orvenna::testing_support {

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(ORVENNA_REPORT_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The report of seed 33 at M = 7, N = 100 with the check at a = 0,1: 34 lines.
inline std::string FullReport() {
    return ReadFixture("worked_report_full.ORV");
}

// The report with its line `number` (from 1) given the text `text`, or removed when empty.
inline std::string WithLine(const std::string& report, int number,
                            std::optional<std::string> text) {
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) {
        start = report.find("\r\n", start) + 2;
    }
    const std::size_t end = report.find("\r\n", start) + 2;
    return report.substr(0, start) + (text ? *text + "\r\n" : "") + report.substr(end);
}

// The lines of a report, without their CR LF; fails the test where a line end is anything else.
inline std::vector<std::string> SplitLines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = report.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "bytes after the last CR LF: " << report.substr(start);
            break;
        }
        std::string line = report.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos)
            << "stray CR or LF in line " << lines.size() + 1 << ": " << line;
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

} // namespace orvenna::testing_support
