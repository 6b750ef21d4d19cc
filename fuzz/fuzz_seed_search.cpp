// Fuzzes the seed search with reports made the way students make them: a session from a seed,
// a few presses of the run button at any M and N, the report of the last one. Every answer of
// the search is held to every window counted by hand (std::mt19937's own draws, the interval
// rule, running sums): the report's counts are found, at the first window that has them, which
// is at or before where its run began unless the search stopped short of that; the same counts
// put in other classes are found exactly where a window has them, and for N >= 100 only where
// the search's own chance of an accident was not negligible.
//
// Input: 4 bytes of seed, 1 byte for how many presses (1 to 4), then 3 bytes per press (M from
// the first, N up to kLargestN from the other two), 2 bytes for the last start searched (up to
// kSearchDraws), and 6 bytes that order the counts for the second search.

#include "fuzz/InputBytes.h"
#include "lab/classcheck/SeedSearch.h"
#include "lab/session/LabSession.h"
#include "model/draws/DrawClassifier.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kLargestN = 3000;
constexpr std::int64_t kSearchDraws = 12000;

using Bytes = orvenna::fuzzing::InputBytes;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_seed_search: %s\n", what);
    std::abort();
}

// n(0)..n(5) of the draws 1..d of the seed at M, for every d up to `draws`.
std::vector<orvenna::AbsFreq> RunningCounts(std::uint32_t seed, std::int32_t m,
                                            std::int64_t draws) {
    orvenna::ExperimentState state;
    orvenna::StartRun(state, m, 1);
    std::mt19937 engine(seed);
    std::vector<orvenna::AbsFreq> sums(1);
    for (std::int64_t d = 0; d < draws; ++d) {
        orvenna::AbsFreq next = sums.back();
        const std::uint32_t r = (engine() >> 1) % orvenna::kGridSize;
        const int y = orvenna::IntervalOf(state.DistrTheor, orvenna::GridPoint(r));
        if (y >= 0) {
            ++next[static_cast<std::size_t>(y)];
        }
        sums.push_back(next);
    }
    return sums;
}

std::optional<std::int64_t> FirstWindow(const std::vector<orvenna::AbsFreq>& sums, std::int32_t n,
                                        const orvenna::AbsFreq& counts, std::int64_t lastStart) {
    for (std::int64_t t = 0; t <= lastStart; ++t) {
        const auto& before = sums[static_cast<std::size_t>(t)];
        const auto& after = sums[static_cast<std::size_t>(t + n)];
        bool same = true;
        for (std::size_t y = 0; y < counts.size(); ++y) {
            same = same && after[y] - before[y] == counts[y];
        }
        if (same) {
            return t;
        }
    }
    return std::nullopt;
}

void CheckAgainstHand(const orvenna::SeedSearchResult& result, std::optional<std::int64_t> first,
                      std::int32_t n, std::int64_t lastStart) {
    if (result.found != first.has_value() || result.offset != first.value_or(0)) {
        Fail("the search and the windows counted by hand disagree");
    }
    const std::int64_t end = first.value_or(lastStart);
    if (result.windows != end + 1 || result.lastDraw != end + n) {
        Fail("the windows or the last draw searched are miscounted");
    }
    if (!(result.chance >= 0 && result.chance <= 1) ||
        !(result.expectedChanceMatches >= 0 &&
          result.expectedChanceMatches <= static_cast<double>(result.windows))) {
        Fail("a chance outside its range");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes input(data, size);
    const std::uint32_t seed = input.Take(4);
    const std::uint32_t presses = 1 + input.Take(1) % 4;
    orvenna::LabSession session(seed);
    std::int64_t before = 0;
    std::int32_t m = 0;
    std::int32_t n = 0;
    for (std::uint32_t press = 0; press < presses; ++press) {
        before += n;
        m = static_cast<std::int32_t>(1 + input.Take(1) % 95);
        n = static_cast<std::int32_t>(input.Take(2) % (kLargestN + 1));
        session.Run(m, n, ",");
    }
    const std::int64_t lastStart = input.Take(2) % (kSearchDraws + 1);
    const orvenna::AbsFreq counts = session.Counts();
    const std::vector<orvenna::AbsFreq> sums = RunningCounts(seed, m, lastStart + n);

    const std::optional<std::int64_t> first = FirstWindow(sums, n, counts, lastStart);
    if (before <= lastStart && (!first || *first > before)) {
        Fail("the counting by hand misses the run's own window");
    }
    CheckAgainstHand(orvenna::SearchSeed(seed, m, n, counts, lastStart), first, n, lastStart);

    // The counts in another order: the classes sorted by bytes of the input.
    std::array<std::size_t, orvenna::kValueCount> order{};
    std::array<std::uint32_t, orvenna::kValueCount> keys{};
    std::iota(order.begin(), order.end(), 0);
    for (std::uint32_t& key : keys) {
        key = input.Take(1);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    orvenna::AbsFreq shuffled{};
    for (std::size_t y = 0; y < counts.size(); ++y) {
        shuffled[order[y]] = counts[y];
    }
    if (shuffled == counts) {
        return 0;
    }
    const orvenna::SeedSearchResult moved = orvenna::SearchSeed(seed, m, n, shuffled, lastStart);
    CheckAgainstHand(moved, FirstWindow(sums, n, shuffled, lastStart), n, lastStart);
    if (n >= 100 && moved.found && moved.expectedChanceMatches < 1e-9) {
        Fail("counts in other classes found where no accident was to be expected");
    }
    return 0;
}
