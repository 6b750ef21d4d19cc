#pragma once

#include "model/chisquare/HypothesisCheck.h"
#include "model/experiment/ExperimentRun.h"
#include "model/experiment/ExperimentState.h"

#include <array>
#include <optional>
#include <vector>

namespace orvenna {

// The check as the lab makes it, taken apart: where R0 comes from, the exact law beside the
// table, the classes whose expected counts are too small for the law, the test again with
// such classes merged, and what the lab's draws really give each class. A second opinion
// beside the check, never a change of it.

// A count below this leaves the chi-square law unreliable for a class.
inline constexpr double kSmallExpectedCount = 5;

struct ClassDetail {
    int y = 0;
    std::int32_t observed = 0;  // n(i)
    double expected = 0;        // E(i) = N P(i)
    double deviation = 0;       // n(i) - E(i)
    double contribution = 0;    // R0's own term, as a double that adds up as R0 does
    bool sparse = false;        // E(i) < 5
    double probability = 0;     // P(i)
    double gridProbability = 0; // the share of all 31-bit draws the run counts for y = i
};

// Classes put together: the values of y they hold, in order, and their sums.
struct MergedClass {
    std::vector<int> values;
    std::int64_t observed = 0;
    double expected = 0;
};

struct MergedTest {
    std::vector<MergedClass> classes;
    double r0 = 0;
    int r = 0;
    double p0 = 0; // exact
    bool accepted = false;
};

// Why no test with merged classes is made.
enum class NoMergedTest {
    OneClassLeft, // every class had to go into one: the expected counts add up to less than 5
};

struct CheckDetails {
    std::array<ClassDetail, kValueCount> classes;
    double r0 = 0;
    int r = kValueCount - 1;
    double p0Table = 0;
    double p0Exact = 0;
    double a = 0;          // the a the check used
    bool aRefused = false; // the typed text was refused and 0.1 used
    bool accepted = false; // the check's own decision
    // chi^2(5) at 1 - alpha for alpha = 0.1, 0.05, 0.01, and for the check's a.
    std::array<double, 3> critical{};
    double criticalAtA = 0;
    std::vector<int> sparse; // the y of the classes with E < 5
    std::optional<MergedTest> merged;
    NoMergedTest noMergedTest = NoMergedTest::OneClassLeft; // when merged is empty
    double expectedTotal = 0;                               // N times the sum of the P(i)
};

inline constexpr std::array<double, 3> kCriticalLevels = {0.1, 0.05, 0.01};

// The details of a check made on a run with these counts (the state as the check left it).
CheckDetails DetailsOf(const ExperimentState& state, const AbsFreq& counts,
                       const CheckOutcome& check);

} // namespace orvenna
