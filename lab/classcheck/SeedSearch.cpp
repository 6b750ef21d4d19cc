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

// Bin b of the classifier is class b, but for the last bin, above F[6], which is in no
// interval as bin 0 is.
constexpr int ClassOfBin(int bin) {
    return bin == DrawClassifier::kBinCount - 1 ? kNoInterval : bin;
}

// How many of the 2^31 draws fall in each class.
ClassCounts GridDrawsPerClass(const DrawClassifier& classifier) {
    ClassCounts draws{};
    for (int bin = 0; bin < DrawClassifier::kBinCount; ++bin) {
        draws[static_cast<std::size_t>(ClassOfBin(bin))] += classifier.GridDraws(bin);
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

// The window's counts less the wanted ones, class by class, and how far apart the two are: the
// sum of the differences' sizes, 0 when the window matches. A draw coming in and one going out
// change it by at most 2, so a window that is d apart is followed by at least d / 2 - 1 that
// cannot match; the search passes over those with whole blocks of draws counted at once.
class Window {
public:
    Window(std::int64_t n, const ClassCounts& wanted) {
        for (std::size_t c = 0; c < wanted.size(); ++c) {
            excess_[c] = -wanted[c];
        }
        excess_[kNotYetDrawn] += n;
        Measure();
    }

    // One draw in and one out, in a few steps without a branch.
    void Slide(int in, int out) {
        std::int64_t& added = excess_[static_cast<std::size_t>(in)];
        distance_ += added >= 0 ? 1 : -1;
        ++added;
        std::int64_t& removed = excess_[static_cast<std::size_t>(out)];
        distance_ += removed <= 0 ? 1 : -1;
        --removed;
    }

    // Many draws in and out: how many of each bin, and how many empty slots went out.
    void Move(const DrawTally::Bins& in, const DrawTally::Bins& out, std::int64_t emptied) {
        for (std::size_t bin = 0; bin < in.size(); ++bin) {
            excess_[static_cast<std::size_t>(ClassOfBin(static_cast<int>(bin)))] +=
                static_cast<std::int64_t>(in[bin]) - static_cast<std::int64_t>(out[bin]);
        }
        excess_[kNotYetDrawn] -= emptied;
        Measure();
    }

    std::int64_t Distance() const { return distance_; }
    bool Matches() const { return distance_ == 0; }

private:
    void Measure() {
        distance_ = 0;
        for (const std::int64_t e : excess_) {
            distance_ += e < 0 ? -e : e;
        }
    }

    ClassCounts excess_{};
    std::int64_t distance_ = 0;
};

// The draws' bins added since the last call, counted a block at a time on the draws' SIMD path.
class BinCounter {
public:
    explicit BinCounter(const DrawClassifier& classifier) : tally_(classifier) {}

    DrawTally::Bins Add(std::span<const std::uint32_t> draws) {
        tally_.Add(draws);
        const DrawTally::Bins total = tally_.Counts();
        DrawTally::Bins added{};
        for (std::size_t bin = 0; bin < added.size(); ++bin) {
            added[bin] = total[bin] - before_[bin];
        }
        before_ = total;
        return added;
    }

private:
    DrawTally tally_;
    DrawTally::Bins before_{};
};

// Below this many windows that cannot match, the window slides one draw at a time: counting a
// block costs more than a few draws classified one by one.
constexpr std::int64_t kShortestPass = 32;

// The first t from 0 to `lastStart` whose window of n draws matches, or nothing. The draws come
// a block at a time from the bulk generator; the window keeps its last n draws in a ring.
std::optional<std::int64_t> FirstMatch(std::uint32_t seed, const DrawClassifier& classifier,
                                       std::int64_t n, const ClassCounts& wanted,
                                       std::int64_t lastStart) {
    Window window(n, wanted);
    if (window.Matches()) { // N = 0: the empty window before the first draw
        return 0;
    }
    if (n == 0) {
        return std::nullopt;
    }
    const auto classOf = [&classifier](std::uint32_t r) { return ClassOfBin(classifier.Bin(r)); };
    LotteryGenerator generator(seed);
    std::vector<std::uint32_t> ring(static_cast<std::size_t>(n));
    std::size_t slot = 0; // where the draw n before the next one is, and the next one goes
    std::array<std::uint32_t, kDrawBlock> block;
    std::size_t blockSize = 0;
    std::size_t next = 0; // in the block
    BinCounter entering(classifier);
    BinCounter leaving(classifier);
    const std::int64_t lastDraw = lastStart + n;
    for (std::int64_t drawn = 0; drawn < lastDraw;) {
        if (next == blockSize) {
            blockSize = static_cast<std::size_t>(
                std::min<std::int64_t>(lastDraw - drawn, static_cast<std::int64_t>(block.size())));
            // Reduced to r here, and so in the ring, the draws are classified without a
            // division of their own and counted as they are (r is its own remainder).
            const std::span<std::uint32_t> draws(block.data(), blockSize);
            generator.Fill(draws);
            ReduceDraws(draws);
            next = 0;
        }
        const std::int64_t pass = window.Distance() / 2;
        // The first n draws fill the ring in order, so no pass of them reaches past it.
        const bool filled = drawn >= n;
        if (pass < kShortestPass) {
            const std::uint32_t draw = block[next++];
            window.Slide(classOf(draw), filled ? classOf(ring[slot]) : kNotYetDrawn);
            ring[slot] = draw;
            slot = slot + 1 == ring.size() ? 0 : slot + 1;
            ++drawn;
        } else {
            const std::size_t length =
                std::min({static_cast<std::size_t>(pass), blockSize - next, ring.size() - slot});
            const std::span<const std::uint32_t> in(block.data() + next, length);
            const std::span<std::uint32_t> out(ring.data() + slot, length);
            window.Move(entering.Add(in), filled ? leaving.Add(out) : DrawTally::Bins{},
                        filled ? 0 : static_cast<std::int64_t>(length));
            std::copy(in.begin(), in.end(), out.begin());
            next += length;
            slot = slot + length == ring.size() ? 0 : slot + length;
            drawn += static_cast<std::int64_t>(length);
        }
        if (window.Matches()) {
            return drawn - n; // the window ends at the last draw taken
        }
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
    // No search goes that far, but the last draw must stay a number.
    draws = std::min(draws, std::numeric_limits<std::int64_t>::max() - kMaxTestCount);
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
