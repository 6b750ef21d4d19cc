#pragma once

#include "model/experiment/ExperimentState.h"

#include <array>
#include <cstdint>
#include <optional>

namespace orvenna {

// Tests of the same fit beside Pearson's, on the counts of the six classes and their expected
// counts E(i) = N P(i) with the lab's P(i). Every number is made from + - * / on the extended
// type and ExtendedMath's ln and square root, so it is the same bits on every processor.

using ClassCounts = std::array<std::int32_t, kValueCount>;
using ClassProbabilities = std::array<double, kValueCount>;

// G = 2 sum n(i) ln(n(i)/E(i)), a class with n(i) = 0 adding nothing; its P-value from
// chi^2(5). The likelihood-ratio test of the same hypothesis.
struct GTest {
    double g = 0;
    double p = 0;
};
GTest GTestOf(const ClassProbabilities& p, const ClassCounts& counts, std::int32_t n);

// (n(i) - E(i)) / sqrt(E(i)): each class's deviation in units of its own spread; their squares
// add up to Pearson's statistic.
std::array<double, kValueCount> StandardizedResiduals(const ClassProbabilities& p,
                                                      const ClassCounts& counts, std::int32_t n);

// w = sqrt(R0 / N), the size of the departure whatever N: 0 for N = 0.
double EffectSize(double r0, std::int32_t n);

// The exact and Monte-Carlo P-values test with the same statistic, Pearson's
// T = sum (n(i) - E(i))^2 / E(i), made alike for the observed counts and every outcome, under
// the multinomial law of N draws with the lab's P(i) divided by their sum (for M < 5 the lab's
// P(i) add up to a little more than 1). An outcome counts when its T is at least the observed
// one, less a relative 1e-12 so that outcomes whose T is the same number in exact arithmetic
// count alike whatever the rounding.
inline constexpr double kTieTolerance = 1e-12;

// How many outcomes the multinomial law of N draws into six classes has: C(N + 5, 5), exact up
// to 2^53 and beyond it rounded (about 8.3e22 at N = 100000).
double OutcomeCount(std::int32_t n);
// The enumeration runs up to this many outcomes (N <= 38).
inline constexpr double kMaxEnumeratedOutcomes = 1000000;

// The probability of every outcome of N draws whose T is at least the observed counts' T;
// nothing when there are more than kMaxEnumeratedOutcomes of them.
std::optional<double> ExactPValue(const ClassProbabilities& p, const ClassCounts& counts,
                                  std::int32_t n);

// A share of B Bernoulli trials and its 95 % Wilson score interval.
struct Proportion {
    std::int32_t count = 0;
    std::int32_t trials = 0;
    double share = 0;
    double low = 0;
    double high = 0;
};
Proportion WilsonInterval(std::int32_t count, std::int32_t trials);

// The Monte-Carlo P-value: the share of B simulated outcomes of N draws whose T is at least the
// observed T. Each simulated draw is a 32-bit word of std::mt19937 seeded with
// kMonteCarloSeed, in class i when it lies between 2^32 times the normalized F(i) and F(i + 1)
// rounded down: the lab's P(i) to within 2^-32, with no grid of 10^-5.
inline constexpr std::uint32_t kMonteCarloSeed = 20251218;
inline constexpr std::int32_t kMonteCarloRuns = 10000;
// B stays at 10^4 while B N is at most this many draws, and is cut to fit beyond (N > 10^4),
// down to kMinMonteCarloRuns, so that the check in detail comes at once at any N.
inline constexpr std::int64_t kMonteCarloDraws = 100000000;
inline constexpr std::int32_t kMinMonteCarloRuns = 1000;
std::int32_t MonteCarloRunsFor(std::int32_t n);
Proportion MonteCarloPValue(const ClassProbabilities& p, const ClassCounts& counts, std::int32_t n,
                            std::int32_t runs);

} // namespace orvenna
