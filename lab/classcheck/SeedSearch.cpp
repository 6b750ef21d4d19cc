#include "lab/classcheck/SeedSearch.h"

#include "model/draws/DrawClassifier.h"
#include "model/draws/DrawCounting.h"
#include "model/draws/LotteryGenerator.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/experiment/ExperimentState.h"
#include "model/extended/ExtendedMath.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace orvenna {
namespace {

using Math = ExtendedMath<Extended>;

// A draw's class in the window: 0 for no interval (r = 0, or above F[6]), 1 + y for y = 0..5;
// and one more for a slot of the window not yet filled, so that the first N draws need no
// case of their own: the window cannot match while any slot is still empty.
constexpr int kNoInterval = 0;
constexpr int kNotYetDrawn = kValueCount + 1;
constexpr int kClassCount = kValueCount + 2;
static_assert(DrawClassifier::kBinCount == kValueCount + 2);

using ClassCounts = std::array<std::int64_t, kClassCount>;

// The classes of a block of draws. Bin b of the classifier is class b, but for the last bin,
// above F[6], which is in no interval as bin 0 is.
void Classify(const DrawClassifier& classifier, std::span<const std::uint32_t> reduced,
              std::uint8_t* classes) {
    constexpr int kAboveAll = DrawClassifier::kBinCount - 1;
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        const int bin = classifier.Bin(reduced[i]);
        classes[i] = static_cast<std::uint8_t>(bin == kAboveAll ? kNoInterval : bin);
    }
}

// How many of the 2^31 draws fall in each class.
ClassCounts GridDrawsPerClass(const DrawClassifier& classifier) {
    ClassCounts draws{};
    for (int bin = 0; bin < DrawClassifier::kBinCount; ++bin) {
        const int cls = bin == DrawClassifier::kBinCount - 1 ? kNoInterval : bin;
        draws[static_cast<std::size_t>(cls)] += classifier.GridDraws(bin);
    }
    return draws;
}

// ln n! for 0 <= n < 2^31: the whole numbers are multiplied together in extended while the
// product stays far below the type's largest value, and only the logarithm of each such
// product is taken, so that N = 100000 needs some hundred logarithms, not 100000. Every
// product's rounding is at most a unit in the 64th place, far below what the result is read to.
Extended LogFactorial(std::int64_t n) {
    const Extended kFlushAbove = Math::PowerOfTwo(16000);
    Extended log = 0;
    Extended product = 1;
    for (std::int64_t k = 2; k <= n; ++k) {
        product = product * static_cast<Extended>(k);
        if (product > kFlushAbove) {
            log = log + Math::Log(product);
            product = 1;
        }
    }
    return log + Math::Log(product);
}

// ln of the multinomial chance of the counts per class in N draws, each class drawn with its
// share of the 2^31 draws; nothing where no draws give them.
std::optional<Extended> LogChance(std::int64_t n, const ClassCounts& wanted,
                                  const ClassCounts& gridDraws) {
    Extended log = LogFactorial(n);
    for (std::size_t c = 0; c < wanted.size(); ++c) {
        if (wanted[c] == 0) {
            continue;
        }
        if (gridDraws[c] == 0) {
            return std::nullopt;
        }
        // The share is a whole number times 2^-31, exact in extended.
        const Extended share = static_cast<Extended>(gridDraws[c]) * Math::PowerOfTwo(-31);
        log = log - LogFactorial(wanted[c]) + static_cast<Extended>(wanted[c]) * Math::Log(share);
    }
    return log;
}

// The window's counts less the wanted ones, class by class, and how many classes differ:
// the window matches when none does. A draw coming in and one going out each change one
// class by one, and the number that differ by at most one each way, without a branch.
class SlidingWindow {
public:
    SlidingWindow(std::int64_t n, const ClassCounts& wanted) {
        for (std::size_t c = 0; c < wanted.size(); ++c) {
            excess_[c] = -wanted[c];
        }
        excess_[kNotYetDrawn] += n;
        differing_ = static_cast<int>(
            std::count_if(excess_.begin(), excess_.end(), [](std::int64_t e) { return e != 0; }));
    }

