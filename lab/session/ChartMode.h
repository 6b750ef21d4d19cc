#pragma once

#include <cstdint>
#include <optional>

namespace orvenna {

// What the chart shows: the polygons of P(i) and P*(i), or the staircases of F and F*. The
// numbers are the ones the window's radio buttons stand for.
enum class ChartMode : std::uint8_t { Polygons = 0, DistributionFunctions = 1 };

// The mode a number names; nothing for any other number.
constexpr std::optional<ChartMode> ChartModeOf(int number) {
    switch (number) {
    case 0:
        return ChartMode::Polygons;
    case 1:
        return ChartMode::DistributionFunctions;
    default:
        return std::nullopt;
    }
}

} // namespace orvenna
