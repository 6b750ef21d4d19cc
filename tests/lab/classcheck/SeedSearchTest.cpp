#include "lab/classcheck/SeedSearch.h"

#include "lab/session/LabSession.h"
#include "model/draws/DrawClassifier.h"
#include "report/ReadReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace orvenna {
namespace {

struct Press {
    std::int32_t m = 0;
    std::int32_t n = 0;
};

// A report as a student hands it in: the session's presses, the last one's report read back
// from its bytes, and how many draws the presses before it used up.
struct HandedInReport {
    ReportContents contents;
    std::int64_t drawsBefore = 0;
};

HandedInReport ReportAfter(std::uint32_t seed, const std::vector<Press>& presses) {
    LabSession session(seed);
    HandedInReport report;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        session.Run(presses[i].m, presses[i].n, ",");
        report.drawsBefore += i + 1 < presses.size() ? presses[i].n : 0;
    }
    const auto read = ReadReport(*session.ReportBytes());
    report.contents = std::get<ReportContents>(read);
    return report;
}

// Where y's draws are, straight from the interval rule: F at M as a run computes it, each r's
// grid point put in its interval. Independent of the thresholds the search counts with.
std::array<int, kGridSize> IntervalsOfRemainders(std::int32_t m) {
    ExperimentState state;
    StartRun(state, m, 1);
    std::array<int, kGridSize> intervals{};
    for (std::uint32_t r = 0; r < kGridSize; ++r) {
        intervals[r] = IntervalOf(state.DistrTheor, GridPoint(r));
    }
    return intervals;
}

// The first t whose window of n draws has the counts, found the plain way: std::mt19937's own
// draws, the interval rule, and the counts of every window from running sums.
std::optional<std::int64_t> FirstWindowByHand(std::uint32_t seed, std::int32_t m, std::int32_t n,
                                              const AbsFreq& counts, std::int64_t lastStart) {
    const auto intervals = IntervalsOfRemainders(m);
    std::mt19937 engine(seed);
    std::vector<AbsFreq> sums(1);
    for (std::int64_t draw = 0; draw < lastStart + n; ++draw) {
        AbsFreq next = sums.back();
        const int y = intervals[(engine() >> 1) % kGridSize];
        if (y >= 0) {
            ++next[static_cast<std::size_t>(y)];
        }
        sums.push_back(next);
    }
    for (std::int64_t t = 0; t <= lastStart; ++t) {
        AbsFreq window{};
        for (std::size_t y = 0; y < window.size(); ++y) {
            window[y] =
                sums[static_cast<std::size_t>(t + n)][y] - sums[static_cast<std::size_t>(t)][y];
        }
        if (window == counts) {
            return t;
        }
    }
    return std::nullopt;
}

// Each class's share of the 2^31 draws: every r is the remainder of 2^31 / 100001 draws, and
// one more for the r below 2^31 mod 100001. The last entry is the share of no interval.
std::array<double, kValueCount + 1> SharesByHand(std::int32_t m) {
    constexpr std::int64_t kAll = std::int64_t{1} << 31;
    const auto intervals = IntervalsOfRemainders(m);
    std::array<std::int64_t, kValueCount + 1> draws{};
    for (std::uint32_t r = 0; r < kGridSize; ++r) {
        const int y = intervals[r];
        draws[static_cast<std::size_t>(y >= 0 ? y : kValueCount)] +=
            kAll / kGridSize + (r < kAll % kGridSize ? 1 : 0);
    }
    std::array<double, kValueCount + 1> shares{};
    for (std::size_t c = 0; c < shares.size(); ++c) {
        shares[c] = static_cast<double>(draws[c]) / static_cast<double>(kAll);
    }
    return shares;
}

// ln of the multinomial chance, with the C library's lgamma and log: a reference to within
// far less than the tolerance the tests hold the search's own figure to.
double LogChanceByHand(std::int32_t m, std::int32_t n, const AbsFreq& counts) {
    const auto shares = SharesByHand(m);
    std::int32_t none = n;
    double log = std::lgamma(n + 1.0);
    for (std::size_t c = 0; c <= counts.size(); ++c) {
        const std::int32_t k = c < counts.size() ? counts[c] : none;
        none -= c < counts.size() ? k : 0;
        if (k > 0) {
            log += k * std::log(shares[c]) - std::lgamma(k + 1.0);
        }
    }
    return log;
}

struct FoundCase {
    std::string name;
    std::uint32_t seed;
    std::vector<Press> presses;
};

