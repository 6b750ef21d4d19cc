#pragma once

#include "model/experiment/ExperimentState.h"

namespace orvenna {

inline constexpr int kTicketCount = 100;
inline constexpr int kBoughtCount = 5;

// a * (a+1) * ... * b, rounded to double after every factor; 1 when b <= 0, a <= 0 or b < a.
double RangeProduct(int a, int b);

// C(n, k) as RangeProduct(n-k+1, n) / RangeProduct(1, k). Because of RangeProduct's guards
// C(n, k) for 0 <= n < k is 1/k!, not 0, and negative arguments give 1.
double Combinations(int n, int k);

// P(y = i) for the state's MCount; -1 for i outside 0..5.
double TheorProb(const ExperimentState& state, int i);

} // namespace orvenna
