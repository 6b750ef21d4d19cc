// The checks too long for the test suite, run by hand (docs/building-and-testing.md): the bulk
// generator against std::mt19937 for 10^9 words from several seeds, the bulk reduction against %
// for every 31-bit draw, and the bin counting against DrawClassifier::Bin for 10^8 draws per set of
// thresholds, each on every path this build and processor have. Prints what it checked and exits
// non-zero at the first difference.
//
//   orvenna_draw_checks [WORDS_PER_SEED]

#include "model/draws/ActiveSimdPath.h"
#include "model/draws/BulkMt19937.h"
#include "model/draws/DrawClassifier.h"
#include "model/draws/DrawCounting.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using orvenna::SimdPath;

// Draws are handled 65536 at a time, which keeps the buffers small however long a check is. 2^31
// is a whole multiple of it, so CheckReduction needs no shorter last chunk.
constexpr std::size_t kChunk = 1 << 16;

std::string PathNames(const std::vector<SimdPath>& paths) {
    std::string names;
    for (const SimdPath path : paths) {
        names += names.empty() ? "" : ", ";
        names += orvenna::NameOf(path);
    }
    return names;
}

// The steady clock does not jump when the system time is set, which matters for checks that run
// this long.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each path's engine against the standard's, chunk by chunk, from the same seed.
bool CheckGenerator(std::uint32_t seed, std::uint64_t words, const std::vector<SimdPath>& paths) {
    const auto start = std::chrono::steady_clock::now();
    // One reference engine serves all the paths: its words are stored in expected once per chunk,
    // and each engine is compared with that same buffer.
    std::mt19937 reference(seed);
    // The engines live through the whole loop, so the state they carry from one chunk to the next
    // is checked too, not just the words right after seeding.
    std::vector<orvenna::BulkMt19937> engines;
    for (const SimdPath path : paths) {
        engines.emplace_back(seed, path);
    }
    std::vector<std::uint32_t> expected(kChunk);
    std::vector<std::uint32_t> actual(kChunk);
    for (std::uint64_t done = 0; done < words; done += kChunk) {
        // The last chunk may be short: 100000 words make one chunk of 65536 and one of 34464.
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, words - done));
        for (std::size_t i = 0; i < count; ++i) {
            expected[i] = reference();
        }
        for (orvenna::BulkMt19937& engine : engines) {
            engine.Fill(std::span(actual.data(), count));
            for (std::size_t i = 0; i < count; ++i) {
                if (actual[i] != expected[i]) {
                    std::printf("generator, seed %u, %s: word %llu is %u, std::mt19937 gives %u\n",
                                seed, orvenna::NameOf(engine.Path()).data(),
                                static_cast<unsigned long long>(done + i), actual[i], expected[i]);
                    return false;
                }
            }
        }
    }
    std::printf("generator, seed %u: %llu words equal to std::mt19937's on %s (%.1f s)\n", seed,
                static_cast<unsigned long long>(words), PathNames(paths).c_str(),
                SecondsSince(start));
    return true;
}

// Goes through every value a 31-bit draw can have, so it needs no seed: 32768 chunks of
// consecutive numbers, each reduced in bulk and compared with the plain remainder.
bool CheckReduction(SimdPath path) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::uint32_t> draws(kChunk);
    constexpr std::uint64_t kDraws = std::uint64_t{1} << 31;
    for (std::uint64_t base = 0; base < kDraws; base += kChunk) {
        for (std::size_t i = 0; i < kChunk; ++i) {
            draws[i] = static_cast<std::uint32_t>(base + i);
        }
        orvenna::ReduceDraws(draws, path);
        for (std::size_t i = 0; i < kChunk; ++i) {
            // ReduceDraws overwrote the buffer with remainders, so the original draw is worked out
            // again from its position. With a grid of 100001, draw 100001 has to give 0 and draw
            // 250000 has to give 49998.
            const auto draw = static_cast<std::uint32_t>(base + i);
            if (draws[i] != draw % orvenna::kGridSize) {
                std::printf("reduction, %s: %u gives %u, %% gives %u\n",
                            orvenna::NameOf(path).data(), draw, draws[i],
                            draw % orvenna::kGridSize);
                return false;
            }
        }
    }
    std::printf("reduction, %s: all 2^31 draws equal to draw %% 100001 (%.1f s)\n",
                orvenna::NameOf(path).data(), SecondsSince(start));
    return true;
}

