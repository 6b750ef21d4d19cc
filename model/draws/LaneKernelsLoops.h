#pragma once

// The loops behind LaneKernels, each written once over a set of lanes (SimdLanes.h): as many
// words as the lanes hold at a time, then the rest one by one. Internal to each including
// file, as the lanes are.

#include "model/draws/LaneKernels.h"
#include "model/draws/Mt19937Words.h"
#include "model/draws/SimdLanes.h"

#include <cstddef>
#include <cstdint>

namespace orvenna {
namespace {

// The new value of words whose old values are `current`, whose successors are `next` and whose
// partners kShiftSize places on are `far`.
template <class Lanes>
typename Lanes::Vec TwistedWords(typename Lanes::Vec current, typename Lanes::Vec next,
                                 typename Lanes::Vec far) {
    using L = Lanes;
    const auto joined = L::Or(L::And(current, L::Splat(mt19937::kUpperMask)),
                              L::And(next, L::Splat(mt19937::kLowerMask)));
    // All ones where the joined word is odd: only then is the matrix added.
    const auto odd = L::Sub(L::Splat(0), L::And(next, L::Splat(1)));
    return L::Xor(L::Xor(far, L::template ShiftRight<1>(joined)),
                  L::And(odd, L::Splat(mt19937::kMatrixA)));
}

// Regenerates state[begin, end) as far as whole lanes go; returns where it stopped. The lanes
// read their successors before any is written, and their partners `farOffset` places away are
// either still old (ahead) or already new (227 behind), as the one-word loop would find them.
template <class Lanes>
std::size_t TwistLanes(std::uint32_t* state, std::size_t begin, std::size_t end,
                       std::ptrdiff_t farOffset) {
    const std::size_t stop = end - (end - begin) % Lanes::kWidth;
    for (std::size_t i = begin; i < stop; i += Lanes::kWidth) {
        Lanes::Store(state + i,
                     TwistedWords<Lanes>(Lanes::Load(state + i), Lanes::Load(state + i + 1),
                                         Lanes::Load(state + i + farOffset)));
    }
    return stop;
}

template <class Lanes>
void TwistRange(std::uint32_t* state, std::size_t begin, std::size_t end,
                std::ptrdiff_t farOffset) {
    const std::size_t done = TwistLanes<Lanes>(state, begin, end, farOffset);
    TwistLanes<ScalarLanes>(state, done, end, farOffset);
}

template <class Lanes> void Twist(std::uint32_t* state) {
    using namespace mt19937;
    constexpr auto kBack = static_cast<std::ptrdiff_t>(kNearestNewWord);
    TwistRange<Lanes>(state, 0, kNearestNewWord, static_cast<std::ptrdiff_t>(kShiftSize));
    TwistRange<Lanes>(state, kNearestNewWord, kStateSize - 1, -kBack);
    // The last word's successor is the first one, already new.
    state[kStateSize - 1] =
        TwistedWords<ScalarLanes>(state[kStateSize - 1], state[0], state[kShiftSize - 1]);
}

template <class Lanes> typename Lanes::Vec Tempered(typename Lanes::Vec y) {
    using L = Lanes;
    using namespace mt19937;
    y = L::Xor(y, L::template ShiftRight<kTemperU>(y));
    y = L::Xor(y, L::And(L::template ShiftLeft<kTemperS>(y), L::Splat(kTemperB)));
    y = L::Xor(y, L::And(L::template ShiftLeft<kTemperT>(y), L::Splat(kTemperC)));
    return L::Xor(y, L::template ShiftRight<kTemperL>(y));
}

template <class Lanes>
std::size_t TemperLanes(const std::uint32_t* state, std::uint32_t* out, std::size_t count) {
    const std::size_t stop = count - count % Lanes::kWidth;
    for (std::size_t i = 0; i < stop; i += Lanes::kWidth) {
        Lanes::Store(out + i, Tempered<Lanes>(Lanes::Load(state + i)));
    }
    return stop;
}

template <class Lanes>
void Temper(const std::uint32_t* state, std::uint32_t* out, std::size_t count) {
    const std::size_t done = TemperLanes<Lanes>(state, out, count);
    TemperLanes<ScalarLanes>(state + done, out + done, count - done);
}

template <class Lanes> std::size_t ReduceLanes(std::uint32_t* draws, std::size_t count) {
    const std::size_t stop = count - count % Lanes::kWidth;
    for (std::size_t i = 0; i < stop; i += Lanes::kWidth) {
        Lanes::Store(draws + i, Lanes::GridRemainder(Lanes::Load(draws + i)));
    }
    return stop;
}

template <class Lanes> void ReduceToGrid(std::uint32_t* draws, std::size_t count) {
    const std::size_t done = ReduceLanes<Lanes>(draws, count);
    ReduceLanes<ScalarLanes>(draws + done, count - done);
}

// Each lane keeps its own tally per threshold, added up once at the end; a lane sees at most
// count / kWidth draws, so its 32 bits do not overflow.
template <class Lanes>
std::size_t CountLanes(const std::uint32_t* draws, std::size_t count,
                       const std::uint32_t* thresholds, std::uint64_t* atOrAbove) {
    using L = Lanes;
    typename L::Vec limits[kThresholdCount];
    typename L::Vec tallies[kThresholdCount];
    for (std::size_t l = 0; l < kThresholdCount; ++l) {
        limits[l] = L::Threshold(thresholds[l]);
        tallies[l] = L::Splat(0);
    }
    const std::size_t stop = count - count % L::kWidth;
    for (std::size_t i = 0; i < stop; i += L::kWidth) {
        const auto remainders = L::GridRemainder(L::Load(draws + i));
        for (std::size_t l = 0; l < kThresholdCount; ++l) {
            // Subtracting an all-ones lane adds one to it.
            tallies[l] = L::Sub(tallies[l], L::AtLeast(remainders, limits[l]));
        }
    }
    for (std::size_t l = 0; l < kThresholdCount; ++l) {
        std::uint32_t lanes[L::kWidth];
        L::Store(lanes, tallies[l]);
        for (const std::uint32_t lane : lanes) {
            atOrAbove[l] += lane;
        }
    }
    return stop;
}

template <class Lanes>
void CountAtOrAbove(const std::uint32_t* draws, std::size_t count, const std::uint32_t* thresholds,
                    std::uint64_t* atOrAbove) {
    const std::size_t done = CountLanes<Lanes>(draws, count, thresholds, atOrAbove);
    CountLanes<ScalarLanes>(draws + done, count - done, thresholds, atOrAbove);
}

template <class Lanes>
constexpr LaneKernels kLoopsOn{&Twist<Lanes>, &Temper<Lanes>, &ReduceToGrid<Lanes>,
                               &CountAtOrAbove<Lanes>};

} // namespace
} // namespace orvenna
