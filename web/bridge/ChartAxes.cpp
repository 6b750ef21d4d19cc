#include "ChartAxes.h"

#include "FixedText.h"

#include <algorithm>
#include <cmath>

namespace orvenna {
namespace {

constexpr int kYTicks = 6;
constexpr int kFewestDecimals = 2;
constexpr int kLabelPrecision = 15;

// A round number near `span`: 1, 2 or 5 times a power of ten. Ticks round up so that the
// steps cover the range; the range itself rounds to the nearest.
double RoundNumber(double span, bool roundUp) {
    const double power = std::pow(10.0, std::floor(std::log10(span)));
    const double mantissa = span / power;
    double round = 10;
    if (roundUp) {
        round = mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10;
    } else {
        round = mantissa < 1.5 ? 1 : mantissa < 3 ? 2 : mantissa < 7 ? 5 : 10;
    }
    return round * power;
}

std::string Label(double value, int decimals, std::string_view separator) {
    // A tick that is zero up to rounding is labelled as zero, never "-0".
    const double shown = std::fabs(value) < 1e-12 ? 0.0 : value;
    return FixedText(shown, kLabelPrecision, decimals, separator);
}

ChartAxis WholeNumberAxis(double low, double high) {
    ChartAxis axis{low, high, {}};
    for (long tick = std::lround(low); tick <= std::lround(high); ++tick) {
        axis.labels.push_back(std::to_string(tick));
    }
    return axis;
}

ChartAxis RoundStepAxis(double low, double high, std::string_view separator) {
    const double step = RoundNumber(RoundNumber(high - low, false) / (kYTicks - 1), true);
    ChartAxis axis{std::floor(low / step) * step, std::ceil(high / step) * step, {}};
    const long ticks = std::lround((axis.high - axis.low) / step) + 1;
    // Two decimals, or as many as a finer step needs for its labels to differ.
    const int decimals =
        std::max(kFewestDecimals, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    for (long tick = 0; tick < ticks; ++tick) {
        axis.labels.push_back(
            Label(axis.low + static_cast<double>(tick) * step, decimals, separator));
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
    const double high = maxY->y > low ? maxY->y : low + 1;
    return {WholeNumberAxis(minX->x, maxX->x), RoundStepAxis(low, high, separator)};
}

} // namespace orvenna
