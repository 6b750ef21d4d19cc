#pragma once

#include "model/experiment/ExperimentState.h"

#include <array>

namespace orvenna {

// One row of the table of P(X > x) for the chi-square criterion with five degrees of freedom.
// Both values are kept as the floats nearest the printed decimals and widened exactly to double
// where they are used, so their float rounding shows in P0 (0.9477 enters as 0.947700023651...).
struct ChiSqRow {
    float x;
    float p;
};

inline constexpr int kChiSqRowCount = 17;

// x rises and P falls; the steps of x are 1 up to 10, then 2 up to 20, then 5.
inline constexpr std::array<ChiSqRow, kChiSqRowCount> ChiSqTable{{
    {1.0f, 0.9477f},
    {2.0f, 0.8277f},
    {3.0f, 0.6833f},
    {4.0f, 0.5413f},
    {5.0f, 0.4155f},
    {6.0f, 0.3112f},
    {7.0f, 0.2283f},
    {8.0f, 0.1648f},
    {9.0f, 0.1173f},
    {10.0f, 0.0825f},
    {12.0f, 0.0397f},
    {14.0f, 0.0184f},
    {16.0f, 0.0084f},
    {18.0f, 0.0037f},
    {20.0f, 0.0016f},
    {25.0f, 0.0002f},
    {30.0f, 0.0f},
}};

// The terms of R0, N (P*(i) - P(i))^2 / P(i) for i = 0..5, from the last run's P(i), P*(i) and
// N: the difference rounded to double and squared in double, the rest in extended.
std::array<Extended, kValueCount> ChiSquareTerms(const ExperimentState& state);

// The sum of terms as R0 is added: in order, the running sum stored as double after each.
template <typename Terms> double SumAsR0(const Terms& terms) {
    double sum = 0;
    for (const auto& term : terms) {
        sum = ToDouble(sum + static_cast<Extended>(term));
    }
    return sum;
}

// R0 = the sum of its terms as above. The result is also stored in ChiR0.
double CalcChiR0(ExperimentState& state);

// P0, the probability of accepting the hypothesis at R0, by linear interpolation in ChiSqTable:
// 1 at R0 = 0, each row's own P at its x, 0 from the last row on.
double LookupProbP0(double r0);

// The gauge's position for P0: P0 in percent, rounded down, within 0..100.
int GaugeProgress(double p0);

} // namespace orvenna
