#include "model/chisquare/ChiSquare.h"

#include "model/experiment/Square.h"

#include <algorithm>
#include <cstddef>

namespace orvenna {

std::array<Extended, kValueCount> ChiSquareTerms(const ExperimentState& state) {
    const Extended n = state.TestCount;
    std::array<Extended, kValueCount> terms{};
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const double p = state.ProbTheor[i];
        const double difference = ToDouble(static_cast<Extended>(state.ProbExp[i]) - p);
        terms[i] = static_cast<Extended>(Square(difference)) * n / p;
    }
    return terms;
}

double CalcChiR0(ExperimentState& state) {
    state.ChiR0 = SumAsR0(ChiSquareTerms(state));
    return state.ChiR0;
}

double LookupProbP0(double r0) {
    const auto x = [](std::size_t k) { return static_cast<Extended>(ChiSqTable[k].x); };
    const auto p = [](std::size_t k) { return static_cast<Extended>(ChiSqTable[k].p); };
    const Extended r = r0;
    constexpr std::size_t last = ChiSqTable.size() - 1;

    // Below the first row the line runs from (0, 1) to (x_0, P_0), so R0 = 0 gives exactly 1.
    if (r < x(0)) {
        return ToDouble(((1 - p(0)) * (x(0) - r)) / x(0) + p(0));
    }
    if (r > x(last)) {
        return 0.0;
    }
    std::size_t k = 1;
    while (r > x(k)) {
        ++k;
    }
    // At R0 = x_k the first product is 0, so the row's own P comes out unchanged.
    return ToDouble(((x(k) - r) * (p(k - 1) - p(k))) / (x(k) - x(k - 1)) + p(k));
}

int GaugeProgress(double p0) {
    const Extended percent = Floor(static_cast<Extended>(p0) * 100);
    // A whole number of percent in 0..100 is exact as a double.
    return static_cast<int>(ToDouble(std::clamp<Extended>(percent, 0, 100)));
}

} // namespace orvenna
