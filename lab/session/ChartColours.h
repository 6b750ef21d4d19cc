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
