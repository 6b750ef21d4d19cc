#include "lab/session/CheckDetails.h"

#include "model/chisquare/ChiSquare.h"
#include "model/chisquare/ChiSquareLaw.h"
#include "model/draws/DrawClassifier.h"

#include <cmath>
#include <utility>

namespace orvenna {
namespace {

// The term of R0 as a double that, added to the running sum as R0 adds its terms, gives the
// same next sum: the term rounded to double nearly always does, and where rounding twice
// (term to double, sum to double) comes out one unit away, a neighbour does. Where both
// roundings meet a tie none can, and the sum stays a unit in the last place away: far below
// the ten digits R0 is shown with.
double ContributionAddingAsR0(double sum, Extended term) {
    const double next = ToDouble(sum + term);
    const double rounded = ToDouble(term);
    for (const double candidate :
         {rounded, std::nextafter(rounded, 0.0), std::nextafter(rounded, HUGE_VAL)}) {
        if (ToDouble(sum + static_cast<Extended>(candidate)) == next) {
            return candidate;
        }
    }
    return rounded;
}

} // namespace

// While the highest class expects fewer than 5 and more than one class is left, it goes into
// the one below; then the same from the lowest class up.
MergePlan MergePlanOf(const ExperimentState& state) {
    MergePlan plan;
    const Extended n = state.TestCount;
    for (int y = 0; y < kValueCount; ++y) {
        plan.classes.push_back({{y}, 0, 0});
        plan.sums.push_back(n * state.ProbTheor[static_cast<std::size_t>(y)]);
    }
    std::vector<MergedClass>& classes = plan.classes;
    std::vector<Extended>& sums = plan.sums;
    const auto mergeInto = [&](std::size_t from, std::size_t into) {
        MergedClass& target = classes[into];
        const MergedClass& source = classes[from];
        target.values.insert(from < into ? target.values.begin() : target.values.end(),
                             source.values.begin(), source.values.end());
        sums[into] = sums[into] + sums[from];
        classes.erase(classes.begin() + static_cast<std::ptrdiff_t>(from));
        sums.erase(sums.begin() + static_cast<std::ptrdiff_t>(from));
    };
    while (classes.size() > 1 && sums.back() < kSmallExpectedCount) {
        mergeInto(classes.size() - 1, classes.size() - 2);
    }
    while (classes.size() > 1 && sums.front() < kSmallExpectedCount) {
        mergeInto(0, 1);
    }
    for (std::size_t i = 0; i < classes.size(); ++i) {
        classes[i].expected = ToDouble(sums[i]);
    }
    return plan;
}

std::optional<MergedTest> MergedTestOf(const MergePlan& plan, const AbsFreq& counts, double a) {
    if (plan.classes.size() < 2) {
        return std::nullopt;
    }
    MergedTest test;
    test.classes = plan.classes;
    Extended r0 = 0;
    for (std::size_t i = 0; i < test.classes.size(); ++i) {
        MergedClass& merged = test.classes[i];
        for (const int y : merged.values) {
            merged.observed += counts[static_cast<std::size_t>(y)];
        }
        const Extended deviation = static_cast<Extended>(merged.observed) - plan.sums[i];
        r0 = r0 + deviation * deviation / plan.sums[i];
    }
    test.r0 = ToDouble(r0);
    test.r = static_cast<int>(test.classes.size()) - 1;
    test.p0 = ChiSquareSurvival(test.r, test.r0);
    // As the window's check: the hypothesis needs a probability strictly above a.
    test.accepted = test.p0 > a;
    return test;
}

CheckDetails DetailsOf(const ExperimentState& state, const AbsFreq& counts,
                       const CheckOutcome& check) {
    CheckDetails details;
    const Extended n = state.TestCount;
    const std::array<Extended, kValueCount> terms = ChiSquareTerms(state);
    const DrawClassifier classifier(state.DistrTheor);
    std::array<Extended, kValueCount> expected{};
    Extended expectedTotal = 0;
    double runningSum = 0;
    for (std::size_t i = 0; i < details.classes.size(); ++i) {
        ClassDetail& detail = details.classes[i];
        expected[i] = n * state.ProbTheor[i];
        expectedTotal = expectedTotal + expected[i];
        detail.y = static_cast<int>(i);
        detail.observed = counts[i];
        detail.expected = ToDouble(expected[i]);
        detail.deviation = ToDouble(static_cast<Extended>(counts[i]) - expected[i]);
        detail.contribution = ContributionAddingAsR0(runningSum, terms[i]);
        runningSum = ToDouble(runningSum + terms[i]);
        detail.sparse = detail.expected < kSmallExpectedCount;
        if (detail.sparse) {
            details.sparse.push_back(detail.y);
        }
        detail.probability = state.ProbTheor[i];
        // y = i is bin i + 1; the counts are whole numbers below 2^31, so the share is exact
        // as a double.
        const std::int64_t draws = classifier.GridDraws(static_cast<int>(i) + 1);
        detail.gridProbability = static_cast<double>(draws) / static_cast<double>(kDrawValues);
    }
    details.expectedTotal = ToDouble(expectedTotal);
    details.r0 = state.ChiR0;
    details.p0Table = state.ProbP0;
    details.p0Exact = ChiSquareSurvival(details.r, details.r0);
    details.a = check.a;
    details.aRefused = !check.message.empty();
    details.accepted = check.accepted;
    for (std::size_t level = 0; level < kCriticalLevels.size(); ++level) {
        details.critical[level] = ChiSquareCritical(details.r, kCriticalLevels[level]);
    }
    details.criticalAtA = ChiSquareCritical(details.r, check.a);

    details.merged = MergedTestOf(MergePlanOf(state), counts, check.a);

    details.m = state.MCount;
    details.n = state.TestCount;
    Extended probabilitySum = 0;
    Extended beyondExpected = 0;
    double beyondContribution = 0;
    for (std::size_t i = 0; i < details.classes.size(); ++i) {
        probabilitySum = probabilitySum + state.ProbTheor[i];
        if (static_cast<std::int32_t>(i) > state.MCount) {
            details.beyondM.push_back(static_cast<int>(i));
            beyondExpected = beyondExpected + expected[i];
            beyondContribution = ToDouble(beyondContribution + terms[i]);
        }
    }
    details.probabilitySum = ToDouble(probabilitySum);
    details.beyondMExpected = ToDouble(beyondExpected);
    details.beyondMContribution = beyondContribution;
    return details;
}

CheckDetails WithOtherTests(CheckDetails details, const ExperimentState& state,
                            const AbsFreq& counts) {
    OtherTests others;
    const std::int32_t n = state.TestCount;
    others.g = GTestOf(state.ProbTheor, counts, n);
    others.residuals = StandardizedResiduals(state.ProbTheor, counts, n);
    others.effectSize = EffectSize(details.r0, n);
    others.outcomes = OutcomeCount(n);
    others.exactP = ExactPValue(state.ProbTheor, counts, n);
    if (!others.exactP) {
        others.monteCarlo = MonteCarloPValue(state.ProbTheor, counts, n, MonteCarloRunsFor(n));
    }
    details.others = others;
    return details;
}

bool TableAndExactDisagree(const CheckDetails& details) {
    return details.accepted != (details.p0Exact > details.a);
}

bool TableAndMergedDisagree(const CheckDetails& details) {
    return details.merged && details.accepted != details.merged->accepted;
}

ReportedTest ReportedTestOf(const CheckDetails& details) {
    if (details.others && details.others->exactP) {
        return ReportedTest::Enumerated;
    }
    if (!details.sparse.empty() && details.merged) {
        return ReportedTest::Merged;
    }
    return ReportedTest::ExactP0;
}

} // namespace orvenna
