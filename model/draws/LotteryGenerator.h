#pragma once

#include "model/draws/BulkMt19937.h"

#include <cstdint>
#include <span>

namespace orvenna {

// The program's source of draws: uniform integers over 0..2147483647. Seeded once per window
// from the clock; each run continues the sequence of the one before.
class LotteryGenerator {
public:
    static constexpr std::uint32_t kMaxDraw = 2147483647u;

    explicit LotteryGenerator(std::uint32_t seed) : engine_(seed) {}
    explicit LotteryGenerator(const BulkMt19937& engine) : engine_(engine) {}

    // The engine's 32 random bits less the lowest: a 31-bit draw.
    std::uint32_t operator()() { return static_cast<std::uint32_t>(engine_() >> 1); }

    // The next draws.size() draws, the same as that many calls.
    void Fill(std::span<std::uint32_t> draws) {
        engine_.Fill(draws);
        for (std::uint32_t& draw : draws) {
            draw >>= 1;
        }
    }

    // Moves on by `count` draws without making them.
    void Skip(std::uint64_t count) { engine_.Discard(count); }

    // How many draws were made (or skipped) since the seeding.
    std::uint64_t Drawn() const { return engine_.Given(); }

    const BulkMt19937& Engine() const { return engine_; }

private:
    BulkMt19937 engine_;
};

} // namespace orvenna
