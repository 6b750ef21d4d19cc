#pragma once

#include <cstdint>

namespace orvenna {

// The ranges the lab accepts, stated once: the window sets its controls' ranges from these, the
// page takes them through the core's interface, and the report reader and the command line
// check against them.
inline constexpr std::int32_t kMinMCount = 1;
inline constexpr std::int32_t kMaxMCount = 95;
inline constexpr std::int32_t kMinTestCount = 0;
inline constexpr std::int32_t kMaxTestCount = 100000;
inline constexpr std::uint32_t kMaxSeed = 4294967295u;

// What the window holds when it opens.
inline constexpr std::int32_t kStartMCount = 7;
inline constexpr std::int32_t kStartTestCount = 100;

} // namespace orvenna
