#pragma once

#include "model/draws/ActiveSimdPath.h"
#include "model/draws/Mt19937Words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace orvenna {

struct LaneKernels;

// std::mt19937's sequence, word for word (the C++ standard fixes it), with its 624 words
// regenerated and tempered many at a time on the chosen path. A plain value: a copy keeps the
// engine's place and gives the same words from there on.
class BulkMt19937 {
public:
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    // The state std::mt19937(seed) starts from.
    explicit BulkMt19937(std::uint32_t seed = mt19937::kDefaultSeed,
                         SimdPath path = ActiveSimdPath());

    // Continues where `engine` is, read from its textual representation.
    explicit BulkMt19937(const std::mt19937& engine, SimdPath path = ActiveSimdPath());

    result_type operator()() {
        if (next_ == mt19937::kStateSize) {
            Regenerate();
        }
        ++given_;
        return Tempered(state_[next_++]);
    }

    // The next words.size() words, the same as that many calls.
    void Fill(std::span<std::uint32_t> words);

    // Moves on by `count` words, as that many calls would, without making them: a whole block
    // passed over is regenerated but never tempered.
    void Discard(std::uint64_t count);

    // How many words this engine has given out since its seeding: its place in the sequence,
    // which with the seed names it in a link. An engine read from a std::mt19937 counts from
    // there.
    std::uint64_t Given() const { return given_; }

    // The engine's place: its block, the index of the next word in it and the words given out,
    // for carrying it where a copy cannot go (another WebAssembly instance, a worker of the page).
    struct SavedState {
        std::array<std::uint32_t, mt19937::kStateSize> block{};
        std::uint32_t next = mt19937::kStateSize;
        std::uint64_t given = 0;
        friend bool operator==(const SavedState&, const SavedState&) = default;
    };
    SavedState Saved() const;
    // An engine at the place saved; an index beyond the block counts as a used-up block.
    static BulkMt19937 FromSaved(const SavedState& saved, SimdPath path = ActiveSimdPath());

    // The path this engine runs on: the one asked for, or scalar if it was not available.
    SimdPath Path() const { return path_; }

    // Equal engines give the same words from here on. The next 624 words decide all later
    // ones, since each later word follows from the 624 before it; so they are compared, and
    // engines at different places in their blocks, or read from another library's text,
    // compare as they behave.
    friend bool operator==(const BulkMt19937& a, const BulkMt19937& b);

private:
    static constexpr std::uint32_t Tempered(std::uint32_t y) {
        using namespace mt19937;
        y ^= y >> kTemperU;
        y ^= (y << kTemperS) & kTemperB;
        y ^= (y << kTemperT) & kTemperC;
        return y ^ (y >> kTemperL);
    }

    void UsePath(SimdPath path);
    void Regenerate();

    // The current block of untempered words, and the index of the next one to give out
    // (kStateSize: the block is used up and the next word needs a new one).
    std::array<std::uint32_t, mt19937::kStateSize> state_{};
    std::size_t next_ = mt19937::kStateSize;
    std::uint64_t given_ = 0;
    SimdPath path_ = SimdPath::kScalar;
    const LaneKernels* kernels_ = nullptr;
};

} // namespace orvenna
