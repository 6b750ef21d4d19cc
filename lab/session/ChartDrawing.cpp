#include "lab/session/ChartDrawing.h"

#include "lab/texts/LabCaptions.h"
#include "model/text/FixedText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvenna {
namespace {

constexpr int kYTicks = 6;
constexpr int kFewestDecimals = 2;
constexpr int kLabelPrecision = 15;
// A span of y smaller than this has no labels a double can tell apart (the density of a check
// with a huge R0, sampled far right of its peak): it is drawn over a unit range, as all zeros
// are, and never reaches past the powers of ten below.
constexpr double kSmallestYSpan = 1e-15;

// The powers of ten that a double holds exactly: every product and quotient with them below is
// one correctly rounded operation, the same on every platform, where pow and log10 need not be.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExponent = static_cast<int>(kPowersOfTen.size()) - 1;

// A round number: 1, 2 or 5 times a power of ten.
struct RoundNumber {
    int mantissa; // 1, 2 or 5
    int exponent;

    double Times(double whole) const {
        const double digits = whole * mantissa;
        return exponent >= 0 ? digits * kPowersOfTen[static_cast<std::size_t>(exponent)]
                             : digits / kPowersOfTen[static_cast<std::size_t>(-exponent)];
    }
};

// The mantissa of `value` at `exponent`: value / 10^exponent.
double Mantissa(double value, int exponent) {
    return exponent >= 0 ? value / kPowersOfTen[static_cast<std::size_t>(exponent)]
                         : value * kPowersOfTen[static_cast<std::size_t>(-exponent)];
}

// e with value = m * 10^e and 1 <= m < 10, for a positive value within the table's reach.
int DecimalExponent(double value) {
    int exponent = 0;
    while (exponent < kMaxExponent && Mantissa(value, exponent + 1) >= 1) {
        ++exponent;
    }
    while (exponent > -kMaxExponent && Mantissa(value, exponent) < 1) {
        --exponent;
    }
    return exponent;
}

// The round number nearest to a span: its mantissa rounded to 1, 2, 5 or 10.
RoundNumber NearestRound(double span) {
    const int exponent = DecimalExponent(span);
    const double mantissa = Mantissa(span, exponent);
    if (mantissa < 1.5) {
        return {1, exponent};
    }
    if (mantissa < 3) {
        return {2, exponent};
    }
    if (mantissa < 7) {
        return {5, exponent};
    }
    return {1, exponent + 1};
}

// A fifth of a round number, rounded up to the next round number: the steps of six ticks.
RoundNumber StepForSixTicks(RoundNumber span) {
    static_assert(kYTicks - 1 == 5, "the steps below divide the span by five");
    switch (span.mantissa) {
    case 1:
        return {2, span.exponent - 1}; // 0.2
    case 2:
        return {5, span.exponent - 1}; // 0.4 rounds up to 0.5
    default:
        return {1, span.exponent}; // 1
    }
}

std::string Label(double value, int decimals, std::string_view separator) {
    // A tick at zero is labelled as zero, never "-0".
    return FixedText(value == 0 ? 0.0 : value, kLabelPrecision, decimals, separator);
}

ChartAxis WholeNumberAxis(double low, double high) {
    ChartAxis axis{low, high, {}};
    for (long tick = std::lround(low); tick <= std::lround(high); ++tick) {
        axis.labels.push_back(std::to_string(tick));
    }
    return axis;
}

ChartAxis RoundStepAxis(double low, double high, std::string_view separator) {
    const RoundNumber step = StepForSixTicks(NearestRound(high - low));
    // The ends are whole numbers of steps: the first at or below low, the last at or above high.
    const double first = std::floor(low / step.Times(1));
    const double last = std::ceil(high / step.Times(1));
    ChartAxis axis{step.Times(first), step.Times(last), {}};
    // Two decimals, or as many as a finer step needs for its labels to differ.
    const int decimals = std::max(kFewestDecimals, -step.exponent);
    for (double tick = first; tick <= last; ++tick) {
        axis.labels.push_back(Label(step.Times(tick), decimals, separator));
    }
    return axis;
}

} // namespace

ChartAxes AxesFor(const std::vector<ChartPoint>& points, std::string_view separator) {
    if (points.empty()) {
        return {WholeNumberAxis(0, 5), RoundStepAxis(0, 1, separator)};
    }
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](ChartPoint a, ChartPoint b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](ChartPoint a, ChartPoint b) { return a.y < b.y; });
    const double low = std::min(0.0, minY->y);
    const double high = maxY->y - low >= kSmallestYSpan ? maxY->y : low + 1;
    return {WholeNumberAxis(minX->x, maxX->x), RoundStepAxis(low, high, separator)};
}

ChartDrawing DrawingOf(const ExperimentState& state, ChartMode mode, std::string_view separator) {
    ChartDrawing drawing;
    drawing.title = CaptionsOf(mode).title;
    if (state.ExpDone && mode == ChartMode::Polygons) {
        for (int i = 0; i < kValueCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            drawing.theoretical.push_back({double(i), state.ProbTheor[at]});
            drawing.empirical.push_back({double(i), state.ProbExp[at]});
        }
    } else if (state.ExpDone) {
        for (int k = 0; k < kIntervalCount; ++k) {
            const auto at = static_cast<std::size_t>(k);
            const double f = ToDouble(state.DistrTheor[at]);
            const double fExp = ToDouble(state.DistrExp[at]);
            drawing.theoretical.insert(drawing.theoretical.end(),
                                       {{double(k - 1), f}, {double(k), f}});
            drawing.empirical.insert(drawing.empirical.end(),
                                     {{double(k - 1), fExp}, {double(k), fExp}});
        }
    }
    std::vector<ChartPoint> all = drawing.theoretical;
    all.insert(all.end(), drawing.empirical.begin(), drawing.empirical.end());
    ChartAxes axes = AxesFor(all, separator);
    drawing.x = std::move(axes.x);
    drawing.y = std::move(axes.y);
    return drawing;
}

} // namespace orvenna
