// Fuzzes the bulk draws on every path this build and processor have. The generator: a seed and
// a sequence of fills and single words, against std::mt19937 word for word. The counting: seven
// distribution values and a set of draws, binned by DrawTally against DrawClassifier::Bin one
// draw at a time.
//
// Input: 4 bytes of seed, 1 byte for how many steps (modulo 32), then 2 bytes per step (the top bit
// asks for single words instead of a fill, the rest is the count up to 2047), then 7 x 4 bytes of
// distribution values (a signed 32-bit number / 2^30), then 4 bytes per draw (its low 31 bits).

#include "fuzz/InputBytes.h"
#include "model/draws/ActiveSimdPath.h"
#include "model/draws/BulkMt19937.h"
#include "model/draws/DrawClassifier.h"
#include "model/draws/DrawCounting.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Bytes = orvenna::fuzzing::InputBytes;

void Fail(const char* what, orvenna::SimdPath path) {
    std::fprintf(stderr, "fuzz_bulk_draws: %s differs on %s\n", what, orvenna::NameOf(path).data());
    std::abort();
}

void CheckGenerator(Bytes& input, const std::vector<orvenna::SimdPath>& paths) {
    const std::uint32_t seed = input.Take(4);
    const std::uint32_t steps = input.Take(1) % 32;
    std::mt19937 reference(seed);
    std::vector<orvenna::BulkMt19937> engines;
    for (const orvenna::SimdPath path : paths) {
        engines.emplace_back(seed, path);
    }
    std::vector<std::uint32_t> words;
    for (std::uint32_t step = 0; step < steps; ++step) {
        const std::uint32_t code = input.Take(2);
        const bool singles = (code & 0x8000u) != 0;
        words.resize(code & 0x7ffu);
        for (std::uint32_t& word : words) {
            word = reference();
        }
        for (orvenna::BulkMt19937& engine : engines) {
            if (singles) {
                for (const std::uint32_t word : words) {
                    if (engine() != word) {
                        Fail("a single word", engine.Path());
                    }
                }
            } else {
                std::vector<std::uint32_t> filled(words.size());
                engine.Fill(filled);
                if (filled != words) {
                    Fail("a fill", engine.Path());
                }
            }
        }
    }
    for (const orvenna::BulkMt19937& engine : engines) {
        if (!(orvenna::BulkMt19937(reference, engine.Path()) == engine)) {
            Fail("the state", engine.Path());
        }
    }
}

void CheckTally(Bytes& input, const std::vector<orvenna::SimdPath>& paths) {
    std::array<orvenna::Extended, orvenna::kIntervalCount> distr{};
    for (orvenna::Extended& f : distr) {
        f = static_cast<double>(static_cast<std::int32_t>(input.Take(4))) / (1 << 30);
    }
    const orvenna::DrawClassifier classifier(distr);
    std::vector<std::uint32_t> draws;
    while (input.Left() >= 4) {
        draws.push_back(input.Take(4) & 0x7fffffffu);
    }
    orvenna::DrawTally::Bins expected{};
    for (const std::uint32_t draw : draws) {
        ++expected[static_cast<std::size_t>(classifier.Bin(orvenna::ReducedDraw(draw)))];
    }
    for (const orvenna::SimdPath path : paths) {
        orvenna::DrawTally tally(classifier, path);
        tally.Add(draws);
        if (tally.Counts() != expected) {
            Fail("the bins", path);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<orvenna::SimdPath> paths = orvenna::AvailableSimdPaths();
    Bytes input(data, size);
    CheckGenerator(input, paths);
    CheckTally(input, paths);
    return 0;
}
