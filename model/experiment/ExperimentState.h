#pragma once

#include "model/extended/Extended.h"

#include <array>
#include <cstdint>

namespace orvenna {

inline constexpr int kValueCount = 6;    // y = 0..5
inline constexpr int kIntervalCount = 7; // (-inf,0], (0,1], ..., (4,5], (5,+inf)

// Everything one window knows about its current experiment. Plain data, zero-filled at
// start; the window's creation sets M, N and the flags, each run overwrites the rest.
struct ExperimentState {
    std::int32_t MCount = 0;
    std::int32_t TestCount = 0;
    std::array<double, kValueCount> ProbTheor{};
    std::array<double, kValueCount> ProbExp{};
    std::array<Extended, kIntervalCount> DistrTheor{};
    std::array<Extended, kIntervalCount> DistrExp{};
    Extended MaxFreqDif = 0;
    Extended MaxDistrDif = 0;
    double ChiR0 = 0;
    double ProbP0 = 0;
    double MatWaitTheor = 0;
    double MatWaitExp = 0;
    double DispTheor = 0;
    double DispExp = 0;
    bool ExpDone = false;
    bool ChkDone = false;
    bool HypReceived = false;
};

static_assert(sizeof(bool) == 1, "the flags are one byte each");

} // namespace orvenna
