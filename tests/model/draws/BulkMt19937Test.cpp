/*
 * Compares BulkMt19937 word for word with std::mt19937 as the reference. The parameterized suite
 * repeats its tests for each SIMD path that AvailableSimdPaths returns. Words draws from either
 * engine, one call at a time from the reference and through Fill from the bulk engine, and
 * FirstDifference reduces a comparison to one index. Both engines have to advance by the same
 * number of words, or later comparisons fail. Further tests cover states read from the reference,
 * copies, Discard and the saved form.
 */
#include "model/draws/BulkMt19937.h"

#include "tests/model/draws/SimdPathsUnderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace orvenna {
namespace {

std::vector<std::uint32_t> Words(std::mt19937& engine, std::size_t count) {
    std::vector<std::uint32_t> words(count);
    for (std::uint32_t& word : words) {
        word = engine();
    }
    return words;
}

// Goes through Fill, so comparing it with the overload above sets bulk generation against single
// steps. The engine is taken by reference and moves on by count words; some tests call this only
// for that effect.
std::vector<std::uint32_t> Words(BulkMt19937& engine, std::size_t count) {
    std::vector<std::uint32_t> words(count);
    engine.Fill(words);
    return words;
}

// The index of the first word that differs, or -1; shorter than printing millions of words.
std::ptrdiff_t FirstDifference(const std::vector<std::uint32_t>& actual,
                               const std::vector<std::uint32_t>& expected) {
    // The four-iterator form stops at the end of the shorter vector. If that is actual, the result
    // is its size and not -1, so a missing tail counts as a difference.
    const auto [a, e] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return a == actual.end() && e == expected.end() ? -1 : a - actual.begin();
}

class BulkMt19937PathTest : public testing::TestWithParam<SimdPath> {};

// Guards the rest of the suite: an engine that quietly took another path could pass the
// comparisons below without exercising the requested one.
TEST_P(BulkMt19937PathTest, RunsOnTheRequestedPath) {
    EXPECT_EQ(BulkMt19937(1u, GetParam()).Path(), GetParam());
}

TEST_P(BulkMt19937PathTest, MatchesStdMt19937OverMillionsOfWords) {
    constexpr std::size_t kStretch = 3'000'000;
    // Not a multiple of 624: 100000 = 160 * 624 + 160, so successive chunks start at different
    // places within a block.
    constexpr std::size_t kChunk = 100'000;
    // Both ends of the 32-bit seed range are here, along with 5489, the standard's default seed.
    for (const std::uint32_t seed : {5489u, 0u, 20040301u, 4294967295u}) {
        std::mt19937 reference(seed);
        BulkMt19937 bulk(seed, GetParam());
        for (std::size_t done = 0; done < kStretch; done += kChunk) {
            // The order in which the two arguments are evaluated does not matter, as each draws
            // from its own engine.
            ASSERT_EQ(FirstDifference(Words(bulk, kChunk), Words(reference, kChunk)), -1)
                << "seed " << seed << ", from word " << done;
        }
    }
}

// The standard fixes this word of the default seed.
TEST_P(BulkMt19937PathTest, TenThousandthWordOfTheDefaultSeed) {
    BulkMt19937 bulk(mt19937::kDefaultSeed, GetParam());
    EXPECT_EQ(Words(bulk, 10000).back(), 4123659995u);
    // Given neither seed nor path, so the default seed has to come from the constructor itself.
    BulkMt19937 unseeded;
    EXPECT_EQ(Words(unseeded, 10000).back(), 4123659995u);
}

// Fills that end just before, on and just after the 624-word blocks' edges, tails that leave
// 1 to 7 words beyond whole lanes, and single words between them.
TEST_P(BulkMt19937PathTest, FillsOfAnyLengthAndSingleWordsKeepTheSequence) {
    struct Step {
        bool single;
        std::size_t count;
    };
    // The running totals show the edges: the fill of 623 stops one word before the first, the
    // single word reaches it at 624, the fill of 624 ends on the second at 1248, and the fill of
    // 625 ends one word past the third at 1873. Empty fills must leave the position alone.
    const Step steps[] = {
        {false, 0}, {false, 623},    {true, 1},     {false, 624}, {false, 625}, {true, 623},
        {false, 1}, {false, 1247},   {false, 1249}, {false, 3},   {false, 5},   {false, 7},
        {false, 9}, {false, 15},     {false, 17},   {true, 700},  {false, 31},  {false, 33},
        {false, 0}, {false, 100003}, {true, 2},     {false, 624}, {false, 1},
    };
    for (const std::uint32_t seed : {1u, 12345u}) {
        std::mt19937 reference(seed);
        BulkMt19937 bulk(seed, GetParam());
        std::size_t position = 0;
        for (const Step& step : steps) {
            if (step.single) {
                for (std::size_t i = 0; i < step.count; ++i) {
                    ASSERT_EQ(bulk(), reference()) << "seed " << seed << ", word " << position + i;
                }
            } else {
                ASSERT_EQ(FirstDifference(Words(bulk, step.count), Words(reference, step.count)),
                          -1)
                    << "seed " << seed << ", fill of " << step.count << " from word " << position;
            }
            position += step.count;
        }
    }
}

TEST_P(BulkMt19937PathTest, StateEqualsStdMt19937sAfterAnyNumberOfWords) {
    // The counts lie on and beside multiples of 624, where one block is used up and the next
    // begins; equality has to hold there too.
    for (const std::size_t count : {0u, 1u, 623u, 624u, 625u, 1247u, 1248u, 1249u, 10001u}) {
        std::mt19937 reference(777u);
        reference.discard(count);
        BulkMt19937 bulk(777u, GetParam());
        Words(bulk, count);

        BulkMt19937 read(reference, GetParam());
        EXPECT_EQ(read, bulk) << count << " words";
        // Only bulk moves on, which leaves read at the reference's place for the comparison of
        // 2000 words below.
        bulk();
        EXPECT_NE(read, bulk) << count << " words and one";
        // The engine read from the reference continues its sequence.
        ASSERT_EQ(FirstDifference(Words(read, 2000), Words(reference, 2000)), -1)
            << "after " << count << " words";
    }
}

TEST_P(BulkMt19937PathTest, ACopyReplaysFromWhereItWasMade) {
    BulkMt19937 bulk(2024u, GetParam());
    Words(bulk, 700);
    // The copy needs a state of its own: the 3000 words drawn from bulk next run through several
    // blocks, which would overwrite a shared one.
    BulkMt19937 kept = bulk;
    const std::vector<std::uint32_t> first = Words(bulk, 3000);
    EXPECT_NE(kept, bulk);
    EXPECT_EQ(Words(kept, 3000), first);
    EXPECT_EQ(kept, bulk);
}

// Passing words over lands where giving them out does, across the blocks' edges, and the count
// of words given out follows both, whatever mix of calls, fills and passes made it.
TEST_P(BulkMt19937PathTest, DiscardLandsWhereTheWordsWouldHaveLeftIt) {
    for (const std::uint64_t count :
         {0ull, 1ull, 623ull, 624ull, 625ull, 1248ull, 1249ull, 100'003ull}) {
        for (const std::size_t before : {0u, 1u, 623u, 624u, 700u}) {
            std::mt19937 reference(4242u);
            reference.discard(before + count);
            BulkMt19937 bulk(4242u, GetParam());
            Words(bulk, before);
            bulk.Discard(count);
            EXPECT_EQ(bulk.Given(), before + count);
            // A thousand words cross at least one block edge, so both a wrong place in the block
            // and a wrong state behind it would show.
            ASSERT_EQ(FirstDifference(Words(bulk, 1000), Words(reference, 1000)), -1)
                << before << " words, then " << count << " passed";
        }
    }
    BulkMt19937 mixed(1u, GetParam());
    mixed();
    Words(mixed, 2000);
    mixed.Discard(5);
    // One call, 2000 words filled and 5 passed over make 2006.
    EXPECT_EQ(mixed.Given(), 2006u);
}

// The saved place carries the count of words given out with it.
TEST_P(BulkMt19937PathTest, ASavedPlaceKeepsItsCount) {
    BulkMt19937 bulk(99u, GetParam());
    Words(bulk, 1500);
    BulkMt19937 restored = BulkMt19937::FromSaved(bulk.Saved(), GetParam());
    EXPECT_EQ(restored.Given(), 1500u);
    // Compared before either engine moves on. As 1500 = 2 * 624 + 252 lies inside a block, the
    // place within the block has to survive saving as well.
    EXPECT_EQ(restored.Saved(), bulk.Saved());
    EXPECT_EQ(Words(restored, 800), Words(bulk, 800));
}

INSTANTIATE_TEST_SUITE_P(Paths, BulkMt19937PathTest, testing::ValuesIn(AvailableSimdPaths()),
                         testing_support::PathName);

TEST(BulkMt19937Test, EnginesOfDifferentSeedsDiffer) {
    EXPECT_NE(BulkMt19937(1u), BulkMt19937(2u));
    EXPECT_EQ(BulkMt19937(1u), BulkMt19937(1u));
}

} // namespace
} // namespace orvenna
