#pragma once

#include <array>
#include <cstdint>

namespace orvenna {

// The colours of the lab's charts, the window's own named colours, so that the window and the
// page draw each line alike: the theoretical in red, the empirical in blue, titles in navy.
struct ChartColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr ChartColour kTheoreticalColour{0xFF, 0, 0};
inline constexpr ChartColour kEmpiricalColour{0, 0, 0xFF};
inline constexpr ChartColour kTitleColour{0, 0, 0x80};

// The decision and the gauge of P0 beside the chart, in the same named colours: an accepted
// hypothesis in green over a blue bar, a rejected one in red over a red bar.
inline constexpr ChartColour kAcceptedColour{0, 0x80, 0};
inline constexpr ChartColour kRejectedColour{0xFF, 0, 0};
inline constexpr ChartColour kGaugeColour{0, 0, 0xFF};

// One colour for each value y = 0..5, where a chart draws a line for each.
inline constexpr std::array<ChartColour, 6> kValueColours = {{
    {0, 0, 0xFF},    // blue
    {0xFF, 0, 0},    // red
    {0, 0x80, 0},    // green
    {0xFF, 0, 0xFF}, // fuchsia
    {0, 0x80, 0x80}, // teal
    {0x80, 0x80, 0}, // olive
}};

} // namespace orvenna
