#pragma once

#include <cstddef>
#include <cstdint>

// The parameters of std::mt19937 as the C++ standard fixes them, named once for the scalar
// engine and for the lanes that regenerate and temper many words at a time.
namespace orvenna::mt19937 {

inline constexpr std::size_t kStateSize = 624; // n
inline constexpr std::size_t kShiftSize = 397; // m
// A word's new value depends on the old word kShiftSize places ahead; past the end of the state
// that is the new word kStateSize - kShiftSize = 227 places behind, which is why 8 or 16 words
// in a row can be regenerated at once.
inline constexpr std::size_t kNearestNewWord = kStateSize - kShiftSize;

inline constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
inline constexpr std::uint32_t kUpperMask = 0x80000000u;
inline constexpr std::uint32_t kLowerMask = 0x7fffffffu;

inline constexpr int kTemperU = 11;
inline constexpr int kTemperS = 7;
inline constexpr std::uint32_t kTemperB = 0x9d2c5680u;
inline constexpr int kTemperT = 15;
inline constexpr std::uint32_t kTemperC = 0xefc60000u;
inline constexpr int kTemperL = 18;

inline constexpr std::uint32_t kSeedMultiplier = 1812433253u;
inline constexpr std::uint32_t kDefaultSeed = 5489u;

} // namespace orvenna::mt19937
