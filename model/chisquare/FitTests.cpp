#include "model/chisquare/FitTests.h"

#include "model/chisquare/ChiSquareLaw.h"
#include "model/draws/BulkMt19937.h"
#include "model/extended/ExtendedMath.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace orvenna {
namespace {

using Math = ExtendedMath<Extended>;

constexpr int kDegrees = kValueCount - 1;
// The normal quantile at 0.975, for a two-sided 95 % interval.
constexpr double kZ95 = 1.959963984540054;
constexpr std::size_t kWordBlock = 4096;

Extended ExpectedOf(const ClassProbabilities& p, std::size_t i, std::int32_t n) {
    return static_cast<Extended>(n) * p[i];
}

// Pearson's term of class i for a count k, the one function every outcome's T is made with.
// With N = 0 nothing is expected nor drawn, and the term is 0 rather than 0/0.
Extended TermOf(Extended expected, std::int32_t k) {
    if (expected == 0) {
        return 0;
    }
    const Extended deviation = static_cast<Extended>(k) - expected;
    return deviation * deviation / expected;
}

// T of some counts: the terms added in the order of the classes, as the enumeration adds them.
Extended StatisticOf(const std::array<Extended, kValueCount>& expected, const ClassCounts& counts) {
    Extended t = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        t = t + TermOf(expected[i], counts[i]);
    }
    return t;
}

std::array<Extended, kValueCount> ExpectedCounts(const ClassProbabilities& p, std::int32_t n) {
    std::array<Extended, kValueCount> expected{};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = ExpectedOf(p, i, n);
    }
    return expected;
}

// The smallest T that counts as at least the observed one.
Extended AtLeast(Extended observed) {
    return observed - observed * static_cast<Extended>(kTieTolerance);
}

std::array<Extended, kValueCount> Normalized(const ClassProbabilities& p) {
    Extended sum = 0;
    for (const double value : p) {
        sum = sum + value;
    }
    std::array<Extended, kValueCount> normalized{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        normalized[i] = static_cast<Extended>(p[i]) / sum;
    }
    return normalized;
}

} // namespace

GTest GTestOf(const ClassProbabilities& p, const ClassCounts& counts, std::int32_t n) {
    Extended sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (counts[i] > 0) {
            const Extended observed = counts[i];
            sum = sum + observed * Math::Log(observed / ExpectedOf(p, i, n));
        }
    }
    GTest test;
    test.g = ToDouble(sum + sum);
    test.p = ChiSquareSurvival(kDegrees, test.g);
    return test;
}

std::array<double, kValueCount> StandardizedResiduals(const ClassProbabilities& p,
                                                      const ClassCounts& counts, std::int32_t n) {
    std::array<double, kValueCount> residuals{};
    if (n <= 0) {
        return residuals;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Extended expected = ExpectedOf(p, i, n);
        residuals[i] =
            ToDouble((static_cast<Extended>(counts[i]) - expected) / Math::Sqrt(expected));
    }
    return residuals;
}

double EffectSize(double r0, std::int32_t n) {
    if (n <= 0 || !(r0 > 0)) {
        return 0;
    }
    return ToDouble(Math::Sqrt(static_cast<Extended>(r0) / n));
}

double OutcomeCount(std::int32_t n) {
    // C(n + 5, 5) built up as C(n + k, k) for k = 1..5: each step is a whole number, exact in
    // extended while below 2^64.
    Extended count = 1;
    for (int k = 1; k < kValueCount; ++k) {
        count = count * static_cast<Extended>(n + k) / static_cast<Extended>(k);
    }
    return ToDouble(count);
}

std::optional<double> ExactPValue(const ClassProbabilities& p, const ClassCounts& counts,
                                  std::int32_t n) {
    if (n < 0 || OutcomeCount(n) > kMaxEnumeratedOutcomes) {
        return std::nullopt;
    }
    const std::array<Extended, kValueCount> expected = ExpectedCounts(p, n);
    const std::array<Extended, kValueCount> q = Normalized(p);
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    // term[i][k]: class i's term at count k; weight[i][k] = q(i)^k / k!, so that an outcome's
    // probability is N! times the product of its classes' weights.
    std::array<std::vector<Extended>, kValueCount> term;
    std::array<std::vector<Extended>, kValueCount> weight;
    for (std::size_t i = 0; i < term.size(); ++i) {
        term[i].resize(size);
        weight[i].resize(size);
        Extended w = 1;
        for (std::size_t k = 0; k < size; ++k) {
            if (k > 0) {
                w = w * q[i] / static_cast<Extended>(k);
            }
            term[i][k] = TermOf(expected[i], static_cast<std::int32_t>(k));
            weight[i][k] = w;
        }
    }
    const Extended threshold = AtLeast(StatisticOf(expected, counts));
    Extended total = 0;
    const int last = n;
    // Five nested loops over n(0)..n(4), n(5) the rest; T is added in the classes' order.
    for (int a = 0; a <= last; ++a) {
        const Extended ta = term[0][a];
        const Extended wa = weight[0][a];
        for (int b = 0; b <= last - a; ++b) {
            const Extended tb = ta + term[1][b];
            const Extended wb = wa * weight[1][b];
            for (int c = 0; c <= last - a - b; ++c) {
                const Extended tc = tb + term[2][c];
                const Extended wc = wb * weight[2][c];
                for (int d = 0; d <= last - a - b - c; ++d) {
                    const Extended td = tc + term[3][d];
                    const Extended wd = wc * weight[3][d];
                    const int rest = last - a - b - c - d;
                    for (int e = 0; e <= rest; ++e) {
                        const Extended t = (td + term[4][e]) + term[5][rest - e];
                        if (t >= threshold) {
                            total = total + wd * weight[4][e] * weight[5][rest - e];
                        }
                    }
                }
            }
        }
    }
    Extended factorial = 1;
    for (int k = 2; k <= n; ++k) {
        factorial = factorial * k;
    }
    return std::min(ToDouble(total * factorial), 1.0);
}