// Thresholds as a run has them, then 0, ties and 100001, then out of order.
bool CheckTally(const std::vector<SimdPath>& paths) {
    const auto start = std::chrono::steady_clock::now();
    using Distribution = std::array<orvenna::Extended, orvenna::kIntervalCount>;
    // The second row goes below 0 and above 1 and holds 0.5 three times; the third falls and
    // rises, so counting that relied on ascending thresholds would show up as a difference.
    const Distribution distributions[] = {
        {0, 0.6903, 0.9618, 0.998, 0.99996, 0.9999996, 1},
        {-1, -0.5, 0.5, 0.5, 0.5, 1, 2},
        {0.9, 0.1, 0.5, 0.3, 1.5, -0.5, 0.7},
    };
    // 1526 chunks of 65536 make 100007936 draws, a whole number of chunks, so the buffer is always
    // full.
    constexpr std::uint64_t kDraws = std::uint64_t{1526} * kChunk; // just over 10^8
    for (const Distribution& distribution : distributions) {
        const orvenna::DrawClassifier classifier(distribution);
        std::vector<orvenna::DrawTally> tallies;
        for (const SimdPath path : paths) {
            tallies.emplace_back(classifier, path);
        }
        orvenna::DrawTally::Bins expected{};
        // The seed is fixed and the engine made anew for each distribution, so all of them see the
        // same draws and a difference can be reproduced.
        std::mt19937 engine(12345u);
        std::vector<std::uint32_t> draws(kChunk);
        for (std::uint64_t done = 0; done < kDraws; done += kChunk) {
            for (std::uint32_t& draw : draws) {
                // Dropping the lowest bit turns a 32-bit word into a draw from 0 to 2^31 - 1, the
                // range CheckReduction covers.
                draw = engine() >> 1;
                // The expected bins come from reducing and classifying one draw at a time. The
                // tallies get the unreduced draws below, so their own reduction is tested along
                // with their counting.
                ++expected[static_cast<std::size_t>(classifier.Bin(draw % orvenna::kGridSize))];
            }
            for (orvenna::DrawTally& tally : tallies) {
                tally.Add(draws);
            }
        }
        for (const orvenna::DrawTally& tally : tallies) {
            // Totals are compared once all the draws are in, so a difference names the path but
            // not the draw that caused it.
            if (tally.Counts() != expected) {
                std::printf("tally, %s: the bins differ from DrawClassifier::Bin's\n",
                            orvenna::NameOf(tally.Path()).data());
                return false;
            }
        }
    }
    std::printf("tally: %llu draws per set of thresholds binned as DrawClassifier::Bin on %s "
                "(%.1f s)\n",
                static_cast<unsigned long long>(kDraws), PathNames(paths).c_str(),
                SecondsSince(start));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t words = 1'000'000'000;
    // The argument sets the length of the generator check alone; the other two have fixed sizes.
    if (argc > 1) {
        words = std::strtoull(argv[1], nullptr, 10);
    }
    const std::vector<SimdPath> paths = orvenna::AvailableSimdPaths();
    bool ok = true;
    // The last seed is 2^32 - 1, the largest a 32-bit seed can be.
    for (const std::uint32_t seed : {5489u, 20040301u, 4294967295u}) {
        // The check stands to the left of &&, so it runs even after an earlier one has failed.
        // Each check stops at its own first difference, the remaining ones still report, and ok
        // stays false once it has become so.
        ok = CheckGenerator(seed, words, paths) && ok;
    }
    for (const SimdPath path : paths) {
        ok = CheckReduction(path) && ok;
    }
    ok = CheckTally(paths) && ok;
    // Neither text contains a percent sign, so both can serve as the format itself.
    std::printf(ok ? "all equal\n" : "DIFFERENCES FOUND\n");
    return ok ? 0 : 1;
}
