#pragma once

#include "model/experiment/ExperimentRun.h"

#include <cstdint>

namespace orvenna {

// Whether a report's counts come from the seed a student was given. A run draws N consecutive
// draws of the seed's generator, but earlier presses of the run button have used up draws
// before it, any number of them; so the counts are looked for in every window of N consecutive
// draws, starting after draw t for t = 0, 1, 2, ... up to a limit. The windows next to a
// matching one often match too (where the draw that leaves and the one that comes in are of
// one class), so the first match may begin a few draws before the run itself did.

// The limit of t: as many draws as a hundred presses at the largest N.
inline constexpr std::int64_t kSeedSearchDraws = 10'000'000;

struct SeedSearchResult {
    bool found = false;
    // Found: the report's draws are draws offset + 1 to offset + N of the seed, the first such
    // window. Not found: 0.
    std::int64_t offset = 0;
    // The last draw of the seed the search looked at: offset + N when found, the limit + N
    // when not.
    std::int64_t lastDraw = 0;
    // How many windows were compared with the counts: offset + 1 when found.
    std::int64_t windows = 0;
    // The chance that N draws give exactly these counts, with each class's real share of the
    // 2^31 draws (the grid's, not P(i)), and its natural logarithm (-infinity where no draws
    // can give them).
    double chance = 0;
    double logChance = 0;
    // windows * chance: how many of the windows compared would match by accident. Near or
    // above 1 (a small N), a match says little about where the counts came from.
    double expectedChanceMatches = 0;
};

// Looks for `counts` (n(0)..n(5) of a run at M = m of N = n draws) in the draws of `seed`,
// classified as a run at m classifies them, in the windows after t = 0 to `draws` draws.
// Counts that no window can hold (a negative one, more than N together, one in a class no draw
// reaches) are not found without drawing; so is an N outside the lab's range.
SeedSearchResult SearchSeed(std::uint32_t seed, std::int32_t m, std::int32_t n,
                            const AbsFreq& counts, std::int64_t draws = kSeedSearchDraws);

} // namespace orvenna
