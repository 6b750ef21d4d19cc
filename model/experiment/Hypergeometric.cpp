/*
 * Computes hypergeometric probabilities as ratios of binomial coefficients, each built from
 * products rounded to double.
 */
#include "model/experiment/Hypergeometric.h"

namespace orvenna {

double RangeProduct(int a, int b) {
    double result = 1.0;
    if (b <= 0 || a <= 0 || b < a) {
        return result;
    }
    for (int j = a; j <= b; ++j) {
        result = ToDouble(static_cast<Extended>(j) * result);
    }
    return result;
}

double Combinations(int n, int k) {
    if (n < 0 || k < 0) {
        return 1.0;
    }
    // C(5, 2) is 4 * 5 over 1 * 2, so 10; k = 0 leaves both ranges empty and gives 1.
    const double numerator = RangeProduct(n - k + 1, n);
    const double denominator = RangeProduct(1, k);
    return ToDouble(static_cast<Extended>(numerator) / denominator);
}

double TheorProb(const ExperimentState& state, int i) {
    if (i < 0 || i >= kValueCount) {
        return -1.0;
    }
    const int m = state.MCount;
    const double losing = Combinations(kTicketCount - m, kBoughtCount - i);
    const double winning = Combinations(m, i);
    // The product stays in extended until the division; rounding it to double first could change
    // the result's last bit.
    const Extended favourable = static_cast<Extended>(losing) * winning;
    return ToDouble(favourable / Combinations(kTicketCount, kBoughtCount));
}

} // namespace orvenna
