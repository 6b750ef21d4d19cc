#include "model/experiment/ExperimentRun.h"

#include "model/experiment/Hypergeometric.h"
#include "model/experiment/Square.h"
#include "model/text/FixedText.h"

#include <cmath>

namespace orvenna {
namespace {

// Which number texts the window uses for each kind of value: (precision, digits).
constexpr int kProbPrecision = 7, kProbDigits = 6;
constexpr int kDistrPrecision = 5, kDistrDigits = 4;
constexpr int kDevPrecision = 14, kDevDigits = 13;
constexpr int kMomentPrecision = 8, kMomentDigits = 7;

// |a - b| with the difference formed in extended and rounded to double before the sign goes.
double AbsDifference(Extended a, Extended b) {
    return std::fabs(ToDouble(a - b));
}

// A larger value replaces, an equal one does not.
void KeepLarger(Extended& maximum, double candidate) {
    if (!(maximum >= candidate)) {
        maximum = candidate;
    }
}

// k = 1..5 of sum k * p[k]; the running sum is stored as double after every term.
double Mean(const std::array<double, kValueCount>& p) {
    double mean = 0;
    for (int k = 1; k < kValueCount; ++k) {
        mean = ToDouble(static_cast<Extended>(k) * p[static_cast<std::size_t>(k)] + mean);
    }
    return mean;
}

// sum (k - mean)^2 * p[k] with k - mean rounded to double and squared in double.
double Variance(const std::array<double, kValueCount>& p, double mean) {
    double variance = 0;
    for (int k = 0; k < kValueCount; ++k) {
        const double deviation = ToDouble(static_cast<Extended>(k) - mean);
        const double square = Square(deviation);
        variance =
            ToDouble(static_cast<Extended>(square) * p[static_cast<std::size_t>(k)] + variance);
    }
    return variance;
}

// F[0] = 0, F[k] = F[k-1] + p[k-1] summed in extended.
std::array<Extended, kIntervalCount> Cumulative(const std::array<double, kValueCount>& p) {
    std::array<Extended, kIntervalCount> distr{};
    for (std::size_t k = 1; k < distr.size(); ++k) {
        distr[k] = distr[k - 1] + p[k - 1];
    }
    return distr;
}

} // namespace

void StartRun(ExperimentState& state, std::int32_t m, std::int32_t n) {
    state.MCount = m;
    state.TestCount = n;
    state.MaxFreqDif = 0;
    state.MaxDistrDif = 0;
    state.ExpDone = true;
    state.ChkDone = false;
    for (int i = 0; i < kValueCount; ++i) {
        state.ProbTheor[static_cast<std::size_t>(i)] = TheorProb(state, i);
    }
    state.DistrTheor = Cumulative(state.ProbTheor);
}

RunTexts TabulateRun(ExperimentState& state, const AbsFreq& counts, std::string_view separator) {
    RunTexts texts;
    const auto fixed = [separator](Extended value, int precision, int digits) {
        return FixedText(value, precision, digits, separator);
    };

    for (std::size_t i = 0; i < counts.size(); ++i) {
        // With N = 0 nothing was drawn: every frequency is 0 rather than 0/0.
        state.ProbExp[i] = EmpiricalProbability(counts[i], state.TestCount);
        const double deviation = AbsDifference(state.ProbTheor[i], state.ProbExp[i]);
        KeepLarger(state.MaxFreqDif, deviation);
        texts.expRes[0][i] = std::to_string(counts[i]);
        texts.expRes[1][i] = fixed(state.ProbExp[i], kProbPrecision, kProbDigits);
        texts.expRes[2][i] = fixed(state.ProbTheor[i], kProbPrecision, kProbDigits);
        texts.expRes[3][i] = fixed(deviation, kProbPrecision, kProbDigits);
    }

    state.DistrExp = Cumulative(state.ProbExp);
    for (std::size_t k = 0; k < state.DistrExp.size(); ++k) {
        const double deviation = AbsDifference(state.DistrTheor[k], state.DistrExp[k]);
        KeepLarger(state.MaxDistrDif, deviation);
        texts.distrRes[0][k] = fixed(state.DistrTheor[k], kDistrPrecision, kDistrDigits);
        texts.distrRes[1][k] = fixed(state.DistrExp[k], kDistrPrecision, kDistrDigits);
        texts.distrRes[2][k] = fixed(deviation, kDistrPrecision, kDistrDigits);
    }
    texts.maxFreqDif = fixed(state.MaxFreqDif, kDevPrecision, kDevDigits);
    texts.maxDistrDif = fixed(state.MaxDistrDif, kDevPrecision, kDevDigits);

    state.MatWaitTheor = Mean(state.ProbTheor);
    state.MatWaitExp = Mean(state.ProbExp);
    state.DispTheor = Variance(state.ProbTheor, state.MatWaitTheor);
    state.DispExp = Variance(state.ProbExp, state.MatWaitExp);
    const double moments[] = {
        state.MatWaitTheor, state.MatWaitExp, AbsDifference(state.MatWaitTheor, state.MatWaitExp),
        state.DispTheor,    state.DispExp,    AbsDifference(state.DispTheor, state.DispExp),
    };
    for (std::size_t column = 0; column < texts.statVals.size(); ++column) {
        texts.statVals[column] = fixed(moments[column], kMomentPrecision, kMomentDigits);
    }
    return texts;
}

} // namespace orvenna
