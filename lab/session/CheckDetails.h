#pragma once

#include "model/chisquare/FitTests.h"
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

// The classes the merged test puts together for a run at M and N: it depends on the expected
// counts alone, so a repeat at the same M and N finds it once. `sums` are the expected counts
// as the test adds them.
struct MergePlan {
    std::vector<MergedClass> classes; // observed 0
    std::vector<Extended> sums;
};
MergePlan MergePlanOf(const ExperimentState& state);

// The test with merged classes of these counts at a, or nothing when one class is left.
std::optional<MergedTest> MergedTestOf(const MergePlan& plan, const AbsFreq& counts, double a);

// The tests beside Pearson's, made only where they are shown (the enumeration and the
// simulations take far longer than the check itself).
struct OtherTests {
    GTest g;
    std::array<double, kValueCount> residuals{};
    double effectSize = 0;                // w = sqrt(R0 / N)
    double outcomes = 0;                  // how many outcomes N draws have
    std::optional<double> exactP;         // by enumeration, where they are few enough
    std::optional<Proportion> monteCarlo; // else from simulations
};

// Which result a student should report when the tests disagree.
enum class ReportedTest {
    Enumerated, // the exact P-value by enumeration: no law approximated at all
    Merged,     // expected counts below 5: the merged classes meet the law's condition
    ExactP0,    // the law itself rather than the table's interpolation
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
    // For M < 5 the lab's P(i) are above 0 for i > M too, and add up to more than 1: those
    // classes lie where F has climbed above 1, so no draw reaches them.
    std::int32_t m = 0;
    std::int32_t n = 0;
    double probabilitySum = 0;        // the sum of the P(i), in extended, rounded
    std::vector<int> beyondM;         // the y > M, when M < 5
    double beyondMExpected = 0;       // their E(i) together
    double beyondMContribution = 0;   // their terms of R0 together
    std::optional<OtherTests> others; // only from WithOtherTests
};

inline constexpr std::array<double, 3> kCriticalLevels = {0.1, 0.05, 0.01};

// The details of a check made on a run with these counts (the state as the check left it).
CheckDetails DetailsOf(const ExperimentState& state, const AbsFreq& counts,
                       const CheckOutcome& check);

// The same with the other tests made too.
CheckDetails WithOtherTests(CheckDetails details, const ExperimentState& state,
                            const AbsFreq& counts);

// Whether the decisions at a part: the table's against the exact P0's, and against the merged
// classes' test where it is made.
bool TableAndExactDisagree(const CheckDetails& details);
bool TableAndMergedDisagree(const CheckDetails& details);
// The result to report: the enumeration where it runs, else the merged test when some class
// expects fewer than 5 and it is made, else the exact P0.
ReportedTest ReportedTestOf(const CheckDetails& details);

} // namespace orvenna