std::ostream& operator<<(std::ostream& out, const FoundCase& c) {
    return out << c.name;
}

class SeedSearchFoundTest : public ::testing::TestWithParam<FoundCase> {};

// The counts of a report are found where its run began, however many draws the presses before
// it used up; or a few draws earlier, where the draw leaving the window and the one coming in
// are of one class, so that the window before has the same counts: the first such window, as
// counting every window by hand finds it.
TEST_P(SeedSearchFoundTest, FindsTheRunWhereItBegan) {
    const FoundCase& c = GetParam();
    const HandedInReport report = ReportAfter(c.seed, c.presses);
    const ReportContents& r = report.contents;
    const auto first =
        FirstWindowByHand(c.seed, r.mCount, r.testCount, r.counts, report.drawsBefore);
    ASSERT_TRUE(first.has_value()) << "the run's own window has its counts";
    const SeedSearchResult result = SearchSeed(c.seed, r.mCount, r.testCount, r.counts);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.offset, *first);
    EXPECT_EQ(result.lastDraw, *first + r.testCount);
    EXPECT_EQ(result.windows, *first + 1);
    // The cases are ones where only windows next to the run's own could match, not a window
    // elsewhere by accident.
    EXPECT_LT(result.expectedChanceMatches, 1e-3);
    EXPECT_LT(report.drawsBefore - *first, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SeedSearchFoundTest,
    ::testing::Values(FoundCase{"FirstPress", 1, {{50, 1000}}},
                      FoundCase{"LargestN", 4294967295u, {{95, 100000}}},
                      FoundCase{"AfterOneDraw", 7, {{7, 1}, {40, 2000}}},
                      FoundCase{"ThirdPress", 20240917, {{7, 100}, {12, 5000}, {50, 2000}}},
                      // Presses of every size, an empty one among them, the report's at another M.
                      FoundCase{"TwentiethPress",
                                31337,
                                {{7, 100},    {7, 100},    {95, 1},   {30, 100000}, {12, 0},
                                 {50, 999},   {1, 4096},   {2, 4095}, {40, 4097},   {60, 12345},
                                 {7, 100},    {88, 77777}, {10, 3},   {45, 623},    {45, 625},
                                 {20, 65536}, {70, 1000},  {33, 31},  {5, 100000},  {55, 20000}}}),
    [](const ::testing::TestParamInfo<FoundCase>& info) { return info.param.name; });

struct NotFoundCase {
    std::string name;
    std::uint32_t seed;       // the seed searched
    std::uint32_t reportSeed; // the seed the report was made from
    std::vector<Press> presses;
    std::array<int, kValueCount> order; // counts[y] moves to order[y]
};

std::ostream& operator<<(std::ostream& out, const NotFoundCase& c) {
    return out << c.name;
}

class SeedSearchNotFoundTest : public ::testing::TestWithParam<NotFoundCase> {};

constexpr std::array<int, kValueCount> kInPlace = {0, 1, 2, 3, 4, 5};
constexpr std::int64_t kTestSearchDraws = 1'000'000;

// Counts that are no window of the seed: the same counts put in other classes, or another
// seed's. With N in the thousands an accidental match of all six counts is out of the question.
TEST_P(SeedSearchNotFoundTest, SearchesToTheLimitInVain) {
    const NotFoundCase& c = GetParam();
    const ReportContents r = ReportAfter(c.reportSeed, c.presses).contents;
    AbsFreq counts{};
    for (std::size_t y = 0; y < counts.size(); ++y) {
        counts[static_cast<std::size_t>(c.order[y])] = r.counts[y];
    }
    ASSERT_TRUE(c.seed != c.reportSeed || counts != r.counts) << "the case changes nothing";
    const SeedSearchResult result =
        SearchSeed(c.seed, r.mCount, r.testCount, counts, kTestSearchDraws);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.lastDraw, kTestSearchDraws + r.testCount);
    EXPECT_EQ(result.windows, kTestSearchDraws + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SeedSearchNotFoundTest,
    ::testing::Values(
        NotFoundCase{"NoneAndOneWinningSwapped", 5, 5, {{7, 1000}}, {1, 0, 2, 3, 4, 5}},
        NotFoundCase{"RotatedAfterTwoPresses", 9, 9, {{40, 300}, {60, 4000}}, {1, 2, 3, 4, 5, 0}},
        // At half the tickets P(y) = P(5 - y): the mirrored counts are as likely as the real
        // ones, so only the exact comparison tells them apart.
        NotFoundCase{"MirroredAtHalfTheTickets", 11, 11, {{50, 100000}}, {5, 4, 3, 2, 1, 0}},
        NotFoundCase{"TwoMiddleClassesSwapped", 12, 12, {{50, 30000}}, {0, 1, 3, 2, 4, 5}},
        NotFoundCase{"AnotherSeedsFirstRun", 2, 1, {{50, 20000}}, kInPlace},
        NotFoundCase{
            "AnotherSeedsThirdRun", 1000, 999, {{7, 100}, {8, 100}, {45, 5000}}, kInPlace}),
    [](const ::testing::TestParamInfo<NotFoundCase>& info) { return info.param.name; });