Proportion WilsonInterval(std::int32_t count, std::int32_t trials) {
    Proportion proportion;
    proportion.count = count;
    proportion.trials = trials;
    if (trials <= 0) {
        proportion.high = 1;
        return proportion;
    }
    const double k = count;
    const double b = trials;
    const double z2 = kZ95 * kZ95;
    const double denominator = b + z2;
    const double centre = (k + z2 / 2) / denominator;
    const double half = kZ95 * std::sqrt(k * (b - k) / b + z2 / 4) / denominator;
    proportion.share = k / b;
    // At no successes or all of them the bound is 0 or 1 exactly; rounding would otherwise put
    // it a hair inside, leaving the share itself outside its interval.
    proportion.low = count == 0 ? 0.0 : std::max(0.0, centre - half);
    proportion.high = count == trials ? 1.0 : std::min(1.0, centre + half);
    return proportion;
}

std::int32_t MonteCarloRunsFor(std::int32_t n) {
    if (n <= 0 || static_cast<std::int64_t>(n) * kMonteCarloRuns <= kMonteCarloDraws) {
        return kMonteCarloRuns;
    }
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(kMinMonteCarloRuns, kMonteCarloDraws / n));
}

Proportion MonteCarloPValue(const ClassProbabilities& p, const ClassCounts& counts, std::int32_t n,
                            std::int32_t runs) {
    const std::array<Extended, kValueCount> expected = ExpectedCounts(p, n);
    const std::array<Extended, kValueCount> q = Normalized(p);
    // thresholds[k - 1]: the first word of class k and above, 2^32 times F(k) rounded down.
    // The lab's P(i) are all above 2^-32 (the least, P(5) at M = 1, is about 1e-10), so no
    // threshold reaches 2^32 and each fits a word.
    std::array<std::uint32_t, kValueCount - 1> thresholds{};
    Extended cumulative = 0;
    const Extended scale = 4294967296.0;
    for (std::size_t k = 1; k < kValueCount; ++k) {
        cumulative = cumulative + q[k - 1];
        const double word = ToDouble(Floor(cumulative * scale));
        thresholds[k - 1] = static_cast<std::uint32_t>(std::clamp(word, 0.0, 4294967295.0));
    }
    const Extended threshold = AtLeast(StatisticOf(expected, counts));
    BulkMt19937 engine(kMonteCarloSeed);
    std::vector<std::uint32_t> block(kWordBlock);
    std::int32_t atLeast = 0;
    for (std::int32_t run = 0; run < runs; ++run) {
        std::array<std::int64_t, kValueCount - 1> above{};
        for (std::int32_t done = 0; done < n;) {
            const auto size = std::min<std::size_t>(static_cast<std::size_t>(n - done), kWordBlock);
            const std::span<std::uint32_t> words(block.data(), size);
            engine.Fill(words);
            for (std::size_t k = 0; k < thresholds.size(); ++k) {
                std::int64_t count = 0;
                for (const std::uint32_t word : words) {
                    count += word >= thresholds[k] ? 1 : 0;
                }
                above[k] += count;
            }
            done += static_cast<std::int32_t>(size);
        }
        ClassCounts simulated{};
        std::int64_t before = n;
        for (std::size_t k = 0; k < above.size(); ++k) {
            simulated[k] = static_cast<std::int32_t>(before - above[k]);
            before = above[k];
        }
        simulated[kValueCount - 1] = static_cast<std::int32_t>(before);
        atLeast += StatisticOf(expected, simulated) >= threshold ? 1 : 0;
    }
    return WilsonInterval(atLeast, runs);
}

} // namespace orvenna