    void Slide(std::uint8_t in, std::uint8_t out) {
        std::int64_t& added = excess_[in];
        differing_ += static_cast<int>(added == 0) - static_cast<int>(added == -1);
        ++added;
        std::int64_t& removed = excess_[out];
        differing_ += static_cast<int>(removed == 0) - static_cast<int>(removed == 1);
        --removed;
    }

    bool Matches() const { return differing_ == 0; }

private:
    std::array<std::int64_t, kClassCount> excess_{};
    int differing_ = 0;
};

// The first t from 0 to `lastStart` whose window of n draws matches, or nothing. The draws come
// a block at a time from the bulk generator and are reduced and classified a block at a time;
// the window keeps the classes of its last n draws in a ring.
std::optional<std::int64_t> FirstMatch(std::uint32_t seed, const DrawClassifier& classifier,
                                       std::int64_t n, const ClassCounts& wanted,
                                       std::int64_t lastStart) {
    SlidingWindow window(n, wanted);
    if (window.Matches()) { // N = 0: the empty window before the first draw
        return 0;
    }
    LotteryGenerator generator(seed);
    std::vector<std::uint8_t> ring(static_cast<std::size_t>(n), kNotYetDrawn);
    std::array<std::uint32_t, kDrawBlock> block;
    std::array<std::uint8_t, kDrawBlock> classes;
    const std::int64_t lastDraw = lastStart + n;
    std::size_t slot = 0;
    for (std::int64_t drawn = 0; drawn < lastDraw;) {
        const auto size = static_cast<std::size_t>(
            std::min<std::int64_t>(lastDraw - drawn, static_cast<std::int64_t>(block.size())));
        const std::span<std::uint32_t> draws(block.data(), size);
        generator.Fill(draws);
        ReduceDraws(draws);
        Classify(classifier, draws, classes.data());
        for (std::size_t i = 0; i < size;) {
            // As far as neither the block nor the ring wraps.
            const std::size_t stretch = std::min(size - i, ring.size() - slot);
            std::uint8_t* out = ring.data() + slot;
            const std::uint8_t* in = classes.data() + i;
            for (std::size_t k = 0; k < stretch; ++k) {
                window.Slide(in[k], out[k]);
                out[k] = in[k];
                if (window.Matches()) {
                    // The window now ends at this draw.
                    return drawn + static_cast<std::int64_t>(i + k) + 1 - n;
                }
            }
            i += stretch;
            slot += stretch;
            if (slot == ring.size()) {
                slot = 0;
            }
        }
        drawn += static_cast<std::int64_t>(size);
    }
    return std::nullopt;
}

} // namespace

SeedSearchResult SearchSeed(std::uint32_t seed, std::int32_t m, std::int32_t n,
                            const AbsFreq& counts, std::int64_t draws) {
    SeedSearchResult result;
    if (n < kMinTestCount || n > kMaxTestCount || draws < 0) {
        return result;
    }
    // The thresholds a run at m finds, from the same P(i) and F.
    ExperimentState state;
    StartRun(state, m, n);
    const DrawClassifier classifier(state.DistrTheor);

    ClassCounts wanted{};
    std::int64_t counted = 0;
    bool possible = true;
    for (std::size_t y = 0; y < counts.size(); ++y) {
        wanted[y + 1] = counts[y];
        counted += counts[y];
        possible = possible && counts[y] >= 0;
    }
    wanted[kNoInterval] = n - counted;
    possible = possible && wanted[kNoInterval] >= 0;

    const std::optional<Extended> log =
        possible ? LogChance(n, wanted, GridDrawsPerClass(classifier)) : std::nullopt;
    std::optional<std::int64_t> offset;
    if (log) {
        offset = FirstMatch(seed, classifier, n, wanted, draws);
    }
    result.found = offset.has_value();
    result.offset = offset.value_or(0);
    result.windows = offset ? *offset + 1 : draws + 1;
    result.lastDraw = (offset ? *offset : draws) + n;
    if (log) {
        const Extended chance = Math::Exp(*log);
        result.chance = ToDouble(chance);
        result.logChance = ToDouble(*log);
        result.expectedChanceMatches = ToDouble(chance * static_cast<Extended>(result.windows));
    } else {
        result.logChance = -std::numeric_limits<double>::infinity();
    }
    return result;
}

} // namespace orvenna