struct SmallCase {
    std::string name;
    std::int32_t m;
    std::int32_t n;
    AbsFreq counts;
    std::int64_t lastStart;
};

std::ostream& operator<<(std::ostream& out, const SmallCase& c) {
    return out << c.name;
}

class SeedSearchSmallTest : public ::testing::TestWithParam<SmallCase> {};

// For a few draws chance matches are common: the search must still name the first window
// that matches, as counting every window by hand does, or find none where it finds none.
TEST_P(SeedSearchSmallTest, AgreesWithEveryWindowCountedByHand) {
    const SmallCase& c = GetParam();
    constexpr std::uint32_t kSeed = 2718;
    const auto expected = FirstWindowByHand(kSeed, c.m, c.n, c.counts, c.lastStart);
    const SeedSearchResult result = SearchSeed(kSeed, c.m, c.n, c.counts, c.lastStart);
    ASSERT_EQ(result.found, expected.has_value());
    EXPECT_EQ(result.offset, expected.value_or(0));
    EXPECT_EQ(result.lastDraw, expected.value_or(c.lastStart) + c.n);
    EXPECT_EQ(result.windows, expected.value_or(c.lastStart) + 1);
    EXPECT_NEAR(result.logChance, LogChanceByHand(c.m, c.n, c.counts), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SeedSearchSmallTest,
    ::testing::Values(SmallCase{"OneDrawNoWinner", 7, 1, {1, 0, 0, 0, 0, 0}, 1000},
                      SmallCase{"OneDrawThreeWinners", 7, 1, {0, 0, 0, 1, 0, 0}, 10000},
                      SmallCase{"OneDrawInNoInterval", 7, 1, {0, 0, 0, 0, 0, 0}, 1000000},
                      SmallCase{"TwoDraws", 50, 2, {0, 0, 1, 0, 0, 1}, 10000},
                      SmallCase{"FiveDraws", 30, 5, {1, 2, 1, 1, 0, 0}, 10000},
                      SmallCase{"TwentyDrawsNowhere", 7, 20, {0, 20, 0, 0, 0, 0}, 20000},
                      SmallCase{"HundredDraws", 50, 100, {3, 15, 32, 31, 16, 3}, 50000}),
    [](const ::testing::TestParamInfo<SmallCase>& info) { return info.param.name; });

// The chance of the exact counts in a window, against the multinomial law with each class's
// share of the grid computed by hand, for N large enough that no window is expected to match.
TEST(SeedSearchTest, ChanceOfTheCountsIsTheMultinomialLaw) {
    const struct {
        std::int32_t m;
        std::int32_t n;
        AbsFreq counts;
    } kCases[] = {
        {7, 1, {0, 1, 0, 0, 0, 0}},
        {50, 6, {1, 1, 1, 1, 1, 1}},
        {10, 100000, {58380, 33940, 7020, 640, 19, 1}},
        {95, 3000, {0, 0, 0, 20, 600, 2380}},
    };
    for (const auto& c : kCases) {
        const SeedSearchResult result = SearchSeed(3, c.m, c.n, c.counts, 1000);
        const double expected = LogChanceByHand(c.m, c.n, c.counts);
        EXPECT_NEAR(result.logChance, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
            << c.m << " " << c.n;
        EXPECT_NEAR(result.chance, std::exp(result.logChance), 1e-12 * result.chance);
        EXPECT_DOUBLE_EQ(result.expectedChanceMatches,
                         result.chance * static_cast<double>(result.windows));
    }
    // One draw in a class: that class's share of the grid.
    const auto shares = SharesByHand(12);
    for (std::size_t y = 0; y < kValueCount; ++y) {
        AbsFreq one{};
        one[y] = 1;
        EXPECT_DOUBLE_EQ(SearchSeed(3, 12, 1, one, 0).chance, shares[y]) << y;
    }
    EXPECT_DOUBLE_EQ(SearchSeed(3, 12, 1, AbsFreq{}, 0).chance, shares[kValueCount]);
}

// No draws: the empty window is there before the first draw, and only with no counts.
TEST(SeedSearchTest, NoDrawsMatchAtOnce) {
    const SeedSearchResult empty = SearchSeed(8, 7, 0, AbsFreq{}, 0);
    EXPECT_TRUE(empty.found);
    EXPECT_EQ(empty.offset, 0);
    EXPECT_EQ(empty.lastDraw, 0);
    EXPECT_EQ(empty.windows, 1);
    EXPECT_EQ(empty.chance, 1.0);
    EXPECT_EQ(empty.expectedChanceMatches, 1.0);

    const SeedSearchResult counted = SearchSeed(8, 7, 0, {0, 1, 0, 0, 0, 0}, 50);
    EXPECT_FALSE(counted.found);
    EXPECT_EQ(counted.lastDraw, 50);
    EXPECT_EQ(counted.chance, 0.0);
}

// Counts no run can give are not found, with no chance at all.
TEST(SeedSearchTest, CountsNoRunGivesAreNeverFound) {
    const struct {
        const char* name;
        std::int32_t m;
        std::int32_t n;
        AbsFreq counts;
    } kCases[] = {
        {"negative", 7, 10, {11, -1, 0, 0, 0, 0}},
        {"more than N", 7, 10, {6, 5, 0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        const SeedSearchResult result = SearchSeed(1, c.m, c.n, c.counts, 1000);
        EXPECT_FALSE(result.found) << c.name;
        EXPECT_EQ(result.lastDraw, 1000 + c.n) << c.name;
        EXPECT_EQ(result.windows, 1001) << c.name;
        EXPECT_EQ(result.chance, 0.0) << c.name;
        EXPECT_EQ(result.logChance, -HUGE_VAL) << c.name;
    }
    // N outside the lab's range: nothing is compared.
    for (const std::int32_t n : {-1, 100001}) {
        const SeedSearchResult result = SearchSeed(1, 7, n, AbsFreq{}, 1000);
        EXPECT_FALSE(result.found) << n;
        EXPECT_EQ(result.windows, 0) << n;
    }
}

// A class whose interval holds no grid point gets no draws, whatever its P(i): a count there
// is impossible.
TEST(SeedSearchTest, ACountInAClassNoDrawReachesIsImpossible) {
    std::optional<std::pair<std::int32_t, std::size_t>> unreachable;
    for (std::int32_t m = 1; m <= 95 && !unreachable; ++m) {
        const auto shares = SharesByHand(m);
        for (std::size_t y = 0; y < kValueCount && !unreachable; ++y) {
            if (shares[y] == 0) {
                unreachable = {m, y};
            }
        }
    }
    ASSERT_TRUE(unreachable.has_value()) << "every class of every M gets draws";
    AbsFreq counts{};
    counts[unreachable->second] = 1;
    const SeedSearchResult result = SearchSeed(1, unreachable->first, 1, counts, 1000);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.logChance, -HUGE_VAL);
}

// The limit is the last t searched: counts whose first window begins after it are not found,
// ones whose first window begins right at it are.
TEST(SeedSearchTest, TheLimitIsTheLastStartSearched) {
    const HandedInReport report = ReportAfter(77, {{50, 700}, {45, 3000}});
    const ReportContents& r = report.contents;
    const auto first = FirstWindowByHand(77, r.mCount, r.testCount, r.counts, report.drawsBefore);
    ASSERT_TRUE(first.has_value());
    ASSERT_GT(*first, 0);
    const SeedSearchResult atLimit = SearchSeed(77, r.mCount, r.testCount, r.counts, *first);
    EXPECT_TRUE(atLimit.found);
    EXPECT_EQ(atLimit.offset, *first);
    const SeedSearchResult beforeIt = SearchSeed(77, r.mCount, r.testCount, r.counts, *first - 1);
    EXPECT_FALSE(beforeIt.found);
    EXPECT_EQ(beforeIt.lastDraw, *first - 1 + r.testCount);
    EXPECT_EQ(beforeIt.windows, *first);
    const SeedSearchResult none = SearchSeed(77, r.mCount, r.testCount, r.counts, -1);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.windows, 0);
}

} // namespace
} // namespace orvenna
