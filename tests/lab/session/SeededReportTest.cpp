#include "lab/session/LabSession.h"

#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace orvenna {
namespace {

// Seeded experiments from one end of the program's range to the other. Their reports were
// written once on x86-64, where the x87 does the extended arithmetic; every build must give
// the same bytes, whichever type does it there.
struct SeededRun {
    const char* name;
    std::int32_t m;
    std::int32_t n;
    std::uint32_t seed;
    const char* rejectText;
    const char* separator;
    bool check;
};

constexpr SeededRun kRuns[] = {
    {"SmallestMWithCheck", 1, 1000, 1u, "0,1", ",", true},
    {"SmallestMWithoutCheck", 1, 1000, 1u, "0,1", ",", false},
    {"TwoTicketsPoint", 2, 5000, 20040301u, "0.05", ".", true},
    {"FiveTicketsRejectTextNotANumber", 5, 2500, 7u, "abc", ",", true},
    {"SevenWorkedSize", 7, 100, 12345u, "0,1", ",", true},
    {"SevenManyDraws", 7, 100000, 4294967295u, "0,01", ",", true},
    {"ThirteenOutOfInterval", 13, 777, 99u, "1,5", ",", true},
    {"TwentyFiveNoCheckPoint", 25, 3000, 31337u, "0.1", ".", false},
    {"FiftyEveryDigit", 50, 100000, 2718281828u, "0,999", ",", true},
    {"FiftyOneDraw", 50, 1, 5u, "0,5", ",", true},
    {"NinetyFiveNoDraws", 95, 0, 3u, "0,1", ",", true},
    {"NinetyFiveMultiByteSeparator", 95, 20000, 42u, "0\u066B2", "\u066B", true},
};

std::string ReportOf(const SeededRun& run) {
    LabSession session(run.seed);
    session.Run(run.m, run.n, run.separator);
    if (run.check) {
        session.CheckHypothesis(run.rejectText);
    }
    return *session.ReportBytes();
}

TEST(SeededReportTest, EveryByteAsWrittenOnTheX87) {
    std::string reports;
    for (const SeededRun& run : kRuns) {
        reports += "== ";
        reports += run.name;
        reports += "\r\n";
        reports += ReportOf(run);
    }
    const std::string expected = testing_support::ReadFixture("seeded_reports.txt");
    if (reports != expected) {
        // Left next to the test program, to compare line by line with the fixture.
        std::ofstream("seeded_reports.actual.txt", std::ios::binary) << reports;
    }
    ASSERT_EQ(reports.size(), expected.size());
    EXPECT_TRUE(reports == expected) << "differs from the fixture: see seeded_reports.actual.txt";
    const auto lines = testing_support::SplitLines(reports);
    EXPECT_GT(lines.size(), 12u * 27u);
}

} // namespace
} // namespace orvenna
